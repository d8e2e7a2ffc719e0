#pragma once
// What the tests of a file's way in and out share: reading and putting a file, a fresh folder of
// a given owner and mode, another user's write, access lists as the system stores them, and the
// fixture that plays other users (it needs root) with each user's folders where the test says.
#include "platform/fileAccess.h"
#include "support/as_user.h"
#include "support/scoped_env.h"
#include "platform/carefulWriting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace tavix::test {

// The largest copy a test offers back.
constexpr qsizetype maxCopy = 1 << 20;

using Way = FileWriting::Way;


inline QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline struct stat statOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

inline QByteArray name(const QString& path)
{
    return QFile::encodeName(path);
}

inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The writing of another user: a child process with that user's ids writes the file and hands back
// what became of it.
struct ChildWriting {
    bool ok = false;
    Way way = Way::replaced;
    int error = 0;
};

inline ChildWriting writeAsUser(uid_t uid, const std::vector<gid_t>& groups, const QString& path,
                                const QByteArray& bytes)
{
    const int code = test::runAs({uid, groups}, [&] {
        const FileWriting written = writeFileSafely(path, bytes);
        return written.ok() ? 200 + int(written.way) : std::min(written.error, 199);
    });
    EXPECT_NE(code, 254) << "the child did not end";
    EXPECT_NE(code, 255) << "the child could not take the user's ids";
    if (code >= 200)
        return {true, Way(code - 200), 0};
    return {false, Way::replaced, code};
}

class FileAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TAVIX_NEEDS_ROOT();
        ASSERT_TRUE(dir.isValid());
        // The children of other users must reach the folders below.
        ASSERT_EQ(::chmod(name(dir.path()).constData(), 0755), 0);
        // The user's own folder of copies, for every user the test plays.
        dataHome.emplace("XDG_DATA_HOME", QFile::encodeName(folder(QStringLiteral("data"), 01777)));
        temporaryFolder.emplace("TMPDIR", QFile::encodeName(QDir::tempPath()));
    }
    // A fresh folder of the given mode, owner and group.
    QString folder(const QString& folderName, mode_t mode, uid_t uid = 0, gid_t gid = 0)
    {
        const QString path = dir.filePath(folderName);
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_EQ(::chown(name(path).constData(), uid, gid), 0);
        EXPECT_EQ(::chmod(name(path).constData(), mode), 0);
        return path;
    }
    // A file of the given bytes, mode, owner and group.
    static QString ownedFile(const QString& path, const QByteArray& bytes, mode_t mode, uid_t uid, gid_t gid)
    {
        put(path, bytes);
        EXPECT_EQ(::chown(name(path).constData(), uid, gid), 0);
        EXPECT_EQ(::chmod(name(path).constData(), mode), 0);
        return path;
    }
    QTemporaryDir dir;
    std::optional<test::ScopedEnv> dataHome;
    std::optional<test::ScopedEnv> temporaryFolder;
};


// A list of access entries as the system stores it in the attribute system.posix_acl_access.
struct AccessEntry {
    quint16 tag;
    quint16 rights;
    quint32 id;
};

inline QByteArray accessList(std::initializer_list<AccessEntry> entries)
{
    QByteArray list;
    const auto append = [&list](auto value) { list.append(reinterpret_cast<const char*>(&value), sizeof value); };
    append(quint32(2));
    for (const AccessEntry& entry : entries) {
        append(entry.tag);
        append(entry.rights);
        append(entry.id);
    }
    return list;
}

inline QByteArray attribute(const QString& path, const char* attributeName)
{
    char value[1024];
    const ssize_t size = ::getxattr(name(path).constData(), attributeName, value, sizeof value);
    return size < 0 ? QByteArray("<none>") : QByteArray(value, size);
}


} // namespace tavix::test
