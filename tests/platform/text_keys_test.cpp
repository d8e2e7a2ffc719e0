// Every text key that the code looks up has a Russian and a Ukrainian text. The keys are
// collected from the sources: the literal argument of localizedString, systemLocalizedString and
// textKey (the marker of keys that are stored and looked up later).
#include "platform/localization.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace tavix;

TEST(TextKeys, EveryKeyInTheCodeHasBothTexts)
{
    const QRegularExpression call(QStringLiteral(
        R"re(\b(?:localizedString|systemLocalizedString|textKey)\(\s*(?:QStringLiteral\(|QLatin1String\(|QString\(|u8?)?\s*"([^"\\]+)")re"));
    std::set<QString> keys;
    QDirIterator it(QStringLiteral(TAVIX_SOURCE_DIR "/Tavix_Tools"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString src = QString::fromUtf8(f.readAll());
        auto m = call.globalMatch(src);
        while (m.hasNext())
            keys.insert(m.next().captured(1));
    }
    ASSERT_FALSE(keys.empty());
    QStringList missing;
    for (const QString& key : keys) {
        for (const char* lang : {"ru", "uk"}) {
            if (lookupText(QString::fromLatin1(lang), key) == key)
                missing << QStringLiteral("%1 (%2)").arg(key, QString::fromLatin1(lang));
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "keys without text: " << missing.join(", ").toStdString();
}

// A key belongs to one part of one table: two parts with the same key would show whichever text
// the part order happens to pick.
TEST(TextKeys, NoKeyStandsInTwoPartsOfALanguage)
{
    const QRegularExpression id(QStringLiteral(R"re(<message id="([^"]+)")re"));
    for (const char* lang : {"ru", "uk"}) {
        std::map<QString, QString> seen;
        QDirIterator it(QStringLiteral(TAVIX_SOURCE_DIR "/Resources/i18n/%1.lproj").arg(QString::fromLatin1(lang)),
                        {"*.ts"}, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            auto m = id.globalMatch(QString::fromUtf8(f.readAll()));
            while (m.hasNext()) {
                const QString key = m.next().captured(1);
                const auto [pos, fresh] = seen.emplace(key, file);
                EXPECT_TRUE(fresh) << lang << ": " << key.toStdString() << " in " << pos->second.toStdString()
                                   << " and " << file.toStdString();
            }
        }
    }
}

// The Ukrainian tables name the ground flash density with one term, on the forms and on the result
// page alike (they once said "Густина ударів" on the one and "Щільність ударів" on the other).
TEST(TextKeys, OneUkrainianTermForTheFlashDensity)
{
    const QString term = QString::fromUtf8("Щільність ударів");
    for (const char* key : {"risk.Ng", "paramNg.title", "paramNg.shortTitle"})
        EXPECT_TRUE(lookupText("uk", QString::fromLatin1(key)).startsWith(term)) << key;
    QDirIterator it(QStringLiteral(TAVIX_SOURCE_DIR "/Resources/i18n/uk.lproj"), {"*.ts"}, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(QString::fromUtf8(f.readAll()).contains(QString::fromUtf8("Густина"), Qt::CaseInsensitive))
            << f.fileName().toStdString();
    }
}

namespace {

// Every text of one language's tables, by key.
std::map<QString, QString> translations(const char* lang)
{
    std::map<QString, QString> texts;
    const QString folder = QStringLiteral(TAVIX_SOURCE_DIR "/Resources/i18n/%1.lproj").arg(QString::fromLatin1(lang));
    QDirIterator it(folder, {"*.ts"}, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString key;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message"))
                key = xml.attributes().value(QLatin1String("id")).toString();
            else if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
                // A counted text's plural forms, one after the other.
                texts[key] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        EXPECT_FALSE(xml.hasError()) << f.fileName().toStdString();
    }
    return texts;
}

} // namespace

// One concept, one word, in each language: a second word for the same thing makes a reader wonder
// whether it is another thing. Each row names a word that gave way to the one the tables use.
TEST(TextKeys, OneWordForOneConcept)
{
    const struct {
        const char* lang;
        const char* pattern;
        const char* use;
    } banned[] = {
        {"uk", "площ\\w* збору", "площа збирання (the collection area)"},
        {"uk", "суспільн\\w* послуг", "громадських послуг (L2)"},
        // The system is the national abbreviation; "LPS" stays only in the names of the classes (and
        // ".lps" is the extension of the project files).
        {"ru", "(?<!\\.)\\bLPS\\b(?! (I|II|III|IV)\\b)", "СМЗ"},
        {"uk", "(?<!\\.)\\bLPS\\b(?! (I|II|III|IV)\\b)", "СБЗ"},
        // One apostrophe in Ukrainian words: the right single quotation mark.
        {"uk", "[\\x{0027}\\x{02BC}]", "\u2019"},
    };
    for (const auto& b : banned) {
        const QRegularExpression re(QString::fromUtf8(b.pattern), QRegularExpression::CaseInsensitiveOption
                                                                      | QRegularExpression::UseUnicodePropertiesOption);
        ASSERT_TRUE(re.isValid()) << b.pattern;
        for (const auto& [key, text] : translations(b.lang))
            EXPECT_FALSE(text.contains(re))
                << b.lang << " " << key.toStdString() << ": \"" << text.toStdString() << "\" should say " << b.use;
    }
    // The lines page has one name: in the sidebar, over its list and on the result page.
    for (const char* lang : {"ru", "uk"}) {
        const auto texts = translations(lang);
        const QString sidebar = texts.at("risk.sidebarItem1");
        for (const char* key : {"comView.listCom", "result.line"})
            EXPECT_EQ(texts.at(key), sidebar) << lang << " " << key;
    }
}

// A counted text has the three plural forms of Russian and Ukrainian (one, few, many), each saying
// the count: a missing form would show another form's words or the key for some counts.
TEST(TextKeys, CountedTextsHaveEveryPluralForm)
{
    const QRegularExpression message(QStringLiteral(R"re(<message id="([^"]+)" numerus="yes">(.*?)</message>)re"),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression form(QStringLiteral("<numerusform>([^<]*)</numerusform>"));
    int counted = 0;
    for (const char* lang : {"ru", "uk"}) {
        QDirIterator it(QStringLiteral(TAVIX_SOURCE_DIR "/Resources/i18n/%1.lproj").arg(QString::fromLatin1(lang)),
                        {"*.ts"}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            auto m = message.globalMatch(QString::fromUtf8(f.readAll()));
            while (m.hasNext()) {
                const auto found = m.next();
                QStringList forms;
                for (auto fm = form.globalMatch(found.captured(2)); fm.hasNext();)
                    forms << fm.next().captured(1);
                EXPECT_EQ(forms.size(), 3) << lang << " " << found.captured(1).toStdString();
                for (const QString& text : forms)
                    EXPECT_TRUE(text.contains(QLatin1String("%n"))) << lang << " " << text.toStdString();
                ++counted;
            }
        }
    }
    EXPECT_GT(counted, 0) << "no counted text found: the pattern no longer matches the tables";
}
