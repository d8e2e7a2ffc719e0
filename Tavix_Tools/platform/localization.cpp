#include "platform/localization.h"

#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>
#include <vector>

namespace tavix {

namespace {

const QString kLanguageKey = QStringLiteral("language");

std::optional<QString>& systemLanguageOverride()
{
    static std::optional<QString> code;
    return code;
}

bool isSupportedLanguage(const QString& code)
{
    return code == QLatin1String("ru") || code == QLatin1String("uk");
}

// The compiled parts of one table of one language, loaded once. The tables are part of the
// binary and never change while it runs, so keeping them loaded changes no result.
using Table = std::vector<std::unique_ptr<QTranslator>>;

const Table& loadedTable(const QString& language, const QString& table)
{
    static std::map<QString, Table> cache;
    const QString id = language + QLatin1Char('/') + table;
    auto it = cache.find(id);
    if (it != cache.end())
        return it->second;
    Table parts;
    if (isSupportedLanguage(language)) {
        QDir dir(QStringLiteral(":/i18n/%1.lproj").arg(language));
        const QStringList files = dir.entryList({table + QStringLiteral(".*.qm"), table + QStringLiteral(".qm")},
                                                QDir::Files, QDir::Name);
        for (const QString& f : files) {
            auto tr = std::make_unique<QTranslator>();
            if (tr->load(dir.filePath(f)))
                parts.push_back(std::move(tr));
        }
    }
    return cache.emplace(id, std::move(parts)).first->second;
}

// Qt 6 names the type of a folder and of a drive in its file dialogs under a context that the
// system's qtbase translations lack (they carry Qt 5's): without these, a dialog that speaks
// Ukrainian would call every folder "Folder". The texts are the program's own, fixed when the
// language is chosen, so that the thread that lists a folder for a dialog may read them.
class FileTypeTexts final : public QTranslator {
public:
    explicit FileTypeTexts(const QString& language)
        : folder_(lookupText(language, QStringLiteral("fileDialog.folder")))
        , drive_(lookupText(language, QStringLiteral("fileDialog.drive")))
    {
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(source, "Folder") == 0)
            return folder_;
        if (qstrcmp(source, "Drive") == 0)
            return drive_;
        return {};
    }

private:
    const QString folder_;
    const QString drive_;
};

// Qt's own texts in `language`, as the system's Qt translates them; null where it has none.
std::unique_ptr<QTranslator> qtBaseTexts(const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

} // namespace

QString systemLanguageCode()
{
    if (systemLanguageOverride())
        return *systemLanguageOverride();
    const QString name = QLocale::system().name(); // "ru_RU", "C"
    const QString code = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (code == QLatin1String("c") || code == QLatin1String("posix"))
        return {};
    return code;
}

void setSystemLanguageForTesting(std::optional<QString> code)
{
    systemLanguageOverride() = std::move(code);
}

bool useQtTranslations(const QString& language)
{
    static std::vector<std::unique_ptr<QTranslator>> installed;
    for (const auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    // What Qt names after the system's own tables, chosen by the default locale when it is shown
    // (the type of each file in a file dialog), speaks the language too. The program's numbers
    // never follow the default locale (see numbers.h).
    QLocale::setDefault(isSupportedLanguage(language) ? QLocale(language) : QLocale::system());
    if (!isSupportedLanguage(language))
        return false;
    auto translator = qtBaseTexts(language);
    if (!translator)
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed.push_back(std::move(translator));
    installed.push_back(std::make_unique<FileTypeTexts>(language));
    QCoreApplication::installTranslator(installed.back().get());
    return true;
}

QString interfaceLanguage()
{
    if (auto stored = settings::string(kLanguageKey)) {
        // Only the two languages the application carries are taken; any other value can only have
        // been written from outside and is treated as absent. It never names a path.
        if (isSupportedLanguage(*stored))
            return *stored;
    }
    const QString system = systemLanguageCode();
    const QString language = isSupportedLanguage(system) ? system : QStringLiteral("ru");
    settings::setString(kLanguageKey, language);
    return language;
}

namespace {

// The text of a key in one table; with a count (n >= 0) the plural form the table's language gives it.
std::optional<QString> partText(const QString& language, const QString& table, const QString& key, int n)
{
    const QByteArray id = key.toUtf8();
    for (const auto& part : loadedTable(language, table)) {
        QString text = part->translate("", id.constData(), nullptr, n);
        // A message without forms has no text for a count beyond its first form: its one text.
        if (text.isEmpty() && n >= 0)
            text = part->translate("", id.constData());
        if (!text.isEmpty())
            return text;
    }
    return std::nullopt;
}

// The count as the plural rules see it. The rules of Russian and Ukrainian look only at the last two
// digits, so a count beyond the translator's int keeps them and stays above the small numbers.
int countForRules(qint64 n)
{
    constexpr quint64 kept = 1000000;
    const quint64 m = n < 0 ? 0 - quint64(n) : quint64(n);
    return m < kept ? int(m) : int(m % kept + kept);
}

QString withCount(QString text, qint64 n)
{
    return text.replace(QLatin1String("%n"), QString::number(n));
}

} // namespace

QString systemTextLanguage()
{
    const QString system = systemLanguageCode();
    return isSupportedLanguage(system) ? system : QStringLiteral("ru");
}

QStringList programLanguages()
{
    return {QStringLiteral("ru"), QStringLiteral("uk")};
}

QString wordedInSystemLanguage(const QString& language, const std::function<QString()>& word)
{
    const std::optional<QString> before = systemLanguageOverride();
    systemLanguageOverride() = language;
    QString worded = word();
    systemLanguageOverride() = before;
    return worded;
}

std::optional<QString> tableText(const QString& language, const QString& table, const QString& key)
{
    return partText(language, table, key, -1);
}

QString lookupText(const QString& language, const QString& key)
{
    const QString first = tableText(language, QStringLiteral("Localizable"), key).value_or(key);
    if (first != key)
        return first;
    return tableText(language, QStringLiteral("risk"), key).value_or(key);
}

QString lookupText(const QString& language, const QString& key, qint64 n)
{
    const int count = countForRules(n);
    if (auto text = partText(language, QStringLiteral("Localizable"), key, count))
        return withCount(*text, n);
    return withCount(partText(language, QStringLiteral("risk"), key, count).value_or(key), n);
}

QString localizedString(const QString& key)
{
    return lookupText(interfaceLanguage(), key);
}

QString localizedString(const QString& key, qint64 n)
{
    return lookupText(interfaceLanguage(), key, n);
}

QString systemLocalizedString(const QString& key)
{
    return tableText(systemTextLanguage(), QStringLiteral("Localizable"), key).value_or(key);
}

QString systemLocalizedString(const QString& key, qint64 n)
{
    const auto text = partText(systemTextLanguage(), QStringLiteral("Localizable"), key, countForRules(n));
    return withCount(text.value_or(key), n);
}

QString systemQtText(const char* context, const char* source)
{
    const QString language = systemTextLanguage();
    // Loaded once per language: the files of the system's Qt do not change while the program runs.
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    auto it = loaded.find(language);
    if (it == loaded.end())
        it = loaded.emplace(language, qtBaseTexts(language)).first;
    const QString text = it->second ? it->second->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString lookUp(TextLookup lookup, const QString& key)
{
    return lookup == TextLookup::interfaceLanguage ? localizedString(key) : systemLocalizedString(key);
}

QString shownMoment(const QDateTime& time)
{
    return time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace tavix
