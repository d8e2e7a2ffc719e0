// The copy of a save cut short: found, offered only where one who may write the file made it,
// restored only into the file the open judged, and cleaned up only where it is the user's own.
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
        if (row.twoNames) {
            ASSERT_EQ(::link(name(file).constData(), name(at + "/other.lps").constData()), 0);
        }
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
        if (twoNames) {
            ASSERT_EQ(::link(name(file).constData(), name(at + "/other.lps").constData()), 0);
        }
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
        if (row.then == Then::fileLinked) {
            ASSERT_EQ(::link(name(file).constData(), name(at + "/second.lps").constData()), 0);
        }
        const QByteArray atTheFile = row.then == Then::projectAtTheFile ? "a whole project"
                                     : row.then == Then::linkAtTheFile  ? "the thesis"
                                     : row.written                      ? "the old project"
                                                                        : "cut short";

        if (row.then == Then::swapped) {
            ASSERT_EQ(::rename(name(copy).constData(), name(at + "/moved").constData()), 0);
            put(copy, "another file");
        }
        if (row.then == Then::gone) {
            ASSERT_EQ(::unlink(name(copy).constData()), 0);
        }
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
        if (row.then == Then::folderSyncFails) {
            EXPECT_EQ(restored.error, EIO);
        }
        EXPECT_EQ(QFileInfo::exists(copy) ? contents(copy) : QByteArray(), row.atTheCopysName);
    }
}

// A save under a name where no file is yet (a Save As) leaves no copy of the user's of an older file
// of that name beside it: a copy is the way back of the file it was made of, and that file is gone.
// It removes only a copy the user made (a regular file of his own, of one name): another user's
// files at the copy's name stay, and none is told as a copy left, in a team folder with the sticky
// bit or without, also at the team's umask, which lets him write the new file (once his only copy of
// a project and a text of his were deleted without a word).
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
        if (row.secondName) {
            ASSERT_EQ(::link(name(copy).constData(), name(at + "/kept.lps").constData()), 0);
        }

        EXPECT_EQ(test::runAs({owner, {owner, team}},
                              [&] {
                                  // The team's umask: the new file is one the other user may write.
                                  ::umask(002);
                                  const FileWriting written = writeFileSafely(at + "/site.lps", "the new bytes");
                                  return written.ok() && written.copiesLeft.isEmpty() ? 0 : 1;
                              }),
                  0);
        EXPECT_EQ(QFileInfo::exists(copy), !row.removed);
        EXPECT_EQ(contents(at + "/site.lps"), "the new bytes");
    }
}

// The temporaries of saves cut short are removed when the file is next opened to write, but only
// the user's own: another user's, in a team folder that would let him, stays his. In a folder the
// user may write but not list the user's own are found and removed too (once they stayed for ever).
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
        // Its name; none: left by the user's own save, cut short before its rename.
        const char* temporary;
        bool removed;
    };
    // clang-format off
    const Row rows[] = {
        {"the user's own temporary",                         02775, owner, ".site.lps.0123abcd.tmp~", true},
        {"another user's temporary",                         02775, other, ".site.lps.0123abcd.tmp~", false},
        {"another user's temporary, sticky folder",          03775, other, ".site.lps.0123abcd.tmp~", false},
        {"a save cut short, in a folder he may not list",    02733, owner, nullptr,                   true},
        {"another user's temporary, a folder he may not list", 02733, other, ".site.lps.00000000.tmp~", false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(QString::fromLatin1(row.what), row.folderMode, 0, team);
        const QString file = ownedFile(at + "/site.lps", "the project", 0664, owner, team);
        QString temporary = at + "/.site.lps.00000000.tmp~";
        if (row.temporary)
            temporary = ownedFile(at + "/" + row.temporary, "half a save", 0664, row.temporaryOwner, team);
        else
            EXPECT_EQ(test::runAs({owner, {owner, team}},
                                  [&] {
                                      return test::saveKilledAt(file, "half a save", SaveStep::beforeRename) ? 0 : 1;
                                  }),
                      0);
        EXPECT_TRUE(QFileInfo::exists(temporary));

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
