// The command line of a start: the options every Linux program answers, Qt's own options passed
// through, "--" before file names that begin with "-", and the files a start refuses itself.
#include "app/process_edge/commandLine.h"
#include "platform/console.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tuple>
#include <vector>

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
        if (c.action == Action::run) {
            EXPECT_EQ(line.files, c.files);
        }
        EXPECT_EQ(line.error.isEmpty(), c.action != Action::usageError);
    }
    // The parser's faults in the system's language, as every line of the console, never Qt's English.
    // clang-format off
    const std::vector<std::pair<QStringList, QString>> faults = {
        {{"--bogus"},             systemLocalizedString("start.unknownOption").arg("--bogus")},
        {{"-platform"},           systemLocalizedString("start.missingValue").arg("-platform")},
        {{"a.lps", "--style"},    systemLocalizedString("start.missingValue").arg("--style")},
        {{"--version=2"},         systemLocalizedString("start.unexpectedValue").arg("--version")},
        {{"-reverse=yes"},        systemLocalizedString("start.unexpectedValue").arg("-reverse")},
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

    // The system speaks Ukrainian, the interface Russian: the console's lines are error messages,
    // which follow the system's language as the Language pane promises (they once spoke the
    // interface's); the box's lines are worded in each language the program speaks, for the
    // running copy to show in its own.
    setSystemLanguageForTesting(QStringLiteral("uk"));
    settings::setString("language", QStringLiteral("ru"));
    const StartFiles start = StartFiles::check(
        {site, roundabout, pipe, dir.path(), dir.filePath("missing.lps"), "/dev/zero"});
    EXPECT_EQ(start.accepted, QStringList({canonical, canonical}));
    ASSERT_EQ(start.refusals.size(), 4);
    ASSERT_EQ(start.shownRefusals.size(), 4);
    // clang-format off
    const std::vector<std::tuple<QString, const char*>> notRegular = {
        {pipe,       "file.kind.pipe"},
        {dir.path(), "file.kind.folder"},
        {"/dev/zero", "file.kind.device"},
    };
    // clang-format on
    for (std::size_t i = 0; i < notRegular.size(); ++i) {
        const auto& [path, kind] = notRegular[i];
        const qsizetype at = i < 2 ? qsizetype(i) : 3;
        const auto worded = [&](const char* language, const QString& shown) {
            return lookupText(language, "start.notRegular").arg(shown, lookupText(language, kind));
        };
        EXPECT_EQ(start.refusals[at], worded("uk", path));
        EXPECT_EQ(start.shownRefusals[at],
                  (StartRequest::Refusal{worded("ru", isolatedText(path)), worded("uk", isolatedText(path))}));
    }
    EXPECT_TRUE(start.refusals[2].startsWith(dir.filePath("missing.lps") + ": ")) << start.refusals[2].toStdString();

    // More files than a start hands on at once: the first are taken, and the rest are told of.
    const qsizetype most = StartRequest::maxFiles;
    const StartFiles many = StartFiles::check(QStringList(most, site) << "/nonexistent/beyond.lps");
    EXPECT_EQ(many.accepted, QStringList(most, canonical));
    EXPECT_EQ(many.refusals, QStringList{lookupText("uk", "start.tooManyFiles").arg(most).arg(most + 1)});
    setSystemLanguageForTesting(std::nullopt);
    test::clearSettings();
}

// A name whose bytes are no UTF-8 (made under another locale, or on another system) is read as the
// bytes it is, each stray byte kept apart from every character, and the start says what it is. Qt's
// reading made such bytes U+FFFD, and the start said that a file that is there did not exist.
TEST(CommandLineOptions, ANameThatIsNoUtf8IsToldForWhatItIs)
{
    const auto stray = [](const std::vector<int>& bytes) {
        QString text;
        for (const int b : bytes)
            text += QChar(char16_t(0xdc00 + b));
        return text;
    };
    // clang-format off
    const std::vector<std::pair<QByteArray, QString>> arguments = {
        {"plain.lps",                 "plain.lps"},
        {"Проект.lps",                QString::fromUtf8("Проект.lps")},
        {"\xef\xbf\xbd.lps",           QString(QChar(0xfffd)) + ".lps"},
        {"a\xff.lps",                 "a" + stray({0xff}) + ".lps"},
        {"\xc3(",                     stray({0xc3}) + "("},
        {"\xe2\x82",                  stray({0xe2, 0x82})},
        {"\xc0\xaf",                  stray({0xc0, 0xaf})},
        {"\xed\xa0\x80",              stray({0xed, 0xa0, 0x80})},
        {"\xf4\x90\x80\x80",          stray({0xf4, 0x90, 0x80, 0x80})},
        {"\xf0\x9f\x98\x80",          QString::fromUtf8("😀")},
    };
    // clang-format on
    for (const auto& [bytes, text] : arguments)
        EXPECT_EQ(argumentText(bytes.constData()), text) << bytes.toHex().toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray name = QFile::encodeName(dir.path()) + "/a\xff.lps";
    const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const StartFiles start = StartFiles::check({argumentText(name.constData())});
    EXPECT_TRUE(start.accepted.isEmpty());
    const QString shown = dir.path() + "/a\\xff.lps";
    EXPECT_EQ(start.refusals, QStringList{systemLocalizedString("start.nameNotUtf8").arg(shown)});
    ASSERT_EQ(start.shownRefusals.size(), 1);
    EXPECT_EQ(start.shownRefusals[0].russian, lookupText("ru", "start.nameNotUtf8").arg(isolatedText(shown)));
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
        const StartRequest request = StartFiles{{"/a.lps"}, {"told"}, {{"отказ", "відмова"}}}.request();
        EXPECT_EQ(request.activationToken, c.travels) << c.activationToken << " " << c.startupId;
        EXPECT_EQ(request.files, QStringList{"/a.lps"});
        EXPECT_EQ(request.refusals, (QList<StartRequest::Refusal>{{"отказ", "відмова"}}));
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
    request.refusals = {StartRequest::fittedRefusal(
        StartRequest::Refusal{"x.lps: не открывается\n(нет файла)", "x.lps: не відкривається\n(немає файлу)"})};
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
    EXPECT_EQ(decoded->refusals, (QList<StartRequest::Refusal>{{"x.lps: не открывается\uFFFD(нет файла)",
                                                                "x.lps: не відкривається\uFFFD(немає файлу)"}}));
    EXPECT_EQ(decoded->activationToken, request.activationToken);
    EXPECT_EQ(decoded->workingFolder, request.workingFolder);

    using Outcome = StartAnswer::Outcome;
    const auto answerOf = [](std::vector<Outcome> outcomes, bool busy = false) {
        return StartAnswer{.processId = 4242, .busy = busy, .outcomes = std::move(outcomes)}.encode();
    };
    const StartRequest noFiles;
    StartRequest onlyRefusals;
    onlyRefusals.refusals = {{"отказ", "відмова"}};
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
    EXPECT_EQ(why, systemLocalizedString("request.tooLong").arg(payload.size()).arg(StartRequest::maxPayloadBytes));
}
