// Careful writing: a save keeps the file's owner, group, mode, access control list, extended
// attributes, other names and symbolic link, writes in place where a replace could not keep them,
// never leaves a file cut short, and its copy of the old bytes replaces nothing at its name.
#include "support/file_access_fixture.h"

#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/interrupted_save.h"
#include "support/read_only_folder.h"
#include "support/scoped_env.h"
#include "support/scoped_tmpfs.h"
#include "support/test_support.h"
#include "platform/carefulWriting.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tavix;
using namespace tavix::test;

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
        if (row.otherName && QByteArray(row.otherName) == "hard") {
            ASSERT_EQ(::link(name(file).constData(), name(other).constData()), 0);
        }
        if (row.otherName && QByteArray(row.otherName) == "symbolic") {
            ASSERT_EQ(::symlink("shared.lps", name(other).constData()), 0);
        }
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
        if (row.ok) {
            EXPECT_EQ(written.way, row.way);
        }
        EXPECT_EQ(contents(file), row.ok ? QByteArray("saved by a member") : QByteArray("the team's project"));
        const struct stat after = statOf(file);
        EXPECT_EQ(after.st_uid, row.fileOwner);
        EXPECT_EQ(after.st_gid, row.fileGroup);
        EXPECT_EQ(after.st_mode & 07777, row.fileMode);
        EXPECT_EQ(entries(at), QStringList{"shared.lps"});
    }
}

// A link whose text climbs out of a folder that a linked folder showed under another name: the save
// writes the file the system reaches through it, existing or not, and leaves every link a link.
TEST_F(FileAccessTest, ASaveThroughALinkedFolderWritesTheFileTheSystemReaches)
{
    struct Row {
        const char* linkText;
        const char* reached; // below the shared folder
    };
    // clang-format off
    const Row rows[] = {
        {"../x.lps",           "real/x.lps"},
        {"../new.lps",         "real/new.lps"},
        {"../../real/y.lps",   "real/y.lps"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.linkText);
        const QString at = folder(QString::fromLatin1(row.linkText).replace('/', '_'), 0755);
        ASSERT_TRUE(QDir().mkpath(at + "/real/sub"));
        put(at + "/real/x.lps", "old bytes");
        put(at + "/real/y.lps", "old bytes");
        ASSERT_EQ(::symlink("real/sub", name(at + "/via").constData()), 0);
        ASSERT_EQ(::symlink(row.linkText, name(at + "/real/sub/a.lps").constData()), 0);

        const FileWriting written = writeFileSafely(at + "/via/a.lps", "the new bytes");
        ASSERT_TRUE(written.ok()) << written.error;
        EXPECT_EQ(contents(at + "/" + row.reached), "the new bytes");
        EXPECT_EQ(contents(at + "/via/a.lps"), "the new bytes");
        EXPECT_EQ(entries(at), (QStringList{"real", "via"}));
        EXPECT_TRUE(QFileInfo(at + "/real/sub/a.lps").isSymLink());
        EXPECT_TRUE(QFileInfo(at + "/via").isSymLink());
    }
}

// A file the team shares through an access control list: user B may write it, the owning group only
// read it, and a note is kept in an attribute of its own. A save by the owner, by B or refused to a
// member of the group leaves the list, the note, the mode and the rights of each as they were.
TEST_F(FileAccessTest, ASaveKeepsTheAccessListAndTheAttributes)
{
    const uid_t owner = 1234;
    const uid_t userB = 1235;
    const gid_t team = 2345;
    constexpr quint32 none = quint32(-1);
    // clang-format off
    const QByteArray list = accessList({
        {0x01, 6, none},   // the owner: rw-
        {0x02, 6, userB},  // user B: rw-
        {0x04, 4, none},   // the owning group: r--
        {0x10, 6, none},   // the mask: rw-, shown as the group's bits of the mode
        {0x20, 0, none},   // others: ---
    });
    struct Row {
        const char* what;
        uid_t user;
        std::vector<gid_t> groups;
        bool ok;
        Way way;
    };
    const Row rows[] = {
        {"the owner saves",                   owner,  {owner, team},  true,  Way::replaced},
        {"user B, whom the list lets write",  userB,  {userB},        true,  Way::inPlace},
        {"a member of the group that reads",  1236,   {1236, team},   false, Way::replaced},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(QString::fromLatin1(row.what), 0777);
        const QString file = ownedFile(at + "/shared.lps", "the team's project", 0660, owner, team);
        ASSERT_EQ(::setxattr(name(file).constData(), "system.posix_acl_access", list.constData(), list.size(), 0), 0)
            << std::strerror(errno);
        ASSERT_EQ(::setxattr(name(file).constData(), "user.note", "checked", 7, 0), 0) << std::strerror(errno);
        const QByteArray listBefore = attribute(file, "system.posix_acl_access");

        const ChildWriting written = writeAsUser(row.user, row.groups, file, "saved");
        EXPECT_EQ(written.ok, row.ok);
        if (row.ok) {
            EXPECT_EQ(written.way, row.way);
        }
        EXPECT_EQ(contents(file), row.ok ? QByteArray("saved") : QByteArray("the team's project"));
        EXPECT_EQ(attribute(file, "system.posix_acl_access"), listBefore);
        EXPECT_EQ(attribute(file, "user.note"), "checked");
        const struct stat after = statOf(file);
        EXPECT_EQ(after.st_mode & 07777, 0660);
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, team);
        EXPECT_EQ(entries(at), QStringList{"shared.lps"});
        // B may still write it, and the group may still not.
        EXPECT_TRUE(writeAsUser(userB, {userB}, file, "B's save").ok);
        EXPECT_EQ(writeAsUser(1236, {1236, team}, file, "the group's save").error, EACCES);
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
        if (twoNames) {
            ASSERT_EQ(::link(name(file).constData(), name(disk.filePath("other.lps")).constData()), 0);
        }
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

// The copy of the old bytes that a save in place keeps replaces nothing at its name but the user's
// own earlier copy. In a team folder without the sticky bit another user's notes, his hard link, his
// link or his pipe at the copy's name stay as they were, and the save takes the next place, the
// user's own folder (once a rename put the copy over whatever stood there: another user's only copy
// of his project was gone without a word).
TEST_F(FileAccessTest, TheCopyOfASaveReplacesNothingAtItsName)
{
    const uid_t usera = 1234;
    const uid_t userb = 1235;
    const gid_t team = 2345;
    const test::KnownUsers users({{usera, {usera, team}}, {userb, {userb, team}}});
    enum class Stands { notes, hardLink, link, pipe };
    struct Row {
        const char* what;
        Stands stands;
    };
    // clang-format off
    const Row rows[] = {
        {"his notes",                     Stands::notes},
        {"a second name of his project",  Stands::hardLink},
        {"his link",                      Stands::link},
        {"his pipe",                      Stands::pipe},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(QString::fromLatin1(row.what), 02775, 0, team);
        // His own project, written in place by the team (no one else may give a file his name).
        const QString file = ownedFile(at + "/b.lps", "his project", 0664, userb, team);
        const QString copy = at + "/.b.lps.before-save~";
        const QString his = ownedFile(at + "/his.lps", "his only copy", 0644, userb, team);
        switch (row.stands) {
        case Stands::notes: ownedFile(copy, "his notes", 0644, userb, team); break;
        case Stands::hardLink: ASSERT_EQ(::link(name(his).constData(), name(copy).constData()), 0); break;
        case Stands::link: ASSERT_EQ(::symlink("his.lps", name(copy).constData()), 0); break;
        case Stands::pipe: ASSERT_EQ(::mkfifo(name(copy).constData(), 0644), 0); break;
        }
        ::lchown(name(copy).constData(), userb, team);
        struct stat before {};
        ASSERT_EQ(::lstat(name(copy).constData(), &before), 0);

        const ChildWriting written = writeAsUser(usera, {usera, team}, file, "the team's new project");
        EXPECT_TRUE(written.ok) << std::strerror(written.error);
        EXPECT_EQ(written.way, Way::inPlace);
        EXPECT_EQ(contents(file), "the team's new project");
        struct stat after {};
        EXPECT_EQ(::lstat(name(copy).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, userb);
        EXPECT_EQ(contents(his), "his only copy");
        if (row.stands == Stands::notes) {
            EXPECT_EQ(contents(copy), "his notes");
        }
    }
}
