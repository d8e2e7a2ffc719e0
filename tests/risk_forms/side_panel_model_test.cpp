// The risk bars: how a risk and its tolerable value become colours, filled parts and a
// percentage, and which bars the panel shows for the cases of a project.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "platform/settings.h"
#include "risk_forms/riskFormRules.h"
#include "document/uaDocState.h"
#include "risk_forms/riskSidePanelModel.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/risk_cases.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tavix;

TEST(RiskBarValues, ColoursFillsAndPercentages)
{
    using C = RiskBarColour;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double riskUnits; // as calcR gives it, in units of 1e-5
        double tolerable; // absolute
        bool on;
        C colour;
        double riskFraction;
        double tolerableFraction;
        const char* percent;
    };
    const std::vector<Case> cases = {
        {"above: red, full, tolerable shrinks", 2.5, 1e-5, true, C::Red, 1, 0.4, "250%"},
        {"below: green, part", 0.42, 1e-5, true, C::Green, 0.42, 1, "42%"},
        {"equal counts as within", 1, 1e-5, true, C::Green, 1, 1, "100%"},
        {"no risk", 0, 1e-5, true, C::Green, 0, 1, "0%"},
        {"other unit: R2 against 1e-3", 50, 1e-3, true, C::Green, 0.5, 1, "50%"},
        {"not assessed: nothing to show", 7, 1e-3, false, C::Faint, 0, 1, "0%"},
        {"tolerable 0 with a risk: red, no ratio", 1, 0, true, C::Red, 1, 0, "—"},
        {"tolerable 0 and no risk", 0, 0, true, C::Green, 0, 0, "—"},
        {"negative tolerable", 0.5, -1e-5, true, C::Red, 1, 0, "—"},
        {"tolerable not a number", 0.5, nan, true, C::Red, 1, 0, "—"},
        {"risk not a number never reads as acceptable", nan, 1e-5, true, C::Red, 1, 0, "—"},
        {"infinite risk", inf, 1e-5, true, C::Red, 1, 0, "—"},
        {"rounding of the percentage", 0.996, 1e-5, true, C::Green, 0.996, 1, "100%"},
        {"below one percent in fixed form", 0.0016, 1e-5, true, C::Green, 0.0016, 1, "0.16%"},
        {"down to a hundredth of a percent", 0.00016, 1e-5, true, C::Green, 0.00016, 1, "0.016%"},
        {"a risk too small for that still shows", 0.000016, 1e-5, true, C::Green, 0.000016, 1, "1.6e-03%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RiskBarValues v = riskBarValues(c.riskUnits, c.tolerable, c.on);
        EXPECT_EQ(v.riskColour, c.colour);
        EXPECT_EQ(v.tolerableColour, c.on ? TolerableBarColour::Accent : TolerableBarColour::Faint);
        EXPECT_NEAR(v.riskFraction, c.riskFraction, 1e-12);
        EXPECT_NEAR(v.tolerableFraction, c.tolerableFraction, 1e-12);
        EXPECT_EQ(v.percentText, QString::fromUtf8(c.percent));
    }
}

TEST(RiskBarValues, PercentageIsTheSameUnderARussianLocale)
{
    test::ScopedCLocale ru("ru_RU.UTF-8");
    ASSERT_TRUE(ru.ok());
    EXPECT_EQ(riskBarValues(1.26, 1e-5, true).percentText, "126%");
}

TEST(RiskBarGeometry, WidthsAndSubscripts)
{
    EXPECT_EQ(riskBarWidth(180), 125);
    EXPECT_EQ(riskBarWidth(200), 145);
    EXPECT_EQ(riskBarWidth(40), 0); // a panel narrower than its label column draws no bar area
    const std::vector<std::pair<int, QString>> letters = {{0, " "}, {1, "a"}, {2, "b"},  {4, "d"},
                                                          {5, "e"}, {6, "f"}, {27, "aa"}};
    for (const auto& [position, letter] : letters)
        EXPECT_EQ(caseSubscript(position), letter) << position;
}

class SidePanelModel : public ::testing::Test {
protected:
    DocumentController document;
    LpsProject& project = document.project();
    UADocState& docState = document.docState();
};

TEST_F(SidePanelModel, OneNewCaseShowsFourGroupsWithTheBasicRows)
{
    RiskSidePanelModel model(document);
    const auto groups = model.groups();
    ASSERT_EQ(groups.size(), 4u);
    const RiskObject& basic = *project.rsk().front();
    for (std::size_t g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        const RiskBarGroup& group = groups[g];
        EXPECT_EQ(group.loss, allRiskLosses[g]);
        ASSERT_EQ(group.bars.size(), 1u);
        const RiskBarRow& bar = group.bars.front();
        EXPECT_EQ(bar.rText, QStringLiteral("R%1").arg(g + 1));
        EXPECT_EQ(bar.symbol, " ");
        EXPECT_TRUE(bar.basic);
        if (g == 0) {
            // R1 is assessed against 1e-5 and computed from the case as it stands now.
            EXPECT_EQ(group.opacity, 1.0);
            EXPECT_TRUE(bar.values.assessed);
            EXPECT_EQ(bar.values.tolerable, 1e-5);
            EXPECT_DOUBLE_EQ(bar.values.risk, basic.calcR(RiskLoses::L1) * rtDivider);
            EXPECT_GT(bar.values.risk, 0);
        } else {
            EXPECT_EQ(group.opacity, 0.3);
            EXPECT_EQ(bar.values.riskColour, RiskBarColour::Faint);
            EXPECT_EQ(bar.values.riskFraction, 0);
            EXPECT_EQ(bar.values.percentText, "0%");
        }
    }
}

TEST_F(SidePanelModel, FiveCasesInListOrderWithTheirLettersAndOwnSwitches)
{
    auto cases = project.rsk();
    for (int i = 0; i < 4; ++i)
        cases.push_back(test::copyOf(*cases.front()));
    // Case "b" assesses R3 while the basic case does not: its bar keeps its own colour, the group
    // is faint as a whole.
    cases[2]->Rt3()->setBoolField(true);
    project.setRsk(cases);
    RiskSidePanelModel model(document);
    const auto groups = model.groups();
    ASSERT_EQ(groups.size(), 4u);
    for (const RiskBarGroup& group : groups) {
        ASSERT_EQ(group.bars.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(group.bars[i].caseId, cases[i]->id());
            EXPECT_EQ(group.bars[i].symbol, caseSubscript(i));
            EXPECT_EQ(group.bars[i].basic, i == 0);
        }
    }
    const RiskBarGroup& r3 = groups[2];
    EXPECT_EQ(r3.opacity, 0.3);
    EXPECT_TRUE(r3.bars[2].values.assessed);
    EXPECT_NE(r3.bars[2].values.riskColour, RiskBarColour::Faint);
    EXPECT_EQ(r3.bars[1].values.riskColour, RiskBarColour::Faint);
}

TEST_F(SidePanelModel, AProjectWithoutCasesShowsNoBars)
{
    project.setRsk({});
    RiskSidePanelModel model(document);
    EXPECT_TRUE(model.groups().empty());
}

TEST_F(SidePanelModel, FollowsEditsOfEveryCaseAndTheCaseList)
{
    RiskSidePanelModel model(document);
    QSignalSpy spy(&model, &RiskSidePanelModel::changed);
    RiskObject& basic = *project.rsk().front();
    // A tolerable risk far below the computed risk turns the bar red at once: nothing is cached.
    basic.Rt1()->setRawDouble(1e-12);
    EXPECT_EQ(model.groups()[0].bars[0].values.riskColour, RiskBarColour::Red);
    basic.setSomeId(QUuid::createUuid());
    EXPECT_EQ(spy.count(), 1);

    auto cases = project.rsk();
    auto added = test::copyOf(basic);
    cases.push_back(added);
    project.setRsk(cases);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(model.groups()[0].bars.size(), 2u);
    // The new case is listened to, a removed one no longer.
    added->setSomeId(QUuid::createUuid());
    EXPECT_EQ(spy.count(), 3);
    project.setRsk({cases.front()});
    spy.clear();
    added->setSomeId(QUuid::createUuid());
    EXPECT_EQ(spy.count(), 0);
}
