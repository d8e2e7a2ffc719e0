#pragma once
// What a test runs as another user, put where that user can reach it. A checkout may lie in a
// folder that only its owner may enter (a private home, /root, a folder of mktemp -d): a program
// of its build folder started as another user would never run. The files are copied into a fresh
// folder of the temporary folder that every user may enter and read, and go with the copy; the
// rights of the checkout's folders stay as they are.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace tavix::test {

class ReachableCopy {
public:
    // Copies each of `files` into the fresh folder under its own name, an executable one runnable
    // by every user, any other readable by every user.
    explicit ReachableCopy(const QStringList& files)
    {
        if (!folder_.isValid()) {
            why_ = QStringLiteral("no folder could be made: ") + folder_.errorString();
            return;
        }
        if (::chmod(QFile::encodeName(folder_.path()).constData(), 0755) != 0) {
            why_ = QStringLiteral("the folder's rights could not be set");
            return;
        }
        // The temporary folder itself may lie where others cannot enter (TMPDIR set into a private
        // folder): said here, rather than as a program that does not start.
        for (QDir up(QFileInfo(folder_.path()).absolutePath()); !up.isRoot(); up.cdUp())
            if (!QFileInfo(up.path()).permission(QFile::ExeOther)) {
                why_ = up.path() + QStringLiteral(" is closed to other users");
                return;
            }
        for (const QString& file : files) {
            const QString copy = path(file);
            if (!QFile::copy(file, copy)) {
                why_ = file + QStringLiteral(" could not be copied");
                return;
            }
            const bool runnable = QFileInfo(file).permission(QFile::ExeOwner);
            const mode_t mode = runnable ? 0755 : 0644;
            if (::chmod(QFile::encodeName(copy).constData(), mode) != 0) {
                why_ = copy + QStringLiteral(" could not be opened to other users");
                return;
            }
        }
        ok_ = true;
    }

    // Whether every file was copied where every user can reach it; else why() says what failed.
    bool ok() const { return ok_; }
    const QString& why() const { return why_; }

    // The copy of `file`.
    QString path(const QString& file) const { return QDir(folder_.path()).filePath(QFileInfo(file).fileName()); }
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool ok_ = false;
    QString why_;
};

} // namespace tavix::test
