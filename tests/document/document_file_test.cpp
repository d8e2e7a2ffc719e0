// The document's file without a window: which copy of a save cut short is offered back, to whom and
// when; what a document that cannot read its file says of such a copy; what a save whose folder sync
// fails leaves the document knowing.
#include "document/documentFile.h"
#include "document/lpsDoc.h"
#include "document/lpsProject.h"
#include "platform/console.h"
#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "support/as_user.h"
#include "support/scoped_env.h"
#include "support/interrupted_save.h"
#include "support/cases_left_out.h"
#include "platform/interruptedSave.h"
#include "platform/diskDoor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavix;

namespace {

constexpr uid_t ownerA = 1234;
constexpr uid_t userB = 1235;
constexpr uid_t readerC = 1236;
constexpr gid_t team = 2345;

test::OtherUser userOf(uid_t uid)
{
    if (uid == readerC)
        return {uid, {uid}};
    return {uid, {uid, team}};
}

QByteArray projectBytes(const QString& name)
{
    LpsProject project;
    project.setName(name);
    return project.archivedData();
}

bool put(const QString& path, const QByteArray& bytes, mode_t mode)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush()
           && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// What became of one opening: whether the copy was offered, and whether the failure to read named it.
enum Seen { offered = 1, named = 2 };

// Opens the file as a window does, as the user, answering "open as it is" to the offer of a copy.
int openAs(uid_t uid, const QString& path)
{
    return test::runAs(userOf(uid), [&] {
        LpsDoc doc;
        DocumentFile file;
        int seen = 0;
        const DocumentFile::Outcome outcome = file.openToEdit(
            path, {},
            [&](const QString&, const DocumentFile::WayBack&) {
                seen |= offered;
                return DocumentFile::InterruptedSaveChoice::cancel;
            },
            [&](const QByteArray& bytes) { return doc.read(bytes); });
        if (outcome.copyBeside)
            seen |= named;
        return seen;
    });
}

class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TAVIX_NEEDS_ROOT();
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        // Every user's data folder and temporary folder lie where the test says.
        dataHome.emplace("XDG_DATA_HOME", QFile::encodeName(folder("data", 01777)));
        temporaryFolder.emplace("TMPDIR", QFile::encodeName(folder("tmp", 01777)));
    }
    QString folder(const QString& name, mode_t mode, uid_t uid = 0, gid_t gid = 0)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_EQ(::chown(QFile::encodeName(path).constData(), uid, gid), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        return path;
    }
    QTemporaryDir dir;
    std::optional<test::ScopedEnv> dataHome;
    std::optional<test::ScopedEnv> temporaryFolder;
};

} // namespace

// Only a copy that one who may write the file made, that reads as a project, beside a file that does
// not, is the way back; a writer is offered it, and anyone who cannot read the file is told of it.
// Once another user put any file at the copy's name (in a shared folder, or in a folder of the
// owner's own he made first in the shared temporary folder) and the owner's Enter restored it.
TEST_F(DocumentFileTest, ACopyIsOfferedOnlyWhenAWriterOfTheFileMadeIt)
{
    const test::KnownUsers users({userOf(ownerA), userOf(userB), userOf(readerC)});
    enum class Place { sticky, team, ownersPrivate };
    struct Row {
        const char* what;
        Place place;
        mode_t fileMode;
        bool fileWhole;
        uid_t maker;
        bool copyIsProject;
        bool inTemporaryFolder;
        uid_t opener;
        int seen;
    };
    // clang-format off
    const Row rows[] = {
        {"another user's copy in a sticky folder",     Place::sticky,        0644, false, userB,  true,  false, ownerA,  0},
        {"a member's copy, the group may not write",   Place::team,          0644, false, userB,  true,  false, ownerA,  0},
        {"a member's copy, the group may write",       Place::team,          0664, false, userB,  true,  false, ownerA,  offered},
        {"the owner's copy of random bytes",           Place::sticky,        0644, false, ownerA, false, false, ownerA,  0},
        {"the owner's copy",                           Place::sticky,        0644, false, ownerA, true,  false, ownerA,  offered},
        {"a copy beside a file that reads whole",      Place::sticky,        0666, true,  userB,  true,  false, ownerA,  0},
        {"a copy planted in the temporary folder",     Place::ownersPrivate, 0600, false, userB,  true,  true,  ownerA,  0},
        {"a reader told of the owner's copy",          Place::sticky,        0644, false, ownerA, true,  false, readerC, named},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = row.place == Place::sticky ? folder(row.what, 01777)
                           : row.place == Place::team ? folder(row.what, 02775, ownerA, team)
                                                      : folder(row.what, 0700, ownerA, ownerA);
        const QString path = at + "/shared.lps";
        const QByteArray old = projectBytes("old");
        const QByteArray file = row.fileWhole ? projectBytes("new") : "cut short" + old.mid(9);
        ASSERT_TRUE(put(path, file, row.fileMode));
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), ownerA, row.place == Place::team ? team : ownerA), 0);
        const QByteArray copy = row.copyIsProject ? old : QByteArray(4000, '\x5a');
        const QString target = QFileInfo(path).canonicalFilePath();
        const QString copyFolder = row.inTemporaryFolder
                                       ? qEnvironmentVariable("TMPDIR") + "/tavix-tools-" + QString::number(ownerA)
                                       : at;
        const QString copyName =
            row.inTemporaryFolder
                ? QString::fromLatin1(
                      QCryptographicHash::hash(QFile::encodeName(target), QCryptographicHash::Sha1).toHex().left(16))
                      + ".before-save~"
                : ".shared.lps.before-save~";
        ASSERT_EQ(test::runAs(userOf(row.maker),
                              [&] {
                                  QDir().mkpath(copyFolder);
                                  ::chmod(QFile::encodeName(copyFolder).constData(), 0700);
                                  return put(copyFolder + "/" + copyName, copy, 0644) ? 0 : 1;
                              }),
                  0);

        EXPECT_EQ(openAs(row.opener, path), row.seen);
        EXPECT_EQ(contents(path), file) << "nothing is restored unasked";
    }
}

// A save in place by another user who may write the file, cut short in a sticky folder: the owner
// restores from that user's copy, which the owner may not remove. It is told once, and never offered
// again over the owner's later work (once it was, with Enter throwing the saved edit away).
TEST_F(DocumentFileTest, ACopyThatStaysIsToldOnceAndNeverOfferedOverLaterWork)
{
    const QString at = folder("sticky", 01777);
    const QString path = at + "/shared.lps";
    const QByteArray old = projectBytes("old");
    ASSERT_TRUE(put(path, old, 0666));
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), ownerA, ownerA), 0);
    // A second name makes every save write in place.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(at + "/other.lps").constData()), 0);
    ASSERT_EQ(test::runAs(userOf(userB),
                          [&] { return test::saveKilledAt(path, "cut short", SaveStep::beforeTrim) ? 0 : 1; }),
              0);
    const QString copy = at + "/.shared.lps.before-save~";
    ASSERT_TRUE(QFileInfo::exists(copy));

    enum Steps { restored = 1, toldAtRestore = 2, toldAtSave = 4, offeredAgain = 8 };
    const int steps = test::runAs(userOf(ownerA), [&] {
        qputenv("XDG_DATA_HOME", QFile::encodeName(at + "/data-a"));
        int seen = 0;
        {
            LpsDoc doc;
            DocumentFile file;
            const auto read = [&](const QByteArray& bytes) { return doc.read(bytes); };
            const DocumentFile::Outcome opened = file.openToEdit(
                path, {},
                [](const QString&, const DocumentFile::WayBack&) {
                    return DocumentFile::InterruptedSaveChoice::restore;
                },
                read);
            if (opened.ok() && contents(path) == old)
                seen |= restored;
            if (opened.copiesLeft.size() == 1 && opened.copiesLeft[0].path == copy
                && opened.copiesLeft[0].owner == userB)
                seen |= toldAtRestore;
            doc.project().setName("later work");
            const DocumentFile::Outcome saved = file.save([&] { return doc.project().archivedData(); });
            if (saved.ok() && !saved.copiesLeft.isEmpty())
                seen |= toldAtSave;
        }
        LpsDoc doc;
        DocumentFile file;
        file.openToEdit(
            path, {},
            [&](const QString&, const DocumentFile::WayBack&) {
                seen |= offeredAgain;
                return DocumentFile::InterruptedSaveChoice::restore;
            },
            [&](const QByteArray& bytes) { return doc.read(bytes); });
        return doc.project().name() == "later work" ? seen : 100;
    });
    EXPECT_EQ(steps, restored | toldAtRestore);
    EXPECT_TRUE(QFileInfo::exists(copy)) << "only its user or the folder's owner may remove it";
}

// The disk would not sync the folder after the rename: the file holds the new project, and the
// document knows the file it wrote (once it kept the old stamp, said the former file was unchanged,
// and its next save asked about a change on disk).
TEST_F(DocumentFileTest, AFailedFolderSyncSaysTheFileHoldsTheNewProject)
{
    const QString path = dir.filePath("site.lps");
    ASSERT_TRUE(put(path, projectBytes("old"), 0644));
    DocumentFile file;
    LpsDoc doc;
    ASSERT_TRUE(file.open(path, [&](const QByteArray& bytes) { return doc.read(bytes); }).ok());
    const QByteArray newer = projectBytes("new");

    setFolderSyncErrorForTesting(EIO);
    testing::internal::CaptureStderr();
    const DocumentFile::Outcome outcome = file.save([&] { return newer; });
    testing::internal::GetCapturedStderr();
    setFolderSyncErrorForTesting(0);

    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.written());
    EXPECT_EQ(contents(path), newer);
    EXPECT_EQ(DocumentFile::message(outcome, path), systemLocalizedString("document.saveFailed.unconfirmed")
                                                        .arg(path, systemLocalizedString("file.error.inputOutput")));
    EXPECT_EQ(file.diskState(), DocumentFile::DiskState::unchanged);
}

// A copy is the way back only when a case of its own opens from it: a copy whose every case is left
// out (one new case put in their place) was once offered, and restoring it replaced the file's cases
// by a new one. A copy with repairs still is, its repairs counted as the copy's; judging it reads it
// aside, so that its repair lines reach no console as if they were the file's.
TEST_F(DocumentFileTest, ACopyIsTheWayBackOnlyWhenACaseOfItsOwnOpens)
{
    struct Row {
        const char* what;
        QByteArray copy;
        bool offered;
        bool repairs;
    };
    // clang-format off
    const Row rows[] = {
        {"every case of the copy left out", test::projectLosingCases(1, 1), false, false},
        {"one of two cases left out",       test::projectLosingCases(2, 1), true,  true},
        {"a copy read whole",               test::projectLosingCases(2, 0), true,  false},
    };
    // clang-format on
    setSystemLanguageForTesting(QStringLiteral("ru"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(row.what, 0755);
        const QString path = at + "/site.lps";
        ASSERT_TRUE(put(path, "cut short", 0644));
        ASSERT_TRUE(put(at + "/.site.lps.before-save~", row.copy, 0600));
        LpsDoc doc;
        DocumentFile file;
        std::optional<DocumentFile::WayBack> asked;
        testing::internal::CaptureStderr();
        const DocumentFile::Outcome outcome = file.openToEdit(
            path, {},
            [&](const QString&, const DocumentFile::WayBack& copy) {
                asked = copy;
                return DocumentFile::InterruptedSaveChoice::cancel;
            },
            [&](const QByteArray& bytes) { return doc.read(bytes); });
        const QString told = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_EQ(asked.has_value(), row.offered);
        EXPECT_EQ(outcome.copyBeside.has_value(), false);
        if (asked) {
            EXPECT_EQ(asked->repairs > 0, row.repairs);
        }
        EXPECT_FALSE(told.contains(systemLocalizedString("reader.project.noCase"))) << told.toStdString();
        EXPECT_EQ(contents(path), "cut short");
    }
    setSystemLanguageForTesting(std::nullopt);
}

// A restore whose folder sync fails has put the copy into the file all the same: the window opens on
// the restored project and says the system could not confirm it is on the disk (once it said the
// restore failed and the copy stayed). A restore that finds something else at the copy's name since
// it judged it names the copy once, and leaves the file as it was (once it said "no such file" of a
// file that was there, and named the copy twice). A whole project or a link put at the file's name
// while the box asks is no file the open judged: nothing is written, and the user is told so (once
// the copy went over the project, or through the link into the file it leads to).
TEST_F(DocumentFileTest, ARestoreSaysWhatBecameOfTheFile)
{
    enum class Trouble { folderSync, copySwapped, projectAtTheFile, linkAtTheFile };
    struct Row {
        const char* what;
        Trouble trouble;
        DocumentFile::Outcome::State state;
        const char* key;
    };
    // clang-format off
    const Row rows[] = {
        {"the folder's sync fails",          Trouble::folderSync,       DocumentFile::Outcome::State::unconfirmed, "document.interruptedSave.unconfirmed"},
        {"the copy swapped",                 Trouble::copySwapped,      DocumentFile::Outcome::State::refused,     "document.interruptedSave.copyNotTaken"},
        {"a whole project put at the file",  Trouble::projectAtTheFile, DocumentFile::Outcome::State::refused,     "document.interruptedSave.restoreFailed"},
        {"a link put at the file",           Trouble::linkAtTheFile,    DocumentFile::Outcome::State::refused,     "document.interruptedSave.restoreFailed"},
    };
    // clang-format on
    setSystemLanguageForTesting(QStringLiteral("ru"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString at = folder(row.what, 0755);
        const QString path = at + "/site.lps";
        const QString copyPath = at + "/.site.lps.before-save~";
        const QString thesis = at + "/thesis.lps";
        const QByteArray old = projectBytes("old");
        const QByteArray planted = projectBytes("planted");
        const QByteArray whole = projectBytes("whole");
        const QByteArray thesisBytes = projectBytes("thesis");
        ASSERT_TRUE(put(path, "cut short", 0644));
        ASSERT_TRUE(put(copyPath, old, 0600));
        ASSERT_TRUE(put(thesis, thesisBytes, 0600));
        const auto renamed = [](const QString& from, const QString& to) {
            return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        };
        LpsDoc doc;
        DocumentFile file;
        testing::internal::CaptureStderr();
        const DocumentFile::Outcome outcome = file.openToEdit(
            path, {},
            [&](const QString&, const DocumentFile::WayBack&) {
                bool done = true;
                switch (row.trouble) {
                case Trouble::folderSync: setFolderSyncErrorForTesting(EIO); break;
                case Trouble::copySwapped:
                    done = put(at + "/planted", planted, 0600) && renamed(at + "/planted", copyPath);
                    break;
                case Trouble::projectAtTheFile:
                    done = put(at + "/whole", whole, 0644) && renamed(at + "/whole", path);
                    break;
                case Trouble::linkAtTheFile:
                    done = ::unlink(QFile::encodeName(path).constData()) == 0
                           && ::symlink(QFile::encodeName(thesis).constData(), QFile::encodeName(path).constData())
                                  == 0;
                    break;
                }
                if (!done)
                    ADD_FAILURE() << "nothing put in the way";
                return DocumentFile::InterruptedSaveChoice::restore;
            },
            [&](const QByteArray& bytes) { return doc.read(bytes); });
        testing::internal::GetCapturedStderr();
        setFolderSyncErrorForTesting(0);

        EXPECT_EQ(outcome.state, row.state);
        EXPECT_EQ(outcome.errorKey, row.key);
        const bool restored = row.trouble == Trouble::folderSync;
        const QByteArray atTheFile = restored                                   ? old
                                     : row.trouble == Trouble::projectAtTheFile ? whole
                                     : row.trouble == Trouble::linkAtTheFile    ? thesisBytes
                                                                                : QByteArray("cut short");
        EXPECT_EQ(contents(path), atTheFile);
        EXPECT_EQ(contents(thesis), thesisBytes);
        EXPECT_EQ(contents(copyPath), row.trouble == Trouble::copySwapped ? planted : old);
        EXPECT_EQ(file.path().has_value(), restored);
        EXPECT_EQ(doc.project().name(), restored ? "old" : "");
        const QString message = DocumentFile::message(outcome, path);
        EXPECT_EQ(message.count(isolatedText(copyPath)), row.trouble == Trouble::copySwapped ? 1 : 0)
            << message.toStdString();
        // Every refusal says what the file holds: what it held, for nothing was written.
        EXPECT_EQ(message.contains(QString::fromUtf8("Ничего не записано")), !restored) << message.toStdString();
        if (row.trouble == Trouble::projectAtTheFile || row.trouble == Trouble::linkAtTheFile) {
            EXPECT_TRUE(message.contains(QString::fromUtf8("после того как его открыли"))) << message.toStdString();
        }
    }
    setSystemLanguageForTesting(std::nullopt);
}

// A Save As that binds a new name leaves no copy of this user's earlier save cut short at that
// name's copy place: it belonged to an older file of that name, and would later be offered as the
// new file's own. The read error that names a copy beside a file ends each sentence with a stop.
TEST_F(DocumentFileTest, SaveAsOntoANewNameLeavesNoStaleCopy)
{
    const QString path = dir.filePath("new.lps");
    const QString stale = dir.filePath(".new.lps.before-save~");
    ASSERT_TRUE(put(stale, projectBytes("older project"), 0600));
    DocumentFile file;
    file.setClaims(true);
    const DocumentFile::Outcome outcome = file.saveAs(path, [] { return projectBytes("new"); });
    EXPECT_TRUE(outcome.ok());
    EXPECT_FALSE(QFileInfo::exists(stale));
    file.release();

    setSystemLanguageForTesting(QStringLiteral("ru"));
    DocumentFile::Outcome unread;
    unread.errorKey = "document.openFailed.unreadable";
    unread.copyBeside = InterruptedSave{stale, 0, QDateTime::currentDateTimeUtc(), {}, 0, 0, {}};
    const QString message = DocumentFile::message(unread, path);
    EXPECT_TRUE(message.contains(QString::fromUtf8("проекта. Рядом"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith('.')) << message.toStdString();
    setSystemLanguageForTesting(std::nullopt);
}

// A save writes only the file its check or its question saw. In a team folder another user puts a
// link to the user's private thesis at the name: as the lock of a new name is taken, while the
// question whether to replace a file of that name is open, or between the checks of a Save and its
// write (the project's bytes are made there). Nothing is written through it, then or at the next
// Save; the thesis keeps its bytes and the link stays (once the thesis took the project, and every
// later Ctrl+S of the window wrote it again).
TEST_F(DocumentFileTest, ASaveNeverWritesThroughALinkPutAtItsName)
{
    enum class When { lockTaken, replaceAsked, afterTheChecks };
    struct Row {
        const char* what;
        When when;
    };
    // clang-format off
    const Row rows[] = {
        {"a new name, as its lock is taken",                  When::lockTaken},
        {"a team file, while the replace question is open",  When::replaceAsked},
        {"the document's own file, after Save's checks",     When::afterTheChecks},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString teamFolder = folder(QString::fromLatin1(row.what), 02775, 0, team);
        const QString privateFolder = folder(QString::fromLatin1(row.what) + " private", 0700, ownerA, ownerA);
        const QString thesis = privateFolder + "/thesis.lps";
        ASSERT_TRUE(put(thesis, "usera's thesis", 0600));
        ASSERT_EQ(::chown(QFile::encodeName(thesis).constData(), ownerA, ownerA), 0);
        const QString path = teamFolder + "/n.lps";
        if (row.when != When::lockTaken) {
            ASSERT_TRUE(put(path, projectBytes("the team's"), 0664));
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), userB, team), 0);
        }
        // What the other user's watcher does at the moment the row names.
        const auto linkIt = [&] {
            ::unlink(QFile::encodeName(path).constData());
            ::symlink(QFile::encodeName(thesis).constData(), QFile::encodeName(path).constData());
        };
        enum Result { refused = 1, laterRefused = 2 };
        const int result = test::runAs(userOf(ownerA), [&] {
            ::umask(002);
            DocumentFile file;
            file.setClaims(true);
            DocumentFile::Outcome outcome;
            if (row.when == When::afterTheChecks) {
                LpsDoc doc;
                if (!file.openToEdit(path, {}, {}, [&](const QByteArray& bytes) { return doc.read(bytes); }).ok())
                    return 0;
                outcome = file.save(
                    [&] {
                        linkIt();
                        return projectBytes("usera's");
                    },
                    {});
            } else {
                DocumentLock::setStepHook([&](DocumentLock::Step step, const QString&) {
                    if (row.when == When::lockTaken && step == DocumentLock::Step::made)
                        linkIt();
                });
                DocumentFile::SaveAsQuestions questions;
                questions.askReplace = [&](const QString&) {
                    if (row.when == When::replaceAsked)
                        linkIt();
                    return true;
                };
                outcome = file.saveAs(
                    path, [] { return projectBytes("usera's"); }, questions);
                DocumentLock::setStepHook({});
            }
            int seen = !outcome.written() && outcome.cause.status == FileAccess::Status::nameChanged ? refused : 0;
            // The window's next Ctrl+S, told that the file changed on disk, says "overwrite".
            DocumentFile::SaveQuestions overwrite;
            overwrite.askChangedOnDisk = [](const QString&, bool) {
                return DocumentFile::SaveQuestions::ChangedChoice::overwrite;
            };
            const DocumentFile::Outcome later = file.save([] { return projectBytes("usera's later"); }, overwrite);
            if (!later.written())
                seen |= laterRefused;
            return seen;
        });
        EXPECT_EQ(result, refused | laterRefused);
        EXPECT_EQ(contents(thesis), "usera's thesis");
        EXPECT_TRUE(QFileInfo(path).isSymLink());
    }
}

// Another user's notes at the copy's name of a team file in a folder with the sticky bit, which the
// saver may not remove, are no copy of the file: a save tells of them as of nothing (once they were
// told as "a copy left by an interrupted save", of a file whole again). A copy of the file that
// stays is still told (ACopyThatStaysIsToldOnceAndNeverOfferedOverLaterWork).
TEST_F(DocumentFileTest, AFileAtACopysNameIsToldAsACopyOnlyWhereItIsOne)
{
    // Both of the team, as the system lists them: userb may write the file.
    const test::KnownUsers users({userOf(ownerA), userOf(userB)});
    const QString at = folder("sticky team", 03775, 0, team);
    const QString path = at + "/s.lps";
    ASSERT_TRUE(put(path, projectBytes("the team's"), 0664));
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), ownerA, team), 0);
    const QString notes = at + "/.s.lps.before-save~";
    ASSERT_TRUE(put(notes, "userb's notes here", 0644));
    ASSERT_EQ(::chown(QFile::encodeName(notes).constData(), userB, team), 0);

    const int told = test::runAs(userOf(ownerA), [&] {
        LpsDoc doc;
        DocumentFile file;
        if (!file.openToEdit(path, {}, {}, [&](const QByteArray& bytes) { return doc.read(bytes); }).ok())
            return 100;
        const DocumentFile::Outcome saved = file.save([&] { return doc.project().archivedData(); });
        return saved.ok() ? int(saved.copiesLeft.size()) : 101;
    });
    EXPECT_EQ(told, 0);
    EXPECT_EQ(contents(notes), "userb's notes here");
}
