// The names of the cases: the case selector's labels, the letters and the result page's titles, in
// both interface languages. Every page names a case through these.
#include "document/caseNames.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/test_support.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tavix;

TEST(CaseLabels, FollowTheIndexAndTheInterfaceLanguage)
{
    test::clearSettings();
    const struct {
        const char* lang;
        int index;
        const char* label;
    } cases[] = {
        {"ru", 0, "Базовый вариант "},
        {"ru", 1, "Вариант a) "},
        {"ru", 4, "Вариант d) "},
        {"ru", 5, "Вариант e) "},
        // Only a file holds so many cases: the letters go on instead of failing.
        {"ru", 6, "Вариант f) "},
        {"ru", 26, "Вариант z) "},
        {"ru", 27, "Вариант aa) "},
        {"uk", 0, "Базовий варіант "},
        {"uk", 2, "Варіант b) "},
    };
    for (const auto& c : cases) {
        settings::setString("language", c.lang);
        EXPECT_EQ(caseLabel(c.index), QString::fromUtf8(c.label)) << c.lang << " " << c.index;
    }
    test::clearSettings();
}

TEST(CaseLabels, EveryIndexHasItsOwnLetters)
{
    QStringList seen;
    for (int i = 1; i <= 800; ++i) {
        const QString letters = caseLetters(i);
        ASSERT_FALSE(letters.isEmpty()) << i;
        ASSERT_FALSE(seen.contains(letters)) << i;
        seen << letters;
    }
    EXPECT_EQ(caseLetters(52), "az");
    EXPECT_EQ(caseLetters(53), "ba");
}

TEST(CaseTitles, TheBasicCaseOrTheVariantWithItsLetter)
{
    test::clearSettings();
    settings::setString("language", "ru");
    const auto L = [](const char* key) { return localizedString(QString::fromLatin1(key)); };
    EXPECT_EQ(caseTitle(0), L("case.basicCase"));
    EXPECT_EQ(caseTitle(1), L("case.caseTitle") + " a)");
    EXPECT_EQ(caseTitle(3), L("case.caseTitle") + " c)");
    EXPECT_EQ(caseSubscript(2), "b");
    test::clearSettings();
}
