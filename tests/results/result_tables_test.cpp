// The rows of the result page as data: the row builders, the input-data tables, the collection
// areas and events, the component tables R1..R4 and the page's width and sections. Run
// under the Russian C locale, where a printf-style number would come out with a comma.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "results/componentTable.h"
#include "results/resultDataTable.h"
#include "results/resultTableItem.h"
#include "results/resultTables.h"
#include "results/resultsPageModel.h"
#include "risk_model/valueUnit.h"
#include "support/risk_cases.h"
#include "support/test_support.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace tavix;
using test::L;

namespace {

// Every test here runs under the RussianTextsTest fixture. Expected texts are built with L from
// the same keys the builders use, not written out.
class ResultRows : public test::RussianTextsTest {};

// The four texts a reader sees in one row, kept separate so that a failure names the cell that
// differs.
struct RowTexts {
    QString name, comment, symbol, value;
};

// Copies the texts of a built row so it can be compared with a RowTexts.
RowTexts textsOf(const ResultDataTable& r)
{
    return {r.name, r.comment, r.symbol, r.value};
}

// Checks one item against expected texts. The kind is asserted first because a title or space item
// has no meaningful row texts; a failed ASSERT returns from this helper only. Every row in these
// tables has symbolStyle 1.
void expectRow(const ResultTableItem& item, const RowTexts& expected, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(item.kind, ResultTableItem::Kind::Row);
    EXPECT_EQ(item.row.name, expected.name);
    EXPECT_EQ(item.row.comment, expected.comment);
    EXPECT_EQ(item.row.symbol, expected.symbol);
    EXPECT_EQ(item.row.value, expected.value);
    EXPECT_EQ(item.row.symbolStyle, 1);
}

// Gathers only the symbols of Row items, skipping titles, subtitles and spaces. A sequence
// comparison then ignores the layout items between rows.
QStringList rowSymbols(const ResultTableItems& items)
{
    QStringList symbols;
    for (const ResultTableItem& item : items)
        if (item.kind == ResultTableItem::Kind::Row)
            symbols << item.row.symbol;
    return symbols;
}

// Returns one value for each row with this symbol: none when it is missing, two when it appears
// twice. Comparing with a one-element list therefore also checks that the symbol is unique.
QStringList valueOf(const ResultTableItems& items, const QString& symbol)
{
    QStringList values;
    for (const ResultTableItem& item : items)
        if (item.kind == ResultTableItem::Kind::Row && item.row.symbol == symbol)
            values << item.row.value;
    return values;
}

// Counts only Row items, so titles and spaces do not change the totals checked below.
int rowCount(const ResultTableItems& items)
{
    return int(std::count_if(items.begin(), items.end(),
                             [](const ResultTableItem& i) { return i.kind == ResultTableItem::Kind::Row; }));
}

} // namespace

// ---- Row builders ----

TEST_F(ResultRows, BuildersTakeTitleChoiceSymbolAndValue)
{
    auto pb = newChoiceParam(paramPb());
    pb->setIndex(3); // 0.1
    auto ll = newNumberParam(paramLineLength(), 0.5);
    auto ten = newNumberParam(paramLineLength(), 10);
    auto tiny = newNumberParam(paramLineLength(), 0.00001);
    auto pspd = newChoiceParam(paramPspd());
    pspd->setIndex(1); // 0.01

    // List rows show four fixed decimals, as 0.1000 and 0.5000 do. Text rows keep a shorter form:
    // 10 gives 10.0, 0.01 gives 0.01 and 1e-5 gives 1e-05. Under the Russian locale none of them
    // may carry a comma. The suffix argument is appended to the symbol, as in LL_2.
    struct Case {
        const char* what;
        ResultDataTable row;
        RowTexts expected;
    } cases[] = {
        {"list row of a choice", resultListParamRow(*pb), {pb->title(), paramPb().list[3].text, "PB", "0.1000"}},
        {"list row of a free value", resultListParamRow(*ll, "_2"), {ll->title(), "", "LL_2", "0.5000"}},
        {"text row of 10", resultTextParamRow(*ten, "c", "_1"), {ten->title(), "c", "LL_1", "10.0"}},
        {"text row of 1e-5", resultTextParamRow(*tiny), {tiny->title(), "", "LL", "1e-05"}},
        {"text row of 0.01", resultTextParamRow(*pspd), {pspd->title(), "", "PSPD", "0.01"}},
        {"default choice of an entry",
         resultDTable(paramUw(), "_3"),
         {paramUw().title, paramUw().list[1].text, "UW_3", "1.5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RowTexts got = textsOf(c.row);
        EXPECT_EQ(got.name, c.expected.name);
        EXPECT_EQ(got.comment, c.expected.comment);
        EXPECT_EQ(got.symbol, c.expected.symbol);
        EXPECT_EQ(got.value, c.expected.value);
        EXPECT_EQ(c.row.symbolStyle, 1);
    }
    // Two builds of the same parameter get different ids, so every call gives a new row.
    EXPECT_NE(resultListParamRow(*pb).id, resultListParamRow(*pb).id) << "every row is new";
}

TEST_F(ResultRows, CellWidthsFillTheRow)
{
    // The symbol cell takes 100 and the value cell 150. Name and comment share the rest equally:
    // for 700 that is (700 − 250) / 2 = 225.
    for (auto [width, shared] : {std::pair{700.0, 225.0}, {1100.0, 425.0}, {800.0, 275.0}}) {
        const ResultRowWidths w = resultRowWidths(width);
        EXPECT_EQ(w.name, shared);
        EXPECT_EQ(w.comment, shared);
        EXPECT_EQ(w.symbol, 100);
        EXPECT_EQ(w.value, 150);
        EXPECT_EQ(w.name + w.comment + w.symbol + w.value, width);
    }
}

// The name and comment cells share their room so that the table is as short as it can be: equally
// while every text fits its half; a long name beside short comments takes the room they do not need
// (and the other way round); texts that cannot all fit wrap where it costs the fewest lines.
TEST_F(ResultRows, NameAndCommentCellsFitTheirTexts)
{
    using Rows = std::vector<ResultTextNeed>;
    // Each need is a name width and a comment width. With 846 − 250 = 596 to share, half is 298.
    // In the long-name case the widest comment is 128, so the name gets 596 − 128 = 468. In the
    // long-comment case the widest comment is 400, so the name gets 596 − 400 = 196.
    const struct {
        const char* what;
        Rows rows;
        double name;
    } cases[] = {
        {"every text fits its half", {{200, 250}, {298, 10}, {10, 298}}, 298},
        {"a long name, short comments", {{468, 100}, {200, 128}}, 468},
        {"a long comment, short names", {{150, 350}, {100, 400}}, 196},
        {"long names, one long comment: that comment wraps", {{468, 181}, {400, 181}, {350, 181}, {300, 500}}, 400},
        {"no room for both: the least lines", {{500, 500}, {500, 10}, {10, 500}}, 298},
        {"no rows", {}, 298},
    };
    for (const auto& c : cases) {
        const ResultRowWidths w = resultRowWidths(846, c.rows);
        EXPECT_EQ(w.name, c.name) << c.what;
        // Whatever the split, name and comment together always fill the 596 left by the fixed
        // cells.
        EXPECT_EQ(w.name + w.comment, 596) << c.what;
        EXPECT_EQ(w.symbol, 100);
        EXPECT_EQ(w.value, 150);
    }
}

// ---- Structure table ----

TEST_F(ResultRows, StructureTableOfTheDefaultCase)
{
    // The default structure table is a title, a space, the object subtitle, then five rows: flash
    // density, size, Cd, Pb and Peb.
    RiskObject rsk;
    const ResultTableItems items = resultSourceTable(rsk);
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0].kind, ResultTableItem::Kind::Title);
    EXPECT_EQ(items[0].text, L("result.sourceData"));
    EXPECT_EQ(items[1].kind, ResultTableItem::Kind::Space);
    EXPECT_EQ(items[2].kind, ResultTableItem::Kind::Subtitle);
    EXPECT_EQ(items[2].text, L("result.objectInfo"));
    // A row with no comment or no symbol carries a single space, not an empty text. The density is
    // shown with one decimal.
    expectRow(items[3], {L("risk.Ng"), " ", L("risk.Ng.symbol"), "4.0"}, "Ng");
    expectRow(items[4], {L("result.text.dimension"), "L x W x H", " ", "10.0 x 10.0 x 10.0"}, "size");
    expectRow(items[5], {rsk.Cd()->title(), rsk.Cd()->valueText(), "CD", formatFixed(rsk.Cd()->value(), 4)}, "Cd");
    expectRow(items[6], {rsk.Pb()->title(), rsk.Pb()->valueText(), "PB", "1.0000"}, "Pb");
    expectRow(items[7], {rsk.Peb()->title(), rsk.Peb()->valueText(), "PEB", formatFixed(rsk.Peb()->value(), 4)}, "Peb");
}

TEST_F(ResultRows, StructureTableFlashDensityAndSize)
{
    RiskObject rsk;
    rsk.Ng()->setRawDouble(4);
    rsk.dimensionL()->setRawDouble(10);
    rsk.dimensionW()->setRawDouble(20);
    rsk.dimensionH()->setRawDouble(5);
    rsk.customAd()->setRawDouble(1234.5);

    // With useNsg the row switches to the symbol NSG and shows twice the entered density, 4 → 8.0.
    rsk.useNsg()->setBoolField(true);
    expectRow(resultSourceTable(rsk)[3], {L("risk.Ng"), " ", "NSG", "8.0"}, "doubled density");
    rsk.useNsg()->setBoolField(false);
    expectRow(resultSourceTable(rsk)[3], {L("risk.Ng"), " ", L("risk.Ng.symbol"), "4.0"}, "density");

    // The size row shows what the case computes Ad from: the dimensions unless the area is given.
    const RowTexts dims{L("result.text.dimension"), "L x W x H", " ", "10.0 x 20.0 x 5.0"};
    const RowTexts given{rsk.customAd()->title(), L("result.comment.customAd"), rsk.customAd()->symbol(), "1234.5"};
    // The dimensions are shown for the flat, none and gabled configurations; the given area is
    // shown for complex and model.
    for (auto [config, expected] : {std::pair{BuildingConfig::simpleFlat, dims},
                                    {BuildingConfig::none, dims},
                                    {BuildingConfig::gabled, dims},
                                    {BuildingConfig::complex, given},
                                    {BuildingConfig::model, given}}) {
        rsk.setBuilding(config);
        // The trace is labelled with the configuration's raw number, since the enum has no text of
        // its own.
        expectRow(resultSourceTable(rsk)[4], expected, qPrintable(QString::number(rawValue(config))));
    }
}

// ---- Line table ----

TEST_F(ResultRows, LineTableOfTheDefaultCase)
{
    RiskObject rsk;
    const ResultTableItems items = resultSourceLines(rsk);
    // Each line is a subtitle followed by its ten rows, so the second line starts at index 11.
    ASSERT_EQ(items.size(), 22u); // two lines, each its name and ten rows
    EXPECT_EQ(items[0].kind, ResultTableItem::Kind::Subtitle);
    EXPECT_EQ(items[0].text, rsk.lines()[0]->name());
    EXPECT_EQ(items[11].text, rsk.lines()[1]->name());
    const RiskLine& second = *rsk.lines()[1];
    // Only CE has no line suffix: it is a value of the case, repeated under every line.
    EXPECT_EQ(rowSymbols({items.begin() + 11, items.end()}),
              QStringList({"LL_2", "CI_2", "CT_2", "CE", "CLD_2", "CLI_2", "UW_2", "Ks4_2", "RS_2",
                           L("risk.Pld.symbol") + "_2"}));
    expectRow(items[12], {second.LL()->title(), " ", "LL_2", "1000.0"}, "length");
    expectRow(items[15], {rsk.Ce()->title(), rsk.Ce()->valueText(), "CE", formatFixed(rsk.Ce()->value(), 4)},
              "Ce of the case");
    // Ks4 is 1/Uw: 1 / 1.5 kV = 0.6667.
    expectRow(items[19], {L("risk.Ks4"), "1/Uw", "Ks4_2", "0.6667"}, "Ks4 of 1.5 kV");
    expectRow(items[21], {L("risk.Pld"), " ", L("risk.Pld.symbol") + "_2", formatFixed(second.Pld(), 4)}, "Pld");
}

TEST_F(ResultRows, LineTableValuesAndAdjacentStructure)
{
    RiskObject rsk;
    RiskLine& line = *rsk.lines()[0];
    line.LL()->setRawDouble(2500);
    line.Uw()->setIndex(4); // 6 kV
    line.dimensionLdj()->setRawDouble(12);
    line.dimensionWdj()->setRawDouble(8);
    line.dimensionHdj()->setRawDouble(6.5);
    line.customAdj()->setRawDouble(420);

    ResultTableItems items = resultSourceLines(rsk);
    EXPECT_EQ(items[1].row.value, "2500.0") << "shown as entered, not cut to 1000";
    // Index 8 is the line's Ks4 row (subtitle, then LL, CI, CT, CE, CLD, CLI, UW, Ks4), and 1/6 kV
    // = 0.1667.
    EXPECT_EQ(items[8].row.value, "0.1667");
    EXPECT_EQ(rowCount(items), 20) << "no adjacent structure: ten rows a line";

    const RowTexts dims{L("result.text.dimension"), "Ldj x Wdj x Hdj", " ", "12.0 x 8.0 x 6.5"};
    const RowTexts given{line.customAdj()->title(), L("result.comment.customAd"), line.customAdj()->symbol(), "420.0"};
    // The adjacent structure's row shows what the line computes Adj from: the given area only for
    // the complex configuration.
    for (auto [config, expected] : {std::pair{BuildingConfig::simpleFlat, dims},
                                    {BuildingConfig::gabled, dims},
                                    {BuildingConfig::model, dims},
                                    {BuildingConfig::complex, given}}) {
        // An adjacent structure adds two rows to its line, its size or area and Cdj, at indices 11
        // and 12. This pushes the second line's subtitle to index 13 and the count to 22.
        line.setDjBuilding(config);
        items = resultSourceLines(rsk);
        SCOPED_TRACE(rawValue(config));
        ASSERT_EQ(rowCount(items), 22);
        expectRow(items[11], expected, "adjacent structure");
        expectRow(items[12],
                  {line.Cdj()->title(), line.Cdj()->valueText(), "CDJ_1", formatFixed(line.Cdj()->value(), 4)}, "Cdj");
        EXPECT_EQ(items[13].kind, ResultTableItem::Kind::Subtitle) << "the second line follows";
    }
}

// An emptied field's row shows the number the computation takes in its place, as the field's own
// placeholder does: an emptied line length is the 1000 m the line's areas count, not 0.
TEST_F(ResultRows, AnEmptiedFieldShowsWhatTheComputationTakes)
{
    using Table = ResultTableItems (*)(const RiskObject&);
    // Each case empties one field of a new object and reads the row of that field's symbol from
    // the table that shows it.
    const struct {
        const char* what;
        std::function<RiskParam&(RiskObject&)> field;
        Table table;
        const char* symbol;
        const char* shown;
    } cases[] = {
        // clang-format off
        {"LL", [](RiskObject& r) -> RiskParam& { return *r.lines()[1]->LL(); }, resultSourceLines, "LL_2", "1000.0"},
        {"nz", [](RiskObject& r) -> RiskParam& { return *r.zones()[0]->nz(); }, resultSourceZones, "nz", "0.0"},
        {"tz", [](RiskObject& r) -> RiskParam& { return *r.zones()[0]->tz(); }, resultSourceZones, "tz", "0.0"},
        {"AD", [](RiskObject& r) -> RiskParam& { return *r.customAd(); }, resultSourceTable, "AD", "0.0"},
        {"ADJ", [](RiskObject& r) -> RiskParam& { return *r.lines()[0]->customAdj(); }, resultSourceLines, "ADJ", "0.0"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RiskObject rsk;
        // Both configurations are set to complex because only then do the AD and ADJ rows show the
        // given area, the field that is emptied.
        rsk.setBuilding(BuildingConfig::complex);
        rsk.lines()[0]->setDjBuilding(BuildingConfig::complex);
        // nullopt empties the field, as clearing it in a form does.
        c.field(rsk).setRawDouble(std::nullopt);
        // value(0) yields an empty text when no row has the symbol, so a missing row fails the
        // comparison instead of indexing out of range.
        EXPECT_EQ(valueOf(c.table(rsk), c.symbol).value(0), QString::fromLatin1(c.shown));
    }
}

TEST_F(ResultRows, LineTableOfACaseWithoutLines)
{
    RiskObject rsk;
    test::removeAllLines(rsk);
    // A case with no lines gives no items at all, not even a title.
    EXPECT_TRUE(resultSourceLines(rsk).empty());
}

// ---- Zone table ----

TEST_F(ResultRows, ZoneTableOfTheDefaultCase)
{
    RiskObject rsk;
    const ResultTableItems items = resultSourceZones(rsk);
    // Each of the two zones has a subtitle, eight rows and two rows (PSPD and KS3) for each of the
    // two lines: 2 × 13 = 26.
    ASSERT_EQ(items.size(), 2u * (1 + 8 + 2 * 2));
    const RiskZone& second = *rsk.zones()[1];
    // rt of the default zones is 1e-5: four decimals would show 0.0000.
    ASSERT_EQ(second.rt()->value(), 1e-5);
    // A value too small for fixed decimals is shown in exponent form with one decimal.
    EXPECT_EQ(valueOf(items, second.rt()->symbol() + "_2"), QStringList({"1.0e-05"}));
    EXPECT_EQ(items[13].text, L("result.zone") + " Z2 - " + isolatedName(second.name()));
    // Only nz and tz have no zone suffix. The per-line rows carry the zone number, then the line
    // number.
    EXPECT_EQ(rowSymbols({items.begin() + 13, items.end()}),
              QStringList({second.nz()->symbol(), second.tz()->symbol(), second.rt()->symbol() + "_2",
                           second.rf()->symbol() + "_2", second.rp()->symbol() + "_2", "PTA_2", "PTU_2",
                           second.hz()->symbol() + "_2", "PSPD_2_1", "KS3_2_1", "PSPD_2_2", "KS3_2_2"}));
    expectRow(items[14], {second.nz()->title(), "", second.nz()->symbol(), "1.0"}, "persons");
    expectRow(items[15], {second.tz()->title(), "", second.tz()->symbol(), "8760.0"}, "hours");
    const QString line2 = isolatedName(rsk.lines()[1]->name());
    // A per-line row's name is the parameter's title, then " - " and the line's name in single
    // quotes.
    expectRow(items[24],
              {second.Pspd()[1]->title() + " - '" + line2 + "'", second.Pspd()[1]->valueText(), "PSPD_2_2", "1.0"},
              "PSPD");
    expectRow(items[25],
              {second.Ks3()[1]->title() + " - '" + line2 + "'", second.Ks3()[1]->valueText(), "KS3_2_2", "1.0"}, "KS3");
}

TEST_F(ResultRows, ZoneTablePerLineRowsAndEdges)
{
    RiskObject rsk;
    // A third line gives each zone a third PSPD and KS3 pair, numbered _3.
    test::addLine(rsk, "L3");
    RiskZone& first = *rsk.zones()[0];
    RiskZone& second = *rsk.zones()[1];
    first.setName(QString());
    second.Pspd()[2]->setIndex(1); // 0.01
    ResultTableItems items = resultSourceZones(rsk);
    // An empty zone name still leaves the " - " after the zone number.
    EXPECT_EQ(items[0].text, L("result.zone") + " Z1 - ");
    EXPECT_EQ(valueOf(items, "PSPD_2_3"), QStringList({"0.01"}));
    EXPECT_EQ(valueOf(items, "KS3_2_3"), QStringList({"1.0"}));

    // A zone in LPZ 0 shows its title and eight rows only.
    first.setIsLPZ0(true);
    items = resultSourceZones(rsk);
    EXPECT_EQ(items[9].kind, ResultTableItem::Kind::Subtitle);

    // A zone with fewer PSPD entries than lines shows rows for as many lines as it has entries.
    auto pspd = second.Pspd();
    pspd.resize(1);
    second.setPspd(pspd);
    items = resultSourceZones(rsk);
    // Items from index 9 belong to the second zone, and the filter keeps only its per-line
    // symbols.
    EXPECT_EQ(rowSymbols({items.begin() + 9, items.end()}).filter("_2_"), QStringList({"PSPD_2_1", "KS3_2_1"}));

    // With no zones the table is empty.
    rsk.setZones({});
    EXPECT_TRUE(resultSourceZones(rsk).empty());
}

TEST_F(ResultRows, ZoneTableOfACaseWithoutLines)
{
    RiskObject rsk;
    test::removeAllLines(rsk);
    const ResultTableItems items = resultSourceZones(rsk);
    // Without lines each of the two zones keeps only its subtitle and eight rows: 2 × 9 = 18.
    EXPECT_EQ(items.size(), 18u);
}

// ---- Collection areas and events ----

TEST_F(ResultRows, AreasAndEventsOfTheDefaultCase)
{
    RiskObject rsk;
    const ResultTableItems ad = resultCalcBasicAd(rsk);
    // The table is a subtitle, Ad and Am, then AL, AI and ADJ for each of the two lines.
    ASSERT_EQ(ad.size(), 1u + 2 + 2 * 3);
    EXPECT_EQ(ad[0].kind, ResultTableItem::Kind::Subtitle);
    EXPECT_EQ(ad[0].text, L("result.calcBasic"));
    // 10 x 10 x 10 m: 100 + 2*30*20 + pi*30^2 = 4127.43; 1000*20 + pi*500^2 = 805398.16
    expectRow(ad[1], {L("risk.Ad"), " ", L("risk.Ad.symbol"), "4127.4"}, "Ad");
    expectRow(ad[2], {L("risk.Am"), " ", L("risk.Am.symbol"), "805398.2"}, "Am");
    const QString name1 = " '" + isolatedName(rsk.lines()[0]->name()) + "'";
    // The shown values, 40000 here for a 1000 m line and 10000 for the 250 m line below, scale
    // with the line's length.
    expectRow(ad[3], {L("risk.Al") + name1, " ", "AL_1", "40000.0"}, "Al");
    expectRow(ad[4], {L("risk.Ai") + name1, " ", "AI_1", "4000000.0"}, "Ai");
    // The line has no adjacent structure, so its ADJ is 0.
    expectRow(ad[5], {L("risk.Adj") + name1, " ", "ADJ_1", "0.0"}, "Adj");

    const ResultTableItems nd = resultCalcBasicNd(rsk);
    ASSERT_EQ(nd.size(), 2u + 2 * 2);
    const QString annual = L("result.annual");
    const double cd = rsk.Cd()->value();
    // Nd = Ng · Ad · Cd · 1e-6 with Ng 4 and Ad 4127.4335 m².
    expectRow(nd[0], {L("risk.Nd"), annual, L("risk.Nd.symbol"), formatFixed(4 * 4127.4335 * cd * 1e-6, 4)}, "Nd");
    expectRow(nd[1], {L("risk.Nm"), annual, L("risk.Nm.symbol"), "3.2216"}, "Nm"); // 4 * 805398.16e-6
    // The per-line rows share a comment: the line's name in quotes, then the annual text.
    const QString comment = L("resulf.forLine") + name1 + ", " + annual;
    const RiskLine& line = *rsk.lines()[0];
    expectRow(nd[2], {L("risk.Nl"), comment, L("risk.Nl.symbol") + "_1", formatFixed(line.Nl(4, rsk.Ce()->value()), 4)},
              "Nl");
    expectRow(nd[3], {L("risk.Ndj"), comment, L("risk.Ndj.symbol") + "_1", "0.0000"}, "Ndj");
}

TEST_F(ResultRows, AreasAndEventsFollowLinesAndFlashDensity)
{
    RiskObject rsk;
    // An empty line name shows as '' after the row's name.
    test::addLine(rsk, QString());
    RiskLine& third = *rsk.lines()[2];
    third.LL()->setRawDouble(250);
    third.setDjBuilding(BuildingConfig::complex);
    // The complex configuration makes ADJ_3 the given 5000 m².
    third.customAdj()->setRawDouble(5000);
    third.Cdj()->setIndex(1);

    const ResultTableItems ad = resultCalcBasicAd(rsk);
    EXPECT_EQ(rowSymbols(ad), QStringList({L("risk.Ad.symbol"), L("risk.Am.symbol"), "AL_1", "AI_1", "ADJ_1", "AL_2",
                                           "AI_2", "ADJ_2", "AL_3", "AI_3", "ADJ_3"}));
    EXPECT_EQ(ad.back().row.name, L("risk.Adj") + " ''");
    EXPECT_EQ(valueOf(ad, "AL_3"), QStringList({"10000.0"}));
    EXPECT_EQ(valueOf(ad, "ADJ_3"), QStringList({"5000.0"}));

    const double ce = rsk.Ce()->value();
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        rsk.useNsg()->setBoolField(doubled);
        // The expected values follow the density the case uses, 8 when doubled. Nd and Nm are
        // compared with what the case itself computes.
        const double ng = 4.0 * (doubled ? 2 : 1);
        const ResultTableItems nd = resultCalcBasicNd(rsk);
        // The table is Nd and Nm, then Nl and Ndj for each of the three lines, so the third line's
        // rows sit at indices 6 and 7.
        ASSERT_EQ(rowCount(nd), 2 + 3 * 2);
        EXPECT_EQ(nd[0].row.value, formatFixed(rsk.Nd(), 4));
        EXPECT_EQ(nd[1].row.value, formatFixed(rsk.Nm(), 4));
        EXPECT_EQ(nd[1].row.value, formatFixed(ng * rsk.Am() * 1e-6, 4));
        EXPECT_EQ(nd[6].row.value, formatFixed(third.Nl(ng, ce), 4));
        // Ndj = Ng · Adj · Cdj · Ct · 1e-6 for the third line.
        EXPECT_EQ(nd[7].row.value, formatFixed(ng * 5000 * third.Cdj()->value() * third.Ct()->value() * 1e-6, 4));
        EXPECT_EQ(nd[7].row.comment, L("resulf.forLine") + " '', " + L("result.annual"));
    }

    test::removeAllLines(rsk);
    // Without lines only the subtitle, Ad and Am remain, and only Nd and Nm.
    EXPECT_EQ(resultCalcBasicAd(rsk).size(), 3u);
    EXPECT_EQ(resultCalcBasicNd(rsk).size(), 2u);
}

// ---- Component tables ----

TEST_F(ResultRows, RiskValueTexts)
{
    // A missing value shows "-". Values show three fixed decimals. Below 0.0005, where three
    // decimals would round to 0.000, the exponent form with one decimal is used instead; 0.0005
    // itself rounds up to 0.001.
    const std::pair<std::optional<double>, const char*> cases[] = {
        {std::nullopt, "-"},
        {0.0, "0.000"},
        {2.5, "2.500"},
        {1234.5, "1234.500"},
        {3.2e-6 / rtDivider, "0.320"},
        // Below what three decimals show, a value still reads as what it is, never as 0.000.
        {0.0004, "4.0e-04"},
        {1e-4, "1.0e-04"},
        {0.0005, "0.001"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(riskValueText(value), text);
}

// The component tables as the page shows them, every cell pinned. The numbers were worked out by
// hand from the method's formulas for the default case: L = W = H = 10 m, Ng 4, two lines of
// 1000 m (PLD 1, UW 1.5 kV), two zones of one person each, rt 1e-5, rf 0.001, LF row 2 (0.02).
// So Ad = 100 + 60 * 20 + pi * 900 = 4127.43 m2, Nd = 0.016510, NL = 0.16 per line, and per zone
// LA = 5e-8 and LB = 1e-5: Ra = 0.0000825, Ru = 2 * 0.0008, Rb = 0.016510, Rv = 2 * 0.16; LF row 2
// leaves Rc, Rm, Rw and Rz out of R1.
namespace {

// The expected texts of one table row: the damage and the symbol, then one value for each zone and
// the total last.
struct PinnedRow {
    const char* damage;
    const char* symbol;
    QStringList values;
};

void expectRows(const ComponentTable& table, const std::vector<PinnedRow>& expected)
{
    // The row count is asserted first so that the index loop cannot run past the table's rows.
    ASSERT_EQ(table.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].symbol);
        EXPECT_EQ(table.rows[i].damage, expected[i].damage);
        EXPECT_EQ(table.rows[i].symbol, expected[i].symbol);
        EXPECT_EQ(table.rows[i].values, expected[i].values);
    }
}

} // namespace

TEST_F(ResultRows, R1TableOfTheDefaultCaseIsComputedWhenBuilt)
{
    // Building the table must compute the risks itself, since nothing has computed them before.
    RiskObject rsk; // its result tables were never computed
    const ComponentTable table = componentTable(rsk, RiskLoses::L1);
    // The column width is the available width over the header's columns. The default of 1100 over
    // 5 columns (damage, description, two zones, total) gives 220.
    EXPECT_EQ(table.columnWidth, 220);
    EXPECT_EQ(table.header, QStringList({L("risk.D"), L("text.assi"), "Z1", "Z2", L("text.total")}));
    // Components that LF row 2 leaves out show "-" in each zone and 0.000 as their total. The
    // total is formatted from the unrounded sum: 2 × 0.0016 gives 0.003, not 0.004.
    expectRows(table, {
                          {"D1", "Ra", {"8.3e-05", "8.3e-05", "1.7e-04"}},
                          {"D1", "Ru", {"0.002", "0.002", "0.003"}},
                          {"D2", "Rb", {"0.017", "0.017", "0.033"}},
                          {"D2", "Rv", {"0.320", "0.320", "0.640"}},
                          {"D3", "Rc", {"-", "-", "0.000"}},
                          {"D3", "Rm", {"-", "-", "0.000"}},
                          {"D3", "Rw", {"-", "-", "0.000"}},
                          {"D3", "Rz", {"-", "-", "0.000"}},
                          {"Total", "R1", {"0.338", "0.338", "0.676"}},
                      });
    const RiskComponent components[] = {RiskComponent::Ra, RiskComponent::Ru, RiskComponent::Rb,
                                        RiskComponent::Rv, RiskComponent::Rc, RiskComponent::Rm,
                                        RiskComponent::Rw, RiskComponent::Rz, RiskComponent::R1};
    // The descriptions follow the rows in the same order as components.
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(table.rows[i].description, getDescription(components[i])) << i;
}

// The default case with R2..R4 assessed and values in its zones. Zone 1: LF row 0 (LF 0.1, and
// for L4 LF 1 and LO 0.1), PSPD 0.02 for the second line, ca 100, cb 1000, cc 500, cs 400,
// cz 300. Zone 2 lies in LPZ 0 (cz 100): only Ra applies there, Rc and Rm are 0. Worked by hand:
// Pc = 1, Pm = 1 - (1 - 4/9) * (1 - 0.02 * 4/9) = 0.4494, Nm = 4 * (20000 + pi * 250000) * 1e-6
// = 3.2216, NI = 16 per line, PLI 0.6; L2: LB = 5e-5, LC = 0.005; L3: LB = 0.001 * 0.1 * 300/400;
// L4 against the value total 2000: LB = 0.001, LC = 0.1 * 400/2000; Cl = R4 * 1e-5 * 2000, the
// yearly cost in the currency of the values.
TEST_F(ResultRows, ComponentTablesOfACaseWithEveryRiskAssessed)
{
    RiskObject rsk;
    rsk.Rt2()->setBoolField(true);
    rsk.Rt3()->setBoolField(true);
    rsk.Rt4()->setBoolField(true);
    RiskZone& first = *rsk.zones()[0];
    first.LfL1()->setIndex(0);
    first.Pspd()[1]->setIndex(2);
    first.ca()->setRawDouble(100);
    first.cb()->setRawDouble(1000);
    first.cc()->setRawDouble(500);
    first.cs()->setRawDouble(400);
    first.cz()->setRawDouble(300);
    RiskZone& second = *rsk.zones()[1];
    second.setIsLPZ0(true);
    second.cz()->setRawDouble(100);

    // Zone 2 lies in LPZ 0 and keeps only Ra, so its R1 equals its Ra of 8.3e-05.
    expectRows(componentTable(rsk, RiskLoses::L1), {
                                                       {"D1", "Ra", {"8.3e-05", "8.3e-05", "1.7e-04"}},
                                                       {"D1", "Ru", {"0.002", "-", "0.002"}},
                                                       {"D2", "Rb", {"0.083", "-", "0.083"}},
                                                       {"D2", "Rv", {"1.600", "-", "1.600"}},
                                                       {"D3", "Rc", {"0.825", "-", "0.825"}},
                                                       {"D3", "Rm", {"72.386", "-", "72.386"}},
                                                       {"D3", "Rw", {"8.160", "-", "8.160"}},
                                                       {"D3", "Rz", {"489.600", "-", "489.600"}},
                                                       {"Total", "R1", {"572.656", "8.3e-05", "572.656"}},
                                                   });
    // In R2, Rc and Rm of the LPZ 0 zone are computed as 0 and shown as 0.000, while the
    // components that do not apply there show "-".
    expectRows(componentTable(rsk, RiskLoses::L2), {
                                                       {"D2", "Rb", {"0.083", "-", "0.083"}},
                                                       {"D2", "Rv", {"1.600", "-", "1.600"}},
                                                       {"D3", "Rc", {"8.255", "0.000", "8.255"}},
                                                       {"D3", "Rm", {"723.864", "0.000", "723.864"}},
                                                       {"D3", "Rw", {"81.600", "-", "81.600"}},
                                                       {"D3", "Rz", {"4896.000", "-", "4896.000"}},
                                                       {"Total", "R2", {"5711.401", "0.000", "5711.401"}},
                                                   });
    // The R3 table has only Rb and Rv before its total.
    expectRows(componentTable(rsk, RiskLoses::L3), {
                                                       {"D2", "Rb", {"0.124", "-", "0.124"}},
                                                       {"D2", "Rv", {"2.400", "-", "2.400"}},
                                                       {"Total", "R3", {"2.524", "0.000", "2.524"}},
                                                   });
    expectRows(componentTable(rsk, RiskLoses::L4), {
                                                       {"D1", "Ra", {"8.3e-06", "-", "8.3e-06"}},
                                                       {"D1", "Ru", {"1.6e-04", "-", "1.6e-04"}},
                                                       {"D2", "Rb", {"1.651", "-", "1.651"}},
                                                       {"D2", "Rv", {"32.000", "-", "32.000"}},
                                                       {"D3", "Rc", {"33.019", "0.000", "33.019"}},
                                                       {"D3", "Rm", {"2895.456", "0.000", "2895.456"}},
                                                       {"D3", "Rw", {"326.400", "-", "326.400"}},
                                                       {"D3", "Rz", {"19584.000", "-", "19584.000"}},
                                                       {"Total", "R4", {"22872.527", "0.000", "22872.527"}},
                                                   });
    // CL = R4 · 1e-5 · 2000 = 22872.527e-5 · 2000 = 457.45.
    expectRows(costTable(rsk), {{"Total", "CL", {"457.451", "0.000", "457.451"}}});
}

// The values are held in units of 1e-5: every table says so under its headers, in both languages.
// The cost row of R4 is a yearly cost, not a risk: it stands in a table of its own, whose headers
// name its unit, the unit of the values it comes from per year (it once stood under the tables'
// unit, and its cost read as ten times the standard's; then under "currency per year", and a cost
// in billions read as a cost in units).
TEST_F(ResultRows, EveryComponentTableNamesItsUnit)
{
    RiskObject rsk;
    rsk.Rt4()->setBoolField(true);
    const struct {
        const char* language;
        const char* perYear;
    } languages[] = {{"ru", "/год"}, {"uk", "/рік"}};
    for (const auto& [language, perYear] : languages) {
        // Switching the language setting must change the cost unit's per-year text, while the
        // ×10⁻⁵ unit of the risk tables stays the same.
        settings::setString("language", language);
        for (RiskLoses loss : {RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4}) {
            const ComponentTable table = componentTable(rsk, loss);
            EXPECT_EQ(table.unit, QString::fromUtf8("×10⁻⁵")) << language;
            // The cost row never appears in a risk table, R4 included.
            for (const ComponentTableRow& row : table.rows)
                EXPECT_NE(row.symbol, "CL") << language;
        }
        const ComponentTable cost = costTable(rsk);
        EXPECT_EQ(cost.unit, valueUnit().text() + QString::fromUtf8(perYear)) << language;
        // The value unit in use is billions, as its text begins with "млрд".
        EXPECT_TRUE(cost.unit.startsWith(QString::fromUtf8("млрд"))) << language;
        ASSERT_EQ(cost.rows.size(), 1u);
        EXPECT_EQ(cost.rows[0].symbol, "CL");
    }
}

TEST_F(ResultRows, ComponentTablesOfARicherCase)
{
    RiskObject rsk;
    test::addLine(rsk, "Telecom");
    test::addZone(rsk, "Z3");
    rsk.zones()[1]->setIsLPZ0(true);
    rsk.zones()[2]->Pta()->setIndex(1);
    rsk.zones()[2]->Pspd()[2]->setIndex(2);
    rsk.Pb()->setIndex(4);
    rsk.useNsg()->setBoolField(true);
    rsk.Rt2()->setBoolField(true);
    rsk.Rt4()->setBoolField(true);

    const ComponentTable r1 = componentTable(rsk, RiskLoses::L1, 1200);
    // 1200 over 6 columns (two fixed columns, three zones, total) gives 200.
    EXPECT_EQ(r1.columnWidth, 200);
    EXPECT_EQ(r1.header.mid(2, 3), QStringList({"Z1", "Z2", "Z3"}));
    // The total row against the engine's own risks, zone by zone.
    const ComponentTableRow& total = r1.rows.back();
    // Each zone's total and the overall total must match the engine's own risks for that zone and
    // for the whole case.
    EXPECT_EQ(total.values,
              QStringList({riskValueText(rsk.calcZR(RiskLoses::L1, 0)), riskValueText(rsk.calcZR(RiskLoses::L1, 1)),
                           riskValueText(rsk.calcZR(RiskLoses::L1, 2)), riskValueText(rsk.calcR(RiskLoses::L1))}));
    EXPECT_EQ(r1.rows[0].values[2], riskValueText(rsk.calcZRa(RiskLoses::L1, 2)));

    // The R1 table's build recomputed the assessed tables; the others draw what the case holds.
    const ComponentTable r2 = componentTable(rsk, RiskLoses::L2);
    ASSERT_EQ(r2.rows.size(), 7u);
    // The default 1100 over the same 6 columns.
    EXPECT_EQ(r2.columnWidth, 1100.0 / 6);
    EXPECT_EQ(r2.rows[0].damage, "D2");
    EXPECT_EQ(r2.rows[0].symbol, "Rb");
    EXPECT_EQ(r2.rows[6].damage, "Total");
    EXPECT_EQ(r2.rows[6].symbol, "R2");
    EXPECT_EQ(r2.rows[6].values.back(), riskValueText(rsk.calcR(RiskLoses::L2)));
    const ComponentTable r3 = componentTable(rsk, RiskLoses::L3);
    ASSERT_EQ(r3.rows.size(), 3u);
    EXPECT_EQ(QStringList({r3.rows[0].symbol, r3.rows[1].symbol, r3.rows[2].symbol}), QStringList({"Rb", "Rv", "R3"}));
    for (const ComponentTableRow& row : r3.rows)
        EXPECT_TRUE(row.values.isEmpty()) << "R3 is not assessed: its rows were never computed";
    const ComponentTable r4 = componentTable(rsk, RiskLoses::L4);
    ASSERT_EQ(r4.rows.size(), 9u);
    EXPECT_EQ(r4.rows[0].damage + r4.rows[0].symbol, "D1Ra");
    EXPECT_EQ(r4.rows[8].damage + r4.rows[8].symbol, "TotalR4");
    const ComponentTable cost = costTable(rsk);
    // The cost table uses R4's headers, with three zone values and a total.
    EXPECT_EQ(cost.header, r4.header);
    ASSERT_EQ(cost.rows.size(), 1u);
    EXPECT_EQ(cost.rows[0].damage + cost.rows[0].symbol, "TotalCL");
    EXPECT_EQ(cost.rows[0].description, L("risk.Cl"));
    EXPECT_EQ(cost.rows[0].values.size(), 4);
}

TEST_F(ResultRows, ComponentTableColumnsFollowTheZones)
{
    RiskObject rsk;
    // Six added zones make eight, so the header has 2 + 8 + 1 = 11 columns of 1100 / 11 = 100.
    for (int i = 0; i < 6; ++i)
        test::addZone(rsk, QString::number(i));
    ComponentTable table = componentTable(rsk, RiskLoses::L1);
    EXPECT_EQ(table.columnWidth, 100);
    EXPECT_EQ(table.header.size(), 11);

    rsk.setZones({});
    table = componentTable(rsk, RiskLoses::L1, 900);
    // Without zones three columns remain: 900 / 3 = 300, and each row holds only a total of 0.000.
    EXPECT_EQ(table.columnWidth, 300);
    EXPECT_EQ(table.header, QStringList({L("risk.D"), L("text.assi"), L("text.total")}));
    for (const ComponentTableRow& row : table.rows)
        EXPECT_EQ(row.values, QStringList({"0.000"}));
}

// ---- Page ----

TEST_F(ResultRows, TableWidthOfThePage)
{
    // All four pairs fit this rule: below 750 the table is 800 wide, otherwise it is the available
    // width less 50 (750 → 700, 1050 → 1000).
    for (auto [available, width] : {std::pair{749.0, 800.0}, {750.0, 700.0}, {1050.0, 1000.0}, {0.0, 800.0}})
        EXPECT_EQ(resultTableWidth(available), width) << available;
}

TEST_F(ResultRows, PageSectionsFollowTheAssessedRisks)
{
    DocumentController doc;
    auto second = std::make_shared<RiskObject>();
    doc.project().setRsk({doc.project().rsk()[0], second});
    ResultsPageModel model(doc);
    // Only the current case's assessed risks give sections, and the basic case assesses only L1.
    EXPECT_EQ(model.riskSections(), std::vector<RiskLoses>({RiskLoses::L1}));
    EXPECT_EQ(model.sectionCaseText(), " - " + L("case.basicCase"));

    // Sections are read live from the current case, so flags changed after switching to case 1 are
    // shown at once. The case is then named by its letter, a).
    doc.docState().setCurrentCase(1);
    second->Rt1()->setBoolField(false);
    second->Rt4()->setBoolField(true);
    EXPECT_EQ(model.riskSections(), std::vector<RiskLoses>({RiskLoses::L1, RiskLoses::L4}));
    EXPECT_EQ(model.sectionCaseText(), " - " + L("case.caseTitle") + " a)");
    EXPECT_EQ(model.sectionText(RiskLoses::L4), L("result.tableR4"));
    EXPECT_EQ(model.sectionHelp(RiskLoses::L4), L("risk.R4"));

    int changes = 0;
    QObject::connect(&model, &ResultsPageModel::changed, [&] { ++changes; });
    // The model follows only the shown case: an edit there emits changed, while an edit of the
    // basic case, now not shown, emits nothing.
    second->setSomeId(QUuid::createUuid());
    EXPECT_GT(changes, 0) << "an edit of the shown case reaches the page";
    changes = 0;
    doc.project().rsk()[0]->setSomeId(QUuid::createUuid());
    EXPECT_EQ(changes, 0) << "the basic case is not shown";
}
