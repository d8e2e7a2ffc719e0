// One running program per user session: a second start hands its files to the running copy and
// ends. Real processes of the program are started with private settings and runtime folders; the
// running copy is either such a process or this test process itself, whose windows can be counted.
// Whatever reaches the copy from outside (a file that is no regular file, a path that means
// something only to the start, a request of any size or shape, a request while a dialog waits) is
// refused clearly or waits its turn: nothing freezes the copy, ends it, or loses a window.
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/commandLine.h"
#include "app/errorNotice.h"
#include "app/launchQueue.h"
#include "app/singleInstance.h"
#include "app/startRequest.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "platform/localization.h"
#include "support/document_windows.h"
#include "support/printers.h"
#include "support/wait.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavix;

namespace {

using test::documentWindows;

// The language the started programs speak: each gets it in its own settings.
const QString language = QStringLiteral("ru");

QString told(const char* key, const QStringList& values)
{
    QString text = lookupText(language, QString::fromLatin1(key));
    for (const QString& value : values)
        text = text.arg(value);
    return text;
}

// The bytes of a request as a peer may send them.
QByteArray message(QByteArray magic, quint32 announced, const QByteArray& payload)
{
    magic.resize(8);
    qToBigEndian(announced, magic.data() + 4);
    return magic + payload;
}

QByteArray request(const QStringList& paths)
{
    QByteArray payload;
    for (const QString& path : paths)
        payload += path.toUtf8() + '\0';
    return message("TVX1", quint32(payload.size()), payload);
}

// The message boxes on screen.
int boxesShown()
{
    int boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            ++boxes;
    return boxes;
}

// How a test starts the program.
struct Start {
    QString configFolder;
    QString program = QStringLiteral(TAVIX_BUILD_DIR "/tavix-tools");
    // A start on no display at all: only what needs no window can be answered.
    bool noDisplay = false;
};

class Session : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid() && config.isValid() && files.isValid());
        speak(config.path());
        savedPrompts = windowPrompts();
        LpsProject project;
        ASSERT_TRUE(project.saveProject(site()));
        QFile broken(files.filePath("broken.lps"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("no archive");
    }
    void TearDown() override
    {
        for (auto& p : processes) {
            p->kill();
            p->waitForFinished();
        }
        setWindowPrompts(savedPrompts);
        test::closeEveryWindow();
    }

    // The settings of a started program name its language.
    static void speak(const QString& configFolder)
    {
        QSettings settings(configFolder + "/Tavix/Tavix Tools.conf", QSettings::IniFormat);
        settings.setValue("language", language);
    }

    // The file as the start names it: its canonical path.
    QString site() const { return QDir(QFileInfo(files.path()).canonicalFilePath()).filePath("site.lps"); }
    QString socketOf(const QString& configFolder) const
    {
        return SingleInstance::socketPath(runtime.path(), configFolder);
    }
    QString socket() const { return socketOf(config.path()); }

    // The program, started in the folder of the test's files with a settings folder of its own
    // and the test's runtime folder.
    QProcess* start(const QStringList& arguments, const Start& how = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", how.noDisplay ? "xcb" : "offscreen");
        if (how.noDisplay)
            env.insert("DISPLAY", ":no-display");
        env.insert("XDG_CONFIG_HOME", how.configFolder.isEmpty() ? config.path() : how.configFolder);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        auto& p = processes.emplace_back(std::make_unique<QProcess>());
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(files.path());
        p->start(how.program, arguments);
        EXPECT_TRUE(p->waitForStarted());
        return p.get();
    }
    // The program has ended (the event loop runs meanwhile, for a copy in this process).
    static ::testing::AssertionResult ended(QProcess* p)
    {
        if (test::waitUntil([p] { return p->state() == QProcess::NotRunning; }, 60000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still running; it said: " << p->readAllStandardError().toStdString();
    }
    // A copy listens on the socket (a file left by a crashed copy takes no connection).
    static bool serves(const QString& socket)
    {
        return test::waitUntil(
            [&] {
                QLocalSocket probe;
                probe.connectToServer(socket);
                return probe.waitForConnected(100);
            },
            60000);
    }
    // The file of the active window; empty for a new document.
    static QString activeFile()
    {
        auto* active = qobject_cast<DocumentWindow*>(QApplication::activeWindow());
        return active ? active->controller().filePath().value_or(QString()) : QStringLiteral("(no active window)");
    }
    static QString output(QProcess* p) { return QString::fromLocal8Bit(p->readAllStandardOutput()); }
    static QString errors(QProcess* p) { return QString::fromLocal8Bit(p->readAllStandardError()); }
    static QString pid(QProcess* p) { return QString::number(p->processId()); }
    static QString self() { return QString::number(QCoreApplication::applicationPid()); }

    // Sends a request as a peer and waits until the copy in this process answers or drops it;
    // the answer's bytes.
    QByteArray send(const QByteArray& bytes)
    {
        QLocalSocket peer;
        peer.connectToServer(socket());
        EXPECT_TRUE(peer.waitForConnected());
        peer.write(bytes);
        QByteArray answer;
        EXPECT_TRUE(test::waitUntil([&] {
            answer += peer.readAll();
            return peer.state() == QLocalSocket::UnconnectedState;
        }));
        return answer + peer.readAll();
    }

    QTemporaryDir runtime;
    QTemporaryDir config;
    QTemporaryDir files;
    std::vector<std::unique_ptr<QProcess>> processes;
    WindowPrompts savedPrompts;
};

} // namespace

// The fault: every start opened its own window, so one file had a window in each process and the
// last save won. Started one after the other or at the same moment, two starts with one file
// leave one process, and the one that ended was told that its file is open in the other.
TEST_F(Session, TwoStartsWithOneFileLeaveOneProcessAndOneWindow)
{
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "started together" : "started one after the other");
        QProcess* first = start({site()});
        if (!together) {
            ASSERT_TRUE(serves(socket()));
        }
        // A name relative to the folder the second start runs in.
        QProcess* second = start({"site.lps"});
        ASSERT_TRUE(test::waitUntil(
            [&] { return first->state() == QProcess::NotRunning || second->state() == QProcess::NotRunning; }, 60000));
        QProcess* ended = first->state() == QProcess::NotRunning ? first : second;
        QProcess* running = ended == first ? second : first;
        EXPECT_EQ(ended->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(ended->exitCode(), 0);
        EXPECT_EQ(output(ended).trimmed(), told("start.handedOver.raised", {site(), "Tavix Tools", pid(running)}));
        EXPECT_EQ(running->state(), QProcess::Running);
        running->kill();
        running->waitForFinished();
    }
}

// A copy that crashed leaves its socket behind; the next start takes it over and serves later
// starts.
TEST_F(Session, AStaleSocketIsTakenOver)
{
    QProcess* crashed = start({site()});
    ASSERT_TRUE(serves(socket()));
    // It crashes once it has served a start (killed any earlier, it could leave the lock of its
    // settings file behind, which holds the next copy up for half a minute).
    QProcess* served = start({site()});
    ASSERT_TRUE(ended(served));
    ASSERT_EQ(served->exitCode(), 0);
    crashed->kill();
    ASSERT_TRUE(crashed->waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(socket()));

    QProcess* next = start({site()});
    ASSERT_TRUE(serves(socket()));
    QProcess* later = start({});
    ASSERT_TRUE(ended(later));
    EXPECT_EQ(later->exitCode(), 0);
    EXPECT_EQ(output(later).trimmed(), told("start.handedOver.newWindow", {"Tavix Tools", pid(next)}));
    EXPECT_EQ(next->state(), QProcess::Running);
}

// Copies with different settings folders (test runs, CI jobs, the user's own) never meet, even in
// one runtime folder: each start reaches the copy of its own settings folder. (Each shows a file
// of its own: one file has one writer, whichever copy it is.)
TEST_F(Session, CopiesOfDifferentSettingsFoldersNeverMeet)
{
    QTemporaryDir otherConfig;
    speak(otherConfig.path());
    ASSERT_NE(socket(), socketOf(otherConfig.path()));
    const QString otherSite = QDir(QFileInfo(files.path()).canonicalFilePath()).filePath("other.lps");
    ASSERT_TRUE(LpsProject().saveProject(otherSite));
    QProcess* mine = start({site()});
    QProcess* other = start({otherSite}, {otherConfig.path()});
    ASSERT_TRUE(serves(socket()));
    ASSERT_TRUE(serves(socketOf(otherConfig.path())));
    struct Case {
        QString folder;
        QProcess* copy;
        QString file;
    };
    const std::vector<Case> cases = {{config.path(), mine, site()}, {otherConfig.path(), other, otherSite}};
    for (const auto& [folder, copy, file] : cases) {
        SCOPED_TRACE(folder.toStdString());
        QProcess* later = start({file}, {folder});
        ASSERT_TRUE(ended(later));
        EXPECT_EQ(later->exitCode(), 0);
        EXPECT_EQ(output(later).trimmed(), told("start.handedOver.raised", {file, "Tavix Tools", pid(copy)}));
    }
    EXPECT_EQ(mine->state(), QProcess::Running);
    EXPECT_EQ(other->state(), QProcess::Running);
}

// This process is the running copy: what later starts hand over opens or comes forward as File >
// Open does it, and the window concerned is the active one. A file the copy shows under another
// name (a hard link) comes forward. A file that cannot be read is reported here, after the start
// that brought it has its answer and has ended.
TEST_F(Session, HandedOverFilesOpenOrComeForwardInTheRunningCopy)
{
    prepareApplication(*qApp);
    QStringList shownErrors;
    WindowPrompts prompts;
    prompts.showError = [&](QWidget*, const QString& message, const QString&) { shownErrors << message; };
    setWindowPrompts(prompts);
    const auto copy = makeSessionInstance(socket());
    ASSERT_EQ(copy->start({}), SingleInstance::Role::serving);
    const QString hardLink = files.filePath("hard.lps");
    ASSERT_EQ(::link(QFile::encodeName(site()).constData(), QFile::encodeName(hardLink).constData()), 0);

    struct Case {
        QStringList arguments;
        QString told;
        int windows;
        QString activeFile; // empty: a new document
    };
    const std::vector<Case> cases = {
        {{"site.lps"}, told("start.handedOver.opened", {site(), "Tavix Tools", self()}), 1, site()},
        {{}, told("start.handedOver.newWindow", {"Tavix Tools", self()}), 2, {}},
        {{site()}, told("start.handedOver.raised", {site(), "Tavix Tools", self()}), 2, site()},
        {{"hard.lps"}, told("start.handedOver.raised", {hardLink, "Tavix Tools", self()}), 2, site()},
        {{"broken.lps"},
         told("start.handedOver.opened", {files.filePath("broken.lps"), "Tavix Tools", self()}),
         2,
         site()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess* later = start(c.arguments);
        ASSERT_TRUE(ended(later));
        EXPECT_EQ(later->exitCode(), 0);
        EXPECT_EQ(output(later).trimmed(), c.told);
        ASSERT_TRUE(test::waitUntil([&] { return documentWindows().size() == c.windows; }));
        EXPECT_TRUE(test::waitUntil([&] { return activeFile() == c.activeFile; })) << activeFile().toStdString();
    }
    ASSERT_TRUE(test::waitUntil([&] { return !shownErrors.isEmpty(); }));
    EXPECT_EQ(shownErrors.size(), 1);
    EXPECT_TRUE(shownErrors.front().contains("broken.lps"));
}

// The command line is answered as Linux programs answer it: --help and --version print and end
// with 0, with no display and without a word to the running copy; an unknown option prints the
// usage line and ends with 2; "--" ends the options.
TEST_F(Session, TheCommandLineIsAnsweredWithoutAWindowOrTheRunningCopy)
{
    int handedOver = 0;
    SingleInstance copy(socket(), [](const QString&) { return false; });
    QObject::connect(&copy, &SingleInstance::requested, [&] { ++handedOver; });
    ASSERT_EQ(copy.start({}), SingleInstance::Role::serving);
    const QString usage = told("start.usage", {"tavix-tools"});
    struct Case {
        QStringList arguments;
        int status;
        QString out;
        QString err;
    };
    const std::vector<Case> cases = {
        {{"--help"}, 0, usage + "\n" + told("start.help", {}) + "\n", {}},
        {{"-h"}, 0, usage + "\n" + told("start.help", {}) + "\n", {}},
        {{"--version"}, 0, CommandLine::versionText(), {}},
        {{"--bogus", "site.lps"},
         2,
         {},
         "tavix-tools: " + told("start.unknownOption", {"--bogus"}) + "\n" + usage + "\n"},
        {{"--", "--help"},
         1,
         {},
         "ERROR: " + told("start.cannotOpen", {"--help", lookupText(language, "file.error.missing")}) + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Nothing here needs a window: there is no display to reach.
        QProcess* later = start(c.arguments, {.configFolder = {},
                                              .program = QStringLiteral(TAVIX_BUILD_DIR "/tavix-tools"),
                                              .noDisplay = true});
        ASSERT_TRUE(ended(later));
        EXPECT_EQ(later->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later->exitCode(), c.status);
        EXPECT_EQ(output(later), c.out);
        EXPECT_EQ(errors(later), c.err);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(handedOver, 0);
}

// A start checks its own files: a pipe, a path of its own descriptors (<(...) gives /dev/fd/63), a
// missing file, a folder are refused by the start, with an ERROR line and status 1, and never sent.
// Once, /dev/fd/63 was handed over, and the running copy opened its own descriptor 63. What the
// start can open goes on as its canonical path.
TEST_F(Session, TheStartRefusesWhatIsNoRegularFileAndSendsNothingOfIt)
{
    QStringList received;
    SingleInstance copy(socket(), [](const QString&) { return false; });
    QObject::connect(&copy, &SingleInstance::requested, [&](const QStringList& paths) { received += paths; });
    ASSERT_EQ(copy.start({}), SingleInstance::Role::serving);
    const QString pipe = files.filePath("pipe.lps");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString pipeKind = lookupText(language, "file.kind.pipe");
    struct Case {
        QStringList arguments;
        QStringList refused;
        QStringList sent;
    };
    const std::vector<Case> cases = {
        {{"pipe.lps"}, {told("start.notRegular", {"pipe.lps", pipeKind})}, {}},
        {{"missing.lps"}, {told("start.cannotOpen", {"missing.lps", lookupText(language, "file.error.missing")})}, {}},
        {{files.path()}, {told("start.notRegular", {files.path(), lookupText(language, "file.kind.folder")})}, {}},
        {{"missing.lps", "./site.lps"},
         {told("start.cannotOpen", {"missing.lps", lookupText(language, "file.error.missing")})},
         {site()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        received.clear();
        QProcess* later = start(c.arguments);
        ASSERT_TRUE(ended(later));
        EXPECT_EQ(later->exitCode(), 1);
        QStringList lines;
        for (const QString& refusal : c.refused)
            lines << "ERROR: " + refusal;
        EXPECT_EQ(errors(later).trimmed(), lines.join('\n'));
        QCoreApplication::processEvents();
        EXPECT_EQ(received, c.sent);
    }

    // A file of the shell's making: bash gives the program a pipe as /dev/fd/N of its own.
    received.clear();
    QProcess* later = start({"-c", "exec \"$0\" <(cat site.lps)", TAVIX_BUILD_DIR "/tavix-tools"},
                            {.configFolder = {}, .program = "/bin/bash", .noDisplay = false});
    ASSERT_TRUE(ended(later));
    EXPECT_EQ(later->exitCode(), 1);
    const QString said = errors(later).trimmed();
    EXPECT_TRUE(said.startsWith("ERROR: /dev/fd/") && said.endsWith(told("start.notRegular", {"", pipeKind})))
        << said.toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(received.isEmpty());
}

// Another program of the user may connect and send anything: whatever is not a request, or is
// beyond a limit of one, is dropped unanswered with one line on stderr and opens nothing, and the
// copy goes on serving. A path counts only as the bytes sent say: rooted at "/", no Qt resource
// path, nothing silently dropped before the slash. A request as large as the old limit allowed
// (1 MiB) once held the copy for half a minute behind an error box showing the whole name.
TEST_F(Session, WhatIsNotARequestIsDroppedUnanswered)
{
    int handedOver = 0;
    SingleInstance copy(socket(), [](const QString&) { return false; });
    QObject::connect(&copy, &SingleInstance::requested, [&] { ++handedOver; });
    ASSERT_EQ(copy.start({}), SingleInstance::Role::serving);

    const QByteArray path = site().toUtf8();
    const QString longPath = "/" + QString(maxPathBytes, 'a');
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const std::vector<Case> cases = {
        {"another magic", message("TVX2", path.size() + 1, path + '\0')},
        {"a length beyond the limit, nothing after it", message("TVX1", 0xffffffffu, {})},
        {"a path of 1 MiB", request({"/" + QString(1 << 20, 'a')})},
        {"more bytes than announced", message("TVX1", path.size() + 1, path + '\0' + "more")},
        {"a relative path", request({"site.lps"})},
        {"a Qt resource path", request({":/i18n/site.lps"})},
        {"a byte order mark before the slash", request({QChar(0xfeff) + site()})},
        {"a path longer than the system allows", request({longPath})},
        {"more files than one start opens", request(QStringList(StartRequest::maxFiles + 1, site()))},
        {"an empty path", message("TVX1", path.size() + 2, path + '\0' + '\0')},
        {"no zero byte at the end", message("TVX1", path.size(), path)},
        {"not UTF-8", message("TVX1", 8, QByteArray("/a\xff\xfe.lps\0", 8))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(send(c.bytes).isEmpty());
        const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.startsWith("ERROR: " + lookupText(language, "request.dropped").arg(socket(), QString())))
            << err.toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(handedOver, 0);

    // The most a request may name is taken.
    EXPECT_TRUE(send(request(QStringList(StartRequest::maxFiles - 1, site()) << "/" + QString(maxPathBytes - 1, 'a')))
                    .startsWith("TVXA"));
    // A real request still gets its answer.
    QProcess* later = start({site()});
    ASSERT_TRUE(ended(later));
    EXPECT_EQ(later->exitCode(), 0);
    ASSERT_TRUE(test::waitUntil([&] { return handedOver == 2; }));

    // So does one that arrives in pieces: part of the header, then the rest.
    const QByteArray whole = request({site()});
    QLocalSocket peer;
    peer.connectToServer(socket());
    ASSERT_TRUE(peer.waitForConnected());
    for (const QByteArray& piece : {whole.first(5), whole.sliced(5)}) {
        peer.write(piece);
        ASSERT_TRUE(peer.waitForBytesWritten());
        test::waitUntil([] { return false; }, 50); // the copy reads what has come so far
    }
    ASSERT_TRUE(test::waitUntil([&] { return handedOver == 3; }));
    EXPECT_TRUE(
        test::waitUntil([&] { return peer.bytesAvailable() > 0 || peer.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_TRUE(peer.readAll().startsWith("TVXA")) << "the answer";
}

// Requests naming what cannot be opened (a pipe, which once froze the copy in open() for good, a
// folder, a missing file, a file the system cannot read) are each told, at once; and thousands of
// them make one box, not one box inside another (which once ended the copy after some 4,400), and
// leave the copy serving.
TEST_F(Session, RequestsOfFilesThatCannotBeOpenedAreToldInOneBox)
{
    prepareApplication(*qApp);
    const auto copy = makeSessionInstance(socket());
    ASSERT_EQ(copy->start({}), SingleInstance::Role::serving);
    const QString pipe = files.filePath("pipe.lps");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    testing::internal::CaptureStderr();
    for (const QString& path : {pipe, files.path(), files.filePath("missing.lps"), QStringLiteral("/proc/self/mem")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(send(request({path})).startsWith("TVXA"));
        ASSERT_TRUE(test::waitUntil(
            [&] { return ErrorNotice::instance().box() && ErrorNotice::instance().box()->isVisible(); }));
        EXPECT_TRUE(ErrorNotice::instance().box()->text().contains(QFileInfo(path).fileName()));
        ErrorNotice::instance().box()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int mostBoxes = 0;
    for (int i = 0; i < 3000; ++i) {
        send(request({files.filePath(QStringLiteral("missing-%1.lps").arg(i))}));
        mostBoxes = std::max(mostBoxes, boxesShown());
    }
    auto* queue = copy->findChild<LaunchQueue*>();
    ASSERT_TRUE(test::waitUntil([&] { return queue->waiting() == 0; }));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(mostBoxes, 1);
    EXPECT_EQ(boxesShown(), 1);
    ASSERT_NE(ErrorNotice::instance().box(), nullptr);
    EXPECT_FALSE(ErrorNotice::instance().box()->informativeText().isEmpty());
    EXPECT_EQ(documentWindows().size(), 0);

    QProcess* later = start({site()});
    ASSERT_TRUE(ended(later));
    EXPECT_EQ(later->exitCode(), 0);
    EXPECT_TRUE(test::waitUntil([&] { return documentWindows().size() == 1; }));
}

// A request read while a dialog runs its own loop waits until that loop has ended: the window
// opens from the program's loop, never inside the dialog's.
TEST_F(Session, ARequestWaitsForTheDialogThatIsOpen)
{
    prepareApplication(*qApp);
    const auto copy = makeSessionInstance(socket());
    ASSERT_EQ(copy->start({}), SingleInstance::Role::serving);
    QDialog dialog;
    int windowsWhileTheDialogRan = -1;
    bool answered = false;
    QTimer::singleShot(0, &dialog, [&] {
        QProcess* later = start({site()});
        answered = ended(later) && later->exitCode() == 0;
        // A while in the dialog's loop after the answer: time enough to open a window.
        test::waitUntil([] { return false; }, 500);
        windowsWhileTheDialogRan = int(documentWindows().size());
        dialog.accept();
    });
    dialog.exec();
    EXPECT_TRUE(answered);
    EXPECT_EQ(windowsWhileTheDialogRan, 0);
    EXPECT_TRUE(test::waitUntil([&] { return documentWindows().size() == 1; }));
}

// The program ends with its last window, and only then. A start whose file cannot be read shows its
// box; a window handed over meanwhile keeps the program running when the box is closed (the program
// once quit under it); with no window, closing the box ends the program. A window handed over while
// the Quit command asks about unsaved changes opens after the question and cancels the quit (it was
// once opened and closed again by the quit).
TEST_F(Session, TheProgramEndsOnlyWithItsLastWindow)
{
    prepareApplication(*qApp);
    // The running copy, made anew for each run of the program: the end of a run closes its socket.
    std::unique_ptr<SingleInstance> copy;
    LaunchQueue* queue = nullptr;
    const auto serve = [&] {
        copy.reset();
        copy = makeSessionInstance(socket());
        queue = copy->findChild<LaunchQueue*>();
        return copy->start({}) == SingleInstance::Role::serving;
    };
    testing::internal::CaptureStderr();

    // Runs the program's loop while `script` is asked every few milliseconds for its next step;
    // true when the loop ended by itself once the script was done.
    const auto runProgram = [](std::function<bool()> script) {
        bool done = false;
        QTimer steps;
        QObject::connect(&steps, &QTimer::timeout, [&] {
            if (!done)
                done = script();
        });
        steps.start(20);
        // A program that does not end keeps no test waiting for ever.
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        limit.start(60000);
        const int status = QApplication::exec();
        return status == 0 && done;
    };
    const auto box = [] { return ErrorNotice::instance().box(); };

    for (const bool windowMeanwhile : {true, false}) {
        SCOPED_TRACE(windowMeanwhile ? "a window handed over meanwhile" : "no window");
        int step = 0;
        QProcess* later = nullptr;
        ASSERT_TRUE(serve());
        queue->add({files.filePath("broken.lps")});
        EXPECT_TRUE(runProgram([&] {
            switch (step) {
            case 0:
                if (!box() || !box()->isVisible())
                    return false;
                if (windowMeanwhile)
                    later = start({site()});
                step = 1;
                return false;
            case 1:
                if (windowMeanwhile && documentWindows().size() != 1)
                    return false;
                box()->close();
                step = 2;
                // With no window the program ends now; else it runs on until the window closes.
                return !windowMeanwhile;
            default:
                if (++step < 20)
                    return false;
                documentWindows().front()->close();
                return true;
            }
        }));
        if (later) {
            EXPECT_TRUE(ended(later));
        }
    }

    // Quit while a window asks about its changes; a start hands a file over meanwhile.
    test::FakePrompts prompts;
    prompts.install();
    bool handedOver = false;
    setWindowPrompts([&] {
        WindowPrompts p = windowPrompts();
        p.askSaveChanges = [&](QWidget* window, const QString&) {
            // The question waits in a loop of its own, as a message box does.
            QDialog question(window);
            QProcess* later = start({site()});
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &question, [&] {
                if (later->state() == QProcess::NotRunning)
                    question.accept();
            });
            poll.start(20);
            question.exec();
            handedOver = later->exitCode() == 0;
            return WindowPrompts::SaveChoice::discard;
        };
        return p;
    }());
    ASSERT_TRUE(serve());
    DocumentWindow* edited = DocumentWindow::openWindow();
    edited->controller().doc().project().setName("unsaved");
    QAction* quit = edited->findChild<QAction*>("quitAction");
    ASSERT_NE(quit, nullptr);
    int step = 0;
    EXPECT_TRUE(runProgram([&] {
        if (step == 0) {
            step = 1;
            quit->trigger();
            return false;
        }
        const auto windows = documentWindows();
        if (windows.size() != 1 || windows.front()->controller().filePath() != site())
            return false;
        windows.front()->close();
        return true;
    }));
    EXPECT_TRUE(handedOver);
    testing::internal::GetCapturedStderr();
}

// Peers that connect and say nothing take the copy's places only for a moment: a start that finds
// every place taken tries again, with pauses, for as long as it would wait for an answer, and the
// file it names comes forward in the running copy; no second copy runs. (It once gave up after
// three tries without a pause and opened the file in a process of its own.)
TEST_F(Session, QuietPeersDoNotMakeASecondCopy)
{
    QProcess* copy = start({site()});
    ASSERT_TRUE(serves(socket()));
    std::vector<std::unique_ptr<QLocalSocket>> quiet;
    for (int i = 0; i < 8; ++i) {
        auto& peer = quiet.emplace_back(std::make_unique<QLocalSocket>());
        peer->connectToServer(socket());
        ASSERT_TRUE(peer->waitForConnected());
    }
    QProcess* later = start({site()});
    ASSERT_TRUE(ended(later));
    EXPECT_EQ(later->exitCode(), 0);
    EXPECT_EQ(output(later).trimmed(), told("start.handedOver.raised", {site(), "Tavix Tools", pid(copy)}));
    EXPECT_EQ(copy->state(), QProcess::Running);
}

// A running copy that takes the connection but never answers keeps a start waiting only for a
// while: the start then says so and opens its files itself, leaving the socket to that copy.
TEST_F(Session, AStartThatGetsNoAnswerOpensItsFilesItself)
{
    QLocalServer hung;
    hung.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(hung.listen(socket()));
    QProcess* later = start({site()});
    const QString noAnswer = told("start.noAnswer", {socket()});
    QString said;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            said += errors(later);
            return said.contains(noAnswer);
        },
        60000));
    EXPECT_EQ(later->state(), QProcess::Running);
    EXPECT_TRUE(hung.isListening());
    EXPECT_TRUE(QFileInfo::exists(socket()));
}
