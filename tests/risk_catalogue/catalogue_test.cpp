// The catalogue entries: every entry pinned (texts' keys, symbol, symbol style, default choice,
// choice values and rows), built once, and the invariants the computation relies on.
#include "risk_catalogue/riskData.h"
#include "risk_model/riskTypes.h"

#include "platform/localization.h"
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <set>

using namespace tavix;

namespace {

using Accessor = const PcVar& (*)();

// Pinned expectations for one catalogue entry, checked against what its accessor returns. For
// choice entries, defaultIndex is a position in values, and values holds one number for each
// choice in the entry's list, in list order.
struct Entry {
    const char* name;
    Accessor entry;
    const char* titleKey;
    const char* shortTitleKey; // nullptr: no short title
    const char* symbol;
    // The table uses only 1 and -1 here; the test compares it as a plain number.
    int symbolStyle;
    // Free values keep 0. For a choice entry a new value starts at values[defaultIndex], so the
    // index must stay below values.size().
    int defaultIndex;
    // An empty vector requires the entry's list to be empty, and a new value built with the choice
    // constructor then reports fieldTextType() as true.
    std::vector<double> values;            // empty: a free value
    // Choice text keys are built as "<prefix>.<index>". paramLfL1 and paramLoL4 borrow
    // "paramLfL4", so all three read the same eleven texts.
    const char* choiceKeyPrefix = nullptr; // nullptr: the entry's own name
};

// Built once on first call as a function-local static, and the returned reference stays valid for
// the whole run. Titles may be shared: paramLdj expects paramL.title, and paramLoL4 expects
// paramLfL4.title.
const std::vector<Entry>& entries()
{
    // Values are written as decimal literals, so they can be compared exactly with the stored
    // doubles.
    static const std::vector<Entry> table = {
        // Structure, service line and protection: free values.
        {"paramLineLength", paramLineLength, "paramLineLength.title", "paramLineLength.shortTitle", "LL", 1, 0, {}},
        {"paramL", paramL, "paramL.title", nullptr, "L", 1, 0, {}},
        {"paramW", paramW, "paramW.title", nullptr, "W", 1, 0, {}},
        {"paramH", paramH, "paramH.title", nullptr, "H", 1, 0, {}},
        {"paramLdj", paramLdj, "paramL.title", nullptr, "LDJ", 1, 0, {}},
        {"paramWdj", paramWdj, "paramW.title", nullptr, "WDJ", 1, 0, {}},
        {"paramHdj", paramHdj, "paramH.title", nullptr, "HDJ", 1, 0, {}},
        {"paramCustomAd", paramCustomAd, "paramCustomAd.title", nullptr, "AD", 1, 0, {}},
        {"paramCustomAm", paramCustomAm, "paramCustomAm.title", nullptr, "AM", 1, 0, {}},
        {"paramCustomAdj", paramCustomAdj, "paramCustomAdj.title", nullptr, "ADJ", 1, 0, {}},
        {"paramNg", paramNg, "paramNg.title", "paramNg.shortTitle", "NG", 1, 0, {}},
        {"paramTd", paramTd, "paramTd.title", "paramTd.shortTitle", "TD", 1, 0, {}},
        {"paramUseNsg", paramUseNsg, "paramUseNsg.title", "paramUseNsg.shortTitle", "", -1, 0, {}},
        // Structure, service line and protection: choices.
        {"paramRt", paramRt, "paramRt.title", "paramRt.title", "RT", 1, 0, {0.00001, 0.001, 0.0001, 0.001}},
        {"paramKs1",
         paramKs1,
         "paramKs1.title",
         "paramKs1.title",
         "KS1",
         1,
         0,
         {1, 0.0001, 0.012, 0.024, 0.036, 0.048, 0.06, 0.12, 0.24, 0.36, 0.6, 1}},
        {"paramCd", paramCd, "paramCd.title", nullptr, "CD", 1, 2, {0.25, 0.5, 1, 2}},
        {"paramCe", paramCe, "paramCe.title", "paramCe.shortTitle", "CE", 1, 0, {1, 0.5, 0.1, 0.01}},
        {"paramPb", paramPb, "paramPb.title", "paramPb.shortTitle", "PB", 1, 0, {1, 0.02, 0.05, 0.1, 0.2, 0.01, 0.001}},
        {"paramPeb", paramPeb, "paramPeb.title", "paramPeb.shortTitle", "PEB", 1, 0, {1, 0.01, 0.02, 0.05, 0.05}},
        {"paramCdj", paramCdj, "paramCdj.title", nullptr, "CDJ", 1, 2, {0.25, 0.5, 1, 2}},
        {"paramCt", paramCt, "paramCt.title", nullptr, "CT", 1, 0, {1, 1, 0.2}},
        {"paramCi", paramCi, "paramCi.title", nullptr, "CI", 1, 0, {1, 0.5, 0}},
        {"paramCld", paramCld, "paramCld.title", nullptr, "CLD", 1, 0, {1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {"paramCli", paramCli, "paramCli.title", nullptr, "CLI", 1, 0, {1, 0.2, 0.2, 0.02, 0, 0, 0, 0, 0}},
        {"paramCldx", paramCldx, "paramCldx.title", nullptr, "Cldx", -1, 0, {1, 1, 1, 1, 0, 0}},
        {"paramClix", paramClix, "paramClix.title", nullptr, "Clix", -1, 0, {0, 0}},
        {"paramUw", paramUw, "paramUw.title", nullptr, "UW", 1, 1, {1, 1.5, 2.5, 4, 6}},
        {"paramRs", paramRs, "paramRs.title", nullptr, "RS", 1, 0, {1, 1, 1, 1}},
        // Zone and loss: free values.
        {"paramnz", paramnz, "paramnz.title", nullptr, "nz", 1, 0, {}},
        {"paramtz", paramtz, "paramtz.title", "paramtz.shortTitle", "tz", 1, 0, {}},
        {"paramnz2", paramnz2, "paramnz2.title", nullptr, "nz", 1, 0, {}},
        {"paramczL3", paramczL3, "paramczL3.title", nullptr, "cz", 1, 0, {}},
        {"paramcaL4", paramcaL4, "paramcaL4.title", nullptr, "ca", 1, 0, {}},
        {"paramcbL4", paramcbL4, "paramcbL4.title", nullptr, "cb", 1, 0, {}},
        {"paramccL4", paramccL4, "paramccL4.title", nullptr, "cc", 1, 0, {}},
        {"paramcsL4", paramcsL4, "paramcsL4.title", nullptr, "cs", 1, 0, {}},
        // Zone and loss: choices.
        {"paramKs2",
         paramKs2,
         "paramKs2.title",
         "paramKs2.title",
         "KS2",
         1,
         0,
         {1, 0.0001, 0.012, 0.024, 0.036, 0.048, 0.06, 0.12, 0.24, 0.36, 0.6, 1}},
        {"paramPta", paramPta, "paramPta.title", "paramPta.shortTitle", "PTA", 1, 0, {1, 0.1, 0.01, 0.01, 0, 0}},
        {"paramPtu", paramPtu, "paramPtu.title", "paramPtu.shortTitle", "PTU", 1, 0, {1, 0.1, 0.01, 0.01, 0, 0}},
        {"paramPspd", paramPspd, "paramPspd.title", "paramPspd.shortTitle", "PSPD", 1, 0, {1, 0.01, 0.02, 0.03, 0.03}},
        {"paramKs3", paramKs3, "paramKs3.title", nullptr, "KS3", 1, 0, {1, 0.2, 0.01, 0.0001}},
        {"paramLrt", paramLrt, "paramLrt.title", nullptr, "rt", 1, 3, {0.01, 0.001, 0.0001, 0.00001}},
        {"paramLrp", paramLrp, "paramLrp.title", nullptr, "rp", 1, 0, {1, 0.5, 0.2}},
        {"paramLrf", paramLrf, "paramLrf.title", nullptr, "rf", 1, 5, {1, 0.1, 0.001, 0.1, 0.01, 0.001, 0}},
        {"paramLhz", paramLhz, "paramLhz.title", nullptr, "hz", 1, 0, {1, 2, 5, 10, 5}},
        {"paramLfL1",
         paramLfL1,
         "paramLfL1.title",
         nullptr,
         "LF",
         1,
         2,
         {0.1, 0.1, 0.02, 0.05, 0.01, 0.1, 0.1, 0.02, 0.05, 0.1, 0.01},
         "paramLfL4"},
        {"paramLoL1", paramLoL1, "paramLoL1.title", nullptr, "LO", 1, 2, {0.1, 0.01, 0.001}},
        {"paramLfL2", paramLfL2, "paramLfL2.title", nullptr, "LF", 1, 0, {0.1, 0.01}},
        {"paramLoL2", paramLoL2, "paramLoL2.title", nullptr, "LO", 1, 0, {0.01, 0.001}},
        {"paramLfL4",
         paramLfL4,
         "paramLfL4.title",
         nullptr,
         "LF",
         1,
         3,
         {1, 0.5, 0.5, 0.5, 0.5, 0.2, 0.2, 0.2, 0.2, 0.1, 0.1}},
        {"paramLoL4",
         paramLoL4,
         "paramLfL4.title",
         nullptr,
         "LF",
         1,
         3,
         {0.1, 0.01, 0.01, 0.01, 0.01, 0.001, 0.001, 0.001, 0.001, 0.0001, 0.0001},
         "paramLfL4"},
    };
    return table;
}

// The choices that carry rows or probabilities; every other choice of the catalogue has none.
const std::map<std::string, std::vector<std::vector<double>>>& valueArrays()
{
    // Keyed by entry name. Inner vector i is the expected valueArray of choice i. For paramCi,
    // paramCldx and paramClix these are row positions in the nine choices of paramCld/paramCli.
    // For paramRs they are one probability per paramUw choice.
    static const std::map<std::string, std::vector<std::vector<double>>> arrays = {
        {"paramCi", {{0, 1, 3, 5, 6}, {0, 2, 4, 6}, {0, 2, 4}}},
        {"paramCldx", {{0}, {1}, {2, 3, 4, 5}, {6}, {}, {}}},
        {"paramClix", {{0, 1, 2, 3}, {4, 5, 6}}},
        {"paramRs", {{1, 1, 1, 1, 1}, {1, 1, 0.95, 0.9, 0.8}, {0.9, 0.8, 0.6, 0.3, 0.1}, {0.6, 0.4, 0.2, 0.04, 0.02}}},
    };
    return arrays;
}

// Setting the language before any test runs makes localizedString read the same texts the entries
// take on their first use in this process.
class Catalogue : public ::testing::Test {
protected:
    // The entries keep the language of their first use; this process never switches it.
    static void SetUpTestSuite() { settings::setString("language", "ru"); }
};

// Truncates each element to int and drops duplicates. The selector test checks separately that
// every element is a whole number, so the truncation loses nothing there.
std::set<int> rows(const PcType& choice)
{
    std::set<int> result;
    for (double r : choice.valueArray)
        result.insert(static_cast<int>(r));
    return result;
}

} // namespace

// A list size mismatch fails the ASSERT and ends the whole test, not just the current entry,
// because ASSERT returns from the test body.
TEST_F(Catalogue, EveryEntryIsPinned)
{
    for (const Entry& e : entries()) {
        SCOPED_TRACE(e.name);
        const PcVar& v = e.entry();
        EXPECT_EQ(v.title, localizedString(QString::fromLatin1(e.titleKey)));
        // A result equal to the key itself is taken to mean the language has no text for it.
        EXPECT_NE(v.title, QString::fromLatin1(e.titleKey)) << "no text for the title";
        // A null short-title key expects an empty QString, not the text of some key.
        EXPECT_EQ(v.shortTitle, e.shortTitleKey ? localizedString(QString::fromLatin1(e.shortTitleKey)) : QString());
        EXPECT_EQ(v.symbol, QString::fromLatin1(e.symbol));
        EXPECT_EQ(v.symbolStyle, e.symbolStyle);
        EXPECT_EQ(v.index, e.defaultIndex);
        ASSERT_EQ(v.list.size(), e.values.size());
        // Looked up once per entry. The const char* name converts to the map's std::string key.
        const auto arrays = valueArrays().find(e.name);
        for (size_t i = 0; i < v.list.size(); ++i) {
            SCOPED_TRACE(i);
            // Exact: the stored value is the double of the decimal number in the table.
            EXPECT_EQ(v.list[i].value, e.values[i]);
            // For example, the third choice of paramCd gives "paramCd.2", and the first choice of
            // paramLfL1 gives "paramLfL4.0" through its prefix.
            const QString key =
                QStringLiteral("%1.%2").arg(QString::fromLatin1(e.choiceKeyPrefix ? e.choiceKeyPrefix : e.name)).arg(i);
            EXPECT_EQ(v.list[i].text, localizedString(key));
            EXPECT_NE(v.list[i].text, key) << "no text for the choice";
            // Entries absent from valueArrays() must have an empty array on every choice.
            if (arrays != valueArrays().end()) {
                EXPECT_EQ(v.list[i].valueArray, arrays->second.at(i));
            } else {
                EXPECT_TRUE(v.list[i].valueArray.empty());
            }
        }
        // at(i) above already throws if the table is shorter. This check also catches extra rows
        // beyond the list.
        if (arrays != valueArrays().end()) {
            EXPECT_EQ(arrays->second.size(), v.list.size());
        }
    }
}

// Two constructors are exercised: the five-argument form, and the form that takes only the entry
// and an optional. Both must start on the entry's default index.
TEST_F(Catalogue, NewValuesStartOnTheDefaultChoice)
{
    for (const Entry& e : entries()) {
        SCOPED_TRACE(e.name);
        RiskParam chosen(e.entry(), {}, false, 0, std::nullopt);
        RiskParam number(e.entry(), std::nullopt);
        EXPECT_EQ(chosen.index(), e.defaultIndex);
        EXPECT_EQ(number.index(), e.defaultIndex);
        // The five-argument form reports field text only for free-value entries. The two-argument
        // form never does.
        EXPECT_EQ(chosen.fieldTextType(), e.values.empty());
        EXPECT_FALSE(number.fieldTextType());
        // For example, paramCd has default 2, so the start value is 1. paramLrt has default 3, so
        // it starts at 0.00001. A free value starts at 0.
        const double start = e.values.empty() ? 0 : e.values[static_cast<size_t>(e.defaultIndex)];
        EXPECT_EQ(chosen.value(), start);
        EXPECT_EQ(number.value(), start);
        EXPECT_EQ(chosen.symbol(), QString::fromLatin1(e.symbol));
    }
}

// Equal addresses on two calls show one stored instance per accessor. Ids must be non-null and
// distinct across all entries, and across every choice of every entry.
TEST_F(Catalogue, EachEntryIsBuiltOnce)
{
    std::set<QUuid> entryIds;
    std::set<QUuid> choiceIds;
    for (const Entry& e : entries()) {
        SCOPED_TRACE(e.name);
        const PcVar& first = e.entry();
        const PcVar& again = e.entry();
        EXPECT_EQ(&first, &again);
        EXPECT_EQ(first, again);
        EXPECT_FALSE(first.id.isNull());
        // insert().second is false once an id has already been seen, which flags a shared id.
        EXPECT_TRUE(entryIds.insert(first.id).second) << "entry id shared";
        for (const PcType& c : first.list)
            EXPECT_TRUE(choiceIds.insert(c.id).second) << "choice id shared";
        // A value holds a copy that keeps the ids.
        RiskParam value(first, std::nullopt);
        EXPECT_EQ(value.param(), first);
    }
}

// Each row states whether the two entries' titles and symbols are equal. For example, paramnz and
// paramnz2 share the symbol "nz" but not the title, while paramLfL4 and paramLoL4 share both.
TEST_F(Catalogue, SharedTitlesAndSymbols)
{
    // The adjacent structure's dimensions read like the structure's own; only the symbol tells them apart.
    // clang-format off
    const struct {
        Accessor a;
        Accessor b;
        bool sameTitle;
        bool sameSymbol;
    } pairs[] = {
        {paramL, paramLdj, true, false},
        {paramW, paramWdj, true, false},
        {paramH, paramHdj, true, false},
        {paramnz, paramnz2, false, true},
        {paramLfL4, paramLoL4, true, true},
        {paramCd, paramCdj, false, false},
    };
    // clang-format on
    for (const auto& p : pairs) {
        // The trace shows both symbols, such as "L / LDJ".
        SCOPED_TRACE((p.a().symbol + " / " + p.b().symbol).toStdString());
        EXPECT_EQ(p.a().title == p.b().title, p.sameTitle);
        EXPECT_EQ(p.a().symbol == p.b().symbol, p.sameSymbol);
    }
}

// Ci, Cldx and Clix each list row positions in paramCld/paramCli. A line lands on the rows all
// three chosen choices list, and at most one row may satisfy all three.
TEST_F(Catalogue, LineRowSelectorsAgreeOnAtMostOneRow)
{
    const PcVar& cld = paramCld();
    const PcVar& cli = paramCli();
    // Row positions must stay below 9, so a change in the list size stops the test here before the
    // bound checks become meaningless.
    ASSERT_EQ(cld.list.size(), 9u);
    ASSERT_EQ(cli.list.size(), cld.list.size());

    std::set<int> listed;
    for (const PcVar* selector : {&paramCi(), &paramCldx(), &paramClix()}) {
        for (const PcType& c : selector->list) {
            for (double r : c.valueArray) {
                EXPECT_EQ(r, std::floor(r)) << selector->symbol.toStdString();
                EXPECT_GE(r, 0);
                EXPECT_LT(r, 9);
                listed.insert(static_cast<int>(r));
            }
        }
    }
    // No selector lists rows 7 or 8, so no combination ever reaches those two choices of Cld/Cli.
    EXPECT_EQ(listed.count(7), 0u);
    EXPECT_EQ(listed.count(8), 0u);

    // The row each combination puts a line on (none where the choices disagree).
    const std::map<std::tuple<int, int, int>, int> common = {
        {{0, 0, 0}, 0}, {{0, 1, 0}, 1}, {{0, 2, 0}, 3}, {{0, 2, 1}, 5}, {{0, 3, 1}, 6}, {{1, 0, 0}, 0},
        {{1, 2, 0}, 2}, {{1, 2, 1}, 4}, {{1, 3, 1}, 6}, {{2, 0, 0}, 0}, {{2, 2, 0}, 2}, {{2, 2, 1}, 4},
    };
    // Counts the combinations, out of 3 × 6 × 2 = 36, that land on exactly one row. The total must
    // equal the twelve keys in common.
    int withOneRow = 0;
    for (int ci = 0; ci < 3; ++ci) {
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 2; ++y) {
                std::set<int> agreed;
                for (int r : rows(paramCi().list[ci]))
                    if (rows(paramCldx().list[x]).count(r) && rows(paramClix().list[y]).count(r))
                        agreed.insert(r);
                // The combination is printed as three digits to identify the failing case.
                EXPECT_LE(agreed.size(), 1u) << ci << x << y;
                const auto it = common.find({ci, x, y});
                if (it == common.end()) {
                    EXPECT_TRUE(agreed.empty()) << ci << x << y;
                } else {
                    EXPECT_EQ(agreed, std::set<int>{it->second}) << ci << x << y;
                    ++withOneRow;
                }
            }
        }
    }
    EXPECT_EQ(withOneRow, 12);
}

// Each Uw choice must be non-zero because KS4 is computed as 1 / UW. Each Rs choice needs one
// probability per Uw choice, five in all.
TEST_F(Catalogue, ScreenResistanceGivesOneProbabilityPerWithstandVoltage)
{
    const PcVar& uw = paramUw();
    for (const PcType& c : uw.list)
        EXPECT_NE(c.value, 0) << "KS4 is 1 / UW";
    for (const PcType& c : paramRs().list)
        EXPECT_EQ(c.valueArray.size(), uw.list.size());

    // PLD of a line: the element of its Rs choice at the index of its Uw choice.
    // clang-format off
    const struct {
        // Example: Rs choice 3 holds {0.6, 0.4, 0.2, 0.04, 0.02}, and Uw choice 4 picks 0.02.
        int rs;
        int uw;
        double pld;
    } cases[] = {
        {3, 4, 0.02},
        {3, 0, 0.6},
        {0, 0, 1},
        {0, 4, 1},
        {1, 2, 0.95},
        {2, 3, 0.3},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A fresh value per case. setIndex selects the Rs choice, and valueArray() then returns
        // that choice's probabilities.
        RiskParam rs(paramRs(), {}, false, 0, std::nullopt);
        rs.setIndex(c.rs);
        EXPECT_EQ(rs.valueArray().at(static_cast<size_t>(c.uw)), c.pld) << c.rs << "/" << c.uw;
    }
}

// paramRt's choices must appear in loss-type order L1 to L4. The table pins them as 0.00001,
// 0.001, 0.0001 and 0.001, and each must equal Rt of its loss type.
TEST_F(Catalogue, TolerableRiskChoicesFollowTheLossTypes)
{
    const RiskLoses order[] = {RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4};
    ASSERT_EQ(paramRt().list.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(paramRt().list[i].value, Rt(order[i])) << i;
}

// LfL1, LfL4 and LoL4 share eleven choice texts, so one index picked on LfL1 names the same kind
// of structure in the other two lists.
TEST_F(Catalogue, KindOfStructureSelectsAllThreeLossFactors)
{
    const PcVar& lf1 = paramLfL1();
    const PcVar& lf4 = paramLfL4();
    const PcVar& lo4 = paramLoL4();
    ASSERT_EQ(lf1.list.size(), 11u);
    ASSERT_EQ(lf4.list.size(), lf1.list.size());
    ASSERT_EQ(lo4.list.size(), lf1.list.size());
    for (size_t i = 0; i < lf1.list.size(); ++i) {
        EXPECT_EQ(lf1.list[i].text, lf4.list[i].text) << i;
        EXPECT_EQ(lo4.list[i].text, lf4.list[i].text) << i;
    }
    // A zone's LfL1 choice read as the index of all three.
    // clang-format off
    const struct {
        // Example: kind 2 reads 0.02 from LfL1, 0.5 from LfL4 and 0.01 from LoL4.
        int kind;
        double lfL1;
        double lfL4;
        double loL4;
    } cases[] = {
        {0, 0.1, 1, 0.1},
        {2, 0.02, 0.5, 0.01},
        {9, 0.1, 0.1, 0.0001},
        {10, 0.01, 0.1, 0.0001},
        // other structures: the "others" of L1 and of L4
    };
    // clang-format on
    for (const auto& c : cases) {
        RiskParam kind(lf1, {}, false, 0, std::nullopt);
        kind.setIndex(c.kind); // as a picker sets it: index 0 here is the first kind, not the default
        EXPECT_EQ(kind.value(), c.lfL1);
        // The value's index is used directly as a position in the other two lists, which only
        // works because all three lists have the same length and order.
        EXPECT_EQ(lf4.list[static_cast<size_t>(kind.index())].value, c.lfL4);
        EXPECT_EQ(lo4.list[static_cast<size_t>(kind.index())].value, c.loL4);
    }
}

// Each accessor returns a reference to one stored string. Equal addresses on repeated calls show
// it is built only once.
TEST_F(Catalogue, DefaultNamesHaveTexts)
{
    // clang-format off
    const struct {
        const QString& (*name)();
        const char* key;
    } cases[] = {
        {riskTextDefaultLine1, "risk.TextDefaultLine1"},
        {riskTextDefaultLine2, "risk.TextDefaultLine2"},
        {riskTextDefaultZone1, "risk.TextDefaultZone1"},
        {riskTextDefaultZone2, "risk.TextDefaultZone2"},
    };
    // clang-format on
    std::set<QString> names;
    for (const auto& c : cases) {
        EXPECT_EQ(c.name(), localizedString(QString::fromLatin1(c.key)));
        EXPECT_EQ(&c.name(), &c.name());
        names.insert(c.name());
    }
    // The set drops equal texts, so a size below 4 means two default names read the same.
    EXPECT_EQ(names.size(), 4u) << "two lines or zones of a new case would share a name";
}
