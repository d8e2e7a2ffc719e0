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
#include "platform/carefulWriting.h"
#include "platform/diskDoor.h"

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
            if (made.owner == other) {
                EXPECT_EQ(entries(base.filePath(QString::fromLatin1(made.path))), QStringList{}) << made.path;
            }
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

QByteArray& putThere()
{
    static QByteArray path;
    return path;
}

bool& linkIt()
{
    static bool link = true;
    return link;
}

// Between the making of the folder and the giving of its mode, moves the new folder away and puts at
// its name a link to another file or folder, or another user's folder, once.
void replaceTheNewFolder(SaveStep step)
{
    if (step != SaveStep::folderMade || madeFolder().isEmpty())
        return;
    ::rename(madeFolder().constData(), (madeFolder() + "-moved").constData());
    if (linkIt())
        ::symlink(putThere().constData(), madeFolder().constData());
    else
        ::rename(putThere().constData(), madeFolder().constData());
    madeFolder().clear();
}

} // namespace

// One who may write the folder above renames the folder a save just made and puts at its name,
// before the folder is given its mode, a link to a file or a folder of the user's, or a folder of
// his own: what stands there keeps its mode and is named as no folder of copies (once the team's
// project became 0700 through such a link; a link to a folder was followed where the name was
// opened following links).
TEST_F(FileAccessTest, ALinkPutAtANewFolderIsGivenNoMode)
{
    using Fault = FileAccess::UnsoundFolder::Fault;
    const uid_t owner = 1234;
    const uid_t other = 1235;
    enum class Put { linkToFile, linkToFolder, othersFolder };
    struct Row {
        const char* what;
        Put put;
        Fault fault;
    };
    // clang-format off
    const Row rows[] = {
        {"a link to a file of the user's",   Put::linkToFile,   Fault::notFolder},
        {"a link to a folder of the user's", Put::linkToFolder, Fault::notFolder},
        {"another user's folder",            Put::othersFolder, Fault::notOwn},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString what = QString::fromLatin1(row.what);
        // Another user's folder is moved in a folder of the user's own, the links in a shared one.
        const QString data = row.put == Put::othersFolder ? folder(what + " data", 0755, owner, owner)
                                                          : folder(what + " data", 01777);
        QString there;
        mode_t mode = 0;
        switch (row.put) {
        case Put::linkToFile:
            there = ownedFile(dir.filePath(what + " team.lps"), "the team's project", 0664, owner, owner);
            mode = 0664;
            break;
        case Put::linkToFolder:
            there = folder(what + " team", 02775, owner, owner);
            mode = 02775;
            break;
        case Put::othersFolder:
            there = folder(what + " data/his", 0755, other, other);
            mode = 0755;
            break;
        }
        dataHome->set(QFile::encodeName(data));
        temporaryFolder->set(QFile::encodeName(dir.filePath("no such folder")));
        madeFolder() = name(data + "/tavix-tools");
        putThere() = name(there);
        linkIt() = row.put != Put::othersFolder;
        const QString at = folder(what + " site", 0555, owner, owner);
        const QString file = ownedFile(at + "/site.lps", "the old project", 0644, owner, owner);

        const int status = test::runAs({owner, {owner}}, [&] {
            setSaveStepHookForTesting(replaceTheNewFolder);
            const FileWriting written = writeFileSafely(file, "the new bytes");
            const FileAccess::UnsoundFolder named{data + "/tavix-tools", row.fault, 0, {}};
            return written.status == FileAccess::Status::noCopyPlace && written.unsoundFolders.contains(named) ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
        const QString nowThere = row.put == Put::othersFolder ? data + "/tavix-tools" : there;
        EXPECT_EQ(statOf(nowThere).st_mode & 07777, mode);
        EXPECT_EQ(contents(file), "the old project");
    }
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
        if (!row.accessList.isEmpty()) {
            ASSERT_EQ(::setxattr(name(home).constData(), "system.posix_acl_access", row.accessList.constData(),
                                 std::size_t(row.accessList.size()), 0),
                      0)
                << std::strerror(errno);
        }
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

// Every folder above the user's folder of copies is judged, up to the first that only root or the
// user may write: a `~/.local` that any other program made 0775 at umask 002 (its group another
// user's too), one all may write, another user's, or a home the team may write lets another rename
// `share` with every copy in it, so no copy goes there, and the reason names the folder and whom.
// A sticky folder of root's keeps the user's folder where it is. Once only the folder directly above
// `tavix-tools` was judged.
TEST_F(FileAccessTest, EveryFolderAboveTheFolderOfCopiesIsJudged)
{
    using Fault = FileAccess::UnsoundFolder::Fault;
    const uid_t usera = 1234;
    const uid_t userb = 1235;
    const gid_t team = 2345;
    const test::KnownUsers users({{usera, {usera, team}}, {userb, {userb, team}}});
    struct Level {
        mode_t mode;
        uid_t owner;
        gid_t group;
    };
    struct Row {
        const char* what;
        Level home;
        Level local;
        // The folder named ("" where the copy is made), why, and whom it names.
        const char* named;
        Fault fault;
        const char* whom;
    };
    // clang-format off
    const Row rows[] = {
        {"a .local of a group another user shares", {0755, usera, usera}, {0775, usera, team},   ".local", Fault::sharedGroup,   "2345"},
        {"a .local all may write",                  {0755, usera, usera}, {0777, usera, usera},  ".local", Fault::writableByAll, ""},
        {"another user's .local",                   {0755, usera, usera}, {0755, userb, userb},  ".local", Fault::notOwn,        "1235"},
        {"a home the team may write",               {0775, usera, team},  {0755, usera, usera},  "",       Fault::sharedGroup,   "2345"},
        {"a sticky .local of root's",               {0755, usera, usera}, {01777, 0, 0},         "",       Fault::cannotMake,    ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString what = QString::fromLatin1(row.what);
        const QString home = folder(what, row.home.mode, row.home.owner, row.home.group);
        const QString local = folder(what + "/.local", row.local.mode, row.local.owner, row.local.group);
        const QString share = folder(what + "/.local/share", 0755, usera, usera);
        dataHome->set(QFile::encodeName(share));
        temporaryFolder->set(QFile::encodeName(dir.filePath("no such folder")));
        const QString at = folder(what + " site", 0555, usera, usera);
        const QString file = ownedFile(at + "/site.lps", "the old project", 0644, usera, usera);
        const bool trusted = QByteArray(row.named).isEmpty() && row.fault == Fault::cannotMake;
        const QString named = QByteArray(row.named).isEmpty() ? home : home + "/" + row.named;

        const int status = test::runAs({usera, {usera, team}}, [&] {
            ::umask(002);
            const FileWriting written = writeFileSafely(file, "the new bytes");
            if (written.ok())
                return 0;
            const FileAccess::UnsoundFolder folder{named, row.fault, 0, QString::fromLatin1(row.whom)};
            return written.unsoundFolders.contains(folder) && written.reason().contains(folder.whom) ? 1 : 2;
        });
        EXPECT_EQ(status, trusted ? 0 : 1);
        EXPECT_EQ(contents(file), trusted ? "the new bytes" : "the old project");
        EXPECT_EQ(entries(share), trusted ? QStringList{"tavix-tools"} : QStringList{});
    }
}

// A place of the program's own (its settings folder, its cache folder) is made the user's alone at
// the team's umask, with the folders above it that were missing, and a whole file goes into it as a
// temporary renamed over its name: 0600, never written through a link that stands there (once the
// settings were written into the private file such a link led to).
TEST_F(FileAccessTest, TheProgramsOwnPlaceIsTheUsersAloneAndItsFilesNeverGoThroughALink)
{
    const uid_t usera = 1234;
    const gid_t team = 2345;
    const QString home = folder(QStringLiteral("home"), 0755, usera, usera);
    const QString thesis = ownedFile(folder(QStringLiteral("private"), 0700, usera, usera) + "/thesis.lps",
                                     "usera's thesis", 0600, usera, usera);
    // What another user's link would have been, put there by root between two starts.
    const auto linkAtTheName = [&](const QString& place) {
        ASSERT_EQ(::symlink(name(thesis).constData(), name(place + "/Tavix Tools.conf").constData()), 0);
    };
    enum Seen { made = 1, written = 2 };
    for (const char* place : {"/.config/Tavix", "/.cache/tavix-tools"}) {
        SCOPED_TRACE(place);
        const QString path = home + place;
        const int seen = test::runAs({usera, {usera, team}}, [&] {
            ::umask(002);
            const DiskDoor door = DiskDoor::ownPlace(path, true);
            return door.isOpen() && door.writeWhole("Tavix Tools.conf", "[General]\n").ok() ? made : 0;
        });
        EXPECT_EQ(seen, made);
        EXPECT_EQ(statOf(path).st_mode & 07777, 0700);
        EXPECT_EQ(statOf(QFileInfo(path).path()).st_mode & 07777, 0755);
        EXPECT_EQ(statOf(path + "/Tavix Tools.conf").st_mode & 07777, 0600);
        ASSERT_EQ(::unlink(name(path + "/Tavix Tools.conf").constData()), 0);
        linkAtTheName(path);
        const int again = test::runAs({usera, {usera, team}}, [&] {
            ::umask(002);
            return DiskDoor::ownPlace(path, true).writeWhole("Tavix Tools.conf", "[General]\nagain\n").ok() ? written
                                                                                                            : 0;
        });
        EXPECT_EQ(again, written);
        EXPECT_EQ(contents(thesis), "usera's thesis");
        EXPECT_FALSE(QFileInfo(path + "/Tavix Tools.conf").isSymLink());
        EXPECT_EQ(contents(path + "/Tavix Tools.conf"), "[General]\nagain\n");
    }
}
