#include "app/process_edge/commandLine.h"

#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "platform/console.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <functional>

namespace tavix {

namespace {

// Qt's own options of a graphical program, which QApplication takes from the command line itself.
struct QtOption {
    const char* name;
    bool takesValue;
};
// clang-format off
const QtOption qtOptions[] = {
    {"platform",           true},
    {"platformpluginpath", true},
    {"platformtheme",      true},
    {"plugin",             true},
    {"qmljsdebugger",      true},
    {"qwindowgeometry",    true},
    {"geometry",           true},
    {"qwindowicon",        true},
    {"icon",               true},
    {"qwindowtitle",       true},
    {"title",              true},
    {"session",            true},
    {"display",            true},
    {"name",               true},
    {"style",              true},
    {"stylesheet",         true},
    {"qwindowwidgetcount", true},
    {"reverse",            false},
    {"widgetcount",        false},
    {"nograb",             false},
    {"dograb",             false},
    {"sync",               false},
};
// clang-format on

const QString endOfOptions = QStringLiteral("--");

bool takesValue(const QString& name)
{
    for (const QtOption& option : qtOptions)
        if (option.takesValue && name == QLatin1String(option.name))
            return true;
    return false;
}

// The parser's own message is English; the user reads the same fault in the system's language, as
// every line of the console.
// It fails for an option that wants a value and is the last argument, or one that wants none and
// got one ("--help=x").
QString usageFault(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != endOfOptions; ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
            continue;
        QString name = argument.mid(argument.startsWith(endOfOptions) ? 2 : 1);
        const bool hasValue = name.contains(QLatin1Char('='));
        name = name.section(QLatin1Char('='), 0, 0);
        if (takesValue(name) && !hasValue && i + 1 == arguments.size())
            return systemLocalizedString("start.missingValue").arg(argument);
        if (!takesValue(name) && hasValue)
            return systemLocalizedString("start.unexpectedValue").arg(argument.section(QLatin1Char('='), 0, 0));
    }
    return systemLocalizedString("start.badArguments");
}

// Whether the path names the file in every process of the user: rooted at "/", not one of this
// process's own names in /proc (a file with no name left is reached only as /proc/<pid>/fd/N), and
// naming the very file the start checked.
bool namesTheFileEverywhere(const QString& given, const QString& canonical)
{
    return canonical.startsWith(QLatin1Char('/')) && !canonical.startsWith(QLatin1String("/proc/"))
           && isSameFile(given, canonical);
}

// The name as a line shows it: a byte kept by argumentText() written out as \xHH, the rest as
// escapeControls() writes it.
QString shownArgument(const QString& argument)
{
    QString shown;
    QString run;
    for (const QChar c : argument) {
        if (c.unicode() >= 0xdc80 && c.unicode() <= 0xdcff) {
            shown += escapeControls(run);
            run.clear();
            shown += QStringLiteral("\\x%1").arg(c.unicode() - 0xdc00, 2, 16, QLatin1Char('0'));
        } else {
            run += c;
        }
    }
    return shown + escapeControls(run);
}

} // namespace

QString argumentText(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    const std::size_t size = std::strlen(bytes);
    QString text;
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = b[i];
        // The length of the character the lead byte begins, and the least code point of that length.
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xc2 && lead < 0xe0 ? 2
                                   : lead >= 0xe0 && lead < 0xf0 ? 3
                                   : lead >= 0xf0 && lead < 0xf5 ? 4
                                                                 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        bool whole = length > 0 && i + length <= size;
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (b[i + k] & 0xc0) == 0x80;
            code = (code << 6) | (b[i + k] & 0x3f);
        }
        // No overlong form, no surrogate, nothing beyond U+10FFFF.
        constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        whole = whole && code >= least[length] && (code < 0xd800 || code > 0xdfff) && code <= 0x10ffff;
        if (whole) {
            text += QString::fromUcs4(&code, 1);
            i += length;
        } else {
            text += QChar(char16_t(0xdc00 + lead));
            ++i;
        }
    }
    return text;
}

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform xcb"); ours have both forms.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    CommandLine line;
    const bool parsed = parser.parse(arguments);
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        const QString shown = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        line.action = Action::usageError;
        line.error = systemLocalizedString("start.unknownOption").arg(shown);
        return line;
    }
    if (!parsed) {
        line.action = Action::usageError;
        line.error = usageFault(arguments);
        return line;
    }
    if (parser.isSet(help))
        line.action = Action::help;
    else if (parser.isSet(version))
        line.action = Action::version;
    line.files = parser.positionalArguments();
    return line;
}

int CommandLine::qtArgumentCount(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0)
            return i;
    return argc;
}

QString CommandLine::usageLine(const QString& program)
{
    return systemLocalizedString("start.usage").arg(program);
}

QString CommandLine::helpText(const QString& program)
{
    return usageLine(program) + QLatin1Char('\n') + systemLocalizedString("start.help") + QLatin1Char('\n');
}

QString CommandLine::versionText()
{
    return QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QStringLiteral(TAVIX_VERSION));
}

std::optional<int> answerCommandLine(const CommandLine& line, const QString& givenProgram)
{
    // The program's name and the arguments a usage error quotes are the caller's bytes.
    const QString program = escapeControls(givenProgram);
    switch (line.action) {
    case CommandLine::Action::run: return std::nullopt;
    case CommandLine::Action::help: printText(Console::out, CommandLine::helpText(program)); return 0;
    case CommandLine::Action::version: printText(Console::out, CommandLine::versionText()); return 0;
    case CommandLine::Action::usageError:
        printText(Console::err, QStringLiteral("%1: %2\n%3\n")
                                    .arg(program, escapeControls(line.error), CommandLine::usageLine(program)));
        return usageErrorStatus;
    }
    return std::nullopt;
}

StartFiles StartFiles::check(const QStringList& files)
{
    StartFiles start;
    // A refusal worded by `word` for the console, in the system's language, and for the box in each
    // language the program speaks.
    const auto add = [&start](const std::function<QString(bool shown)>& word) {
        start.refusals << word(false);
        start.shownRefusals << StartRequest::Refusal::worded([&word] { return word(true); });
    };
    // Each refusal in the words of the console and in those of the box that shows it.
    const auto tell = [&add](const char* key, const QString& told, const QString& shown, const QString& reason) {
        add([=](bool inBox) { return sentenceText(key, inBox ? shown : told, reason, TextLookup::systemLanguage); });
    };
    // The refusal of a file, whose name the box sets apart from its sentence.
    const auto refuse = [&tell](const char* key, const QString& file, const QString& reason) {
        tell(key, file, isolatedText(file), reason);
    };
    constexpr qsizetype most = StartRequest::maxFiles;
    // Beyond the limit the first files are opened and the user is told of the rest.
    if (files.size() > most) {
        const QString count = QString::number(most);
        tell(textKey("start.tooManyFiles"), count, count, QString::number(files.size()));
    }
    for (const QString& file : files.first(std::min(files.size(), most))) {
        // A name whose bytes are no UTF-8 has no name in the program's text: said for what it is,
        // never as a file that is not there.
        if (!file.isValidUtf16()) {
            const QString shown = shownArgument(file);
            tell(textKey("start.nameNotUtf8"), shown, isolatedText(shown), {});
            continue;
        }
        QString canonical;
        const FileReading check = checkRegularFile(file, &canonical);
        if (!check.ok()) {
            const char* key = check.sentence(textKey("start.cannotOpen"), textKey("start.notRegular"));
            add([&](bool inBox) {
                return failureText(key, inBox ? isolatedText(file) : file, check, TextLookup::systemLanguage);
            });
        } else if (!namesTheFileEverywhere(file, canonical)) {
            refuse(textKey("start.noName"), file, {});
        } else if (canonical.toUtf8().size() > StartRequest::maxPathBytes) {
            refuse(textKey("start.pathTooLong"), file, QString::number(StartRequest::maxPathBytes));
        } else {
            start.accepted << canonical;
        }
    }
    return start;
}

StartRequest StartFiles::request() const
{
    StartRequest request;
    request.files = accepted;
    for (const StartRequest::Refusal& refusal : shownRefusals)
        request.refusals << StartRequest::fittedRefusal(refusal);
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    request.activationToken = StartRequest::fittedToken(token.isEmpty() ? qgetenv("DESKTOP_STARTUP_ID") : token);
    // A folder whose path the system cannot give is left out, as is a name too long to send.
    const QString folder = QDir::currentPath();
    if (folder.startsWith(QLatin1Char('/')) && folder.toUtf8().size() <= StartRequest::maxPathBytes)
        request.workingFolder = folder;
    return request;
}

} // namespace tavix
