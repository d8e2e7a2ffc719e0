#pragma once
// The runtime folder of the copies of the program a test starts, where their socket goes. A socket's
// path holds at most 107 bytes: under a temporary folder of a long path (TMPDIR set to a deep folder)
// the socket's name no longer fits, the copies cannot meet, and every test of them failed for the
// length of a path the test does not choose. A session's own runtime folder is short
// (/run/user/<id>); this one lies in the temporary folder where that leaves room, else in /tmp.

#include <QDir>
#include <QFile>
#include <QString>

namespace tavix::test {

// A template for a QTemporaryDir.
inline QString runtimeFolderTemplate()
{
    // The folder's own name (its six letters filled in), then "/tavix-tools-" and sixteen hex
    // digits, the longest name the program gives its socket.
    const QString name = QStringLiteral("/tavix-run-XXXXXX");
    const qsizetype socketName = 29;
    const QString temporary = QDir::tempPath();
    const bool fits = QFile::encodeName(temporary).size() + name.size() + socketName <= 107;
    return (fits ? temporary : QStringLiteral("/tmp")) + name;
}

} // namespace tavix::test
