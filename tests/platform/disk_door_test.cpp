// The door for the disk: the folders the program makes are the user's alone whatever the umask,
// a folder is judged with every folder above it up to one only root or the user may write, and
// nothing put at a name after its judgement is followed.
#include "support/file_access_fixture.h"

#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/interrupted_save.h"
#include "support/read_only_folder.h"
#include "support/scoped_env.h"
#include "support/scoped_tmpfs.h"
#include "support/test_support.h"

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

// A save in place whose file's folder takes no copy makes the user's own folders for it, the
// user's alone whatever the umask (once `tavix-tools` was made 0775 at umask 002) or a default
// access list of the folder above (which, not the umask, then gives a new folder its rights), and the
// folders above them it makes without group or other write (once `~/.local` and `~/.local/share`
// were made 0775 at umask 002, and another user of the group could move them).
TEST_F(FileAccessTest, TheFoldersOfCopiesAreTheUsersAloneWhateverTheUmask)
{
    const uid_t owner = 1234;
    temporaryFolder->set(QFile::encodeName(folder(QStringLiteral("tmp"), 01777)));
    constexpr quint32 none = quint32(-1);
    enum class Data { usable, unusable, toMake, defaultAccessList };
    struct Row {
        const char* what;
        Data data;
        std::vector<std::pair<const char*, mode_t>> made; // below the test's folder
    };
    // clang-format off
    const Row rows[] = {
        {"in the data folder",           Data::usable,            {{"data-a/tavix-tools", 0700}, {"data-a/tavix-tools/interrupted-saves", 0700}}},
        {"in the temporary folder",      Data::unusable,          {{"tmp/tavix-tools-1234", 0700}}},
        {"in a data folder to make",     Data::toMake,            {{"home/.local", 0755}, {"home/.local/share", 0755}, {"home/.local/share/tavix-tools", 0700}}},
        {"under a default access list",  Data::defaultAccessList, {{"data-b/tavix-tools", 0700}, {"data-b/tavix-tools/interrupted-saves", 0700}}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QString data;
        switch (row.data) {
        case Data::usable: data = folder(QStringLiteral("data-a"), 01777); break;
        // A data folder that the user may not make sends the copy to the temporary folder.
        case Data::unusable: data = folder(QStringLiteral("closed"), 0755) + "/data"; break;
        case Data::toMake: data = folder(QStringLiteral("home"), 0755, owner, owner) + "/.local/share"; break;
        case Data::defaultAccessList: {
            data = folder(QStringLiteral("data-b"), 01777);
            // The owner of a new folder may only read and enter it, the group and the others all.
            const QByteArray list = accessList({{0x01, 5, none}, {0x04, 7, none}, {0x20, 7, none}});
            ASSERT_EQ(::setxattr(name(data).constData(), "system.posix_acl_default", list.constData(),
                                 std::size_t(list.size()), 0),
                      0)
                << std::strerror(errno);
            break;
        }
        }
        dataHome->set(QFile::encodeName(data));
        const QString at = folder(QString::fromLatin1(row.what), 0555, owner, owner);
        const QString file = ownedFile(at + "/site.lps", "the old project", 0644, owner, owner);

        EXPECT_EQ(test::runAs({owner, {owner}},
                              [&] {
                                  ::umask(002);
                                  return writeFileSafely(file, "the new bytes").ok() ? 0 : 1;
                              }),
                  0);
        EXPECT_EQ(contents(file), "the new bytes");
        for (const auto& [made, mode] : row.made)
            EXPECT_EQ(statOf(dir.filePath(QString::fromLatin1(made))).st_mode & 07777, mode) << made;
    }
}

// The user's own folders for copies are used only while no one else made them, may enter them, write
// in them or move them away: a save in place that finds none refuses, names each folder, says why,
// leaves the file whole and puts nothing into another user's folder (once a team-writable
// `tavix-tools` and a temporary folder of another user's were taken, and a folder or a link another
// user put at the names first).
TEST_F(FileAccessTest, AFolderOfCopiesOthersMayEnterOrMoveIsNamedAndNotUsed)
{
    using Fault = FileAccess::UnsoundFolder::Fault;
    const uid_t other = 1235;
    struct Folder {
        const char* path; // below the test's folder
        mode_t mode;
        uid_t owner;
        const char* linkTo = nullptr;
    };
    struct Row {
        const char* what;
        std::vector<Folder> folders;
        const char* temporary;
        // Each folder named, why, and whom the reason names.
        std::vector<std::tuple<const char*, Fault, const char*>> named;
    };
    // clang-format off
    const Row rows[] = {
        {"his folders at both names",
         {{"data", 01777, 0}, {"data/tavix-tools", 0777, other}, {"tmp", 01777, 0}, {"tmp/tavix-tools-0", 0777, other}},
         "tmp", {{"data/tavix-tools", Fault::notOwn, ""}, {"tmp/tavix-tools-0", Fault::notOwn, ""}}},
        {"a team-writable holder, the temporary folder another user's",
         {{"data", 01777, 0}, {"data/tavix-tools", 0775, 0}, {"data/tavix-tools/interrupted-saves", 0700, 0}, {"his-tmp", 0777, other}},
         "his-tmp", {{"data/tavix-tools", Fault::openToOthers, ""}, {"his-tmp", Fault::notOwn, "1235"}}},
        {"a folder of copies another user's, a link in the temporary folder",
         {{"data", 01777, 0}, {"data/tavix-tools", 0700, 0}, {"data/tavix-tools/interrupted-saves", 0700, other}, {"tmp", 01777, 0}, {"his", 0777, other}, {"tmp/tavix-tools-0", 0, 0, "his"}},
         "tmp", {{"data/tavix-tools/interrupted-saves", Fault::notOwn, ""}, {"tmp/tavix-tools-0", Fault::notFolder, ""}}},
        {"a folder of copies the group may enter, a temporary folder open to all without the sticky bit",
         {{"data", 01777, 0}, {"data/tavix-tools", 0700, 0}, {"data/tavix-tools/interrupted-saves", 0750, 0}, {"open", 0777, 0}},
         "open", {{"data/tavix-tools/interrupted-saves", Fault::openToOthers, ""}, {"open", Fault::writableByAll, ""}}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir base;
        ASSERT_TRUE(base.isValid());
        for (const Folder& made : row.folders) {
            const QString path = base.filePath(QString::fromLatin1(made.path));
            if (made.linkTo) {
                ASSERT_EQ(::symlink(name(base.filePath(made.linkTo)).constData(), name(path).constData()), 0);
                continue;
            }
            ASSERT_TRUE(QDir().mkpath(path));
            ASSERT_EQ(::chown(name(path).constData(), made.owner, made.owner), 0);
            ASSERT_EQ(::chmod(name(path).constData(), made.mode), 0);
        }
        dataHome->set(QFile::encodeName(base.filePath("data")));
        temporaryFolder->set(QFile::encodeName(base.filePath(row.temporary)));
        const QString at = folder(QString::fromLatin1(row.what), 0755);
        const QString file = ownedFile(at + "/site.lps", "the old project", 0644, 0, 0);
        test::ReadOnlyFolder readOnly(at);
        ASSERT_TRUE(readOnly.ok());

        const FileWriting written = writeFileSafely(file, "the new bytes");
        EXPECT_EQ(written.status, FileAccess::Status::noCopyPlace);
        QList<FileAccess::UnsoundFolder> named;
        for (const auto& [path, fault, whom] : row.named)
            named.append({base.filePath(QString::fromLatin1(path)), fault, 0, QString::fromLatin1(whom)});
        EXPECT_EQ(written.unsoundFolders, named);
        for (const FileAccess::UnsoundFolder& folder : named)
            EXPECT_TRUE(written.reason().contains(folder.path)) << written.reason().toStdString();
        EXPECT_EQ(contents(file), "the old project");
        EXPECT_EQ(entries(base.filePath(row.temporary)).filter(".tmp~"), QStringList{});
        for (const Folder& made : row.folders)
            if (made.owner == other)
                EXPECT_EQ(entries(base.filePath(QString::fromLatin1(made.path))), QStringList{}) << made.path;
    }
}

namespace {

QByteArray& swapFrom()
{
    static QByteArray path;
    return path;
}

QByteArray& swapTo()
{
    static QByteArray path;
    return path;
}

QByteArray& swapLink()
{
    static QByteArray path;
    return path;
}

// Moves the folder of copies away once it is checked, puts a link to another folder at its name,
// and kills the save when it writes over the old bytes.
void swapTheFolderOfCopies(SaveStep step)
{
    if (step == SaveStep::copyFolderChecked) {
        ::rename(swapFrom().constData(), swapTo().constData());
        ::symlink(swapLink().constData(), swapFrom().constData());
    }
    if (step == SaveStep::beforeTrim)
        ::raise(SIGKILL);
}

} // namespace

// Between the check of the folder of copies and the making of the copy, `interrupted-saves` is moved
// away and a link to another user's folder put at its name: the copy goes into the folder that was
// checked and nothing into his (once the old bytes of a file he may not read landed in his folder).
TEST_F(FileAccessTest, AFolderOfCopiesSwappedAfterItsCheckTakesNothing)
{
    const QString his = folder(QStringLiteral("his"), 0777, 1235, 1235);
    const QString own = qEnvironmentVariable("XDG_DATA_HOME") + "/tavix-tools";
    swapFrom() = name(own + "/interrupted-saves");
    swapTo() = name(own + "/moved");
    swapLink() = name(his);
    const QString at = folder(QStringLiteral("site"), 0755);
    const QString file = at + "/site.lps";
    put(file, "the old project");
    test::ReadOnlyFolder readOnly(at);
    ASSERT_TRUE(readOnly.ok());

    const pid_t child = ::fork();
    if (child == 0) {
        setSaveStepHookForTesting(swapTheFolderOfCopies);
        writeFileSafely(file, "the new bytes");
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(entries(his), QStringList{});
    const QStringList moved = entries(own + "/moved");
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(contents(own + "/moved/" + moved[0]), "the old project");
}

namespace {

QByteArray& madeFolder()
{
    static QByteArray path;
    return path;
}

QByteArray& linkedFile()
{
    static QByteArray path;
    return path;
}

// Between the making of the folder and the giving of its mode, moves the new folder away and puts a
// link to another file at its name, once.
void linkAtTheNewFolder(SaveStep step)
{
    if (step != SaveStep::folderMade || madeFolder().isEmpty())
        return;
    ::rename(madeFolder().constData(), (madeFolder() + "-moved").constData());
    ::symlink(linkedFile().constData(), madeFolder().constData());
    madeFolder().clear();
}

} // namespace

// One who may write the folder above renames the folder a save just made and puts a link to a file
// of the user's at its name before the folder is given its mode: the file keeps its mode, the link
// is no folder of copies and is named as such (once the team's project became 0700 through it).
TEST_F(FileAccessTest, ALinkPutAtANewFolderIsGivenNoMode)
{
    const uid_t owner = 1234;
    const QString project = ownedFile(dir.filePath("team.lps"), "the team's project", 0664, owner, owner);
    const QString data = folder(QStringLiteral("shared data"), 01777);
    dataHome->set(QFile::encodeName(data));
    temporaryFolder->set(QFile::encodeName(dir.filePath("no such folder")));
    madeFolder() = name(data + "/tavix-tools");
    linkedFile() = name(project);
    const QString at = folder(QStringLiteral("site"), 0555, owner, owner);
    const QString file = ownedFile(at + "/site.lps", "the old project", 0644, owner, owner);

    const int status = test::runAs({owner, {owner}}, [&] {
        setSaveStepHookForTesting(linkAtTheNewFolder);
        const FileWriting written = writeFileSafely(file, "the new bytes");
        const bool named = std::any_of(written.unsoundFolders.begin(), written.unsoundFolders.end(),
                                       [&](const FileAccess::UnsoundFolder& folder) {
                                           return folder.path == data + "/tavix-tools"
                                                  && folder.fault == FileAccess::UnsoundFolder::Fault::notFolder;
                                       });
        return written.status == FileAccess::Status::noCopyPlace && named ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(statOf(project).st_mode & 07777, 0664);
    EXPECT_EQ(contents(file), "the old project");
}

// A folder where others may write is trusted with the user's folder of copies only where those
// others are no one: a folder of the user's own group where the system lists no other member. One
// whose group another user shares as his own group too (all users in one group, at umask 002), or
// whose access list lets another write, is named and passed over; the user's own group of one is
// used (once the user's primary group was taken for a group of the user's alone).
TEST_F(FileAccessTest, AGroupWritableHolderIsTrustedOnlyWhereTheGroupIsTheUsersAlone)
{
    using Fault = FileAccess::UnsoundFolder::Fault;
    const uid_t owner = 1234;
    const uid_t other = 1235;
    const gid_t shared = 2345;
    const gid_t own = 2346;
    constexpr quint32 none = quint32(-1);
    struct Row {
        const char* what;
        std::vector<test::OtherUser> known;
        gid_t holderGroup;
        QByteArray accessList; // empty: none
        bool trusted;
        // Why it is not, and whom the reason names.
        Fault fault;
        const char* whom;
    };
    // clang-format off
    const Row rows[] = {
        {"a primary group another user shares", {{owner, {shared}}, {other, {shared}}},        shared, {}, false, Fault::sharedGroup, "2345"},
        {"a group another user is listed in",   {{owner, {own}}, {other, {other, own}}},        own,    {}, false, Fault::sharedGroup, "2346"},
        {"the user's own group of one",         {{owner, {own}}, {other, {other}}},             own,    {}, true,  Fault::cannotMake,  ""},
        {"an access list naming another user",  {{owner, {own}}, {other, {other}}},             own,
         accessList({{0x01, 7, none}, {0x02, 7, other}, {0x04, 7, none}, {0x10, 7, none}, {0x20, 5, none}}), false, Fault::accessList, "1235"},
        {"an access list naming a group",       {{owner, {own}}, {other, {shared}}},            own,
         accessList({{0x01, 7, none}, {0x04, 7, none}, {0x08, 7, shared}, {0x10, 7, none}, {0x20, 5, none}}), false, Fault::accessList, "2345"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const test::KnownUsers users(row.known);
        const QString home = folder(QString::fromLatin1(row.what), 0775, owner, row.holderGroup);
        if (!row.accessList.isEmpty())
            ASSERT_EQ(::setxattr(name(home).constData(), "system.posix_acl_access", row.accessList.constData(),
                                 std::size_t(row.accessList.size()), 0),
                      0)
                << std::strerror(errno);
        dataHome->set(QFile::encodeName(home));
        temporaryFolder->set(QFile::encodeName(dir.filePath("no such folder")));
        const QString at = folder(QString::fromLatin1(row.what) + " site", 0555, owner, row.holderGroup);
        const QString file = ownedFile(at + "/site.lps", "the old project", 0644, owner, row.holderGroup);

        const int status = test::runAs(row.known[0], [&] {
            ::umask(002);
            const FileWriting written = writeFileSafely(file, "the new bytes");
            if (written.ok())
                return 0;
            const FileAccess::UnsoundFolder holder{home, row.fault, 0, QString::fromLatin1(row.whom)};
            return written.unsoundFolders.contains(holder) && written.reason().contains(holder.whom) ? 1 : 2;
        });
        EXPECT_EQ(status, row.trusted ? 0 : 1);
        EXPECT_EQ(contents(file), row.trusted ? "the new bytes" : "the old project");
    }
}
