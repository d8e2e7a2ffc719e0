#include "risk_catalogue/riskData.h"

#include "platform/localization.h"

#include <memory>
#include <utility>

namespace tavix {

// ---- Default names ----

const QString& riskTextDefaultLine1()
{
    static const QString text = localizedString("risk.TextDefaultLine1");
    return text;
}

const QString& riskTextDefaultLine2()
{
    static const QString text = localizedString("risk.TextDefaultLine2");
    return text;
}

const QString& riskTextDefaultZone1()
{
    static const QString text = localizedString("risk.TextDefaultZone1");
    return text;
}

const QString& riskTextDefaultZone2()
{
    static const QString text = localizedString("risk.TextDefaultZone2");
    return text;
}

const PcVar& paramInit()
{
    static const std::shared_ptr<const PcVar> entry = std::make_shared<PcVar>(std::vector<PcType>{}, QString(),
                                                                              QString(), QString(), 0, 0);
    return *entry;
}

// ---- Building the entries ----
//
// Every entry is built once, at its first use (a function-local static: thread-safe one-time
// initialisation), with its title, short title and choice texts looked up in the interface
// language of that moment. Choice keys are written out in full so that the check of the string
// tables sees every one of them.
//
// An entry is held by a shared pointer, so that every value made of it shares it instead of
// copying its texts and choices: a project holds tens of thousands of values, most of them the
// per-line entries of its zones. Nothing changes an entry once it is built.

namespace {

struct Choice {
    const char* key;
    double value;
    std::vector<double> valueArray = {};
};

QString lookup(const char* key)
{
    return key ? localizedString(QString::fromLatin1(key)) : QString();
}

using EntryPtr = std::shared_ptr<const PcVar>;

EntryPtr makeEntry(const char* titleKey, const char* shortTitleKey, const char* symbol, int symbolStyle,
                   int defaultIndex, std::vector<Choice> choices, std::optional<Quantity> quantity = std::nullopt,
                   double (*takenAs)(double) = nullptr)
{
    const QString title = lookup(titleKey);
    const QString shortTitle = lookup(shortTitleKey);
    std::vector<PcType> list;
    list.reserve(choices.size());
    for (Choice& c : choices)
        list.emplace_back(lookup(c.key), c.value, std::move(c.valueArray));
    auto entry = std::make_shared<PcVar>(std::move(list), title, shortTitle, QString::fromLatin1(symbol), symbolStyle,
                                         defaultIndex);
    entry->quantity = quantity;
    entry->takenAs = takenAs;
    return entry;
}

EntryPtr makeFreeEntry(std::optional<Quantity> quantity, const char* titleKey, const char* shortTitleKey,
                       const char* symbol, int symbolStyle = 1, double (*takenAs)(double) = nullptr)
{
    return makeEntry(titleKey, shortTitleKey, symbol, symbolStyle, 0, {}, quantity, takenAs);
}

// The eleven kinds of structure, one row each: the choice texts and the values that paramLfL1,
// paramLfL4 and paramLoL4 hold for them, in this order. The zone's LfL1 choice selects all three.
struct KindOfStructure {
    const char* key;
    double lfL1; // LF for loss L1
    double lfL4; // LF for loss L4
    double loL4; // LO for loss L4
};

// clang-format off
const KindOfStructure kindsOfStructure[11] = {
    {textKey("paramLfL4.0"),  0.1,  1,   0.1},
    {textKey("paramLfL4.1"),  0.1,  0.5, 0.01},
    {textKey("paramLfL4.2"),  0.02, 0.5, 0.01},
    {textKey("paramLfL4.3"),  0.05, 0.5, 0.01},
    {textKey("paramLfL4.4"),  0.01, 0.5, 0.01},
    {textKey("paramLfL4.5"),  0.1,  0.2, 0.001},
    {textKey("paramLfL4.6"),  0.1,  0.2, 0.001},
    {textKey("paramLfL4.7"),  0.02, 0.2, 0.001},
    {textKey("paramLfL4.8"),  0.05, 0.2, 0.001},
    {textKey("paramLfL4.9"),  0.1,  0.1, 0.0001},
    // Other structures: 0.01 for L1, as the standard gives "others" (0.1 is a hospital's, a
    // hotel's or a school's), with the "others" of L4 beside it.
    {textKey("paramLfL4.10"), 0.01, 0.1, 0.0001},
};
// clang-format on

// The choices of one of the three entries: the kinds of structure with that entry's values.
std::vector<Choice> kindChoices(double KindOfStructure::*value)
{
    std::vector<Choice> choices;
    for (const KindOfStructure& kind : kindsOfStructure)
        choices.push_back({kind.key, kind.*value});
    return choices;
}

} // namespace

// ---- Structure, service line and protection entries ----

const PcVar& paramLineLength()
{
    // A line counts with at most 1000 m, and a length of 0 (an emptied field) as that much.
    static const auto entry = makeFreeEntry(Quantity::length, textKey("paramLineLength.title"),
                                            textKey("paramLineLength.shortTitle"), "LL", 1,
                                            [](double ll) { return ll == 0 || ll > 1000 ? 1000.0 : ll; });
    return *entry;
}

const PcVar& paramL()
{
    static const auto entry = makeFreeEntry(Quantity::length, textKey("paramL.title"), nullptr, "L");
    return *entry;
}

const PcVar& paramW()
{
    static const auto entry = makeFreeEntry(Quantity::length, textKey("paramW.title"), nullptr, "W");
    return *entry;
}

const PcVar& paramH()
{
    static const auto entry = makeFreeEntry(Quantity::length, textKey("paramH.title"), nullptr, "H");
    return *entry;
}

// The adjacent structure's dimensions share the titles of the structure's own; only the symbol differs.
const PcVar& paramLdj()
{
    static const auto entry = makeFreeEntry(Quantity::length, textKey("paramL.title"), nullptr, "LDJ");
    return *entry;
}

const PcVar& paramWdj()
{
    static const auto entry = makeFreeEntry(Quantity::length, textKey("paramW.title"), nullptr, "WDJ");
    return *entry;
}

const PcVar& paramHdj()
{
    static const auto entry = makeFreeEntry(Quantity::length, textKey("paramH.title"), nullptr, "HDJ");
    return *entry;
}

const PcVar& paramCustomAd()
{
    static const auto entry = makeFreeEntry(Quantity::area, textKey("paramCustomAd.title"), nullptr, "AD");
    return *entry;
}

const PcVar& paramCustomAm()
{
    static const auto entry = makeFreeEntry(Quantity::area, textKey("paramCustomAm.title"), nullptr, "AM");
    return *entry;
}

const PcVar& paramCustomAdj()
{
    static const auto entry = makeFreeEntry(Quantity::area, textKey("paramCustomAdj.title"), nullptr, "ADJ");
    return *entry;
}

const PcVar& paramNg()
{
    static const auto entry = makeFreeEntry(Quantity::density, textKey("paramNg.title"), textKey("paramNg.shortTitle"),
                                            "NG");
    return *entry;
}

const PcVar& paramTd()
{
    static const auto entry = makeFreeEntry(Quantity::daysPerYear, textKey("paramTd.title"),
                                            textKey("paramTd.shortTitle"), "TD");
    return *entry;
}

const PcVar& paramUseNsg()
{
    static const auto entry = makeFreeEntry(std::nullopt, textKey("paramUseNsg.title"),
                                            textKey("paramUseNsg.shortTitle"), "", -1);
    return *entry;
}

const PcVar& paramRt()
{
    // One choice per loss type, L1..L4; choices 1 and 3 hold the same value.
    // A typed tolerable risk takes the place of the choice: its number keeps to the bound of a risk.
    // clang-format off
    static const auto entry = makeEntry(textKey("paramRt.title"), textKey("paramRt.title"), "RT", 1, 0, {
        {textKey("paramRt.0"), 0.00001},
        {textKey("paramRt.1"), 0.001},
        {textKey("paramRt.2"), 0.0001},
        {textKey("paramRt.3"), 0.001},
    }, Quantity::risk);
    // clang-format on
    return *entry;
}

const PcVar& paramKs1()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramKs1.title"), textKey("paramKs1.title"), "KS1", 1, 0, {
        {textKey("paramKs1.0"), 1},
        {textKey("paramKs1.1"), 0.0001},
        {textKey("paramKs1.2"), 0.012},
        {textKey("paramKs1.3"), 0.024},
        {textKey("paramKs1.4"), 0.036},
        {textKey("paramKs1.5"), 0.048},
        {textKey("paramKs1.6"), 0.06},
        {textKey("paramKs1.7"), 0.12},
        {textKey("paramKs1.8"), 0.24},
        {textKey("paramKs1.9"), 0.36},
        {textKey("paramKs1.10"), 0.6},
        {textKey("paramKs1.11"), 1},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramCd()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramCd.title"), nullptr, "CD", 1, 2, {
        {textKey("paramCd.0"), 0.25},
        {textKey("paramCd.1"), 0.5},
        {textKey("paramCd.2"), 1},
        {textKey("paramCd.3"), 2},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramCe()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramCe.title"), textKey("paramCe.shortTitle"), "CE", 1, 0, {
        {textKey("paramCe.0"), 1},
        {textKey("paramCe.1"), 0.5},
        {textKey("paramCe.2"), 0.1},
        {textKey("paramCe.3"), 0.01},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramPb()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramPb.title"), textKey("paramPb.shortTitle"), "PB", 1, 0, {
        {textKey("paramPb.0"), 1},
        {textKey("paramPb.1"), 0.02},
        {textKey("paramPb.2"), 0.05},
        {textKey("paramPb.3"), 0.1},
        {textKey("paramPb.4"), 0.2},
        {textKey("paramPb.5"), 0.01},
        {textKey("paramPb.6"), 0.001},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramPeb()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramPeb.title"), textKey("paramPeb.shortTitle"), "PEB", 1, 0, {
        {textKey("paramPeb.0"), 1},
        {textKey("paramPeb.1"), 0.01},
        {textKey("paramPeb.2"), 0.02},
        {textKey("paramPeb.3"), 0.05},
        {textKey("paramPeb.4"), 0.05},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramCdj()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramCdj.title"), nullptr, "CDJ", 1, 2, {
        {textKey("paramCdj.0"), 0.25},
        {textKey("paramCdj.1"), 0.5},
        {textKey("paramCdj.2"), 1},
        {textKey("paramCdj.3"), 2},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramCt()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramCt.title"), nullptr, "CT", 1, 0, {
        {textKey("paramCt.0"), 1},
        {textKey("paramCt.1"), 1},
        {textKey("paramCt.2"), 0.2},
    });
    // clang-format on
    return *entry;
}

// The valueArrays of paramCi, paramCldx and paramClix are the rows of paramCld/paramCli that the
// choice admits; a line sits on the row all three of its choices admit.
const PcVar& paramCi()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramCi.title"), nullptr, "CI", 1, 0, {
        {textKey("paramCi.0"), 1, {0, 1, 3, 5, 6}},
        {textKey("paramCi.1"), 0.5, {0, 2, 4, 6}},
        {textKey("paramCi.2"), 0, {0, 2, 4}},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramCld()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramCld.title"), nullptr, "CLD", 1, 0, {
        {textKey("paramCld.0"), 1},
        {textKey("paramCld.1"), 1},
        {textKey("paramCld.2"), 1},
        {textKey("paramCld.3"), 1},
        {textKey("paramCld.4"), 1},
        {textKey("paramCld.5"), 1},
        {textKey("paramCld.6"), 0},
        {textKey("paramCld.7"), 0},
        {textKey("paramCld.8"), 0},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramCli()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramCli.title"), nullptr, "CLI", 1, 0, {
        {textKey("paramCli.0"), 1},
        {textKey("paramCli.1"), 0.2},
        {textKey("paramCli.2"), 0.2},
        {textKey("paramCli.3"), 0.02},
        {textKey("paramCli.4"), 0},
        {textKey("paramCli.5"), 0},
        {textKey("paramCli.6"), 0},
        {textKey("paramCli.7"), 0},
        {textKey("paramCli.8"), 0},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramCldx()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramCldx.title"), nullptr, "Cldx", -1, 0, {
        {textKey("paramCldx.0"), 1, {0}},
        {textKey("paramCldx.1"), 1, {1}},
        {textKey("paramCldx.2"), 1, {2, 3, 4, 5}},
        {textKey("paramCldx.3"), 1, {6}},
        {textKey("paramCldx.4"), 0},
        {textKey("paramCldx.5"), 0},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramClix()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramClix.title"), nullptr, "Clix", -1, 0, {
        {textKey("paramClix.0"), 0, {0, 1, 2, 3}},
        {textKey("paramClix.1"), 0, {4, 5, 6}},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramUw()
{
    // No choice may be 0: a line's KS4 is 1 / UW.
    // clang-format off
    static const auto entry = makeEntry(textKey("paramUw.title"), nullptr, "UW", 1, 1, {
        {textKey("paramUw.0"), 1},
        {textKey("paramUw.1"), 1.5},
        {textKey("paramUw.2"), 2.5},
        {textKey("paramUw.3"), 4},
        {textKey("paramUw.4"), 6},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramRs()
{
    // valueArray element k is PLD at choice k of paramUw (1, 1.5, 2.5, 4, 6 kV).
    // clang-format off
    static const auto entry = makeEntry(textKey("paramRs.title"), nullptr, "RS", 1, 0, {
        {textKey("paramRs.0"), 1, {1, 1, 1, 1, 1}},
        {textKey("paramRs.1"), 1, {1, 1, 0.95, 0.9, 0.8}},
        {textKey("paramRs.2"), 1, {0.9, 0.8, 0.6, 0.3, 0.1}},
        {textKey("paramRs.3"), 1, {0.6, 0.4, 0.2, 0.04, 0.02}},
    });
    // clang-format on
    return *entry;
}

// ---- Zone and loss entries ----

const PcVar& paramnz()
{
    static const auto entry = makeFreeEntry(Quantity::count, textKey("paramnz.title"), nullptr, "nz");
    return *entry;
}

const PcVar& paramtz()
{
    static const auto entry = makeFreeEntry(Quantity::hoursPerYear, textKey("paramtz.title"),
                                            textKey("paramtz.shortTitle"), "tz");
    return *entry;
}

const PcVar& paramnz2()
{
    static const auto entry = makeFreeEntry(Quantity::count, textKey("paramnz2.title"), nullptr, "nz");
    return *entry;
}

const PcVar& paramczL3()
{
    static const auto entry = makeFreeEntry(Quantity::value, textKey("paramczL3.title"), nullptr, "cz");
    return *entry;
}

const PcVar& paramcaL4()
{
    static const auto entry = makeFreeEntry(Quantity::value, textKey("paramcaL4.title"), nullptr, "ca");
    return *entry;
}

const PcVar& paramcbL4()
{
    static const auto entry = makeFreeEntry(Quantity::value, textKey("paramcbL4.title"), nullptr, "cb");
    return *entry;
}

const PcVar& paramccL4()
{
    static const auto entry = makeFreeEntry(Quantity::value, textKey("paramccL4.title"), nullptr, "cc");
    return *entry;
}

const PcVar& paramcsL4()
{
    static const auto entry = makeFreeEntry(Quantity::value, textKey("paramcsL4.title"), nullptr, "cs");
    return *entry;
}

const PcVar& paramKs2()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramKs2.title"), textKey("paramKs2.title"), "KS2", 1, 0, {
        {textKey("paramKs2.0"), 1},
        {textKey("paramKs2.1"), 0.0001},
        {textKey("paramKs2.2"), 0.012},
        {textKey("paramKs2.3"), 0.024},
        {textKey("paramKs2.4"), 0.036},
        {textKey("paramKs2.5"), 0.048},
        {textKey("paramKs2.6"), 0.06},
        {textKey("paramKs2.7"), 0.12},
        {textKey("paramKs2.8"), 0.24},
        {textKey("paramKs2.9"), 0.36},
        {textKey("paramKs2.10"), 0.6},
        {textKey("paramKs2.11"), 1},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramPta()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramPta.title"), textKey("paramPta.shortTitle"), "PTA", 1, 0, {
        {textKey("paramPta.0"), 1},
        {textKey("paramPta.1"), 0.1},
        {textKey("paramPta.2"), 0.01},
        {textKey("paramPta.3"), 0.01},
        {textKey("paramPta.4"), 0},
        {textKey("paramPta.5"), 0},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramPtu()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramPtu.title"), textKey("paramPtu.shortTitle"), "PTU", 1, 0, {
        {textKey("paramPtu.0"), 1},
        {textKey("paramPtu.1"), 0.1},
        {textKey("paramPtu.2"), 0.01},
        {textKey("paramPtu.3"), 0.01},
        {textKey("paramPtu.4"), 0},
        {textKey("paramPtu.5"), 0},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramPspd()
{
    // Choices 3 and 4 hold 0.03 (not the 0.05 of paramPeb): stored results depend on it.
    // clang-format off
    static const auto entry = makeEntry(textKey("paramPspd.title"), textKey("paramPspd.shortTitle"), "PSPD", 1, 0, {
        {textKey("paramPspd.0"), 1},
        {textKey("paramPspd.1"), 0.01},
        {textKey("paramPspd.2"), 0.02},
        {textKey("paramPspd.3"), 0.03},
        {textKey("paramPspd.4"), 0.03},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramKs3()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramKs3.title"), nullptr, "KS3", 1, 0, {
        {textKey("paramKs3.0"), 1},
        {textKey("paramKs3.1"), 0.2},
        {textKey("paramKs3.2"), 0.01},
        {textKey("paramKs3.3"), 0.0001},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramLrt()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramLrt.title"), nullptr, "rt", 1, 3, {
        {textKey("paramLrt.0"), 0.01},
        {textKey("paramLrt.1"), 0.001},
        {textKey("paramLrt.2"), 0.0001},
        {textKey("paramLrt.3"), 0.00001},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramLrp()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramLrp.title"), nullptr, "rp", 1, 0, {
        {textKey("paramLrp.0"), 1},
        {textKey("paramLrp.1"), 0.5},
        {textKey("paramLrp.2"), 0.2},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramLrf()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramLrf.title"), nullptr, "rf", 1, 5, {
        {textKey("paramLrf.0"), 1},
        {textKey("paramLrf.1"), 0.1},
        {textKey("paramLrf.2"), 0.001},
        {textKey("paramLrf.3"), 0.1},
        {textKey("paramLrf.4"), 0.01},
        {textKey("paramLrf.5"), 0.001},
        {textKey("paramLrf.6"), 0},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramLhz()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramLhz.title"), nullptr, "hz", 1, 0, {
        {textKey("paramLhz.0"), 1},
        {textKey("paramLhz.1"), 2},
        {textKey("paramLhz.2"), 5},
        {textKey("paramLhz.3"), 10},
        {textKey("paramLhz.4"), 5},
    });
    // clang-format on
    return *entry;
}

// paramLfL1, paramLfL4 and paramLoL4 hold one value per kind of structure (the table above).
const PcVar& paramLfL1()
{
    static const auto entry = makeEntry(textKey("paramLfL1.title"), nullptr, "LF", 1, 2,
                                        kindChoices(&KindOfStructure::lfL1));
    return *entry;
}

const PcVar& paramLoL1()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramLoL1.title"), nullptr, "LO", 1, 2, {
        {textKey("paramLoL1.0"), 0.1},
        {textKey("paramLoL1.1"), 0.01},
        {textKey("paramLoL1.2"), 0.001},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramLfL2()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramLfL2.title"), nullptr, "LF", 1, 0, {
        {textKey("paramLfL2.0"), 0.1},
        {textKey("paramLfL2.1"), 0.01},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramLoL2()
{
    // clang-format off
    static const auto entry = makeEntry(textKey("paramLoL2.title"), nullptr, "LO", 1, 0, {
        {textKey("paramLoL2.0"), 0.01},
        {textKey("paramLoL2.1"), 0.001},
    });
    // clang-format on
    return *entry;
}

const PcVar& paramLfL4()
{
    static const auto entry = makeEntry(textKey("paramLfL4.title"), nullptr, "LF", 1, 3,
                                        kindChoices(&KindOfStructure::lfL4));
    return *entry;
}

// No form shows the zone's LfL4 or LoL4, so LoL4 simply carries the title and symbol of paramLfL4.
const PcVar& paramLoL4()
{
    static const auto entry = makeEntry(textKey("paramLfL4.title"), nullptr, "LF", 1, 3,
                                        kindChoices(&KindOfStructure::loL4));
    return *entry;
}

} // namespace tavix
