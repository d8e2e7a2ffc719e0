// One running program per user session: a second start hands its files to the running copy and
// ends. Real processes of the program are started with private settings and runtime folders; the
// running copy is either such a process or this test process itself, whose windows can be counted.
// Whatever reaches the copy from outside (a file that is no regular file, a path that means
// something only to the start, a request of any size or shape, a request while a dialog waits) is
// refused clearly or waits its turn: nothing freezes the copy, ends it, or loses a window.
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/process_edge/commandLine.h"
#include "app/errorNotice.h"
#include "app/launchQueue.h"
#include "app/sessionCopy.h"
#include "app/process_edge/singleInstance.h"
#include "app/process_edge/startRequest.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "platform/console.h"
#include "platform/localization.h"
#include "support/captured_stderr.h"
#include "support/document_windows.h"
#include "support/printers.h"
#include "support/runtime_folder.h"
#include "support/wait.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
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

// The lines of a request's refusals in the language the started programs speak.
QStringList linesOf(const QList<StartRequest::Refusal>& refusals)
{
    QStringList lines;
    for (const StartRequest::Refusal& refusal : refusals)
        lines << refusal.in(language);
    return lines;
}

// A refusal of one line in every language, as a start may send it.
StartRequest::Refusal refusalOf(const QString& line)
{
    return StartRequest::fittedRefusal(StartRequest::Refusal{line, line});
}

// A request of these files, as a start makes it.
StartRequest opening(const QStringList& paths)
{
    StartRequest request;
    request.files = paths;
    return request;
}

QByteArray request(const QStringList& paths)
{
    return opening(paths).encode().value();
}

// The bytes of a message as a peer may send them, whatever its frame says: no start makes them.
QByteArray message(QByteArray magic, quint32 announced, const QByteArray& payload)
{
    magic.resize(8);
    qToBigEndian(announced, magic.data() + 4);
    return magic + payload;
}

// Fields of one kind as a peer may write them, whether or not a start would.
QByteArray fields(char tag, const QStringList& texts)
{
    QByteArray payload;
    for (const QString& text : texts)
        payload += tag + text.toUtf8() + '\0';
    return payload;
}

QByteArray peerMessage(const QByteArray& payload)
{
    return message("TVX2", quint32(payload.size()), payload);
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
    // More of the start's environment (the desktop's activation token).
    std::vector<std::pair<QString, QString>> environment = {};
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
    static void speak(const QString& configFolder, const QString& interface = language)
    {
        QSettings settings(configFolder + "/Tavix/Tavix Tools.conf", QSettings::IniFormat);
        settings.setValue("language", interface);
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
        env.remove("XDG_ACTIVATION_TOKEN");
        env.remove("DESKTOP_STARTUP_ID");
        for (const auto& [name, value] : how.environment)
            env.insert(name, value);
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
        return active ? active->controller().file().path().value_or(QString()) : QStringLiteral("(no active window)");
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

    QTemporaryDir runtime{test::runtimeFolderTemplate()};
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
    SessionCopy copy(socket());
    ASSERT_EQ(copy.instance().start({}), SingleInstance::Role::serving);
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

// The command line is answered as Linux programs answer it, in the interface language alone:
// --help and --version print and end with 0, with no display and without a word to the running
// copy; an unknown option, or one that lacks its value or has one it takes not, prints the usage
// line and ends with 2 (Qt's parser once added its English sentence), an option it quotes with its
// terminal controls in a visible form; "--" ends the options, and a file refused after it is shown by
// the running copy.
TEST_F(Session, TheCommandLineIsAnsweredWithoutAWindowOrTheRunningCopy)
{
    QList<StartRequest> received;
    SingleInstance copy(socket(), [](const QString&) { return false; });
    QObject::connect(&copy, &SingleInstance::requested, [&](const StartRequest& r) { received << r; });
    ASSERT_EQ(copy.start({}), SingleInstance::Role::serving);
    const QString usage = told("start.usage", {"tavix-tools"});
    const QString missing = told("start.cannotOpen", {"--help", lookupText(language, "file.error.missing")});
    const auto usageError = [&](const QString& why) { return "tavix-tools: " + why + "\n" + usage + "\n"; };
    struct Case {
        QStringList arguments;
        int status;
        QString out;
        QString err;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{"--help"},              0, usage + "\n" + told("start.help", {}) + "\n", {}},
        {{"-h"},                  0, usage + "\n" + told("start.help", {}) + "\n", {}},
        {{"--version"},           0, CommandLine::versionText(), {}},
        {{"--bogus", "site.lps"}, 2, {}, usageError(told("start.unknownOption", {"--bogus"}))},
        {{"-platform"},           2, {}, usageError(told("start.missingValue", {"-platform"}))},
        {{"--help=all"},          2, {}, usageError(told("start.unexpectedValue", {"--help"}))},
        {{"--\x1b[2J\x1b]0;x\x07"}, 2, {}, usageError(told("start.unknownOption", {"--\\x1b[2J\\x1b]0;x\\x07"}))},
        {{"--", "--help"},        1, {}, "ERROR: " + missing + "\n"},
    };
    // clang-format on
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
    ASSERT_EQ(received.size(), 1);
    EXPECT_TRUE(received.front().launchItems().isEmpty());
    EXPECT_EQ(linesOf(received.front().refusals),
              QStringList{
                  told("start.cannotOpen", {isolatedText("--help"), lookupText(language, "file.error.missing")})});
}

// A start speaks the system's language on the console whatever language its interface was given,
// as its ERROR lines always did: its usage error once spoke the interface language, and so did its
// word of what became of the files it handed over.
TEST_F(Session, AStartTellsTheConsoleInTheSystemsLanguage)
{
    struct Languages {
        const char* interface;
        const char* system;
        const char* locale;
    };
    for (const Languages& l : {Languages{"ru", "uk", "uk_UA.UTF-8"}, Languages{"uk", "ru", "ru_RU.UTF-8"}}) {
        SCOPED_TRACE(std::string("the interface in ") + l.interface + ", the system in " + l.system);
        QTemporaryDir settingsFolder;
        ASSERT_TRUE(settingsFolder.isValid());
        speak(settingsFolder.path(), l.interface);
        SingleInstance copy(socketOf(settingsFolder.path()), [](const QString&) { return false; });
        ASSERT_EQ(copy.start({}), SingleInstance::Role::serving);
        const QString system = QString::fromLatin1(l.system);
        const auto text = [&](const char* key) { return lookupText(system, QString::fromLatin1(key)); };
        const QString usage = text("start.usage").arg("tavix-tools");
        struct Case {
            QStringList arguments;
            int status;
            QString out;
            QString err;
        };
        // clang-format off
        const std::vector<Case> cases = {
            {{"--bogus"},     2, {},  "tavix-tools: " + text("start.unknownOption").arg("--bogus") + "\n" + usage + "\n"},
            {{"--help"},      0, usage + "\n" + text("start.help") + "\n", {}},
            {{"missing.lps"}, 1, {},  "ERROR: " + text("start.cannotOpen").arg("missing.lps", text("file.error.missing")) + "\n"},
            {{site()},        0, text("start.handedOver.opened").arg(site(), "Tavix Tools", self()) + "\n", {}},
        };
        // clang-format on
        for (const Case& c : cases) {
            SCOPED_TRACE(c.arguments.join(' ').toStdString());
            QProcess* later = start(c.arguments,
                                    {.configFolder = settingsFolder.path(),
                                     .program = QStringLiteral(TAVIX_BUILD_DIR "/tavix-tools"),
                                     .noDisplay = false,
                                     .environment = {{"LANG", l.locale}, {"LC_ALL", ""}, {"LANGUAGE", ""}}});
            ASSERT_TRUE(ended(later));
            EXPECT_EQ(later->exitCode(), c.status);
            EXPECT_EQ(output(later), c.out);
            EXPECT_EQ(errors(later), c.err);
        }
    }
}

// What follows "--" is a file even when Qt would take it for one of its own options (a start with
// the files "-platform" and "x.lps" once ended in Qt's abort for want of a platform "x.lps").
TEST_F(Session, WhatFollowsTheEndOfOptionsIsNeverQtsOption)
{
    QStringList received;
    SingleInstance copy(socket(), [](const QString&) { return false; });
    QObject::connect(&copy, &SingleInstance::requested, [&](const StartRequest& r) { received << r.files; });
    ASSERT_EQ(copy.start({}), SingleInstance::Role::serving);
    const QDir folder(QFileInfo(files.path()).canonicalFilePath());
    for (const char* name : {"-platform", "x.lps"})
        ASSERT_TRUE(QFile::copy(site(), folder.filePath(name)));
    QProcess* later = start({"--", "-platform", "x.lps"});
    ASSERT_TRUE(ended(later));
    EXPECT_EQ(later->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later->exitCode(), 0) << errors(later).toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(received, QStringList({folder.filePath("-platform"), folder.filePath("x.lps")}));
}

// A start checks its own files: a pipe, a path of its own descriptors (<(...) gives /dev/fd/63), a
// missing file, a folder, a file with no name left (a deleted file held open, which was once handed
// over as /proc/<pid>/fd/3), a file named relative to a folder whose path is longer than the system
// gives (once sent as the bare name) are refused by the start, with an ERROR line and status 1;
// none is sent as a file, and the refusals go to the running copy to be shown. Once, /dev/fd/63 was
// handed over, and the running copy opened its own descriptor 63. What the start can open goes on
// as its canonical path.
TEST_F(Session, TheStartRefusesWhatIsNoRegularFileAndSendsNothingOfIt)
{
    QStringList received;
    QStringList shown;
    SingleInstance copy(socket(), [](const QString&) { return false; });
    QObject::connect(&copy, &SingleInstance::requested, [&](const StartRequest& r) {
        received += r.files;
        shown += linesOf(r.refusals);
    });
    ASSERT_EQ(copy.start({}), SingleInstance::Role::serving);
    const QString pipe = files.filePath("pipe.lps");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString pipeKind = lookupText(language, "file.kind.pipe");
    const QString noSuchFile = lookupText(language, "file.error.missing");
    // 18 folders of 250 letters: a path beyond the 4,096 bytes the system gives.
    const QString deepFolder =
        "top=$PWD; d=$(printf 'd%.0s' $(seq 250)); for i in $(seq 18); do mkdir $d; cd $d; done; "
        "cp \"$top/site.lps\" . && ";
    struct Case {
        QString script; // run by bash, with the program as $0
        QStringList refused;
        QStringList sent;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"exec \"$0\" pipe.lps",                 {told("start.notRegular", {"pipe.lps", pipeKind})}, {}},
        {"exec \"$0\" missing.lps",              {told("start.cannotOpen", {"missing.lps", noSuchFile})}, {}},
        {"exec \"$0\" \"$PWD\"",                 {told("start.notRegular", {files.path(), lookupText(language, "file.kind.folder")})}, {}},
        {"exec \"$0\" missing.lps ./site.lps",   {told("start.cannotOpen", {"missing.lps", noSuchFile})}, {site()}},
        {"cp site.lps gone.lps && exec 3<gone.lps && rm gone.lps && exec \"$0\" /dev/fd/3",
                                                {told("start.noName", {"/dev/fd/3"})}, {}},
        {deepFolder + "exec \"$0\" site.lps",     {told("start.noName", {"site.lps"})}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.toStdString());
        received.clear();
        shown.clear();
        QProcess* later = start({"-c", c.script, TAVIX_BUILD_DIR "/tavix-tools"},
                                {.configFolder = {}, .program = "/bin/bash", .noDisplay = false});
        ASSERT_TRUE(ended(later));
        EXPECT_EQ(later->exitCode(), 1);
        QStringList lines;
        for (const QString& refusal : c.refused)
            lines << "ERROR: " + refusal;
        EXPECT_EQ(errors(later).trimmed(), lines.join('\n'));
        ASSERT_TRUE(test::waitUntil([&] { return !shown.isEmpty(); }));
        EXPECT_EQ(received, c.sent);
        // The box says what the console says, each file's name set apart.
        QStringList named;
        for (const QString& refusal : shown)
            named << consoleText(refusal);
        EXPECT_EQ(named, c.refused);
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

// More files than one start opens: the first are opened, and the running copy is told of the rest.
TEST_F(Session, AStartOfTooManyFilesOpensTheFirstAndSaysSo)
{
    QList<StartRequest> received;
    SingleInstance copy(socket(), [](const QString&) { return false; });
    QObject::connect(&copy, &SingleInstance::requested, [&](const StartRequest& r) { received << r; });
    ASSERT_EQ(copy.start({}), SingleInstance::Role::serving);
    const qsizetype given = StartRequest::maxFiles + 1;
    QProcess* later = start(QStringList(given, "site.lps"));
    ASSERT_TRUE(ended(later));
    EXPECT_EQ(later->exitCode(), 1);
    const QString tooMany = told("start.tooManyFiles",
                                 {QString::number(StartRequest::maxFiles), QString::number(given)});
    EXPECT_EQ(errors(later).trimmed(), "ERROR: " + tooMany);
    ASSERT_TRUE(test::waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received.front().files, QStringList(StartRequest::maxFiles, site()));
    EXPECT_EQ(linesOf(received.front().refusals), QStringList{tooMany});
}

// Another program of the user may connect and send anything: whatever is not a request, or is
// beyond a limit of one, is dropped unanswered with one line on stderr and opens nothing, and the
// copy goes on serving. A path counts only as the bytes sent say: rooted at "/", no Qt resource
// path, nothing silently dropped before the slash. A request as large as the old limit allowed
// (1 MiB) once held the copy for half a minute behind an error box showing the whole name.
TEST_F(Session, WhatIsNotARequestIsDroppedUnanswered)
{
    int handedOver = 0;
    const auto serve = [&] {
        auto copy = std::make_unique<SingleInstance>(socket(), [](const QString&) { return false; });
        QObject::connect(copy.get(), &SingleInstance::requested, [&] { ++handedOver; });
        EXPECT_EQ(copy->start({}), SingleInstance::Role::serving);
        return copy;
    };

    const QByteArray file = fields('F', {site()});
    const QString longPath = "/" + QString(StartRequest::maxPathBytes, 'a');
    const QByteArray pair = fields('R', {"one"}) + fields('U', {"one"});
    const QString maxFiles = QString::number(StartRequest::maxFiles);
    const QString maxPath = QString::number(StartRequest::maxPathBytes);
    const QString maxRefusal = QString::number(StartRequest::maxRefusalBytes);
    const QString fittedRefusal = QString::number(StartRequest::maxRefusalBytes - 3);
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* fault; // the key of the sentence that names it
        QStringList numbers = {};
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"another magic (the format before this one)", message("TVX1", file.size(), file), "request.malformed"},
        {"a length beyond the limit, nothing after it", message("TVX2", 0xffffffffu, {}), "request.tooLong", {"4294967295", QString::number(StartRequest::maxPayloadBytes)}},
        {"a path of 1 MiB",                          peerMessage(fields('F', {"/" + QString(1 << 20, 'a')})), "request.tooLong", {QString::number((1 << 20) + 3), QString::number(StartRequest::maxPayloadBytes)}},
        {"more bytes than announced",                message("TVX2", file.size(), file + "more"), "request.trailingBytes"},
        {"a relative path",                          peerMessage(fields('F', {"site.lps"})), "request.notAbsolute"},
        {"a Qt resource path",                       peerMessage(fields('F', {":/i18n/site.lps"})), "request.notAbsolute"},
        {"a byte order mark before the slash",       peerMessage(fields('F', {QChar(0xfeff) + site()})), "request.notAbsolute"},
        {"a path longer than the system allows",     peerMessage(fields('F', {longPath})), "request.pathTooLong", {maxPath}},
        {"more files than one start opens",          peerMessage(fields('F', QStringList(StartRequest::maxFiles + 1, site()))), "request.tooManyFiles", {maxFiles}},
        {"an empty field",                           peerMessage(file + '\0'), "request.emptyField"},
        {"a field of its kind alone",                peerMessage(fields('F', {""})), "request.emptyField"},
        {"no zero byte at the end",                  peerMessage(file.chopped(1)), "request.cutShort"},
        {"a path not in UTF-8",                      peerMessage(QByteArray("F/a\xff\xfe.lps\0", 10)), "request.notUtf8"},
        {"a field of no known kind",                 peerMessage(fields('X', {site()})), "request.unknownField"},
        {"a token after the files",                  peerMessage(file + fields('T', {"token"})), "request.fieldOrder"},
        {"two working folders",                      peerMessage(fields('W', {"/tmp", "/home"})), "request.fieldOrder"},
        {"a refusal after the files",                peerMessage(file + pair), "request.fieldOrder"},
        {"a token that is no printable ASCII",       peerMessage(fields('T', {"to ken"})), "request.badToken", {QString::number(StartRequest::maxTokenBytes)}},
        {"a token not in UTF-8",                     peerMessage(QByteArray("T\xff\0", 3)), "request.badToken", {QString::number(StartRequest::maxTokenBytes)}},
        {"a working folder not rooted at /",         peerMessage(fields('W', {"tmp"})), "request.notAbsolute"},
        {"a refusal with a control character",       peerMessage(fields('R', {"one\ntwo"}) + fields('U', {"one"})), "request.refusalControl"},
        {"a refusal without its Ukrainian line",     peerMessage(fields('R', {"one"})), "request.refusalUnpaired"},
        {"a refusal's lines in the other order",     peerMessage(fields('U', {"one"}) + fields('R', {"one"})), "request.refusalUnpaired"},
        {"a file between a refusal's lines",         peerMessage(fields('R', {"one"}) + file + fields('U', {"one"})), "request.refusalUnpaired"},
        {"66 refusals",                              peerMessage(pair.repeated(StartRequest::maxRefusals + 1)), "request.tooManyRefusals", {QString::number(StartRequest::maxRefusals)}},
        {"a refusal line of 2,049 bytes",            peerMessage(fields('R', {QString(StartRequest::maxRefusalBytes + 1, 'a')}) + fields('U', {"one"})), "request.refusalTooLong", {maxRefusal}},
        {"a refusal line longer than a start cuts",  peerMessage(fields('R', {QString(StartRequest::maxRefusalBytes, 'a')}) + fields('U', {"one"})), "request.refusalNotCut", {fittedRefusal}},
        {"a refusal line not in UTF-8",              peerMessage(QByteArray("Ro\xff" "e\0Uone\0", 10)), "request.refusalNotUtf8"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of its own: each refusal here is the first of its copy, told in full.
        const auto copy = serve();
        test::CapturedStderr captured;
        EXPECT_TRUE(send(c.bytes).isEmpty());
        const QString err = QString::fromStdString(captured.take());
        // The fault is named, each in a sentence of its own.
        EXPECT_EQ(err,
                  "ERROR: " + lookupText(language, "request.dropped").arg(socket(), told(c.fault, c.numbers)) + "\n");
        EXPECT_NE(lookupText(language, c.fault), c.fault);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(handedOver, 0);

    const auto copy = serve();
    // The most a request may name is taken.
    StartRequest most = opening(QStringList(StartRequest::maxFiles - 1, site())
                                << "/" + QString(StartRequest::maxPathBytes - 1, 'a'));
    most.activationToken = QString(StartRequest::maxTokenBytes, 'a');
    most.workingFolder = "/" + QString(StartRequest::maxPathBytes - 1, 'a');
    most.refusals = QList<StartRequest::Refusal>(StartRequest::maxRefusals, refusalOf(QString(1 << 12, 'a')));
    EXPECT_TRUE(send(most.encode().value()).startsWith("TVXA"));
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
    SessionCopy copy(socket());
    ASSERT_EQ(copy.instance().start({}), SingleInstance::Role::serving);
    const QString pipe = files.filePath("pipe.lps");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    test::CapturedStderr capturedStderr;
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
    ASSERT_TRUE(test::waitUntil([&] { return copy.queue().waiting() == 0; }));
    capturedStderr.take();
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

// A refusal line without a space (a long file name, say) wraps anywhere, within its box: it once ran
// out of the box at the right. The box stays within the screen, on one of 800 x 600 as well (run
// there by the test app_single_instance_small_screen): a line of 2,048 bytes once took the box and
// its button past the screen's lower edge; the box shows its start, and the whole in its details.
TEST_F(Session, ARefusalWithoutSpacesWrapsWithinItsBox)
{
    prepareApplication(*qApp);
    struct Case {
        const char* what;
        int nameLength;
    };
    for (const Case& c : {Case{"a name of a few lines", 300}, Case{"a name of thousands of bytes", 4000}}) {
        SCOPED_TRACE(c.what);
        const QString name = isolatedText(QString(c.nameLength, 'x') + ".lps");
        const QString line = StartRequest::fittedRefusal(
            told("start.cannotOpen", {name, lookupText(language, "file.error.missing")}));
        ErrorNotice::instance().tell(nullptr, line);
        QPointer<QMessageBox> box = ErrorNotice::instance().box();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(test::waitUntil([&] { return box->isVisible(); }));
        QCoreApplication::processEvents();
        const QRect screen = box->screen()->availableGeometry();
        const QRect frame = box->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << frame.width() << " x " << frame.height() << " at " << frame.x() << ", "
                                            << frame.y() << " on " << screen.width() << " x " << screen.height();
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        // The text as the label lays it out in its room: no line wider than the room, and all of
        // them within its height.
        const QRect room = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap,
                                                               label->text());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        // Whatever the box's text leaves out, its details hold.
        if (box->detailedText().isEmpty())
            EXPECT_EQ(QString(label->text()).remove(QChar(0x200b)), line);
        else
            EXPECT_EQ(box->detailedText(), line);
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A request read while a dialog runs its own loop waits until that loop has ended: the window
// opens from the program's loop, never inside the dialog's.
TEST_F(Session, ARequestWaitsForTheDialogThatIsOpen)
{
    prepareApplication(*qApp);
    SessionCopy copy(socket());
    ASSERT_EQ(copy.instance().start({}), SingleInstance::Role::serving);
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
    std::unique_ptr<SessionCopy> copy;
    const auto serve = [&] {
        copy.reset();
        copy = std::make_unique<SessionCopy>(socket());
        return copy->instance().start({}) == SingleInstance::Role::serving;
    };
    test::CapturedStderr capturedStderr;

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
        copy->queue().add(opening({files.filePath("broken.lps")}));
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
        if (windows.size() != 1 || windows.front()->controller().file().path() != site())
            return false;
        windows.front()->close();
        return true;
    }));
    EXPECT_TRUE(handedOver);
    capturedStderr.take();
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

// A copy that cannot take a request now (its queue full while File > Open waits for the user)
// answers "busy": the start says so, on stderr and in a box of its own as it shows a refusal, and
// ends with status 1 once the box is closed. It was once dropped unanswered, waited ten seconds,
// and opened the file in a second process; then it said so only on stderr, which no one reads when
// a launcher starts the program: the file just did not open.
TEST_F(Session, AFullQueueAnswersBusyAndTheStartSaysSoInABox)
{
    prepareApplication(*qApp);
    SessionCopy copy(socket());
    ASSERT_EQ(copy.instance().start({}), SingleInstance::Role::serving);
    const QString busy = told("start.busyFile", {"site.lps", self()});
    QDialog dialog;
    QProcess* later = nullptr;
    QString said;
    QTimer::singleShot(0, &dialog, [&] {
        const QStringList many(StartRequest::maxFiles, site());
        for (qsizetype sent = 0; sent < LaunchQueue::maxWaiting; sent += many.size())
            EXPECT_TRUE(send(request(many)).startsWith("TVXA"));
        later = start({site()});
        test::waitUntil(
            [&] {
                said += errors(later);
                return said.contains(busy) || later->state() == QProcess::NotRunning;
            },
            60000);
        dialog.accept();
    });
    dialog.exec();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(said.trimmed(), "ERROR: " + busy);
    // Its box waits for the user.
    EXPECT_EQ(later->state(), QProcess::Running);
    EXPECT_TRUE(output(later).isEmpty());

    // What that box tells: that the copy is busy, naming the file that does not open, as its
    // headline; then the start's refusals. The refusal once headed the box.
    test::FakePrompts prompts;
    prompts.install();
    const QString system = systemTextLanguage();
    const QString name = isolatedText("site.lps");
    struct Case {
        QStringList files;
        QString headline;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{},                            lookupText(system, "start.busy").arg(4242)},
        {{site()},                      lookupText(system, "start.busyFile").arg(name, "4242")},
        {{site(), "/b.lps", "/c.lps"},  lookupText(system, "start.busyFiles", 2).arg(name, "4242")},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(' ').toStdString());
        prompts.errors.clear();
        StartRequest refusing = opening(c.files);
        refusing.refusals = {refusalOf("refused")};
        LaunchQueue queue;
        ASSERT_TRUE(queue.add(busyRequest(refusing, 4242)));
        ASSERT_TRUE(test::waitUntil([&] { return queue.waiting() == 0; }));
        EXPECT_EQ(prompts.errors, QStringList({c.headline, "refused"}));
    }
}

// Starts that refused every file they named (missing files) ask only that their refusals be shown.
// They too count against the queue while a dialog waits: they were once never answered "busy" and
// piled up without bound (+646 MB for 2,500 requests), and once the dialog closed their boxes were
// told one by one on the UI thread for minutes. The refusals that wait are bounded; the rest are
// counted in one line.
TEST_F(Session, RefusalOnlyRequestsCountAgainstTheQueueAndAreToldBounded)
{
    prepareApplication(*qApp);
    test::FakePrompts prompts;
    prompts.install();
    SessionCopy copy(socket());
    ASSERT_EQ(copy.instance().start({}), SingleInstance::Role::serving);
    StartRequest refusing;
    refusing.refusals = QList<StartRequest::Refusal>(StartRequest::maxRefusals, refusalOf(QString(1000, 'm')));
    const QByteArray bytes = refusing.encode().value();
    QDialog dialog;
    qsizetype taken = 0;
    bool busy = false;
    QTimer::singleShot(0, &dialog, [&] {
        for (qsizetype sent = 0; sent < 2 * LaunchQueue::maxWaiting && !busy; ++sent) {
            const auto answer = StartAnswer::decode(send(bytes), refusing);
            ASSERT_TRUE(answer);
            busy = answer->busy;
            taken += busy ? 0 : 1;
        }
        dialog.accept();
    });
    dialog.exec();
    EXPECT_TRUE(busy);
    EXPECT_EQ(taken, LaunchQueue::maxWaiting);
    ASSERT_TRUE(test::waitUntil([&] { return copy.queue().waiting() == 0; }));
    const qsizetype refused = taken * StartRequest::maxRefusals;
    ASSERT_EQ(prompts.errors.size(), LaunchQueue::maxRefusalsWaiting + 1);
    EXPECT_EQ(prompts.errors.mid(0, LaunchQueue::maxRefusalsWaiting),
              QStringList(LaunchQueue::maxRefusalsWaiting, refusing.refusals.front().russian));
    EXPECT_EQ(prompts.errors.back(),
              told("start.refusalsUntold", {QString::number(refused - LaunchQueue::maxRefusalsWaiting)}));

    // The queue takes requests again once it is empty.
    const auto answer = StartAnswer::decode(send(bytes), refusing);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->busy);
}

// The window a start asks for is brought forward with that start's activation token (the Wayland
// token, else the X11 startup id): the hand-over once sent paths only, and the window stayed behind
// the file manager on desktops that prevent focus stealing. What the start refused is shown in the
// copy, over the window that came forward.
TEST_F(Session, TheHandedOverWindowComesForwardWithTheStartsToken)
{
    prepareApplication(*qApp);
    test::FakePrompts prompts;
    prompts.install();
    SessionCopy copy(socket());
    std::vector<std::pair<QString, QString>> activated; // file shown, token
    copy.setActivator([&](QWidget* window, const QString& token) {
        const auto* shown = qobject_cast<DocumentWindow*>(window);
        activated.emplace_back(shown ? shown->controller().file().path().value_or("(new)") : "(none)", token);
    });
    ASSERT_EQ(copy.instance().start({}), SingleInstance::Role::serving);
    const QString missing = told("start.cannotOpen",
                                 {isolatedText("missing.lps"), lookupText(language, "file.error.missing")});
    struct Case {
        const char* variable;
        QString token;
        QStringList arguments;
        int status;
        QString window;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"XDG_ACTIVATION_TOKEN", "wl-7f3a",          {site()},                0, site()},
        {"DESKTOP_STARTUP_ID",   "host-12-_TIME345", {"missing.lps", site()}, 1, site()},
        {"XDG_ACTIVATION_TOKEN", "wl-8e21",          {},                      0, "(new)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        activated.clear();
        prompts.errors.clear();
        QProcess* later = start(c.arguments, {.configFolder = {},
                                              .program = QStringLiteral(TAVIX_BUILD_DIR "/tavix-tools"),
                                              .noDisplay = false,
                                              .environment = {{c.variable, c.token}}});
        ASSERT_TRUE(ended(later));
        EXPECT_EQ(later->exitCode(), c.status);
        ASSERT_TRUE(test::waitUntil([&] { return !activated.empty(); }));
        EXPECT_EQ(activated, (std::vector<std::pair<QString, QString>>{{c.window, c.token}}));
        const QStringList refused = c.arguments.contains("missing.lps") ? QStringList{missing} : QStringList{};
        EXPECT_TRUE(test::waitUntil([&] { return prompts.errors.size() == refused.size(); }));
        EXPECT_EQ(prompts.errors, refused);
    }
}

// The socket lives only in a folder of the user's own that nobody else may enter: the session's
// runtime folder when it is such, else the program's own folder in the user's cache folder, made
// for it. A runtime folder that another user made first (there is no XDG_RUNTIME_DIR, and Qt's
// fallback /tmp/runtime-<user> is anybody's to make) once made every start run alone.
TEST_F(Session, TheSocketLivesOnlyInAFolderOfTheUsersOwn)
{
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    const QDir root(place.path());
    const auto folder = [&](const char* name, mode_t mode) {
        const QString path = root.filePath(name);
        EXPECT_EQ(::mkdir(QFile::encodeName(path).constData(), mode), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        return path;
    };
    const QString own = folder("own", 0700);
    const QString open = folder("open", 0777);
    const QString readable = folder("readable", 0750);
    const QString link = root.filePath("link");
    ASSERT_TRUE(QFile::link(own, link));
    const QString cache = root.filePath("cache");
    const QString fallback = cache + "/tavix-tools";
    struct Case {
        const char* what;
        QString runtime;
        QString used;
    };
    // clang-format off
    std::vector<Case> cases = {
        {"the user's own runtime folder",         own,      own},
        {"none named",                            {},       fallback},
        {"one that others may write in",          open,     fallback},
        {"one that others may read",              readable, fallback},
        {"a link to the user's own",              link,     fallback},
        {"a relative name",                       "own",    fallback},
        {"one that does not exist",               root.filePath("none"), fallback},
    };
    // clang-format on
    if (::geteuid() == 0) {
        const QString foreign = folder("foreign", 0700);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 1234, 1234), 0);
        cases.push_back({"another user's", foreign, fallback});
    }
    // The folders made are made at umask 002 as at any: the cache folder, once made 0775, lets no one
    // else write in it.
    const mode_t oldMask = ::umask(002);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SingleInstance::privateFolder(c.runtime, cache), c.used);
    }
    ::umask(oldMask);
    struct stat made {};
    ASSERT_EQ(::lstat(QFile::encodeName(cache).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0755u);
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    // The program's own folder, once opened to others, is not used either.
    ASSERT_EQ(::chmod(QFile::encodeName(fallback).constData(), 0755), 0);
    EXPECT_EQ(SingleInstance::privateFolder({}, cache), QString());
}

// A peer that repeats a malformed message is told of a bounded number of times: the first few in
// full, then counts. 408,000 such messages once wrote 349,795 lines to the session log.
TEST_F(Session, ARepeatedRefusalIsToldABoundedNumberOfTimes)
{
    auto copy = std::make_unique<SingleInstance>(socket(), [](const QString&) { return false; });
    ASSERT_EQ(copy->start({}), SingleInstance::Role::serving);
    const int sent = 1000;
    test::CapturedStderr capturedStderr;
    for (int i = 0; i < sent; ++i)
        send(message("TVX1", 0, {}));
    copy.reset();
    const QStringList lines = QString::fromStdString(capturedStderr.take()).split('\n', Qt::SkipEmptyParts);
    const QString dropped = "ERROR: "
                            + lookupText(language, "request.dropped").arg(socket(), told("request.malformed", {}));
    ASSERT_EQ(lines.size(), 8);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i], dropped);
    // The count of those not told, at 10, at 100, and when the copy ends.
    EXPECT_EQ(lines.mid(5),
              QStringList({"ERROR: " + told("console.untold", {"10"}), "ERROR: " + told("console.untold", {"100"}),
                           "ERROR: " + told("console.untold", {QString::number(sent - 5)})}));
}
