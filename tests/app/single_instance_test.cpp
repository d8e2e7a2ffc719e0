// One running program per user session: a second start hands its files to the running copy and
// ends. Real processes of the program are started with private settings and runtime folders; the
// running copy is either such a process or this test process itself, whose windows can be counted.
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/singleInstance.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "support/document_windows.h"
#include "support/wait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tavix;

namespace {

using test::documentWindows;

class Session : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid() && config.isValid() && files.isValid());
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

    QString site() const { return files.filePath("site.lps"); }
    QString socketOf(const QString& configFolder) const { return SingleInstance::socketPath(runtime.path(), configFolder); }

    // The program, started in the folder of the test's files with a settings folder of its own
    // and the test's runtime folder.
    QProcess* start(const QStringList& arguments, const QString& configFolder = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", configFolder.isEmpty() ? config.path() : configFolder);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        auto& p = processes.emplace_back(std::make_unique<QProcess>());
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(files.path());
        p->start(QStringLiteral(TAVIX_BUILD_DIR "/tavix-tools"), arguments);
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
        return test::waitUntil([&] {
            QLocalSocket probe;
            probe.connectToServer(socket);
            return probe.waitForConnected(100);
        }, 60000);
    }
    // The file of the active window; empty for a new document.
    static QString activeFile()
    {
        auto* active = qobject_cast<DocumentWindow*>(QApplication::activeWindow());
        return active ? active->controller().filePath().value_or(QString()) : QStringLiteral("(no active window)");
    }
    static QString output(QProcess* p) { return QString::fromLocal8Bit(p->readAllStandardOutput()); }
    static QString pidText(QProcess* p) { return QStringLiteral("(process %1)").arg(p->processId()); }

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
            ASSERT_TRUE(serves(socketOf(config.path())));
        }
        // A name relative to the folder the second start runs in.
        QProcess* second = start({"site.lps"});
        ASSERT_TRUE(test::waitUntil([&] { return first->state() == QProcess::NotRunning || second->state() == QProcess::NotRunning; }, 60000));
        QProcess* ended = first->state() == QProcess::NotRunning ? first : second;
        QProcess* running = ended == first ? second : first;
        EXPECT_EQ(ended->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(ended->exitCode(), 0);
        EXPECT_EQ(output(ended).trimmed(),
            site() + ": already open in the running Tavix Tools " + pidText(running) + "; its window comes to the front.");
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
    ASSERT_TRUE(serves(socketOf(config.path())));
    // It crashes once it has served a start (killed any earlier, it could leave the lock of its
    // settings file behind, which holds the next copy up for half a minute).
    QProcess* served = start({site()});
    ASSERT_TRUE(ended(served));
    ASSERT_EQ(served->exitCode(), 0);
    crashed->kill();
    ASSERT_TRUE(crashed->waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(socketOf(config.path())));

    QProcess* next = start({site()});
    ASSERT_TRUE(serves(socketOf(config.path())));
    QProcess* later = start({});
    ASSERT_TRUE(ended(later));
    EXPECT_EQ(later->exitCode(), 0);
    EXPECT_EQ(output(later).trimmed(), "A new window opens in the running Tavix Tools " + pidText(next) + ".");
    EXPECT_EQ(next->state(), QProcess::Running);
}

// Copies with different settings folders (test runs, CI jobs, the user's own) never meet, even in
// one runtime folder: each start reaches the copy of its own settings folder.
TEST_F(Session, CopiesOfDifferentSettingsFoldersNeverMeet)
{
    QTemporaryDir otherConfig;
    ASSERT_NE(socketOf(config.path()), socketOf(otherConfig.path()));
    QProcess* mine = start({site()});
    QProcess* other = start({site()}, otherConfig.path());
    ASSERT_TRUE(serves(socketOf(config.path())));
    ASSERT_TRUE(serves(socketOf(otherConfig.path())));
    const std::vector<std::pair<QString, QProcess*>> cases = {{config.path(), mine}, {otherConfig.path(), other}};
    for (const auto& [folder, copy] : cases) {
        SCOPED_TRACE(folder.toStdString());
        QProcess* later = start({site()}, folder);
        ASSERT_TRUE(ended(later));
        EXPECT_EQ(later->exitCode(), 0);
        EXPECT_TRUE(output(later).contains(pidText(copy)));
    }
    EXPECT_EQ(mine->state(), QProcess::Running);
    EXPECT_EQ(other->state(), QProcess::Running);
}

// This process is the running copy: what later starts hand over opens or comes forward as File >
// Open does it, and the window concerned is the active one. A file that cannot be read is
// reported here, after the start that brought it has its answer and has ended.
TEST_F(Session, HandedOverFilesOpenOrComeForwardInTheRunningCopy)
{
    prepareApplication(*qApp);
    QStringList errors;
    WindowPrompts prompts;
    prompts.showError = [&](QWidget*, const QString& message) { errors << message; };
    setWindowPrompts(prompts);
    const auto copy = makeSessionInstance(socketOf(config.path()));
    ASSERT_EQ(copy->start({}), SingleInstance::Role::serving);
    const QString self = QStringLiteral("(process %1)").arg(QCoreApplication::applicationPid());

    struct Case {
        QStringList arguments;
        QString told;
        int windows;
        QString activeFile; // empty: a new document
    };
    const std::vector<Case> cases = {
        {{"site.lps"}, site() + ": opens in the running Tavix Tools " + self + ".", 1, site()},
        {{}, "A new window opens in the running Tavix Tools " + self + ".", 2, {}},
        {{site()}, site() + ": already open in the running Tavix Tools " + self + "; its window comes to the front.", 2, site()},
        {{"broken.lps"}, files.filePath("broken.lps") + ": opens in the running Tavix Tools " + self + ".", 2, site()},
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
    ASSERT_TRUE(test::waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains("broken.lps"));
}

// Another program of the user may connect and send anything: whatever is not a request is
// dropped unanswered and opens nothing, and the copy goes on serving.
TEST_F(Session, WhatIsNotARequestIsDroppedUnanswered)
{
    int handedOver = 0;
    SingleInstance copy(socketOf(config.path()), [](const QString&) { return false; });
    QObject::connect(&copy, &SingleInstance::requested, [&] { ++handedOver; });
    ASSERT_EQ(copy.start({}), SingleInstance::Role::serving);

    const auto message = [](QByteArray magic, quint32 announced, const QByteArray& payload) {
        magic.resize(8);
        qToBigEndian(announced, magic.data() + 4);
        return magic + payload;
    };
    const QByteArray path = site().toUtf8();
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const std::vector<Case> cases = {
        {"another magic", message("TVX2", path.size() + 1, path + '\0')},
        {"a length beyond the limit, nothing after it", message("TVX1", 0xffffffffu, {})},
        {"more bytes than announced", message("TVX1", path.size() + 1, path + '\0' + "more")},
        {"a relative path", message("TVX1", 9, QByteArray("site.lps\0", 9))},
        {"an empty path", message("TVX1", path.size() + 2, path + '\0' + '\0')},
        {"no zero byte at the end", message("TVX1", path.size(), path)},
        {"not UTF-8", message("TVX1", 8, QByteArray("/a\xff\xfe.lps\0", 8))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLocalSocket peer;
        peer.connectToServer(socketOf(config.path()));
        ASSERT_TRUE(peer.waitForConnected());
        peer.write(c.bytes);
        ASSERT_TRUE(test::waitUntil([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
        EXPECT_TRUE(peer.readAll().isEmpty());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(handedOver, 0);

    // A real request still gets its answer.
    QProcess* later = start({site()});
    ASSERT_TRUE(ended(later));
    EXPECT_EQ(later->exitCode(), 0);
    ASSERT_TRUE(test::waitUntil([&] { return handedOver == 1; }));

    // So does one that arrives in pieces: part of the header, then the rest.
    const QByteArray request = message("TVX1", path.size() + 1, path + '\0');
    QLocalSocket peer;
    peer.connectToServer(socketOf(config.path()));
    ASSERT_TRUE(peer.waitForConnected());
    for (const QByteArray& piece : {request.first(5), request.sliced(5)}) {
        peer.write(piece);
        ASSERT_TRUE(peer.waitForBytesWritten());
        test::waitUntil([] { return false; }, 50); // the copy reads what has come so far
    }
    ASSERT_TRUE(test::waitUntil([&] { return handedOver == 2; }));
    EXPECT_TRUE(test::waitUntil([&] { return peer.bytesAvailable() > 0 || peer.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_TRUE(peer.readAll().startsWith("TVXA")) << "the answer";
}

// A running copy that takes the connection but never answers keeps a start waiting only for a
// while: the start then says so and opens its files itself, leaving the socket to that copy.
TEST_F(Session, AStartThatGetsNoAnswerOpensItsFilesItself)
{
    QLocalServer hung;
    hung.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(hung.listen(socketOf(config.path())));
    QProcess* later = start({site()});
    QString told;
    ASSERT_TRUE(test::waitUntil([&] {
        told += QString::fromLocal8Bit(later->readAllStandardError());
        return told.contains("did not answer in time");
    }, 60000));
    EXPECT_EQ(later->state(), QProcess::Running);
    EXPECT_TRUE(hung.isListening());
    EXPECT_TRUE(QFileInfo::exists(socketOf(config.path())));
}
