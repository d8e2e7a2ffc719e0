// A file's way out: a save keeps the file's owner, group, mode, other names and symbolic link,
// writes in place where a replace could not keep them, never leaves a file cut short, and says why
// it failed in the words of one language.
#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/as_user.h"
#include "support/scoped_tmpfs.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tavix;
using Way = FileWriting::Way;

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct stat statOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

QByteArray name(const QString& path)
{
    return QFile::encodeName(path);
}

QStringList entries(const QString& folder)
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

ChildWriting writeAsUser(uid_t uid, const std::vector<gid_t>& groups, const QString& path, const QByteArray& bytes)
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
        ASSERT_TRUE(dir.isValid());
        // The children of other users must reach the folders below.
        ASSERT_EQ(::chmod(name(dir.path()).constData(), 0755), 0);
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
};

} // namespace

// Run as root, as the program may be: a save gives a file of another user back to that user with
// its group and mode, writes a file of two names in place so that both keep showing one file, and
// writes the file a symbolic link leads to, leaving the link.
TEST_F(FileAccessTest, ASaveKeepsOwnerGroupModeLinksAndTheSymbolicLink)
{
    struct Row {
        const char* what;
        const char* otherName; // a second name: "hard" or "symbolic", or none
        mode_t mode;
        uid_t uid;
        gid_t gid;
        Way way;
    };
    // clang-format off
    const Row rows[] = {
        {"another user's file",     nullptr,    0640, 1234, 1234, Way::replaced},
        {"a file of two names",     "hard",     0604, 1234, 2345, Way::inPlace},
        {"a symbolic link to it",   "symbolic", 0600, 1234, 1234, Way::replaced},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(QString::fromLatin1(row.what), 0755);
        const QString file = ownedFile(at + "/shared.lps", "old bytes of the project", row.mode, row.uid, row.gid);
        const QString other = at + "/other.lps";
        if (row.otherName && QByteArray(row.otherName) == "hard")
            ASSERT_EQ(::link(name(file).constData(), name(other).constData()), 0);
        if (row.otherName && QByteArray(row.otherName) == "symbolic")
            ASSERT_EQ(::symlink("shared.lps", name(other).constData()), 0);
        const struct stat before = statOf(file);

        const FileWriting written = writeFileSafely(row.otherName ? other : file, "the new bytes");
        ASSERT_TRUE(written.ok()) << written.error;
        EXPECT_EQ(written.way, row.way);
        const struct stat after = statOf(file);
        EXPECT_EQ(contents(file), "the new bytes");
        EXPECT_EQ(after.st_uid, row.uid);
        EXPECT_EQ(after.st_gid, row.gid);
        EXPECT_EQ(after.st_mode & 07777, row.mode);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(written.stamp, fileStamp(file));
        if (row.otherName) {
            EXPECT_EQ(contents(other), "the new bytes");
            struct stat link {};
            ASSERT_EQ(::lstat(name(other).constData(), &link), 0);
            EXPECT_EQ(S_ISLNK(link.st_mode), QByteArray(row.otherName) == "symbolic");
        }
        // No temporary or copy is left behind.
        EXPECT_EQ(entries(at), row.otherName ? (QStringList{"other.lps", "shared.lps"}) : QStringList{"shared.lps"});
    }
}

// A team shares a folder: its owner's save keeps the team's group, another member's save keeps
// both the owner and the group (once the file became the member's own), a writable file in a
// folder the user may not write is saved in place (once it could not be saved at all), and a file
// the user may not write is refused with the system's reason, whole.
TEST_F(FileAccessTest, ASaveByAnotherUserKeepsTheFileTheOwners)
{
    const gid_t team = 2345;
    struct Row {
        const char* what;
        mode_t folderMode;
        gid_t folderGroup;
        uid_t fileOwner;
        gid_t fileGroup;
        mode_t fileMode;
        uid_t user;
        std::vector<gid_t> groups; // the first is the user's own
        bool ok;
        Way way;
        int error;
    };
    // clang-format off
    const Row rows[] = {
        {"the owner saves in the team folder",  0775, team, 1234, team, 0664, 1234, {1234, team}, true,  Way::replaced, 0},
        {"a member of the team saves",          0775, team, 1234, team, 0664, 1235, {1235, team}, true,  Way::inPlace,  0},
        {"a writable file in a read-only folder", 0555, 0,  1234, 1234, 0644, 1234, {1234},       true,  Way::inPlace,  0},
        {"a file of another user",              0777, 0,    1234, 1234, 0644, 1236, {1236},       false, Way::replaced, EACCES},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Root makes the file whatever the folder's mode.
        const QString at = folder(QString::fromLatin1(row.what), row.folderMode, 0, row.folderGroup);
        const QString file = ownedFile(at + "/shared.lps", "the team's project", row.fileMode, row.fileOwner,
                                       row.fileGroup);

        const ChildWriting written = writeAsUser(row.user, row.groups, file, "saved by a member");
        EXPECT_EQ(written.ok, row.ok);
        EXPECT_EQ(written.error, row.error);
        if (row.ok)
            EXPECT_EQ(written.way, row.way);
        EXPECT_EQ(contents(file), row.ok ? QByteArray("saved by a member") : QByteArray("the team's project"));
        const struct stat after = statOf(file);
        EXPECT_EQ(after.st_uid, row.fileOwner);
        EXPECT_EQ(after.st_gid, row.fileGroup);
        EXPECT_EQ(after.st_mode & 07777, row.fileMode);
        EXPECT_EQ(entries(at), QStringList{"shared.lps"});
    }
}

// A disk without room: the save fails with the system's reason and the old file is whole, whether
// it is replaced or written in place (a file of two names, whose copy then goes to the temporary
// folder); nothing is left beside it. A read-only disk refuses before anything is written.
TEST_F(FileAccessTest, AFullOrReadOnlyDiskLeavesTheOldFileWhole)
{
    const QByteArray old(6000, 'o');
    const QByteArray larger(40000, 'n');
    for (const bool twoNames : {false, true}) {
        SCOPED_TRACE(twoNames ? "two names" : "one name");
        test::ScopedTmpfs disk(64 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot();
        const QString file = disk.filePath("full.lps");
        put(file, old);
        if (twoNames)
            ASSERT_EQ(::link(name(file).constData(), name(disk.filePath("other.lps")).constData()), 0);
        ASSERT_TRUE(disk.fill());
        const QStringList before = entries(disk.path());

        const FileWriting written = writeFileSafely(file, larger);
        EXPECT_FALSE(written.ok());
        EXPECT_EQ(written.status, FileAccess::Status::cannotWrite);
        EXPECT_EQ(written.error, ENOSPC);
        EXPECT_EQ(contents(file), old);
        EXPECT_EQ(entries(disk.path()), before);
    }
    test::ScopedTmpfs disk(64 * 1024);
    ASSERT_TRUE(disk.mounted()) << disk.whyNot();
    const QString file = disk.filePath("kept.lps");
    put(file, old);
    ASSERT_TRUE(disk.makeReadOnly());
    EXPECT_EQ(checkWritable(file).error, EROFS);
    EXPECT_EQ(writeFileSafely(file, larger).error, EROFS);
    EXPECT_EQ(contents(file), old);
}

// Every reason comes from the lookup its sentence comes from, whichever language the system and
// the interface speak; an error the program has no words of keeps the system's own.
TEST_F(FileAccessTest, AReasonSpeaksTheLanguageOfItsLookup)
{
    using Status = FileAccess::Status;
    using Kind = FileAccess::Kind;
    struct Row {
        Status status;
        Kind kind;
        int error;
        const char* key; // none: the system's own words
    };
    // clang-format off
    const Row rows[] = {
        {Status::cannotWrite, Kind::regular, ENOSPC, "file.error.noSpace"},
        {Status::cannotWrite, Kind::regular, EDQUOT, "file.error.quota"},
        {Status::cannotWrite, Kind::regular, EACCES, "file.error.denied"},
        {Status::cannotWrite, Kind::regular, EPERM,  "file.error.denied"},
        {Status::cannotWrite, Kind::regular, EROFS,  "file.error.readOnlyDisk"},
        {Status::cannotOpen,  Kind::regular, ENOENT, "file.error.missing"},
        {Status::cannotRead,  Kind::regular, EIO,    "file.error.inputOutput"},
        {Status::notRegular,  Kind::folder,  0,      "file.kind.folder"},
        {Status::notRegular,  Kind::device,  0,      "file.kind.device"},
        {Status::cannotWrite, Kind::regular, EXDEV,  nullptr},
    };
    // clang-format on
    for (const auto& [system, chosen] : {std::pair{"ru", "uk"}, std::pair{"uk", "ru"}}) {
        setSystemLanguageForTesting(QString::fromLatin1(system));
        settings::setString(QStringLiteral("language"), QString::fromLatin1(chosen));
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(system) + " " + (row.key ? row.key : "system words"));
            FileAccess access;
            access.status = row.status;
            access.kind = row.kind;
            access.error = row.error;
            if (!row.key) {
                EXPECT_EQ(access.reason(TextLookup::systemLanguage), QString::fromLocal8Bit(std::strerror(row.error)));
                continue;
            }
            const QString key = QString::fromLatin1(row.key);
            EXPECT_EQ(access.reason(TextLookup::interfaceLanguage), lookupText(chosen, key));
            EXPECT_EQ(access.reason(TextLookup::systemLanguage), lookupText(system, key));
            const QString sentence = QStringLiteral("document.saveFailed.cannotWrite");
            EXPECT_EQ(failureText(sentence, "/a/%2.lps", access, TextLookup::systemLanguage),
                      lookupText(system, sentence).arg("/a/%2.lps", lookupText(system, key)));
        }
    }
    setSystemLanguageForTesting(std::nullopt);
    test::clearSettings();
}
