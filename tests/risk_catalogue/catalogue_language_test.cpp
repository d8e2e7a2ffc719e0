// Entries and default names take the texts of the language in force at their first use and keep
// them when the preference changes; values made later copy those texts.
#include "risk_catalogue/riskData.h"

#include "platform/localization.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

using namespace tavix;

TEST(CatalogueLanguage, TextsStayInTheLanguageOfFirstUse)
{
    settings::setString("language", "uk");
    // First use of each, in Ukrainian.
    const PcVar& cd = paramCd();
    const PcVar& lfL1 = paramLfL1();
    const QString& line1 = riskTextDefaultLine1();
    const QString& zone2 = riskTextDefaultZone2();

    settings::setString("language", "ru");
    ASSERT_NE(lookupText("uk", "paramCd.title"), lookupText("ru", "paramCd.title"));
    ASSERT_NE(lookupText("uk", "risk.TextDefaultLine1"), lookupText("ru", "risk.TextDefaultLine1"));

    const struct {
        QString shown;
        const char* key;
    } cases[] = {
        {paramCd().title, "paramCd.title"},
        {paramCd().list[2].text, "paramCd.2"},
        {lfL1.list[0].text, "paramLfL4.0"},
        {RiskParam(cd, {}, false, 0, std::nullopt).valueText(), "paramCd.2"},
        {RiskParam(cd, std::nullopt).title(), "paramCd.title"},
        {riskTextDefaultLine1(), "risk.TextDefaultLine1"},
        {riskTextDefaultZone2(), "risk.TextDefaultZone2"},
        {line1, "risk.TextDefaultLine1"},
        {zone2, "risk.TextDefaultZone2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, lookupText("uk", QString::fromLatin1(c.key))) << c.key;

    // An entry first used now takes the new language.
    EXPECT_EQ(paramCe().title, lookupText("ru", "paramCe.title"));
    EXPECT_EQ(riskTextDefaultLine2(), lookupText("ru", "risk.TextDefaultLine2"));
}
