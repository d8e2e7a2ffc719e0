// Who may write a file, as the system decides it: the groups it lists for a user, the mode, the
// access control list under its mask; and the system's own lists of users and groups.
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
#include "platform/interruptedSave.h"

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

// A team folder that its access control list opens to users outside the team, so that anyone of
// them may put a file at the copy's name of the owner's file: only a copy whose maker may write the
// file, as the system's group lists and the file's list say, is offered. Once whoever made a file in
// the team's folder was taken for one of the team, and a copy hard-linked to another file of the
// owner's passed as his. A symbolic link at the copy's name is no copy, wherever it leads.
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
    enum class Plant { file, hardLink, link };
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
        {"a symbolic link to another file of the owner's", member,  0644, {},                                           Plant::link,     false},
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
        if (!row.list.isEmpty()) {
            ASSERT_EQ(::setxattr(name(file).constData(), "system.posix_acl_access", row.list.constData(),
                                 row.list.size(), 0),
                      0)
                << std::strerror(errno);
        }
        // Another file of the owner's that the team may write.
        const QString theirs = ownedFile(at + "/other.lps", "the owner's other project", 0664, owner, team);
        const QString copy = at + "/.shared.lps.before-save~";

        ASSERT_EQ(test::runAs(userOf(row.maker),
                              [&] {
                                  if (row.plant != Plant::file) {
                                      QFile other(theirs);
                                      const bool linked = row.plant == Plant::hardLink
                                                              ? ::link(name(theirs).constData(), name(copy).constData())
                                                                    == 0
                                                              : ::symlink("other.lps", name(copy).constData()) == 0;
                                      return other.open(QIODevice::WriteOnly | QIODevice::Truncate)
                                                     && other.write("planted") == 7 && other.flush() && linked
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

// The system's own lookup of users and groups, with no test's answer in between: of the users the
// system knows, one whose primary group another shares (sync, in nogroup with nobody) may not trust a
// group-writable folder of that group, one whose group is his alone (bin) may, a group whose entry
// lists another member is no one's alone and is named; and a copy made by a member of the file's
// writing group is offered, one of a user outside it is not.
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
    // A group whose entry lists a member other than bin: a folder bin owns that this group may write
    // is no folder of bin's alone, as the group's own entry says (no user has it as his own group).
    std::optional<std::pair<gid_t, QString>> listed;
    ::setgrent();
    while (const ::group* entry = ::getgrent())
        if (entry->gr_mem && entry->gr_mem[0] && entry->gr_gid != bin.gid && !listed) {
            bool binListed = false;
            for (char** member = entry->gr_mem; *member; ++member)
                binListed = binListed || QByteArray(*member) == bin.name;
            if (!binListed)
                listed.emplace(entry->gr_gid, QString::fromLocal8Bit(entry->gr_name));
        }
    ::endgrent();
    if (listed) {
        SCOPED_TRACE(listed->second.toStdString());
        const QString home = folder(QStringLiteral("bin's listed group"), 0775, bin.uid, listed->first);
        dataHome->set(QFile::encodeName(home));
        temporaryFolder->set(QFile::encodeName(dir.filePath("no such folder")));
        const QString at = folder(QStringLiteral("bin's listed site"), 0555, bin.uid, bin.gid);
        const QString file = ownedFile(at + "/site.lps", "the old project", 0644, bin.uid, bin.gid);
        const FileAccess::UnsoundFolder named{home, FileAccess::UnsoundFolder::Fault::sharedGroup, 0, listed->second};
        const int status = test::runAs({bin.uid, {bin.gid}}, [&] {
            const FileWriting written = writeFileSafely(file, "the new bytes");
            return written.unsoundFolders.contains(named) ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
    }
    const QString at = folder(QStringLiteral("bin's team"), 0775, 0, bin.gid);
    const QString file = ownedFile(at + "/site.lps", "cut short", 0664, 0, bin.gid);
    for (const Known& maker : {bin, daemon}) {
        SCOPED_TRACE(maker.name);
        ownedFile(at + "/.site.lps.before-save~", "the old project", 0644, maker.uid, maker.gid);
        EXPECT_EQ(findInterruptedSave(file, maxCopy).has_value(), maker.uid == bin.uid);
    }
}
