/*
 * Turns the start's arguments into one action and its files, and checks those files before
 * anything leaves the process. parse() registers the program's own options and Qt's, then lets
 * QCommandLineParser sort the arguments; the texts it and the usage helpers return come from the
 * interface language. StartFiles::check() is a separate step on the files parse() left as
 * positionals, and it yields either canonical paths or one refusal line per file.
 */
#include "app/commandLine.h"

#include "platform/fileAccess.h"
#include "platform/localization.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace tavix {

namespace {

// Qt's own options of a graphical program, which QApplication takes from the command line itself:
// those that take a value, then those that do not.
const char* const qtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qmljsdebugger",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowicon",
                                          "icon",
                                          "qwindowtitle",
                                          "title",
                                          "session",
                                          "display",
                                          "name",
                                          "style",
                                          "stylesheet",
                                          "qwindowwidgetcount"};
const char* const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform xcb"); ours have both forms.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // Registered only so that the parser neither reports them as unknown nor takes their value for
    // a file: "-platform xcb" consumes "xcb". They stay out of the help text.
    for (const char* name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    CommandLine line;
    const bool parsed = parser.parse(arguments);
    // Checked before `parsed`: an unknown option also makes parse() return false, and this gives
    // the localized sentence instead of Qt's errorText(). Only the first unknown name is told; "x"
    // is shown as "-x", "foo" (given as -foo or --foo) as "--foo".
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        const QString shown = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        line.action = Action::usageError;
        line.error = localizedString(textKey("start.unknownOption")).arg(shown);
        return line;
    }
    if (!parsed) {
        line.action = Action::usageError;
        line.error = parser.errorText();
        return line;
    }
    // Help wins when both --help and --version are given; files are still collected either way.
    if (parser.isSet(help))
        line.action = Action::help;
    else if (parser.isSet(version))
        line.action = Action::version;
    line.files = parser.positionalArguments();
    return line;
}

QString CommandLine::usageLine(const QString& program)
{
    return localizedString(textKey("start.usage")).arg(program);
}

QString CommandLine::helpText(const QString& program)
{
    return usageLine(program) + QLatin1Char('\n') + localizedString(textKey("start.help")) + QLatin1Char('\n');
}

QString CommandLine::versionText()
{
    return QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QStringLiteral(TAVIX_VERSION));
}

StartFiles StartFiles::check(const QStringList& files)
{
    StartFiles start;
    // Too many files refuse the whole start with one line and accept none: 65 files give one
    // refusal naming 64 and 65, and `accepted` stays empty.
    if (files.size() > maxStartFiles) {
        start.refusals << localizedString(textKey("start.tooManyFiles")).arg(maxStartFiles).arg(files.size());
        return start;
    }
    for (const QString& file : files) {
        QString canonical;
        const FileReading check = checkRegularFile(file, &canonical);
        if (!check.ok()) {
            // The check's result chooses between the two sentence keys, cannot open or not a
            // regular file.
            const char* key = check.sentence(textKey("start.cannotOpen"), textKey("start.notRegular"));
            start.refusals << failureText(key, file, check, TextLookup::interfaceLanguage);
        } else if (canonical.toUtf8().size() > maxPathBytes) {
            start.refusals << localizedString(textKey("start.pathTooLong")).arg(file).arg(maxPathBytes);
        } else {
            start.accepted << canonical;
        }
    }
    return start;
}

} // namespace tavix
