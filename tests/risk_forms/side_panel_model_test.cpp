// The risk bars: how a risk and its tolerable value become colours, filled parts and a
// percentage, and which bars the panel shows for the cases of a project.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "platform/console.h"
#include "platform/numberFieldFormatter.h"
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
#include <functional>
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

namespace {

// A project of one case with its zones and lines named, the Russian texts chosen.
class EmptiedInputs : public test::RussianInterfaceTest {
protected:
    void SetUp() override
    {
        test::RussianInterfaceTest::SetUp();
        basic.zones()[0]->setName(QStringLiteral("Цех"));
        basic.lines()[0]->setName(QStringLiteral("Питание"));
    }
    // The note with the decimal separator the number fields write.
    static QString inNote(const char* text)
    {
        return QString::fromUtf8(text).replace(QChar('.'), NumberFieldFormatter::systemDecimalSeparator());
    }

    DocumentController document;
    LpsProject& project = document.project();
    RiskObject& basic = *project.rsk().front();
};

} // namespace

// The note names an emptied input exactly when a risk of the panel reads it, with the value the
// computation took in its place: 0 for a free number, the catalogue's value for a tolerable risk,
// 1000 m for a line's length.
TEST_F(EmptiedInputs, NamedWhereARiskReadsThem)
{
    const QString lead = QString::fromUtf8("Пустые поля приняты в расчёте равными: ");
    struct Case {
        const char* what;
        std::function<void(RiskObject&)> edit;
        const char* named; // after the lead; empty when nothing is named
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"nothing emptied", [](RiskObject&) {}, ""},
        {"Ng", [](RiskObject& c) { c.Ng()->setRawDouble(std::nullopt); }, "N<sub>G</sub> = 0"},
        {"Td: no risk reads it", [](RiskObject& c) { c.Td()->setRawDouble(std::nullopt); }, ""},
        {"a zone's hours", [](RiskObject& c) { c.zones()[0]->tz()->setRawDouble(std::nullopt); }, "t<sub>z</sub> (\u2068Цех\u2069) = 0"},
        {"R1's tolerable risk: its catalogue value", [](RiskObject& c) { c.Rt1()->setRawDouble(std::nullopt); }, "R<sub>T</sub> (R1) = 0.00001"},
        {"R2's, not assessed", [](RiskObject& c) { c.Rt2()->setRawDouble(std::nullopt); }, ""},
        {"R2's, assessed", [](RiskObject& c) { c.Rt2()->setBoolField(true); c.Rt2()->setRawDouble(std::nullopt); }, "R<sub>T</sub> (R2) = 0.001"},
        {"a zone's value, L3 not assessed", [](RiskObject& c) { c.zones()[0]->cz()->setRawDouble(std::nullopt); }, ""},
        {"a zone's value, L3 assessed", [](RiskObject& c) { c.Rt3()->setBoolField(true); c.zones()[0]->cz()->setRawDouble(std::nullopt); }, "c<sub>z</sub> (\u2068Цех\u2069) = 0"},
        {"a length, areas computed from it", [](RiskObject& c) { c.dimensionL()->setRawDouble(std::nullopt); }, "L = 0"},
        {"a length, areas given", [](RiskObject& c) { c.setBuilding(BuildingConfig::complex); c.dimensionL()->setRawDouble(std::nullopt); }, ""},
        {"an area given", [](RiskObject& c) { c.setBuilding(BuildingConfig::complex); c.customAd()->setRawDouble(std::nullopt); }, "A<sub>D</sub> = 0"},
        {"a line's length", [](RiskObject& c) { c.lines()[0]->LL()->setRawDouble(std::nullopt); }, "L<sub>L</sub> (\u2068Питание\u2069) = 1000"},
        {"several, in the order of the form", [](RiskObject& c) { c.zones()[0]->nz()->setRawDouble(std::nullopt); c.Ng()->setRawDouble(std::nullopt); }, "N<sub>G</sub> = 0, n<sub>z</sub> (\u2068Цех\u2069) = 0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto fresh = std::make_shared<RiskObject>();
        fresh->zones()[0]->setName(QStringLiteral("Цех"));
        fresh->lines()[0]->setName(QStringLiteral("Питание"));
        c.edit(*fresh);
        project.setRsk({fresh});
        RiskSidePanelModel model(document);
        const QString named = inNote(c.named);
        EXPECT_EQ(model.emptiedInputsNote(), named.isEmpty() ? QString() : lead + named);
        EXPECT_EQ(model.emptiedInputs().empty(), named.isEmpty());
    }
}

// With variants, each case's inputs follow its title; the risks still drop to what the fallback gives.
TEST_F(EmptiedInputs, NamedPerCaseWithVariants)
{
    auto variant = test::copyOf(basic);
    variant->zones()[0]->tz()->setRawDouble(std::nullopt);
    basic.Ng()->setRawDouble(std::nullopt);
    project.setRsk({project.rsk().front(), variant});
    RiskSidePanelModel model(document);
    EXPECT_EQ(model.emptiedInputsNote(),
              QString::fromUtf8("Пустые поля приняты в расчёте равными: Базовый вариант: N<sub>G</sub> = 0; "
                                "Вариант a): t<sub>z</sub> (\u2068Цех\u2069) = 0"));
    const std::vector<EmptiedInput> inputs = model.emptiedInputs();
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].casePosition, 0);
    EXPECT_EQ(inputs[1].casePosition, 1);
    EXPECT_EQ(inputs[1].owner, isolatedName(QStringLiteral("Цех")));
    // No flash density, no dangerous event: the basic case's R1 is 0.
    EXPECT_EQ(model.groups()[0].bars[0].values.risk, 0);
    EXPECT_GT(model.groups()[0].bars[1].values.risk, 0);

    settings::setString("language", "uk");
    EXPECT_TRUE(
        model.emptiedInputsNote().startsWith(QString::fromUtf8("Порожні поля прийнято в розрахунку рівними: ")));
}
