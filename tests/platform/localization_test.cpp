// Text lookup: the interface language setting, the default table before "risk", the fallbacks.
// The test binary carries the extra tables tests/platform/i18n/*.zz_test.ts next to the real ones.
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

class Localization : public ::testing::Test {
protected:
    void SetUp() override { test::clearSettings(); }
    void TearDown() override
    {
        setSystemLanguageForTesting(std::nullopt);
        test::clearSettings();
    }
};

} // namespace

TEST_F(Localization, FirstLookupStoresTheSystemLanguage)
{
    const struct {
        std::optional<QString> system;
        const char* stored;
        const char* text;
    } cases[] = {
        {QString("uk"), "uk", "українська"}, {QString("ru"), "ru", "русский"}, {QString("en"), "ru", "русский"},
        {QString("de"), "ru", "русский"},    {QString(""), "ru", "русский"},
    };
    for (const auto& c : cases) {
        test::clearSettings();
        setSystemLanguageForTesting(c.system);
        ASSERT_FALSE(settings::string("language").has_value());
        EXPECT_EQ(localizedString("test.lang"), QString::fromUtf8(c.text)) << c.system->toStdString();
        EXPECT_EQ(settings::string("language"), QString::fromLatin1(c.stored)) << c.system->toStdString();
        // Once stored, the setting wins over the system language.
        setSystemLanguageForTesting(QString(c.stored) == "ru" ? "uk" : "ru");
        EXPECT_EQ(localizedString("test.lang"), QString::fromUtf8(c.text));
    }
}

TEST_F(Localization, TableOrder)
{
    settings::setString("language", "ru");
    const struct {
        const char* key;
        const char* ru;
        const char* uk;
    } cases[] = {
        {"test.onlyRisk", "только-риск", "тільки-ризик"},
        {"test.both", "общий-основная", "спільний-основна"},
        {"test.selfInDefault", "из-риска", "з-ризику"},
        {"test.nowhere", "test.nowhere", "test.nowhere"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        settings::setString("language", "ru");
        EXPECT_EQ(localizedString(c.key), QString::fromUtf8(c.ru)) << c.key;
        settings::setString("language", "uk");
        EXPECT_EQ(localizedString(c.key), QString::fromUtf8(c.uk)) << c.key;
    }
}

TEST_F(Localization, SettingChangeAppliesToTheNextLookupOnly)
{
    settings::setString("language", "uk");
    const QString kept = localizedString("test.lang");
    settings::setString("language", "ru");
    EXPECT_EQ(localizedString("test.lang"), QString::fromUtf8("русский"));
    EXPECT_EQ(kept, QString::fromUtf8("українська"));
}

// The language chosen in another running copy of the application reaches the file, not this
// process's memory: the lookups of the loop's next turn read it from there. Within one turn the
// file is looked at once, not for every text (a page shown once asked the disk thousands of times).
TEST_F(Localization, ASettingWrittenByAnotherProcessCountsFromTheLoopsNextTurn)
{
    settings::setString("language", "ru");
    ASSERT_EQ(localizedString("test.lang"), QString::fromUtf8("русский"));
    const struct {
        const char* contents;
        const char* before;
        const char* after;
    } cases[] = {
        {"[General]\nlanguage=uk\nwrittenBy=anotherCopy\n", "русский", "українська"},
        {"[General]\nlanguage=ru\n", "українська", "русский"},
    };
    for (const auto& c : cases) {
        QFile file(QSettings().fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.contents);
        file.close();
        EXPECT_EQ(localizedString("test.lang"), QString::fromUtf8(c.before)) << "the same turn: " << c.contents;
        QCoreApplication::processEvents();
        EXPECT_EQ(localizedString("test.lang"), QString::fromUtf8(c.after)) << "the next turn: " << c.contents;
    }
}

TEST_F(Localization, ForeignLanguageSettingIsTreatedAsAbsent)
{
    // A value written from outside never names a folder or file.
    for (const char* bad : {"en", "../uk", ":/i18n/uk", "uk.lproj", "", "RU"}) {
        settings::setString("language", QString::fromLatin1(bad));
        setSystemLanguageForTesting(QString("uk"));
        EXPECT_EQ(localizedString("test.lang"), QString::fromUtf8("українська")) << bad;
        EXPECT_EQ(settings::string("language"), QString("uk")) << bad;
    }
}

TEST_F(Localization, SystemLookupFollowsTheSystemNotTheSetting)
{
    settings::setString("language", "ru");
    const struct {
        const char* system;
        const char* text;
    } cases[] = {
        {"uk", "українська"},
        {"ru", "русский"},
        {"fr", "русский"},
    };
    for (const auto& c : cases) {
        setSystemLanguageForTesting(QString::fromLatin1(c.system));
        EXPECT_EQ(systemLocalizedString("test.lang"), QString::fromUtf8(c.text)) << c.system;
    }
    // The system lookup reads the default table only.
    EXPECT_EQ(systemLocalizedString("test.onlyRisk"), QString("test.onlyRisk"));
    EXPECT_EQ(settings::string("language"), QString("ru"));
}

// A counted text takes the plural form the language gives the count: Russian and Ukrainian have
// three, chosen by the last two digits (1 and 21 but not 11; 2..4 and 22 but not 12; the rest).
TEST_F(Localization, CountedTextsTakeThePluralFormOfTheCount)
{
    // clang-format off
    const struct { qint64 n; const char* ru; const char* uk; } cases[] = {
        {0,   "0 записей",   "0 записів"},
        {1,   "1 запись",    "1 запис"},
        {2,   "2 записи",    "2 записи"},
        {5,   "5 записей",   "5 записів"},
        {11,  "11 записей",  "11 записів"},
        {12,  "12 записей",  "12 записів"},
        {21,  "21 запись",   "21 запис"},
        {22,  "22 записи",   "22 записи"},
        {25,  "25 записей",  "25 записів"},
        {101, "101 запись",  "101 запис"},
        {111, "111 записей", "111 записів"},
        {4000000022, "4000000022 записи", "4000000022 записи"},
    };
    // clang-format on
    for (const auto& c : cases) {
        for (const char* language : {"ru", "uk"}) {
            const char* other = QString(language) == "ru" ? "uk" : "ru";
            const QString expected = QString::fromUtf8(QString(language) == "ru" ? c.ru : c.uk);
            // The interface language by the setting, the system's by the system.
            settings::setString("language", language);
            setSystemLanguageForTesting(QString::fromLatin1(other));
            EXPECT_EQ(localizedString("reader.count.entries", c.n), expected) << c.n;
            settings::setString("language", other);
            setSystemLanguageForTesting(QString::fromLatin1(language));
            EXPECT_EQ(systemLocalizedString("reader.count.entries", c.n), expected) << c.n;
        }
    }
    // A key without forms gives its one text; one that no table holds comes back itself.
    settings::setString("language", "uk");
    EXPECT_EQ(localizedString("test.lang", 5), QString::fromUtf8("українська"));
    EXPECT_EQ(localizedString("test.nowhere", 5), QString("test.nowhere"));
}
