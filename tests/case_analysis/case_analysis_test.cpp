// The case analysis as data: the influence tables, the leading component of R1 and the check
// panel's content, the comparison rows across cases and the blocks of the comparison view.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "case_analysis/caseCheckModel.h"
#include "case_analysis/caseComparisonModel.h"
#include "case_analysis/caseComparisonTable.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "support/risk_cases.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavix;
using test::L;

namespace {

// Every test here runs under test::RussianTextsTest, so expected texts are built with test::L from
// the same keys instead of being written out.
class CaseAnalysis : public test::RussianTextsTest {};

// Keeps the list's order, so comparing its result with EXPECT_EQ checks both which parameters a
// component has and their order.
QStringList symbolsOf(const std::vector<PcVar>& list)
{
    QStringList symbols;
    for (const PcVar& p : list)
        symbols << p.symbol;
    return symbols;
}

// An R1 table with the given totals and zone values; nullopt = absent.
RiskComponentData row(RiskComponent component, std::vector<std::optional<double>> values)
{
    std::vector<RiskComponentValue> cells;
    // Each optional becomes one cell, and std::nullopt gives an absent cell. The last value plays
    // the row's total: {0.1, 0.2, 0.3} is zones 0.1 and 0.2 with a total of 0.3.
    for (const auto& v : values)
        cells.emplace_back(v);
    // R1 rows get RiskDamages::All and every other component gets D1.
    return RiskComponentData(component == RiskComponent::R1 ? RiskDamages::All : RiskDamages::D1, component, cells);
}

// Zones are named Z1, Z2 and so on, and each flag sets whether that zone is LPZ 0. The list is
// meant to have one zone fewer than each row has values.
std::vector<RiskZonePtr> zones(std::initializer_list<bool> lpz0)
{
    std::vector<RiskZonePtr> list;
    int i = 0;
    for (bool in0 : lpz0) {
        list.push_back(std::make_shared<RiskZone>(QString("Z%1").arg(++i)));
        list.back()->setIsLPZ0(in0);
    }
    return list;
}

// A project of `count` cases, all as a new case is.
std::shared_ptr<LpsProject> projectOf(int count)
{
    auto project = std::make_shared<LpsProject>();
    // The fresh project's own first case stays as the basic case, and count - 1 new RiskObjects
    // follow it, so projectOf(1) leaves that single case alone.
    std::vector<RiskObjectPtr> cases{project->rsk()[0]};
    for (int i = 1; i < count; ++i)
        cases.push_back(std::make_shared<RiskObject>());
    project->setRsk(cases);
    return project;
}

// Lists the rows' titles in order, for checks on which rows appear and in what sequence.
QStringList titlesOf(const std::vector<CaseComparisonTable>& rows)
{
    QStringList titles;
    for (const CaseComparisonTable& r : rows)
        titles << r.title;
    return titles;
}

} // namespace

// ---- Influence tables ----

TEST_F(CaseAnalysis, ParametersOfEachComponent)
{
    // clang-format off
    const std::pair<RiskComponent, QStringList> cases[] = {
        {RiskComponent::Ra, {"PTA", "PB", "rt"}},
        {RiskComponent::Rb, {"PB", "rp"}},
        {RiskComponent::Rc, {"PSPD", "CLD"}},
        {RiskComponent::Ru, {"PEB", "PTU", "CLD", "rt", "CI", "RS"}},
        {RiskComponent::Rv, {"PEB", "rp", "CLD", "CI", "RS"}},
        {RiskComponent::Rw, {"PSPD", "CLD", "CI", "RS"}},
        {RiskComponent::Rz, {"PSPD", "CLI", "CI"}},
        {RiskComponent::Rm, {"PSPD", "KS1", "KS2", "KS3"}},
    };
    // clang-format on
    for (const auto& [component, symbols] : cases) {
        // On a failure, the trace names the component whose table differs.
        SCOPED_TRACE(getString(component).toStdString());
        const std::vector<PcVar>* list = componentHash(component);
        // componentHash gives null for a component without a table, and the assert stops before it
        // is dereferenced.
        ASSERT_TRUE(list);
        EXPECT_EQ(symbolsOf(*list), symbols);
        // Each parameter of an influence table must also have a form to edit it in.
        for (const PcVar& p : *list)
            EXPECT_TRUE(componentRelatedTo(p.symbol)) << p.symbol.toStdString() << " has a form";
    }
    // Rb's first entry carries the title of paramPb(), so the table and the shared parameter
    // definition agree.
    EXPECT_EQ(componentHash(RiskComponent::Rb)->front().title, paramPb().title);
    // The totals R1 to R4 and Cl have no influence table.
    for (RiskComponent none :
         {RiskComponent::R1, RiskComponent::R2, RiskComponent::R3, RiskComponent::R4, RiskComponent::Cl})
        EXPECT_FALSE(componentHash(none));
}

// Symbols match exactly: "rt" has the zones form, while "RT" and "Rt" have none. Symbols outside
// every influence table, such as "rf" and "UW", give no form.
TEST_F(CaseAnalysis, FormOfEachSymbol)
{
    // clang-format off
    const std::pair<const char*, std::optional<ParamDialog>> cases[] = {
        {"rt", ParamDialog::zones},
        {"KS1", ParamDialog::general},
        {"KS2", ParamDialog::zones},
        {"KS3", ParamDialog::zones},
        {"rp", ParamDialog::zones},
        {"PSPD", ParamDialog::zones},
        {"PB", ParamDialog::general},
        {"PEB", ParamDialog::general},
        {"PTU", ParamDialog::zones},
        {"PTA", ParamDialog::zones},
        {"CI", ParamDialog::lines},
        {"CLD", ParamDialog::lines},
        {"CLI", ParamDialog::lines},
        {"RS", ParamDialog::lines},
        {"rf", std::nullopt},
        {"UW", std::nullopt},
        {"RT", std::nullopt},
        {"Rt", std::nullopt},
        {"", std::nullopt},
    };
    // clang-format on
    for (const auto& [symbol, form] : cases)
        EXPECT_EQ(componentRelatedTo(symbol), form) << symbol;
}

// ---- Leading component ----

TEST_F(CaseAnalysis, LeadingComponentOfATable)
{
    using C = RiskComponent;
    // clang-format off
    struct Case {
        // The label that SCOPED_TRACE shows.
        const char* what;
        // Component rows, with R1 last.
        std::vector<RiskComponentData> table;
        std::vector<RiskZonePtr> zones;
        C symbol;
        // maximum is the leading row's total, and r1Total is the total of the R1 row.
        double maximum, r1Total;
        // The index of the leading row's largest zone value that is not in LPZ 0.
        int zoneIndex;
    } cases[] = {
        {"largest total leads, zone of its largest value", {row(C::Ra, {0.1, 0.2, 0.3}), row(C::Rb, {0.1, 0.5, 0.6}), row(C::R1, {0.2, 0.7, 0.9})}, zones({false, false}), C::Rb, 0.6, 0.9, 1},
        {"a tie goes to the earlier row", {row(C::Ru, {0.4, 0.0, 0.4}), row(C::Rb, {0.0, 0.4, 0.4}), row(C::R1, {0.4, 0.4, 0.8})}, zones({false, false}), C::Ru, 0.4, 0.8, 0},
        {"a zone tie goes to the lower zone", {row(C::Rm, {0.3, 0.3, 0.6}), row(C::R1, {0.3, 0.3, 0.6})}, zones({false, false}), C::Rm, 0.6, 0.6, 0},
        {"LPZ 0 never names the zone", {row(C::Rc, {0.1, 0.9, 0.2, 1.2}), row(C::R1, {0.1, 0.9, 0.2, 1.2})}, zones({false, true, false}), C::Rc, 1.2, 1.2, 2},
        {"no positive value outside LPZ 0: the first zone", {row(C::Rc, {std::nullopt, 0.9, 0.9}), row(C::R1, {0, 0.9, 0.9})}, zones({false, true}), C::Rc, 0.9, 0.9, 0},
        {"all zero: Ra and nothing", {row(C::Ra, {0, 0}), row(C::Rb, {std::nullopt, 0}), row(C::R1, {0, 0})}, zones({false}), C::Ra, 0, 0, 0},
        {"rows without values or total are skipped", {row(C::Ra, {}), row(C::Rb, {0.5, std::nullopt}), row(C::Rv, {0.2, 0.2}), row(C::R1, {0.7, 0.7})}, zones({false}), C::Rv, 0.2, 0.7, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the first case, Ra totals 0.3 and Rb totals 0.6, so Rb leads with 0.6. Its zone
        // values are 0.1 and 0.5, so zone 1 is named. In the LPZ 0 case, Rc's 0.9 sits in LPZ 0,
        // so the larger of 0.1 and 0.2 names zone 2.
        const MaxSymbol m = maxSymbolOf(c.table, c.zones);
        EXPECT_EQ(m.symbol, c.symbol);
        EXPECT_DOUBLE_EQ(m.maximum, c.maximum);
        EXPECT_DOUBLE_EQ(m.r1Total, c.r1Total);
        EXPECT_EQ(m.zoneIndex, c.zoneIndex);
    }
}

TEST_F(CaseAnalysis, LeadingComponentOfACaseIsFresh)
{
    // The default case, worked by hand from the method's formulas: per zone Ra 0.0000825,
    // Ru 0.0016, Rb 0.016510 and Rv 0.32 (two lines of NL 0.16 each, LB 1e-5); LF row 2 leaves
    // Rc, Rm, Rw and Rz out. Rv leads with 0.64 of R1 = 0.676385, first in zone 1.
    RiskObject rsk; // never computed
    // The case has never been computed, so getMaxSymbol has to work out its R1 table itself.
    const MaxSymbol m = getMaxSymbol(rsk);
    // The computation fills the case's R1 row, not only the returned value.
    ASSERT_FALSE(rsk.riskR1().back().values.empty());
    EXPECT_EQ(m.symbol, RiskComponent::Rv);
    EXPECT_NEAR(m.maximum, 0.64, 1e-12);
    // A looser tolerance, because the total is a hand-worked figure given to ten digits.
    EXPECT_NEAR(m.r1Total, 0.6763845644, 1e-9);
    EXPECT_EQ(m.zoneIndex, 0);
}

// ---- Panel content ----

TEST_F(CaseAnalysis, PanelOfTheLeadingComponent)
{
    RiskObject rsk;
    rsk.zones()[1]->setName("Hall");
    // Ru leads with 0.3 of an R1 total of 1.2, in zone 1, which is the zone renamed "Hall" above.
    MaxSymbol ru{RiskComponent::Ru, 0.3, 1.2, 1};
    // Case index 2 gives the symbol R1b, as case index 1 gives R1a in the next test.
    const CaseCheckContent c = caseCheckContent(ru, rsk, 2);
    ASSERT_FALSE(c.empty);
    EXPECT_EQ(c.lead, L("case.competedValue") + " ");
    EXPECT_EQ(c.symbol, "Ru");
    EXPECT_EQ(c.description, L("risk.ComponentRu"));
    EXPECT_EQ(c.dash, QString::fromUtf8(" – "));
    // 0.3 / 1.2 is 25.0%, with one decimal and a trailing space.
    EXPECT_EQ(c.share, "25.0% ");
    EXPECT_EQ(c.of, L("case.competedOf") + " ");
    EXPECT_EQ(c.r1Symbol, "R1b");
    EXPECT_EQ(c.improve, L("case.improveParam"));
    // The zones form names the leading zone between guillemets, with the name wrapped in the
    // Unicode isolation marks U+2068 and U+2069.
    const QString zones = " (" + L("case.dialogZones") + QString::fromUtf8(" «\u2068Hall\u2069»)");
    const QString lines = " (" + L("case.dialogLines") + ")";
    const QString general = " (" + L("case.dialogGeneral") + ")";
    // clang-format off
    const std::pair<const PcVar*, QString> expected[] = {
        {&paramPeb(), general},
        {&paramPtu(), zones},
        {&paramCld(), lines},
        {&paramLrt(), zones},
        {&paramCi(), lines},
        {&paramRs(), lines},
    };
    // clang-format on
    ASSERT_EQ(c.params.size(), 6u);
    // The entries follow Ru's table order (PEB, PTU, CLD, rt, CI, RS). Each title gets a trailing
    // space, and each form text names the dialog from FormOfEachSymbol.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(c.params[i].title, expected[i].first->title + " ");
        EXPECT_EQ(c.params[i].symbol, expected[i].first->symbol);
        EXPECT_EQ(c.params[i].symbolStyle, expected[i].first->symbolStyle);
        EXPECT_EQ(c.params[i].formText, expected[i].second);
    }

    // With an R1 total of 0 there is no share to show, and the content is empty.
    EXPECT_TRUE(caseCheckContent({RiskComponent::Ra, 0, 0, 0}, rsk, 1).empty) << "R1 total 0: nothing";
}

TEST_F(CaseAnalysis, PanelModelReadsTheCurrentCase)
{
    DocumentController document;
    document.doc().setProject(projectOf(2));
    LpsProject* project = &document.project();
    // The model is expected to follow the document's current case, here the first variant.
    document.docState().setCurrentCase(1);
    CaseCheckModel model(document);
    CaseCheckContent c = model.content();
    ASSERT_FALSE(c.empty);
    EXPECT_EQ(c.r1Symbol, "R1a");
    // Asking the model for content has computed the case's R1 row.
    EXPECT_FALSE(project->rsk()[1]->riskR1().back().values.empty()) << "the panel has its case computed";

    // Nobody in the zones: every component of R1 is 0 and the panel is empty.
    for (const RiskZonePtr& zone : project->rsk()[1]->zones())
        zone->nz()->setRawDouble(0);
    // A new id follows the zone edits to announce the change, and then the model is asked again.
    project->rsk()[1]->setSomeId(QUuid::createUuid());
    // With no people in any zone, R1 of this case is 0.
    EXPECT_DOUBLE_EQ(project->rsk()[1]->calcR(RiskLoses::L1), 0);
    EXPECT_TRUE(model.content().empty);
}

// ---- Comparison rows ----

TEST_F(CaseAnalysis, OnlyTheBasicCaseOrEqualCasesGiveNoRows)
{
    // A lone basic case, or a variant identical to it, gives no rows in any dialog.
    for (int count : {1, 2}) {
        auto project = projectOf(count);
        for (ParamDialog d : {ParamDialog::general, ParamDialog::lines, ParamDialog::zones})
            EXPECT_TRUE(caseCompare(*project, d).empty()) << count;
    }
}

TEST_F(CaseAnalysis, GeneralRowHoldsEveryCasesChoice)
{
    auto project = projectOf(3);
    // Only the third case changes, but the row still holds a value for each of the three cases.
    project->rsk()[2]->Pb()->setIndex(3);
    const auto rows = caseCompare(*project);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, paramPb().title);
    EXPECT_EQ(rows[0].symbol, "PB");
    EXPECT_EQ(rows[0].dialog, ParamDialog::general);
    // The general parameters belong to no line or zone, so entity is -1.
    EXPECT_EQ(rows[0].entity, -1);
    EXPECT_EQ(rows[0].values, QStringList({paramPb().list[0].text, paramPb().list[0].text, paramPb().list[3].text}));
}

TEST_F(CaseAnalysis, RowsOfLinesAndZonesByPosition)
{
    auto project = projectOf(2);
    RiskObject& basic = *project->rsk()[0];
    RiskObject& variant = *project->rsk()[1];
    variant.zones()[0]->Ks3()[1]->setIndex(2);
    variant.lines()[1]->Ci()->setIndex(1);
    variant.lines()[1]->setVariableClid();

    auto zoneRows = caseCompare(*project, ParamDialog::zones, 0);
    ASSERT_EQ(zoneRows.size(), 1u);
    EXPECT_EQ(zoneRows[0].dialog, ParamDialog::zones);
    EXPECT_EQ(zoneRows[0].entity, 0);
    // The title of a per-line zone row names the basic case's line, between guillemets and
    // isolated.
    EXPECT_EQ(zoneRows[0].title, paramKs3().title + " (" + L("case.caseIntLine") + QString::fromUtf8(" «")
                                     + isolatedName(basic.lines()[1]->name()) + QString::fromUtf8("»)"));
    EXPECT_EQ(zoneRows[0].values, QStringList({paramKs3().list[0].text, paramKs3().list[2].text}));
    // Without an entity, every zone is compared, and only zone 0 differs.
    EXPECT_EQ(caseCompare(*project, ParamDialog::zones).size(), 1u);
    EXPECT_TRUE(caseCompare(*project, ParamDialog::zones, 1).empty());
    // Asking for a zone past the last one gives no rows rather than failing.
    EXPECT_TRUE(caseCompare(*project, ParamDialog::zones, 2).empty()) << "beyond the last zone";

    auto lineRows = caseCompare(*project, ParamDialog::lines, 1);
    ASSERT_FALSE(lineRows.empty());
    // Other line rows may appear besides CI. Each row carries the asked line's index.
    EXPECT_TRUE(titlesOf(lineRows).contains(paramCi().title));
    for (const auto& r : lineRows)
        EXPECT_EQ(r.entity, 1);
    const auto ci = std::find_if(lineRows.begin(), lineRows.end(), [](const auto& r) { return r.symbol == "CI"; });
    // CI's row holds the basic case's choice 0, then the variant's choice 1.
    EXPECT_EQ(ci->values, QStringList({paramCi().list[0].text, paramCi().list[1].text}));
    EXPECT_TRUE(caseCompare(*project, ParamDialog::lines, 0).empty());
    EXPECT_TRUE(caseCompare(*project, ParamDialog::lines, 5).empty());
}

TEST_F(CaseAnalysis, ZoneRowsInTheirOrder)
{
    auto project = projectOf(2);
    RiskObject& variant = *project->rsk()[1];
    RiskZone& zone = *variant.zones()[1];
    for (RiskParamPtr p :
         {zone.Ks2(), zone.rp(), zone.rt(), zone.Ptu(), zone.Pta(), zone.Pspd()[0], zone.Ks3()[0], zone.Pspd()[1]})
        p->setIndex(1);
    const QString l1 = " (" + L("case.caseIntLine") + QString::fromUtf8(" «")
                       + isolatedName(project->rsk()[0]->lines()[0]->name()) + QString::fromUtf8("»)");
    const QString l2 = " (" + L("case.caseIntLine") + QString::fromUtf8(" «")
                       + isolatedName(project->rsk()[0]->lines()[1]->name()) + QString::fromUtf8("»)");
    EXPECT_EQ(titlesOf(caseCompare(*project, ParamDialog::zones, 1)),
              QStringList({paramPta().title, paramPtu().title, paramLrt().title, paramLrp().title, paramKs2().title,
                           paramKs3().title + l1, paramPspd().title + l1, paramPspd().title + l2}));
}

TEST_F(CaseAnalysis, CaseWithoutLinesComparesZoneParametersOnly)
{
    auto project = projectOf(2);
    // Removing the lines from every case leaves nothing to compare on the lines form.
    for (const RiskObjectPtr& c : project->rsk())
        test::removeAllLines(*c);
    RiskZone& zone = *project->rsk()[1]->zones()[0];
    for (RiskParamPtr p : {zone.Ks2(), zone.rp(), zone.rt(), zone.Ptu(), zone.Pta()})
        p->setIndex(1);
    EXPECT_TRUE(caseCompare(*project, ParamDialog::lines).empty());
    // The five changed zone parameters give exactly five rows, with no per-line rows.
    EXPECT_EQ(caseCompare(*project, ParamDialog::zones).size(), 5u);
}

TEST_F(CaseAnalysis, SameTextAtAnotherPositionIsADifference)
{
    auto project = projectOf(2);
    // Choices 3 and 4 are told apart by their position, so the row appears whatever their texts
    // are.
    project->rsk()[0]->zones()[0]->Pspd()[0]->setIndex(3);
    project->rsk()[1]->zones()[0]->Pspd()[0]->setIndex(4);
    const auto rows = caseCompare(*project, ParamDialog::zones, 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].symbol, "PSPD");
    EXPECT_EQ(rows[0].values, QStringList({paramPspd().list[3].text, paramPspd().list[4].text}));
}

TEST_F(CaseAnalysis, VariantShorterThanTheBasicCaseDoesNotCrash)
{
    // A damaged file may give a variant fewer lines or zones than the basic case: what it lacks
    // shows as "-" and counts as a difference.
    auto project = projectOf(2);
    RiskObject& variant = *project->rsk()[1];
    // The variant keeps one line and one zone, its zone 0 keeps a single PSPD entry, and its KS2
    // points outside the list of choices.
    variant.setLines({variant.lines()[0]});
    variant.setZones({variant.zones()[0]});
    auto pspd = variant.zones()[0]->Pspd();
    pspd.resize(1);
    variant.zones()[0]->setPspd(pspd);
    variant.zones()[0]->Ks2()->setIndex(99); // outside the choices

    const auto lines = caseCompare(*project, ParamDialog::lines, 1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].values.back(), "-");
    const auto zone0 = caseCompare(*project, ParamDialog::zones, 0);
    // In zone 0, two rows differ, and the first one ends in "-" for the variant.
    EXPECT_EQ(titlesOf(zone0).size(), 2);
    EXPECT_EQ(zone0[0].values.back(), "-");
    // Zone 1 is missing entirely. That gives its 5 zone parameters plus KS3 and PSPD for each of 2
    // lines, 9 rows in all.
    EXPECT_EQ(caseCompare(*project, ParamDialog::zones, 1).size(), 5u + 2 * 2);
    // The blocks are built from the same shortened cases and must not fail either.
    EXPECT_NO_FATAL_FAILURE(comparisonBlocks(*project));
}

// ---- Comparison blocks ----

TEST_F(CaseAnalysis, BadgeTextAndColour)
{
    // clang-format off
    const struct {
        // The badge shows both values with six decimals, and the variant is acceptable when R1 <=
        // Rt.
        double rt, r1;
        const char* text;
        bool acceptable;
    } cases[] = {
        {1e-5, 3e-6, "Rt (0.000010) > R1 (0.000003)", true},
        {1e-5, 1e-5, "Rt (0.000010) = R1 (0.000010)", true},
        // R <= RT is met
        {1e-5, 1.0000001e-5, "Rt (0.000010) < R1 (0.000010)", false},
        {1e-4, 3e-6, "Rt (0.000100) > R1 (0.000003)", true},
        // A risk that six decimals would show as 0.000000 reads with its digits.
        {1e-5, 4e-7, "Rt (0.000010) > R1 (4.0e-07)", true},
        {1e-5, 1.5e-7, "Rt (0.000010) > R1 (1.5e-07)", true},
        {1e-5, 0, "Rt (0.000010) > R1 (0.000000)", true},
        {1e-5, 2.5e-5, "Rt (0.000010) < R1 (0.000025)", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        // 1.0000001e-5 prints as 0.000010, like Rt, but it reads "<" and is not acceptable, so the
        // comparison uses the raw values. Values too small for six decimals switch to one-decimal
        // exponent form, while 0 still reads 0.000000.
        const ComparisonBadge b = comparisonBadge(c.rt, c.r1);
        EXPECT_EQ(b.text, c.text);
        EXPECT_EQ(b.acceptable, c.acceptable) << c.text;
    }
}

TEST_F(CaseAnalysis, BlocksOfTheVariants)
{
    auto project = projectOf(1);
    // With no variants there is nothing to compare.
    EXPECT_TRUE(comparisonBlocks(*project).empty());

    project = projectOf(3);
    RiskObject& basic = *project->rsk()[0];
    RiskObject& second = *project->rsk()[2];
    second.Pb()->setIndex(4);
    second.zones()[1]->Ks3()[0]->setIndex(1);
    second.zones()[1]->setName("Archive");
    // The tolerable value is read from the basic case and applies to every variant's badge.
    basic.Rt1()->setRawDouble(1e-4);

    const auto blocks = comparisonBlocks(*project);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].title, L("case.caseTitle") + " a)");
    EXPECT_EQ(blocks[1].title, L("case.caseTitle") + " b)");
    // The expected R1 is scaled by rtDivider, as the view test does for the badge.
    const double r1 = second.calcR(RiskLoses::L1) * rtDivider;
    EXPECT_EQ(blocks[1].badge.text, comparisonBadge(1e-4, r1).text);
    // The 14 characters "Rt (0.000100) " show that the basic case's 1e-4 reached the badge.
    EXPECT_EQ(blocks[1].badge.text.left(14), "Rt (0.000100) ");
    using Rows = std::vector<std::pair<QString, QString>>;
    // Both show the PB row; the first variant shows the basic case's choice.
    EXPECT_EQ(blocks[0].generalRows, Rows({{paramPb().title + ": ", paramPb().list[0].text}}));
    // Each block lists every differing row with its own case's choice, so block a) shows PB at
    // choice 0.
    EXPECT_EQ(blocks[1].generalRows, Rows({{paramPb().title + ": ", paramPb().list[4].text}}));
    // The second variant has no line differences, so it has no line group.
    EXPECT_TRUE(blocks[1].lineGroups.empty());
    ASSERT_EQ(blocks[1].zoneGroups.size(), 1u);
    // The zone heading uses the variant's zone name, "Archive".
    EXPECT_EQ(blocks[1].zoneGroups[0].heading, L("case.dialogZones") + QString::fromUtf8(" «\u2068Archive\u2069»: "));
    EXPECT_EQ(blocks[1].zoneGroups[0].rows,
              Rows({{paramKs3().title + " (" + L("case.caseIntLine") + QString::fromUtf8(" «")
                         + isolatedName(basic.lines()[0]->name()) + QString::fromUtf8("»): "),
                     paramKs3().list[1].text}}));
    // Block a) also gets the zone group, because zone 1 differs between the cases. Its heading
    // takes the first variant's name for that zone.
    EXPECT_EQ(blocks[0].zoneGroups[0].heading, L("case.dialogZones") + QString::fromUtf8(" «")
                                                   + isolatedName(project->rsk()[1]->zones()[1]->name())
                                                   + QString::fromUtf8("»: "))
        << "the heading names the variant's own zone";

    // R1 does not depend on the tolerable value. A cleared value reads as its choice's number, as
    // the risk side panel reads it: 1e-5 for the first choice, 1e-4 for the third.
    basic.Rt1()->setRawDouble(std::nullopt);
    // Once the raw value is cleared, the first choice's 1e-5 applies, and R1 is unchanged.
    EXPECT_EQ(comparisonBlocks(*project)[1].badge.text, comparisonBadge(1e-5, r1).text);
    // The third choice reads as 1e-4.
    basic.Rt1()->setIndex(2);
    EXPECT_EQ(comparisonBlocks(*project)[1].badge.text.left(14), "Rt (0.000100) ");

    // A variant whose R1 equals the tolerable value meets it.
    basic.Rt1()->setRawDouble(r1);
    // With the tolerable value set to R1 itself, the badge reads "=" and is acceptable.
    const ComparisonBadge met = comparisonBlocks(*project)[1].badge;
    EXPECT_TRUE(met.acceptable);
    EXPECT_EQ(met.text, "Rt (" + formatFixed(r1, 6) + ") = R1 (" + formatFixed(r1, 6) + ")");
}
