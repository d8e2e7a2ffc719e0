// A file's way out: a save keeps the file's owner, group, mode, access control list, extended
// attributes, other names and symbolic link, writes in place where a replace could not keep them,
// never leaves a file cut short or its user without a way back, and says why it failed in the words
// of one language.
#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/as_user.h"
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
using Way = FileWriting::Way;

// The largest copy a test offers back.
constexpr qsizetype maxCopy = 1 << 20;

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

namespace {

// A list of access entries as the system stores it in the attribute system.posix_acl_access.
struct AccessEntry {
    quint16 tag;
    quint16 rights;
    quint32 id;
};

QByteArray accessList(std::initializer_list<AccessEntry> entries)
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

QByteArray attribute(const QString& path, const char* attributeName)
{
    char value[1024];
    const ssize_t size = ::getxattr(name(path).constData(), attributeName, value, sizeof value);
    return size < 0 ? QByteArray("<none>") : QByteArray(value, size);
}

} // namespace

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
        if (row.ok)
            EXPECT_EQ(written.way, row.way);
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

// A save killed halfway: written in place (a file of two names, or a file in a folder that takes no
// new file) and killed at the trim, the file holds the new bytes over the old ones and reads as
// nothing; the copy of the old bytes it left is found, under the name the program knows, and
// restoring it gives the old bytes back and leaves nothing behind; a later save removes it as well.
// Killed before its rename, the file is whole and the temporary it left is removed.
TEST_F(FileAccessTest, ASaveCutShortLeavesAWayBack)
{
    const QByteArray old = "the old project, longer than the new bytes";
    const QByteArray newer = "the new bytes";
    enum class Then { restore, saveAgain };
    struct Row {
        const char* what;
        bool twoNames;
        bool readOnlyFolder;
        SaveStep step;
        QByteArray fileLeft;
        Then then;
    };
    // clang-format off
    const Row rows[] = {
        {"two names, restored",          true,  false, SaveStep::beforeTrim,   newer + old.mid(newer.size()), Then::restore},
        {"two names, saved again",       true,  false, SaveStep::beforeTrim,   newer + old.mid(newer.size()), Then::saveAgain},
        {"a read-only folder, restored", false, true,  SaveStep::beforeTrim,   newer + old.mid(newer.size()), Then::restore},
        {"one name, before the rename",  false, false, SaveStep::beforeRename, old,                           Then::restore},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(QString::fromLatin1(row.what), 0755);
        const QString file = at + "/site.lps";
        put(file, old);
        if (row.twoNames)
            ASSERT_EQ(::link(name(file).constData(), name(at + "/other.lps").constData()), 0);
        const QStringList before = entries(at);
        test::ReadOnlyFolder readOnly(row.readOnlyFolder ? at : QString());
        ASSERT_TRUE(readOnly.ok());

        ASSERT_TRUE(test::saveKilledAt(file, newer, row.step));
        EXPECT_EQ(contents(file), row.fileLeft);
        const std::optional<InterruptedSave> left = findInterruptedSave(file, maxCopy);
        if (row.step == SaveStep::beforeRename) {
            // The file is whole: the new bytes that never became it are no one's any more.
            EXPECT_FALSE(left);
            EXPECT_EQ(entries(at).size(), before.size() + 1);
            removeSaveLeftovers(file);
            EXPECT_EQ(entries(at), before);
            continue;
        }
        ASSERT_TRUE(left);
        EXPECT_EQ(contents(left->copyPath), old);
        EXPECT_EQ(QFileInfo(left->copyPath).dir().path() == at, !row.readOnlyFolder) << left->copyPath.toStdString();
        if (row.then == Then::restore) {
            const FileWriting restored = restoreInterruptedSave(file, *left, readRegularFile(file, maxCopy));
            ASSERT_TRUE(restored.ok()) << restored.error;
            EXPECT_EQ(contents(file), old);
        } else {
            ASSERT_TRUE(writeFileSafely(file, "saved again").ok());
            EXPECT_EQ(contents(file), "saved again");
        }
        EXPECT_FALSE(QFileInfo::exists(left->copyPath));
        EXPECT_FALSE(findInterruptedSave(file, maxCopy));
        readOnly.restore();
        EXPECT_EQ(entries(at), before);
    }
}

// A member of the team saves the owner's file in place and is killed at the trim: the copy it left
// is the team's as the file is (its group, no more rights than the file gives), and the owner
// finds it and restores the old bytes from it.
TEST_F(FileAccessTest, ACopyAMemberLeftIsTheOwnersToRestore)
{
    const uid_t owner = 1234;
    const uid_t member = 1235;
    const gid_t team = 2345;
    const test::KnownUsers users({{owner, {owner, team}}, {member, {member, team}}});
    const QString at = folder(QStringLiteral("team"), 02775, owner, team);
    const QByteArray old = "the team's project as it was";
    const QString file = ownedFile(at + "/shared.lps", old, 0660, owner, team);

    EXPECT_EQ(test::runAs({member, {member, team}},
                          [&] { return test::saveKilledAt(file, "cut", SaveStep::beforeTrim) ? 0 : 1; }),
              0);
    const std::optional<InterruptedSave> left = findInterruptedSave(file, maxCopy);
    ASSERT_TRUE(left);
    const struct stat copy = statOf(left->copyPath);
    EXPECT_EQ(copy.st_uid, member);
    EXPECT_EQ(copy.st_gid, team);
    EXPECT_EQ(copy.st_mode & 07777, 0640);
    EXPECT_EQ(test::runAs({owner, {owner, team}},
                          [&] {
                              const std::optional<InterruptedSave> found = findInterruptedSave(file, maxCopy);
                              return found && restoreInterruptedSave(file, *found, readRegularFile(file, maxCopy)).ok()
                                         ? 0
                                         : 1;
                          }),
              0);
    EXPECT_EQ(contents(file), old);
    EXPECT_EQ(entries(at), QStringList{"shared.lps"});
}

// A team folder that its access control list opens to users outside the team, so that anyone of
// them may put a file at the copy's name of the owner's file: only a copy whose maker may write the
// file, as the system's group lists and the file's list say, is offered. Once whoever made a file in
// the team's folder was taken for one of the team, and a copy hard-linked to another file of the
// owner's passed as his.
TEST_F(FileAccessTest, ACopyIsOfferedOnlyWhenTheSystemLetsItsMakerWriteTheFile)
{
    const gid_t team = 2345;
    const gid_t auditors = 2346;
    const uid_t owner = 1234;
    const uid_t member = 1235;
    const uid_t outsider = 1236;
    const uid_t auditor = 1238;
    const uid_t unknown = 1237; // in no user database
    const std::vector<test::OtherUser> known = {{owner, {owner, team}},
                                                {member, {member, team}},
                                                {outsider, {outsider}},
                                                {auditor, {auditor, auditors}}};
    const test::KnownUsers users(known);
    constexpr quint32 none = quint32(-1);
    const auto userOf = [&](uid_t uid) {
        for (const test::OtherUser& user : known)
            if (user.uid == uid)
                return user;
        return test::OtherUser{uid, {uid}};
    };
    // The file's own list: the owner, a named user or group, the owning group, the mask, others.
    const auto fileList = [&](quint16 tag, quint16 rights, quint32 id, quint16 group, quint16 mask) {
        const AccessEntry named{tag, rights, id};
        return tag == 0x02
                   ? accessList({{0x01, 6, none}, named, {0x04, group, none}, {0x10, mask, none}, {0x20, 4, none}})
                   : accessList({{0x01, 6, none}, {0x04, group, none}, named, {0x10, mask, none}, {0x20, 4, none}});
    };
    enum class Plant { file, hardLink };
    struct Row {
        const char* what;
        uid_t maker;
        mode_t fileMode;
        QByteArray list; // the file's access control list, or none
        Plant plant;
        bool offered;
    };
    // clang-format off
    const Row rows[] = {
        {"a member of the team, which may write",         member,   0664, {},                                           Plant::file,     true},
        {"a member of the team, which may only read",     member,   0644, {},                                           Plant::file,     false},
        {"one the folder's list lets in, not of the team", outsider, 0664, {},                                          Plant::file,     false},
        {"a user the system does not know",               unknown,  0664, {},                                           Plant::file,     false},
        {"a user the file's list lets write",             outsider, 0644, fileList(0x02, 6, outsider, 4, 6),            Plant::file,     true},
        {"a user whose write the mask takes away",        outsider, 0644, fileList(0x02, 6, outsider, 4, 4),            Plant::file,     false},
        {"a member of a group the file's list lets write", auditor, 0644, fileList(0x08, 6, auditors, 4, 6),            Plant::file,     true},
        {"a member of the team the list lets only read",  member,   0664, fileList(0x08, 6, auditors, 4, 6),            Plant::file,     false},
        {"another file of the owner's, linked",           member,   0644, {},                                           Plant::hardLink, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(QString::fromLatin1(row.what), 03775, 0, team);
        const QByteArray folderList = accessList({{0x01, 7, none},
                                                  {0x02, 7, outsider},
                                                  {0x02, 7, unknown},
                                                  {0x02, 7, auditor},
                                                  {0x04, 7, none},
                                                  {0x10, 7, none},
                                                  {0x20, 5, none}});
        ASSERT_EQ(::setxattr(name(at).constData(), "system.posix_acl_access", folderList.constData(), folderList.size(),
                             0),
                  0)
            << std::strerror(errno);
        const QString file = ownedFile(at + "/shared.lps", "cut short", row.fileMode, owner, team);
        if (!row.list.isEmpty())
            ASSERT_EQ(::setxattr(name(file).constData(), "system.posix_acl_access", row.list.constData(),
                                 row.list.size(), 0),
                      0)
                << std::strerror(errno);
        // Another file of the owner's that the team may write.
        const QString theirs = ownedFile(at + "/other.lps", "the owner's other project", 0664, owner, team);
        const QString copy = at + "/.shared.lps.before-save~";

        ASSERT_EQ(test::runAs(userOf(row.maker),
                              [&] {
                                  if (row.plant == Plant::hardLink) {
                                      QFile other(theirs);
                                      return other.open(QIODevice::WriteOnly | QIODevice::Truncate)
                                                     && other.write("planted") == 7 && other.flush()
                                                     && ::link(name(theirs).constData(), name(copy).constData()) == 0
                                                 ? 0
                                                 : 1;
                                  }
                                  QFile planted(copy);
                                  return planted.open(QIODevice::WriteOnly) && planted.write("planted") == 7 ? 0 : 1;
                              }),
                  0);
        const int found = test::runAs({owner, {owner, team}}, [&] {
            const std::optional<InterruptedSave> left = findInterruptedSave(file, maxCopy);
            return left && left->bytes == "planted" ? 1 : 0;
        });
        EXPECT_EQ(found, int(row.offered));
    }
}

namespace {

// A save of another process held at a step until the test lets it go on.
class PausedSave {
public:
    PausedSave(const QString& path, const QByteArray& bytes, SaveStep step)
    {
        int reached[2];
        int goOn[2];
        if (::pipe(reached) != 0 || ::pipe(goOn) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(reached[0]);
            ::close(goOn[1]);
            pipes() = {reached[1], goOn[0]};
            test::stepToDieAt() = step;
            setSaveStepHookForTesting([](SaveStep at) {
                char byte = 0;
                if (at == test::stepToDieAt() && ::write(pipes().first, &byte, 1) == 1)
                    (void)::read(pipes().second, &byte, 1);
            });
            ::_exit(writeFileSafely(path, bytes).ok() ? 0 : 1);
        }
        ::close(reached[1]);
        ::close(goOn[0]);
        goOn_ = goOn[1];
        char byte = 0;
        paused_ = ::read(reached[0], &byte, 1) == 1;
        ::close(reached[0]);
    }
    bool paused() const { return paused_; }
    // Lets the save go on; whether it then ended well.
    bool finish()
    {
        ::close(goOn_);
        int status = 0;
        ::waitpid(child_, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    static std::pair<int, int>& pipes()
    {
        static std::pair<int, int> fds;
        return fds;
    }
    pid_t child_ = -1;
    int goOn_ = -1;
    bool paused_ = false;
};

} // namespace

// What a save running now in another process holds is no leftover: its copy is not offered and
// nothing of it is removed, whichever way it writes.
TEST_F(FileAccessTest, ASaveRunningNowIsNoInterruptedSave)
{
    for (const bool twoNames : {false, true}) {
        SCOPED_TRACE(twoNames ? "in place" : "replaced");
        const QString at = folder(twoNames ? "in place" : "replaced", 0755);
        const QString file = at + "/site.lps";
        put(file, "the old project");
        if (twoNames)
            ASSERT_EQ(::link(name(file).constData(), name(at + "/other.lps").constData()), 0);
        const QStringList before = entries(at);
        PausedSave running(file, "the new bytes", twoNames ? SaveStep::beforeTrim : SaveStep::beforeRename);
        ASSERT_TRUE(running.paused());
        const QStringList during = entries(at);
        EXPECT_EQ(during.size(), before.size() + 1);

        EXPECT_FALSE(findInterruptedSave(file, maxCopy));
        removeSaveLeftovers(file);
        EXPECT_EQ(entries(at), during);
        EXPECT_TRUE(running.finish());
        EXPECT_EQ(contents(file), "the new bytes");
        EXPECT_EQ(entries(at), before);
    }
}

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

// Another user who may write the file made the user's folder of copies first (in the data folder or
// the temporary folder) and put a copy of his there under the name the program would give it: it
// is no way back of the user's.
TEST_F(FileAccessTest, ACopyInAFolderOfCopiesAnotherUserMadeIsNotOffered)
{
    const uid_t owner = 1234;
    const uid_t member = 1235;
    const gid_t team = 2345;
    const test::KnownUsers users({{owner, {owner, team}}, {member, {member, team}}});
    const QString temporary = folder(QStringLiteral("tmp"), 01777);
    temporaryFolder->set(QFile::encodeName(temporary));
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString at = folder(QStringLiteral("team"), 02775, owner, team);
    const QString file = ownedFile(at + "/shared.lps", "cut short", 0664, owner, team);
    const QString copyName = QString::fromLatin1(QCryptographicHash::hash(name(QFileInfo(file).canonicalFilePath()),
                                                                          QCryptographicHash::Sha1)
                                                     .toHex()
                                                     .left(16))
                             + ".before-save~";
    for (const QString& place : {data + "/tavix-tools/interrupted-saves", temporary + "/tavix-tools-1234"}) {
        SCOPED_TRACE(place.toStdString());
        ASSERT_EQ(test::runAs({member, {member, team}},
                              [&] {
                                  QDir().mkpath(place);
                                  ::chmod(name(place).constData(), 0777);
                                  ::chmod(name(data + "/tavix-tools").constData(), 0777);
                                  QFile planted(place + "/" + copyName);
                                  return planted.open(QIODevice::WriteOnly) && planted.write("planted") == 7 ? 0 : 1;
                              }),
                  0);
        EXPECT_EQ(test::runAs({owner, {owner, team}}, [&] { return findInterruptedSave(file, maxCopy) ? 1 : 0; }), 0);
        QFile::remove(place + "/" + copyName);
        ::rmdir(name(place).constData());
    }
}

namespace {

QByteArray& putAtTheCopysName()
{
    static QByteArray path;
    return path;
}

// Puts another file at the copy's name while the restore writes the file.
void replaceTheCopy(SaveStep step)
{
    if (step != SaveStep::beforeRename)
        return;
    ::unlink(putAtTheCopysName().constData());
    QFile other(QFile::decodeName(putAtTheCopysName()));
    if (other.open(QIODevice::WriteOnly))
        other.write("another file");
}

} // namespace

// A restore writes the copy it judged, and removes only that copy: one put at its name after it was
// found is refused, naming the copy (once as "no such file" of a file that was there), and stays;
// and it writes only the file the open judged: a whole project, a link (to a file the user may
// write) or a second name put at the file since is refused, and nothing is written (once the copy
// went over whatever stood at the name, through a link too);
// one put there while the file was written stays (once removed with the rest). A copy dated later
// than now is found with its date. A restore whose folder sync fails tells that the file holds the
// copy's bytes, and the copy stays until the file is saved.
TEST_F(FileAccessTest, ARestoreWritesAndRemovesOnlyTheCopyItJudged)
{
    enum class Then {
        swapped,
        gone,
        replacedWhileWriting,
        folderSyncFails,
        projectAtTheFile,
        linkAtTheFile,
        fileLinked
    };
    struct Row {
        const char* what;
        Then then;
        FileAccess::Status status;
        bool written;
        QByteArray atTheCopysName; // afterwards; empty: nothing
    };
    // clang-format off
    const Row rows[] = {
        {"another file put at the copy's name",   Then::swapped,              FileAccess::Status::copyReplaced, false, "another file"},
        {"the copy removed",                      Then::gone,                 FileAccess::Status::copyReplaced, false, {}},
        {"another file put there meanwhile",      Then::replacedWhileWriting, FileAccess::Status::ok,           true,  "another file"},
        {"the folder's sync fails",               Then::folderSyncFails,      FileAccess::Status::cannotWrite,  true,  "the old project"},
        {"a whole project put at the file's name", Then::projectAtTheFile,    FileAccess::Status::fileChanged,  false, "the old project"},
        {"a link put at the file's name",         Then::linkAtTheFile,        FileAccess::Status::fileChanged,  false, "the old project"},
        {"a second name given to the file",       Then::fileLinked,           FileAccess::Status::fileChanged,  false, "the old project"},
    };
    // clang-format on
    const QDateTime later = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 2 * 86400, Qt::UTC);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(QString::fromLatin1(row.what), 0755);
        const QString file = at + "/site.lps";
        const QString copy = at + "/.site.lps.before-save~";
        put(file, "cut short");
        put(copy, "the old project");
        const struct timespec times[2] = {{later.toSecsSinceEpoch(), 0}, {later.toSecsSinceEpoch(), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, name(copy).constData(), times, 0), 0);
        const FileReading opened = readRegularFile(file, maxCopy);
        const std::optional<InterruptedSave> left = findInterruptedSave(file, maxCopy);
        ASSERT_TRUE(left);
        EXPECT_EQ(left->made, later);
        // What another user, or the user elsewhere, may put at the file's name while the box asks.
        const QString thesis = ownedFile(at + "/thesis.lps", "the thesis", 0600, 0, 0);
        if (row.then == Then::projectAtTheFile) {
            put(at + "/whole.lps", "a whole project");
            ASSERT_EQ(::rename(name(at + "/whole.lps").constData(), name(file).constData()), 0);
        }
        if (row.then == Then::linkAtTheFile) {
            ASSERT_EQ(::unlink(name(file).constData()), 0);
            ASSERT_EQ(::symlink(name(thesis).constData(), name(file).constData()), 0);
        }
        if (row.then == Then::fileLinked)
            ASSERT_EQ(::link(name(file).constData(), name(at + "/second.lps").constData()), 0);
        const QByteArray atTheFile = row.then == Then::projectAtTheFile ? "a whole project"
                                     : row.then == Then::linkAtTheFile  ? "the thesis"
                                     : row.written                      ? "the old project"
                                                                        : "cut short";

        if (row.then == Then::swapped) {
            ASSERT_EQ(::rename(name(copy).constData(), name(at + "/moved").constData()), 0);
            put(copy, "another file");
        }
        if (row.then == Then::gone)
            ASSERT_EQ(::unlink(name(copy).constData()), 0);
        putAtTheCopysName() = name(copy);
        if (row.then == Then::replacedWhileWriting)
            setSaveStepHookForTesting(replaceTheCopy);
        if (row.then == Then::folderSyncFails)
            setFolderSyncErrorForTesting(EIO);
        const FileWriting restored = restoreInterruptedSave(file, *left, opened);
        setSaveStepHookForTesting(nullptr);
        setFolderSyncErrorForTesting(0);

        EXPECT_EQ(restored.status, row.status);
        EXPECT_EQ(restored.written, row.written && !restored.ok());
        EXPECT_EQ(contents(file), atTheFile);
        EXPECT_EQ(contents(thesis), "the thesis");
        if (row.status == FileAccess::Status::copyReplaced) {
            EXPECT_EQ(restored.copyPath, copy);
            EXPECT_TRUE(restored.reason().contains(copy)) << restored.reason().toStdString();
        }
        if (row.then == Then::folderSyncFails)
            EXPECT_EQ(restored.error, EIO);
        EXPECT_EQ(QFileInfo::exists(copy) ? contents(copy) : QByteArray(), row.atTheCopysName);
    }
}

// A save under a name where no file is yet (a Save As) leaves no copy of the user's of an older file
// of that name beside it: a copy is the way back of the file it was made of, and that file is gone.
// It removes only a copy the user made (a regular file of his own, of one name): another user's
// files at the copy's name stay, and none is told as a copy left, in a team folder with the sticky
// bit or without (once his only copy of a project and a text of his were deleted without a word).
TEST_F(FileAccessTest, ASaveUnderANewNameRemovesOnlyTheUsersOwnStaleCopy)
{
    const uid_t owner = 1234;
    const uid_t other = 1235;
    const gid_t team = 2345;
    const test::KnownUsers users({{owner, {owner, team}}, {other, {other, team}}});
    struct Row {
        const char* what;
        mode_t folderMode;
        uid_t copyOwner;
        bool secondName;
        bool removed;
    };
    // clang-format off
    const Row rows[] = {
        {"the user's own copy",                 02775, owner, false, true},
        {"another user's copy",                 02775, other, false, false},
        {"another user's copy, sticky folder",  03775, other, false, false},
        {"the user's own file of two names",    02775, owner, true,  false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(QString::fromLatin1(row.what), row.folderMode, 0, team);
        const QString copy = ownedFile(at + "/.site.lps.before-save~", "an older project of that name", 0644,
                                       row.copyOwner, team);
        if (row.secondName)
            ASSERT_EQ(::link(name(copy).constData(), name(at + "/kept.lps").constData()), 0);

        EXPECT_EQ(test::runAs({owner, {owner, team}},
                              [&] {
                                  const FileWriting written = writeFileSafely(at + "/site.lps", "the new bytes");
                                  return written.ok() && written.copiesLeft.isEmpty() ? 0 : 1;
                              }),
                  0);
        EXPECT_EQ(QFileInfo::exists(copy), !row.removed);
        EXPECT_EQ(contents(at + "/site.lps"), "the new bytes");
    }
}

// The temporaries of saves cut short are removed when the file is next opened to write, but only
// the user's own: another user's, in a team folder that would let him, stays his.
TEST_F(FileAccessTest, ACleanUpRemovesOnlyTheUsersOwnTemporaries)
{
    const uid_t owner = 1234;
    const uid_t other = 1235;
    const gid_t team = 2345;
    const test::KnownUsers users({{owner, {owner, team}}, {other, {other, team}}});
    struct Row {
        const char* what;
        mode_t folderMode;
        uid_t temporaryOwner;
        bool removed;
    };
    // clang-format off
    const Row rows[] = {
        {"the user's own temporary",                02775, owner, true},
        {"another user's temporary",                02775, other, false},
        {"another user's temporary, sticky folder", 03775, other, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(QString::fromLatin1(row.what), row.folderMode, 0, team);
        const QString file = ownedFile(at + "/site.lps", "the project", 0664, owner, team);
        const QString temporary = ownedFile(at + "/.site.lps.0123abcd.tmp~", "half a save", 0664, row.temporaryOwner,
                                            team);

        EXPECT_EQ(test::runAs({owner, {owner, team}},
                              [&] {
                                  removeSaveLeftovers(file);
                                  return 0;
                              }),
                  0);
        EXPECT_EQ(QFileInfo::exists(temporary), !row.removed);
        EXPECT_EQ(contents(file), "the project");
    }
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

// The system's own lookup of users and groups, with no test's answer in between: of the users the
// system knows, one whose primary group another shares (sync, in nogroup with nobody) may not trust a
// group-writable folder of that group, one whose group is his alone (bin) may; and a copy made by a
// member of the file's writing group is offered, one of a user outside it is not.
TEST_F(FileAccessTest, TheSystemsOwnListsOfUsersAndGroupsAreAsked)
{
    struct Known {
        const char* name;
        uid_t uid;
        gid_t gid;
    };
    // clang-format off
    const Known sync{"sync", 4, 65534}, bin{"bin", 2, 2}, daemon{"daemon", 1, 1};
    // clang-format on
    for (const Known& user : {sync, bin, daemon}) {
        const QString known = userNameOf(user.uid);
        if (known != QLatin1String(user.name))
            GTEST_SKIP() << "the system does not know " << user.name << " as user " << user.uid;
    }
    for (const Known& user : {sync, bin}) {
        SCOPED_TRACE(user.name);
        const QString home = folder(QString::fromLatin1(user.name), 0775, user.uid, user.gid);
        dataHome->set(QFile::encodeName(home));
        temporaryFolder->set(QFile::encodeName(dir.filePath("no such folder")));
        const QString at = folder(QString::fromLatin1(user.name) + " site", 0555, user.uid, user.gid);
        const QString file = ownedFile(at + "/site.lps", "the old project", 0644, user.uid, user.gid);
        const int status = test::runAs({user.uid, {user.gid}},
                                       [&] { return writeFileSafely(file, "the new bytes").ok() ? 0 : 1; });
        EXPECT_EQ(status, user.uid == bin.uid ? 0 : 1);
    }
    const QString at = folder(QStringLiteral("bin's team"), 0775, 0, bin.gid);
    const QString file = ownedFile(at + "/site.lps", "cut short", 0664, 0, bin.gid);
    for (const Known& maker : {bin, daemon}) {
        SCOPED_TRACE(maker.name);
        ownedFile(at + "/.site.lps.before-save~", "the old project", 0644, maker.uid, maker.gid);
        EXPECT_EQ(findInterruptedSave(file, maxCopy).has_value(), maker.uid == bin.uid);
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
TEST(FileAccessWords, AReasonSpeaksTheLanguageOfItsLookup)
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
