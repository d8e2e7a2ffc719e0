// The command line of a start: the options every Linux program answers, Qt's own options passed
// through, "--" before file names that begin with "-", and the files a start refuses itself.
#include "app/process_edge/commandLine.h"
#include "platform/localization.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavix;

TEST(CommandLineOptions, HelpVersionFilesAndUnknownOptions)
{
    using Action = CommandLine::Action;
    struct Case {
        QStringList arguments;
        Action action;
        QStringList files;
    };
    const std::vector<Case> cases = {
        {{}, Action::run, {}},
        {{"site.lps", "b.lps"}, Action::run, {"site.lps", "b.lps"}},
        {{"--help"}, Action::help, {}},
        {{"-h"}, Action::help, {}},
        {{"--version"}, Action::version, {}},
        {{"-v"}, Action::version, {}},
        {{"--bogus"}, Action::usageError, {}},
        {{"-x", "site.lps"}, Action::usageError, {}},
        // After "--" everything is a file, an option's name as well.
        {{"--", "--help", "-x.lps"}, Action::run, {"--help", "-x.lps"}},
        // Qt's own options are Qt's: their values are no files.
        {{"-platform", "offscreen", "-style", "fusion", "--reverse", "site.lps"}, Action::run, {"site.lps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = CommandLine::parse(QStringList{"tavix-tools"} + c.arguments);
        EXPECT_EQ(line.action, c.action);
        if (c.action == Action::run)
            EXPECT_EQ(line.files, c.files);
        EXPECT_EQ(line.error.isEmpty(), c.action != Action::usageError);
    }
    // The parser's faults in the interface language, never Qt's English.
    // clang-format off
    const std::vector<std::pair<QStringList, QString>> faults = {
        {{"--bogus"},             localizedString("start.unknownOption").arg("--bogus")},
        {{"-platform"},           localizedString("start.missingValue").arg("-platform")},
        {{"a.lps", "--style"},    localizedString("start.missingValue").arg("--style")},
        {{"--version=2"},         localizedString("start.unexpectedValue").arg("--version")},
        {{"-reverse=yes"},        localizedString("start.unexpectedValue").arg("-reverse")},
    };
    // clang-format on
    for (const auto& [arguments, error] : faults)
        EXPECT_EQ(CommandLine::parse(QStringList{"tavix-tools"} + arguments).error, error)
            << arguments.join(' ').toStdString();
}

// The start checks its files itself: what it passes on are canonical paths of regular files it
// could open; everything else is refused with a line naming it.
TEST(CommandLineOptions, TheStartPassesOnlyRegularFilesItCanOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString site = dir.filePath("site.lps");
    {
        QFile f(site);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(site, dir.filePath("link.lps")));
    const QString pipe = dir.filePath("pipe.lps");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString canonical = QFileInfo(site).canonicalFilePath();
    // A name through ".." and a link reaches the file's own path.
    const QString roundabout = dir.path() + "/../" + QDir(dir.path()).dirName() + "/link.lps";

    const StartFiles start = StartFiles::check(
        {site, roundabout, pipe, dir.path(), dir.filePath("missing.lps"), "/dev/zero"});
    EXPECT_EQ(start.accepted, QStringList({canonical, canonical}));
    ASSERT_EQ(start.refusals.size(), 4);
    EXPECT_EQ(start.refusals[0], localizedString("start.notRegular").arg(pipe, localizedString("file.kind.pipe")));
    EXPECT_EQ(start.refusals[1],
              localizedString("start.notRegular").arg(dir.path(), localizedString("file.kind.folder")));
    EXPECT_TRUE(start.refusals[2].startsWith(dir.filePath("missing.lps") + ": ")) << start.refusals[2].toStdString();
    EXPECT_EQ(start.refusals[3],
              localizedString("start.notRegular").arg("/dev/zero", localizedString("file.kind.device")));

    // More files than a start hands on at once: the first are taken, and the rest are told of.
    const qsizetype most = StartRequest::maxFiles;
    const StartFiles many = StartFiles::check(QStringList(most, site) << "/nonexistent/beyond.lps");
    EXPECT_EQ(many.accepted, QStringList(most, canonical));
    EXPECT_EQ(many.refusals, QStringList{localizedString("start.tooManyFiles").arg(most).arg(most + 1)});
}

// Qt is given only what comes before "--": a file named like one of Qt's options is no option.
TEST(CommandLineOptions, QtSeesOnlyTheArgumentsBeforeTheEndOfOptions)
{
    struct Case {
        std::vector<const char*> arguments;
        int forQt;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{"tavix-tools"},                                     1},
        {{"tavix-tools", "-platform", "xcb", "a.lps"},        4},
        {{"tavix-tools", "--", "-platform", "x.lps"},         1},
        {{"tavix-tools", "-style", "fusion", "--", "--"},     3},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine::qtArgumentCount(int(c.arguments.size()), c.arguments.data()), c.forQt)
            << c.arguments.back();
}

// The request a start hands on carries the desktop's activation token (the Wayland token first,
// else the X11 startup id; none that could not travel) and the folder it runs in.
TEST(CommandLineOptions, TheRequestCarriesTheDesktopsTokenAndTheFolder)
{
    struct Case {
        const char* activationToken;
        const char* startupId;
        QString travels;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"",             "",                 ""},
        {"wl-7f3a",      "",                 "wl-7f3a"},
        {"",             "host-12-_TIME345", "host-12-_TIME345"},
        {"wl-7f3a",      "host-12-_TIME345", "wl-7f3a"},
        {"two words",    "",                 ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        qputenv("XDG_ACTIVATION_TOKEN", c.activationToken);
        qputenv("DESKTOP_STARTUP_ID", c.startupId);
        // The refusals to show travel; the console's lines stay with the start.
        const StartRequest request = StartFiles{{"/a.lps"}, {"told"}, {"refused"}}.request();
        EXPECT_EQ(request.activationToken, c.travels) << c.activationToken << " " << c.startupId;
        EXPECT_EQ(request.files, QStringList{"/a.lps"});
        EXPECT_EQ(request.refusals, QStringList{"refused"});
        EXPECT_EQ(request.workingFolder, QDir::currentPath());
    }
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
}

// A request and its answer read whole off a connection that delivers them a byte at a time, and
// decode to what was sent; an answer is one outcome per launch item, or busy.
TEST(StartMessages, RequestAndAnswerTravelWhole)
{
    StartRequest request;
    request.files = {"/home/u/Проект.lps", "/tmp/b.lps"};
    request.refusals = {StartRequest::fittedRefusal("x.lps: не открывается\n(нет файла)")};
    request.activationToken = "wl-7f3a";
    request.workingFolder = "/home/u";
    MessageReader reader(MessageReader::Kind::request);
    const QByteArray sent = request.encode().value();
    for (const char byte : sent)
        reader.add(QByteArrayView(&byte, 1));
    ASSERT_EQ(reader.state(), MessageReader::State::whole);
    const auto decoded = StartRequest::decode(reader.message());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->files, request.files);
    EXPECT_EQ(decoded->refusals, QStringList{"x.lps: не открывается\uFFFD(нет файла)"});
    EXPECT_EQ(decoded->activationToken, request.activationToken);
    EXPECT_EQ(decoded->workingFolder, request.workingFolder);

    using Outcome = StartAnswer::Outcome;
    const auto answerOf = [](std::vector<Outcome> outcomes, bool busy = false) {
        return StartAnswer{.processId = 4242, .busy = busy, .outcomes = std::move(outcomes)}.encode();
    };
    const StartRequest noFiles;
    StartRequest onlyRefusals;
    onlyRefusals.refusals = {"refused"};
    struct Case {
        const char* what;
        const StartRequest& to;
        QByteArray answer;
        bool taken;
        bool busy;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"one outcome a file",          request,      answerOf({Outcome::opened, Outcome::raised}), true,  false},
        {"busy",                        request,      answerOf({}, true),                            true,  true},
        {"an outcome short",            request,      answerOf({Outcome::opened}),                   false, false},
        {"a new window for a file",     request,      answerOf({Outcome::opened, Outcome::newWindow}), false, false},
        {"a new window asked for",      noFiles,      answerOf({Outcome::newWindow}),                true,  false},
        {"nothing for refusals alone",  onlyRefusals, answerOf({}),                                  true,  false},
        {"a window for refusals alone", onlyRefusals, answerOf({Outcome::newWindow}),                false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer = StartAnswer::decode(c.answer, c.to);
        ASSERT_EQ(answer.has_value(), c.taken);
        if (answer) {
            EXPECT_EQ(answer->processId, 4242);
            EXPECT_EQ(answer->busy, c.busy);
        }
    }
}

// A request beyond the payload limit is refused with both numbers in its reason, the size it holds
// and the limit, as the reader of a connection words it.
TEST(StartMessages, ARequestBeyondTheLimitNamesItsSizeAndTheLimit)
{
    const QByteArray payload(StartRequest::maxPayloadBytes + 1, 'F');
    QByteArray message("TVX2", 4);
    message.resize(StartRequest::headerBytes);
    qToBigEndian<quint32>(quint32(payload.size()), message.data() + 4);
    message += payload;
    QString why;
    EXPECT_FALSE(StartRequest::decode(message, &why));
    EXPECT_EQ(why, localizedString("request.tooLong").arg(payload.size()).arg(StartRequest::maxPayloadBytes));
}
