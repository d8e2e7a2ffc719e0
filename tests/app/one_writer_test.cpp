// One file, one writer: a window holds the lock beside its file, and every copy of the program
// honours it, also where the one-process socket cannot answer (a copy stopped with SIGSTOP, a copy
// of another runtime folder). Real processes of the program hold and meet the locks; this test
// process opens files as a window of the program does, and answers the windows' questions.
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "document/documentController.h"
#include "document/documentLock.h"
#include "platform/fileAccess.h"
#include "document/lpsDoc.h"
#include "platform/console.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/as_user.h"
#include "support/document_windows.h"
#include "support/private_display.h"
#include "support/reachable_copy.h"
#include "support/read_only_folder.h"
#include "support/runtime_folder.h"
#include "support/test_support.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavix;

namespace {

using test::documentWindows;

class FileLocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid() && config.isValid() && files.isValid());
        test::clearSettings();
        settings::setString("language", "ru");
        QSettings started(config.path() + "/Tavix/Tavix Tools.conf", QSettings::IniFormat);
        started.setValue("language", "ru");
        prepareApplication(*qApp);
        prompts.install();
        site = projectFile("a.lps");
    }
    void TearDown() override
    {
        for (auto& p : processes) {
            ::kill(pid_t(p->processId()), SIGCONT);
            p->kill();
            p->waitForFinished();
        }
        prompts.closeEveryWindow();
        test::clearSettings();
    }

    QString projectFile(const QString& name, const QString& folder = {}) const
    {
        const QString path =
            QDir(folder.isEmpty() ? QFileInfo(files.path()).canonicalFilePath() : folder).filePath(name);
        LpsProject project;
        EXPECT_TRUE(project.saveProject(path));
        return path;
    }
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The process that the lock of a document names, or 0.
    static qint64 holderOf(const QString& document)
    {
        const auto holder = DocumentLock::holderOf(DocumentLock::lockPathFor(document));
        return holder ? holder->processId : 0;
    }

    // The program on files, with private settings and the given runtime folder; as another user,
    // with a home of that user's own; on an X display when one is named, else offscreen.
    QProcess* start(const QString& file, const QString& runtimeFolder, const std::optional<test::OtherUser>& user = {},
                    const QStringList& more = {}, const QString& display = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", display.isEmpty() ? "offscreen" : "xcb");
        if (!display.isEmpty()) {
            env.insert("DISPLAY", display);
            env.remove("XAUTHORITY");
        }
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("XDG_RUNTIME_DIR", runtimeFolder);
        auto& p = processes.emplace_back(std::make_unique<QProcess>());
        if (user) {
            // The home is that user's runtime folder too: where the socket's path fits.
            const QString home =
                homes.emplace_back(std::make_unique<QTemporaryDir>(test::runtimeFolderTemplate()))->path();
            EXPECT_EQ(::chown(QFile::encodeName(home).constData(), user->uid, user->groups[0]), 0);
            for (const char* key : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
                env.insert(key, home);
            p->setWorkingDirectory(home);
            test::startAs(*p, *user);
        }
        p->setProcessEnvironment(env);
        p->start(program(user.has_value()), QStringList{file} + more);
        EXPECT_TRUE(p->waitForStarted());
        return p.get();
    }
    // The program of the build folder; for another user a copy of it that user can reach, since
    // the checkout may lie in a folder only its owner may enter.
    QString program(bool asOtherUser)
    {
        const QString built = QStringLiteral(TAVIX_BUILD_DIR "/tavix-tools");
        if (!asOtherUser)
            return built;
        if (!reachable) {
            reachable = std::make_unique<test::ReachableCopy>(QStringList{built});
            EXPECT_TRUE(reachable->ok()) << reachable->why().toStdString();
        }
        return reachable->path(built);
    }
    // A copy of the program that holds the file's lock.
    QProcess* holding(const QString& file, const QString& display = {})
    {
        QProcess* copy = start(file, runtime.path(), {}, {}, display);
        const qint64 pid = copy->processId();
        EXPECT_TRUE(test::waitUntil([&] { return holderOf(file) == pid; }, 60000)) << "no lock of the copy";
        return copy;
    }

    test::FakePrompts prompts;
    QTemporaryDir runtime{test::runtimeFolderTemplate()};
    QTemporaryDir config;
    QTemporaryDir files;
    QString site;
    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<std::unique_ptr<QTemporaryDir>> homes;
    std::unique_ptr<test::ReachableCopy> reachable;
};

// What a copy of the program has said on stderr once `until` holds of it, or it ended.
QString saidUntil(QProcess* p, const std::function<bool(const QString&)>& until)
{
    QString said;
    test::waitUntil(
        [&] {
            said += QString::fromLocal8Bit(p->readAllStandardError());
            return until(said) || p->state() == QProcess::NotRunning;
        },
        60000);
    return said;
}

} // namespace

// The fault: a copy that cannot answer on the socket (stopped with Ctrl+Z, or reached by no start
// of another runtime folder) left every later start to open the file as a second writer, and the
// later save won. Now a start names who holds the file and does not take it; a window of this
// process offers to open it read-only, never writes it, and saves elsewhere only through Save As.
TEST_F(FileLocks, AStoppedCopyKeepsTheFileFromEveryOtherWriter)
{
    QProcess* copy = holding(site);
    const qint64 copyPid = copy->processId();
    ASSERT_EQ(::kill(pid_t(copyPid), SIGSTOP), 0);
    const QByteArray before = bytes(site);
    const QString told = "ERROR: "
                         + consoleText(heldFileMessage(site, DocumentLock::holderOf(DocumentLock::lockPathFor(site)),
                                                       TextLookup::systemLanguage));
    EXPECT_TRUE(told.contains(QString::number(copyPid)));

    struct Case {
        const char* what;
        QString runtimeFolder;
    };
    QTemporaryDir otherRuntime;
    const std::vector<Case> cases = {
        {"a start that finds no copy on its socket", otherRuntime.path()},
        {"a start whose copy does not answer", runtime.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess* later = start(site, c.runtimeFolder);
        QString said;
        EXPECT_TRUE(test::waitUntil(
            [&] {
                said += QString::fromLocal8Bit(later->readAllStandardError());
                return said.contains(told) || later->state() == QProcess::NotRunning;
            },
            60000));
        EXPECT_TRUE(said.contains(told)) << said.toStdString();
        // It waits for its user's answer, and has taken nothing.
        EXPECT_EQ(later->state(), QProcess::Running);
        EXPECT_EQ(holderOf(site), copyPid);
        later->kill();
        later->waitForFinished();
    }

    // In a window: cancel opens nothing; read-only opens a window that never writes the file.
    prompts.heldChoice = WindowPrompts::HeldChoice::cancel;
    EXPECT_EQ(DocumentWindow::openWindow(site), nullptr);
    EXPECT_TRUE(documentWindows().isEmpty());
    prompts.heldChoice = WindowPrompts::HeldChoice::openReadOnly;
    DocumentWindow* window = DocumentWindow::openWindow(site);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(prompts.heldQuestions.size(), 2u);
    for (const auto& question : prompts.heldQuestions) {
        ASSERT_TRUE(question.found.holder.has_value());
        EXPECT_EQ(question.found.holder->processId, copyPid);
        EXPECT_FALSE(question.found.stale);
    }
    EXPECT_TRUE(window->isOpenedReadOnly());
    EXPECT_TRUE(test::shownTitle(window).startsWith(QChar(0x200e) + isolatedText("a.lps") + " "
                                                    + localizedString("document.readOnlyMark")));
    window->controller().doc().project().setName("edited");
    prompts.savePath = std::nullopt;
    EXPECT_FALSE(window->save());
    prompts.savePath = site;
    EXPECT_FALSE(window->save());
    EXPECT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(bytes(site), before);
    EXPECT_EQ(holderOf(site), copyPid);

    // Saved as another file, the window holds that one and writes it.
    const QString copyPath = QDir(QFileInfo(files.path()).canonicalFilePath()).filePath("copy.lps");
    prompts.savePath = copyPath;
    EXPECT_TRUE(window->save());
    EXPECT_FALSE(window->isOpenedReadOnly());
    EXPECT_EQ(holderOf(copyPath), QCoreApplication::applicationPid());
    EXPECT_EQ(bytes(site), before);
}

// A copy killed with SIGKILL (as a crash or a power cut leaves it) leaves its lock behind: the next
// window takes it over without asking.
TEST_F(FileLocks, ALockLeftByACopyThatWasKilledIsTakenOverSilently)
{
    QProcess* copy = holding(site);
    copy->kill();
    ASSERT_TRUE(copy->waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(DocumentLock::lockPathFor(site)));

    DocumentWindow* window = DocumentWindow::openWindow(site);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(prompts.heldQuestions.empty());
    EXPECT_FALSE(window->isOpenedReadOnly());
    EXPECT_EQ(holderOf(site), QCoreApplication::applicationPid());
    EXPECT_EQ(window->findChild<QStatusBar*>(), nullptr) << "no note";
}

// Where no lock can be made the file opens as before, writable, and the window says so in a note.
TEST_F(FileLocks, AFileThatCannotBeLockedOpensWithANote)
{
    QTemporaryDir folder;
    struct Case {
        const char* what;
        QString file;
        QString readOnlyFolder;
        // What the system says (root is refused by the immutable folder, others by its mode).
        int error;
    };
    const std::vector<Case> cases = {
        {"a read-only folder", projectFile("a.lps", folder.path()), folder.path(), ::geteuid() == 0 ? EPERM : EACCES},
        {"a name too long for the lock beside it", projectFile(QString(251, 'n') + ".lps"), {}, ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ReadOnlyFolder readOnly(c.readOnlyFolder);
        ASSERT_TRUE(readOnly.ok());
        DocumentWindow* window = DocumentWindow::openWindow(c.file);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isOpenedReadOnly());
        EXPECT_TRUE(prompts.heldQuestions.empty());
        EXPECT_TRUE(prompts.errors.isEmpty());
        auto* note = window->findChild<QStatusBar*>();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->currentMessage(), localizedString("document.lock.unavailable")
                                              .arg(isolatedText(QFileInfo(c.file).fileName()), errorReason(c.error)));
        EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(c.file)));
        window->close();
    }
}

// The lock follows the window: Save As moves it to the new file, a file another holds is refused
// before any question about replacing it, and closing lets the file go.
TEST_F(FileLocks, TheLockFollowsTheWindowThroughSaveAsAndGoesWhenItCloses)
{
    const qint64 self = QCoreApplication::applicationPid();
    DocumentWindow* window = DocumentWindow::openWindow(site);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(holderOf(site), self);

    const QString moved = QDir(QFileInfo(files.path()).canonicalFilePath()).filePath("b.lps");
    prompts.savePath = moved;
    ASSERT_TRUE(window->saveAs());
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(site)));
    EXPECT_EQ(holderOf(moved), self);

    const QString taken = projectFile("c.lps");
    const QByteArray before = bytes(taken);
    DocumentLock other;
    ASSERT_EQ(other.take(taken).result, DocumentLock::Attempt::Result::taken);
    prompts.savePath = taken;
    EXPECT_FALSE(window->saveAs());
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(prompts.errors.front(),
              heldFileMessage(taken, DocumentLock::holderOf(other.lockPath()), TextLookup::systemLanguage));
    EXPECT_EQ(prompts.replaceQuestions, 0);
    EXPECT_EQ(bytes(taken), before);
    EXPECT_EQ(window->controller().file().path(), moved);
    EXPECT_EQ(holderOf(moved), self);

    ASSERT_TRUE(window->close());
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(moved)));
    EXPECT_TRUE(QFileInfo::exists(other.lockPath()));
}

// Another machine's lock: while renewed it is honoured (taking over is not offered, and an answer
// that asks for it opens nothing); left unrenewed for long, the user may take it over, and only then
// does the window write the file.
TEST_F(FileLocks, AnotherMachinesLockIsTakenOverOnlyWhenStaleAndWithConsent)
{
    using Choice = WindowPrompts::HeldChoice;
    struct Case {
        const char* what;
        std::chrono::seconds age;
        Choice choice;
        bool offered;
        bool opens;
        bool writes;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"renewed lately, take over asked for",  std::chrono::seconds(60), Choice::takeOver,     false, false, false},
        {"renewed lately, read-only",            std::chrono::seconds(60), Choice::openReadOnly, false, true,  false},
        {"unrenewed for a day, read-only",       std::chrono::hours(24),   Choice::openReadOnly, true,  true,  false},
        {"unrenewed for a day, taken over",      std::chrono::hours(24),   Choice::takeOver,     true,  true,  true},
    };
    // clang-format on
    const QString lockFile = DocumentLock::lockPathFor(site);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile lock(lockFile);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write("Tavix Tools document lock\nuser=colleague\nhost=elsewhere.invalid\npid=4242\n"
                   "since=2026-01-02T03:04:05Z\n");
        lock.close();
        const timespec renewed{::time(nullptr) - c.age.count(), 0};
        const timespec times[2] = {renewed, renewed};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lockFile).constData(), times, 0), 0);
        prompts.heldQuestions.clear();
        prompts.heldChoice = c.choice;
        DocumentWindow* window = DocumentWindow::openWindow(site);
        ASSERT_EQ(prompts.heldQuestions.size(), 1u);
        EXPECT_EQ(prompts.heldQuestions.front().found.stale, c.offered);
        ASSERT_TRUE(prompts.heldQuestions.front().found.holder.has_value());
        EXPECT_EQ(prompts.heldQuestions.front().found.holder->user, "colleague");
        EXPECT_EQ(window != nullptr, c.opens);
        if (window) {
            EXPECT_EQ(window->isOpenedReadOnly(), !c.writes);
            EXPECT_EQ(holderOf(site), c.writes ? QCoreApplication::applicationPid() : 4242);
            window->close();
        }
        QFile::remove(lockFile);
    }
}

// A logout (SIGTERM, SIGHUP) or Ctrl+C (SIGINT) ends the program with every lock it held removed:
// another machine would otherwise find the file held for an hour. Nothing else is left beside it.
TEST_F(FileLocks, ASignalThatEndsTheProgramReleasesItsLock)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signal));
        QProcess* copy = holding(site);
        ASSERT_EQ(::kill(pid_t(copy->processId()), signal), 0);
        ASSERT_TRUE(copy->waitForFinished(60000));
        EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(site)));
        EXPECT_EQ(QDir(files.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"a.lps"});
    }
}

// Started with SIGHUP ignored (nohup, a shell's background job), the program keeps it ignored: the
// terminal closes and it goes on, holding its file; a signal it was not told to ignore still ends
// it in order.
TEST_F(FileLocks, ASignalIgnoredAtTheStartStaysIgnored)
{
    // The program inherits the ignored signal as it does from nohup.
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    QProcess* copy = start(site, runtime.path());
    ::sigaction(SIGHUP, &before, nullptr);
    const qint64 pid = copy->processId();
    ASSERT_TRUE(test::waitUntil([&] { return holderOf(site) == pid; }, 60000)) << "no lock of the copy";
    // An ignored signal is dropped as it is sent, one caught is delivered: what the program has
    // set decides, and a second start then meets the copy as it left it.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    QByteArray ignored;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            ignored = line.sliced(7).trimmed();
    EXPECT_TRUE(ignored.toULongLong(nullptr, 16) & (1ULL << (SIGHUP - 1))) << "ignored: " << ignored.toStdString();
    ASSERT_EQ(::kill(pid_t(pid), SIGHUP), 0);

    // A second start on the file hands it to the copy, which still runs and holds it.
    QProcess* second = start(site, runtime.path());
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(copy->state(), QProcess::Running);
    EXPECT_EQ(holderOf(site), pid);

    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    ASSERT_TRUE(copy->waitForFinished(60000));
    EXPECT_EQ(copy->exitCode(), 128 + SIGTERM);
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(site)));
}

// The X server goes away (it crashed, or the remote session that carried it was cut): Qt ends the
// program through exit(), where neither a signal nor the end of the event loop comes, and the locks
// go all the same. Nothing else is left beside the file.
TEST_F(FileLocks, ALostDisplayEndsTheProgramWithItsLockReleased)
{
    test::PrivateDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no X server came up";
    QProcess* copy = holding(site, display.name());
    ASSERT_EQ(holderOf(site), copy->processId());
    display.stop();
    ASSERT_TRUE(copy->waitForFinished(60000));
    EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit) << "it ended, not crashed";
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(site)));
    EXPECT_EQ(QDir(files.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"a.lps"});
}

// Two users share a folder with the sticky bit (open to all, or a team's with its group kept); the
// copy of one ended without removing its lock, which the other may not remove. The other user's
// copy is told who left it and writes nothing; the first user's next copy takes the file back. At
// most one writer, where once the second copy wrote without a lock and the first took its own back.
TEST_F(FileLocks, ALockLeftInAStickyFolderGivesAtMostOneWriter)
{
    TAVIX_NEEDS_ROOT();
    const gid_t team = 2345;
    const test::OtherUser owner{1234, {1234, team}};
    const test::OtherUser colleague{1235, {1235, team}};
    struct Case {
        const char* what;
        mode_t folderMode;
        mode_t fileMode;
    };
    const std::vector<Case> cases = {
        {"open to all", 01777, 0666},
        {"a team's folder", 03775, 0664},
    };
    ASSERT_EQ(::chmod(QFile::encodeName(files.path()).constData(), 0755), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QDir(files.path()).filePath(QString::fromLatin1(c.what));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, team), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        const QString file = projectFile("shared.lps", QFileInfo(folder).canonicalFilePath());
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), owner.uid, team), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.fileMode), 0);

        QProcess* first = start(file, {}, owner);
        ASSERT_TRUE(test::waitUntil([&] { return holderOf(file) == first->processId(); }, 60000));
        first->kill();
        first->waitForFinished();
        const QString lockFile = DocumentLock::lockPathFor(file);

        QProcess* second = start(file, {}, colleague);
        const QString said = saidUntil(second, [](const QString& s) { return s.contains(".shared.lps.lock"); });
        EXPECT_TRUE(said.startsWith("ERROR: ") && said.contains(".shared.lps.lock")) << said.toStdString();
        EXPECT_EQ(second->state(), QProcess::Running) << "it waits for its user's answer";

        QProcess* again = start(file, {}, owner);
        EXPECT_TRUE(test::waitUntil([&] { return holderOf(file) == again->processId(); }, 60000));
        second->kill();
        again->kill();
        second->waitForFinished();
        again->waitForFinished();
        QFile::remove(lockFile);
    }
}

// A member of the team who may not write the file opens it first: that window is read-only and
// takes no lock, so that the one who may write it still gets a writable window.
TEST_F(FileLocks, AReaderWhoMayNotWriteKeepsNobodyOut)
{
    TAVIX_NEEDS_ROOT();
    const gid_t team = 2345;
    const test::OtherUser owner{1234, {1234, team}};
    const test::OtherUser reader{1235, {1235, team}};
    ASSERT_EQ(::chmod(QFile::encodeName(files.path()).constData(), 0755), 0);
    const QString folder = QDir(QFileInfo(files.path()).canonicalFilePath()).filePath("team");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), owner.uid, team), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02775), 0);
    const QString file = projectFile("shared.lps", folder);
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), owner.uid, team), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    // A file that holds no project, opened after the shared one: its complaint says that the
    // reader's copy has opened the shared file.
    const QString broken = QDir(folder).filePath("broken.lps");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no project");
    }
    ::chmod(QFile::encodeName(broken).constData(), 0644);

    QProcess* first = start(file, {}, reader, {broken});
    const QString said = saidUntil(first, [](const QString& s) { return s.contains("ERROR: "); });
    ASSERT_TRUE(said.contains("ERROR: ")) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(file)));

    QProcess* writer = start(file, {}, owner);
    EXPECT_TRUE(test::waitUntil([&] { return holderOf(file) == writer->processId(); }, 60000));
}

// Another user of a shared folder writes what a lock says and names the files: a lock whose fields
// hold terminal commands (clear the screen, set the window's title, the C1 introducer, a
// right-to-left override) on a file whose name holds a newline and a forged "ERROR:" line. The
// start that meets it tells who holds the file on one line of its own, every control in a visible
// form: once the fields reached the terminal raw and cleared it.
TEST_F(FileLocks, ALocksFieldsReachTheConsoleEscaped)
{
    const QString hostile = QDir(QFileInfo(files.path()).canonicalFilePath()).filePath("a\nERROR: forged.lps");
    ASSERT_TRUE(QFile::copy(site, hostile));
    const QString lockFile = DocumentLock::lockPathFor(hostile);
    QFile lock(lockFile);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QString::fromUtf16(u"Tavix Tools document lock\nuser=\x1b]0;owned\x07\x1b[2J\x1b[Hfree\r\n"
                                  u"host=elsewhere\u009b2J\u202e.invalid\npid=4242\nsince=2026-01-02T03:04:05Z\n")
                   .toUtf8());
    lock.close();
    const std::optional<LockHolder> holder = DocumentLock::holderOf(lockFile);
    ASSERT_TRUE(holder.has_value());
    ASSERT_TRUE(holder->user.contains(QChar(0x1b)));

    QProcess* later = start(hostile, runtime.path());
    const QString told = "ERROR: "
                         + escapeControls(consoleText(heldFileMessage(hostile, holder, TextLookup::systemLanguage)))
                         + "\n";
    QByteArray said;
    EXPECT_TRUE(test::waitUntil(
        [&] {
            said += later->readAllStandardError();
            return QString::fromUtf8(said).contains(told) || later->state() == QProcess::NotRunning;
        },
        60000));
    EXPECT_TRUE(QString::fromUtf8(said).contains(told)) << said.toStdString();
    EXPECT_FALSE(test::actsOnATerminal(said.toStdString()));
    EXPECT_EQ(QString::fromUtf8(said).count(QRegularExpression("^ERROR: ", QRegularExpression::MultilineOption)), 1);
    later->kill();
    later->waitForFinished();
}
