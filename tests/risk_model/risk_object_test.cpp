// The risk case: the default case, the coupled Td/Ng setters, the removal of a zone, what the case
// announces, and the quantities of the structure.
#include "risk_model/riskObject.h"
#include "support/risk_values.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tavix;
using tavix::test::ChangeCounter;
using tavix::test::nearlyEqual;

namespace {

// Wraps a number in a new shared RiskParam bound to the given entry, so each setTd or setNg call
// below receives its own object; std::nullopt gives a cleared field.
RiskParamPtr numberParam(const PcVar& entry, std::optional<double> value)
{
    return std::make_shared<RiskParam>(entry, value);
}

} // namespace

// A fresh case pairs two lines with two zones, and each zone holds one Pspd and one Ks3 entry per
// line, every one on index 0 with value 1, so the per-line lists match the line list from the
// start.
TEST(RiskObject, DefaultCaseHasTwoLinesAndTwoZonesInStep)
{
    RiskObject c;
    // ASSERT rather than EXPECT, because the checks below index both lists and would read past a
    // shorter one.
    ASSERT_EQ(c.lines().size(), 2u);
    ASSERT_EQ(c.zones().size(), 2u);
    EXPECT_EQ(c.lines()[0]->name(), riskTextDefaultLine1());
    EXPECT_EQ(c.lines()[1]->name(), riskTextDefaultLine2());
    EXPECT_EQ(c.zones()[0]->name(), riskTextDefaultZone1());
    EXPECT_EQ(c.zones()[1]->name(), riskTextDefaultZone2());
    for (const RiskZonePtr& zone : c.zones()) {
        ASSERT_EQ(zone->Pspd().size(), 2u);
        ASSERT_EQ(zone->Ks3().size(), 2u);
        for (std::size_t j = 0; j < 2; ++j) {
            EXPECT_EQ(zone->Pspd()[j]->index(), 0);
            EXPECT_EQ(zone->Pspd()[j]->value(), 1.0);
            EXPECT_EQ(zone->Pspd()[j]->param().id, paramPspd().id);
            EXPECT_EQ(zone->Ks3()[j]->index(), 0);
            EXPECT_EQ(zone->Ks3()[j]->value(), 1.0);
            EXPECT_EQ(zone->Ks3()[j]->param().id, paramKs3().id);
        }
    }
    // Distinct pointers within one zone and across zones show that each per-line entry is its own
    // object, so changing one choice moves no other.
    EXPECT_NE(c.zones()[0]->Pspd()[0], c.zones()[0]->Pspd()[1]);
    EXPECT_NE(c.zones()[0]->Pspd()[0], c.zones()[1]->Pspd()[0]);
}

TEST(RiskObject, DefaultCaseStartValues)
{
    RiskObject c;
    EXPECT_TRUE(c.name().isEmpty());
    EXPECT_TRUE(c.symbol().isEmpty());
    EXPECT_FALSE(c.someId().isNull());
    EXPECT_FALSE(c.id().isNull());
    EXPECT_EQ(c.dimensionL()->rawDouble(), 10.0);
    EXPECT_EQ(c.dimensionW()->rawDouble(), 10.0);
    EXPECT_EQ(c.dimensionH()->rawDouble(), 10.0);
    EXPECT_EQ(c.building(), BuildingConfig::simpleFlat);
    EXPECT_EQ(c.customAd()->rawDouble(), std::optional<double>(0.0)) << "present 0, not absent";
    EXPECT_EQ(c.customAm()->rawDouble(), std::optional<double>(0.0));
    EXPECT_EQ(c.Td()->rawDouble(), 40.0);
    // Td 40 coupled would give Ng 4.03, so the stored 4 shows that the constructor sets both
    // fields directly without running the coupling.
    EXPECT_EQ(c.Ng()->rawDouble(), 4.0) << "stored as is, not coupled to 4.03";
    EXPECT_FALSE(c.useNsg()->boolField());
    EXPECT_FALSE(c.useNsg()->rawDouble());
    EXPECT_EQ(c.Ks1()->index(), 0);
    EXPECT_EQ(c.Cd()->index(), 2);
    EXPECT_EQ(c.Ce()->index(), 0);
    EXPECT_EQ(c.Pb()->index(), 0);
    EXPECT_EQ(c.Peb()->index(), 0);
    for (const RiskParamPtr& p : {c.Ks1(), c.Cd(), c.Ce(), c.Pb(), c.Peb()})
        EXPECT_EQ(p->value(), 1.0);
    EXPECT_TRUE(c.pDisabledLoL1());

    // Rt1 to Rt4 are all records of the same entry and differ only in their switch, chosen row and
    // typed number, so one struct checks all four.
    struct Tolerable {
        RiskParamPtr param;
        bool on;
        int index;
        double number;
    };
    for (const Tolerable& t : {Tolerable{c.Rt1(), true, 0, 0.00001}, Tolerable{c.Rt2(), false, 1, 0.001},
                               Tolerable{c.Rt3(), false, 2, 0.0001}, Tolerable{c.Rt4(), false, 3, 0.001}}) {
        SCOPED_TRACE(t.index);
        EXPECT_EQ(t.param->boolField(), t.on);
        EXPECT_EQ(t.param->index(), t.index);
        EXPECT_EQ(t.param->rawDouble(), t.number);
        EXPECT_EQ(t.param->param().id, paramRt().id);
    }

    // Pairs each component table with the number of rows the constructor creates for it; the rows
    // exist but hold no values until a computation fills them.
    const std::pair<const std::vector<RiskComponentData>*, std::size_t> tables[] = {{&c.riskR1(), 9},
                                                                                    {&c.riskR2(), 7},
                                                                                    {&c.riskR3(), 3},
                                                                                    {&c.riskR4(), 10}};
    for (const auto& [table, rows] : tables) {
        EXPECT_EQ(table->size(), rows);
        for (const RiskComponentData& row : *table)
            EXPECT_TRUE(row.values.empty()) << "nothing is computed by the constructor";
    }
}

// Two cases built in a row are changed through one and read through the other, so any value
// object, line, zone or table row shared between them would show up as a changed default.
TEST(RiskObject, TwoCasesShareNoObject)
{
    RiskObject a;
    RiskObject b;
    EXPECT_NE(a.id(), b.id());
    a.dimensionL()->setRawDouble(99);
    a.zones()[0]->Pspd()[1]->setIndex(3);
    a.useNsg()->setBoolField(true);
    a.lines()[0]->Ci()->setIndex(2);
    EXPECT_EQ(b.dimensionL()->rawDouble(), 10.0);
    EXPECT_EQ(b.zones()[0]->Pspd()[1]->index(), 0);
    EXPECT_FALSE(b.useNsg()->boolField());
    EXPECT_EQ(b.lines()[0]->Ci()->index(), 0);
    EXPECT_NE(a.lines()[0], b.lines()[0]);
    EXPECT_NE(a.zones()[0], b.zones()[0]);
    // Even the ids of the component table rows differ, so each case makes its own rows.
    EXPECT_NE(a.riskR1()[0].id, b.riskR1()[0].id);
}

// One coupling example: the number assigned to one field and the number its partner must hold
// afterwards.
struct Coupling {
    double written;
    double partner;
};

// The expectations follow Ng = 0.04 * Td^1.25 rounded up at the hundredths, so the 81 case checks
// that the rounding acts on the computed double as it is; Td 0 gives Ng 0.
TEST(RiskObject, AssigningTdSetsNgRoundedUpToHundredths)
{
    // 40 -> 402.37... up to 4.03; 10 -> 71.13... up to 0.72 (not 0.71); 1 -> exactly 0.04;
    // 81 -> 81^1.25 * 0.04 * 100 is 972.0000000000001 in doubles, which rounds up to 9.73.
    for (const Coupling& c :
         {Coupling{40, 4.03}, Coupling{10, 0.72}, Coupling{1, 0.04}, Coupling{0, 0}, Coupling{81, 9.73}}) {
        RiskObject risk;
        const RiskParamPtr ng = risk.Ng();
        risk.setTd(numberParam(paramTd(), c.written));
        EXPECT_EQ(risk.Td()->rawDouble(), c.written);
        // The Ng pointer is unchanged, so setTd writes the derived number into the existing Ng
        // object, and anyone holding that pointer sees the coupled value.
        EXPECT_EQ(risk.Ng(), ng) << "the partner keeps its value object";
        EXPECT_EQ(risk.Ng()->rawDouble(), c.partner) << "Td " << c.written;
    }
}

// The expectations follow Td = (Ng / 0.04)^0.8 rounded to the nearest day; 4.03 gives 100.75^0.8 ≈
// 40.05, so Td 40 to Ng 4.03 and back returns to 40.
TEST(RiskObject, AssigningNgSetsTdRoundedToWholeDays)
{
    // 4 -> 39.81 -> 40; 10 -> 82.86 -> 83; 1 -> 13.13 -> 13.
    for (const Coupling& c : {Coupling{4, 40}, Coupling{10, 83}, Coupling{1, 13}, Coupling{0, 0}, Coupling{4.03, 40}}) {
        RiskObject risk;
        const RiskParamPtr td = risk.Td();
        risk.setNg(numberParam(paramNg(), c.written));
        EXPECT_EQ(risk.Ng()->rawDouble(), c.written);
        EXPECT_EQ(risk.Td(), td);
        EXPECT_EQ(risk.Td()->rawDouble(), c.partner) << "Ng " << c.written;
    }
}

// A derived number stays within its field's bound (Td 365 days, Ng 1000), so that the program
// never stores what its own field and reader refuse; Td at its bound entered again keeps an Ng
// whose days reach the bound, never lowering the density typed.
TEST(RiskObject, CouplingKeepsTheDerivedNumberWithinItsBound)
{
    // Ng is assigned first, and Td second when given, so the second assignment sees what the first
    // one derived; the last two fields are the final numbers both fields must hold.
    struct Case {
        const char* what;
        double ng;                // assigned first
        std::optional<double> td; // then assigned, if any
        double wantNg;
        double wantTd;
    };
    // clang-format off
    const Case cases[] = {
        {"Ng 1000: 3299 days, held at 365", 1000, std::nullopt, 1000, 365},
        {"Ng 64: 366 days, held at 365", 64, std::nullopt, 64, 365},
        {"Ng 50: 300 days, within", 50, std::nullopt, 50, 300},
        {"Ng 1000, Td entered again: Ng kept", 1000, 365, 1000, 365},
        {"Ng 63.8 reaches 365 days: kept", 63.8, 365, 63.8, 365},
        {"Ng 50, Td 365 typed: Ng from it", 50, 365, 63.82, 365},
        {"Td beyond the bound (a file): Ng held at 1000", 4, 3300, 1000, 3300},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RiskObject risk;
        // With these formulas Ng 1000 gives 3299 days and Ng 64 gives 366, both held at 365; Td
        // 365 alone would give Ng 63.82, so the kept rows show that an Ng already reaching 365
        // days survives Td being entered again. Td 3300 gives about 1000.5, held at 1000, while Td
        // itself keeps 3300.
        risk.setNg(numberParam(paramNg(), c.ng));
        if (c.td)
            risk.setTd(numberParam(paramTd(), *c.td));
        EXPECT_EQ(risk.Ng()->rawDouble(), c.wantNg);
        EXPECT_EQ(risk.Td()->rawDouble(), c.wantTd);
    }
}

// setTd and setNg each announce exactly once even though each also writes its partner, while
// writing into a value object through setRawDouble neither couples nor announces.
TEST(RiskObject, CouplingAnnouncesOnceAndOnlyOnAssignment)
{
    RiskObject risk;
    ChangeCounter changes(risk);
    risk.setTd(numberParam(paramTd(), 10));
    EXPECT_EQ(changes.count(), 1);
    risk.setNg(risk.Ng()); // the same object with its number: assigning still couples
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(risk.Td()->rawDouble(), 10.0); // 0.72 -> 10.36 -> 10

    risk.Ng()->setRawDouble(10); // a change inside the value runs no coupling
    EXPECT_EQ(risk.Td()->rawDouble(), 10.0);
    risk.Td()->setRawDouble(50);
    EXPECT_EQ(risk.Ng()->rawDouble(), 10.0);
    EXPECT_EQ(changes.count(), 2);
}

// Each unusable number goes through both setters on fresh cases: the assigned object is stored as
// given, the partner keeps its default 4 or 40, and the assignment still announces once.
TEST(RiskObject, CouplingWithoutAUsableNumberLeavesThePartner)
{
    // A cleared field, or a number that a power would turn into no number (NaN spreads into every
    // risk): the field is assigned, the partner keeps its number.
    const std::optional<double> unusable[] = {std::nullopt,
                                              -1.0,
                                              -0.01,
                                              std::numeric_limits<double>::quiet_NaN(),
                                              std::numeric_limits<double>::infinity(),
                                              -std::numeric_limits<double>::infinity()};
    for (const std::optional<double>& written : unusable) {
        SCOPED_TRACE(written ? tavix::test::exact(*written) : std::string("absent"));
        RiskObject byDays;
        ChangeCounter changes(byDays);
        const RiskParamPtr td = numberParam(paramTd(), written);
        byDays.setTd(td);
        EXPECT_EQ(byDays.Td(), td);
        EXPECT_EQ(byDays.Ng()->rawDouble(), 4.0);
        EXPECT_EQ(changes.count(), 1);

        RiskObject byDensity;
        const RiskParamPtr ng = numberParam(paramNg(), written);
        byDensity.setNg(ng);
        EXPECT_EQ(byDensity.Ng(), ng);
        EXPECT_EQ(byDensity.Td()->rawDouble(), 40.0);
    }
    // A number so large that the power overflows gives no infinite partner either.
    RiskObject risk;
    // 1e300^1.25 is beyond the double range, and the partner stays at its default 4 rather than
    // taking an infinite or clamped number.
    risk.setTd(numberParam(paramTd(), 1e300));
    EXPECT_EQ(risk.Ng()->rawDouble(), 4.0);
}

// removeZone takes an optional position; absent, negative or at or past the end of the two default
// zones it changes nothing and announces nothing, while a valid position removes that zone and
// announces once; lines are never touched.
TEST(RiskObject, RemoveZoneTakesOnlyAPositionWithinTheList)
{
    struct Case {
        std::optional<qsizetype> at;
        int removed; // -1: nothing
    };
    for (const Case& c : {Case{std::nullopt, -1}, Case{2, -1}, Case{3, -1}, Case{-1, -1}, Case{0, 0}, Case{1, 1}}) {
        RiskObject risk;
        const auto before = risk.zones();
        const auto lines = risk.lines();
        ChangeCounter changes(risk);
        risk.removeZone(c.at);
        // -100 in the trace marks the absent position.
        SCOPED_TRACE(c.at ? int(*c.at) : -100);
        EXPECT_EQ(risk.lines(), lines);
        if (c.removed < 0) {
            EXPECT_EQ(risk.zones(), before);
            EXPECT_EQ(changes.count(), 0);
        } else {
            ASSERT_EQ(risk.zones().size(), 1u);
            // With two zones, removing position r leaves the zone that was at 1 - r, still with
            // both of its Pspd entries, so removing a zone trims no per-line list.
            EXPECT_EQ(risk.zones()[0], before[1 - c.removed]);
            EXPECT_EQ(risk.zones()[0]->Pspd().size(), 2u);
            EXPECT_EQ(changes.count(), 1);
        }
    }
    // The order of the zones behind the removed one is kept.
    RiskObject risk;
    // Two new zones are appended to the defaults, then the second of the four is removed, to check
    // that the zones behind it move down in their old order.
    std::vector<RiskZonePtr> four = risk.zones();
    four.push_back(std::make_shared<RiskZone>(QStringLiteral("3")));
    four.push_back(std::make_shared<RiskZone>(QStringLiteral("4")));
    risk.setZones(four);
    risk.removeZone(1);
    EXPECT_EQ(risk.zones(), (std::vector<RiskZonePtr>{four[0], four[2], four[3]}));
}

// Setting any of the tables, setPDisabledLoL1, writes inside value objects or zones, and
// makeUpdate all run first and must announce nothing.
TEST(RiskObject, AnnouncesPublishedFieldsButNotTablesOrChangesInside)
{
    RiskObject risk;
    ChangeCounter changes(risk);
    risk.setRiskR1(risk.riskR1());
    risk.setRiskR2({});
    risk.setRiskR3(risk.riskR3());
    risk.setRiskR4(risk.riskR4());
    risk.setPDisabledLoL1(false);
    risk.dimensionL()->setRawDouble(12);
    risk.Ks1()->setIndex(3);
    risk.Rt2()->setBoolField(true);
    risk.zones()[0]->setName(QStringLiteral("inside a zone"));
    risk.makeUpdate();
    EXPECT_EQ(changes.count(), 0);

    // Then each of the 22 published setters below announces once, even when it receives the object
    // or value the case already holds.
    const QUuid token = risk.someId();
    risk.setSomeId(token);
    EXPECT_EQ(changes.count(), 1) << "the refresh token announces, whatever its value";
    risk.setSomeId(QUuid::createUuid());
    risk.setName(QStringLiteral("Вариант 1"));
    risk.setSymbol(QString());
    risk.setDimensionL(risk.dimensionL());
    risk.setDimensionW(risk.dimensionW());
    risk.setDimensionH(risk.dimensionH());
    risk.setBuilding(BuildingConfig::model);
    risk.setCustomAd(risk.customAd());
    risk.setCustomAm(risk.customAm());
    risk.setUseNsg(risk.useNsg());
    risk.setKs1(risk.Ks1());
    risk.setLines(risk.lines());
    risk.setZones(risk.zones());
    risk.setCd(risk.Cd());
    risk.setCe(risk.Ce());
    risk.setPb(risk.Pb());
    risk.setPeb(risk.Peb());
    risk.setRt1(risk.Rt1());
    risk.setRt2(risk.Rt2());
    risk.setRt3(risk.Rt3());
    risk.setRt4(risk.Rt4());
    EXPECT_EQ(changes.count(), 22);
}

TEST(RiskObject, PersonTotalsCutEachZoneToWholePersons)
{
    struct Case {
        std::vector<double> nz;
        std::int64_t total;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    // -2^63 fits in a 64-bit integer, so it is kept and gives min + 1, while +2^63 does not fit,
    // counts as 0, and gives 1.
    const Case cases[] = {
        {{2.9, 3.2}, 5},
        {{}, 0},
        {{-1.5, 4}, 3},
        // Counts no integer can hold are nobody rather than undefined behaviour.
        {{nan, 2}, 2},
        {{inf, 2}, 2},
        {{-inf, 2}, 2},
        {{1e30, 2}, 2},
        {{9223372036854775808.0, 1}, 1},
        {{-9223372036854775808.0, 1}, min + 1},
        // A sum past the 64-bit range stops at its limit.
        {{9e18, 9e18}, max},
        {{-9e18, -9e18}, min},
    };
    for (const Case& c : cases) {
        RiskObject risk;
        std::vector<RiskZonePtr> zones;
        for (double persons : c.nz) {
            auto zone = std::make_shared<RiskZone>(QStringLiteral("zone"));
            zone->nz()->setRawDouble(persons);
            // Both counts get the same number, so nt and nt2 share one expected total.
            zone->nzL2()->setRawDouble(persons);
            zones.push_back(zone);
        }
        risk.setZones(zones);
        SCOPED_TRACE(testing::Message() << c.nz.size() << " zones, first " << (c.nz.empty() ? 0 : c.nz[0]));
        EXPECT_EQ(risk.nt(), c.total);
        EXPECT_EQ(risk.nt2(), c.total);
    }
}

// The expected totals show that total4Cost adds ca, cb, cc and cs over every zone (1 + 2 + 3 + 4 =
// 10) and total3Cost adds cz (10 + 20 = 30); both are 0 without zones.
TEST(RiskObject, ValueTotalsOverTheZones)
{
    RiskObject risk;
    risk.zones()[0]->ca()->setRawDouble(1);
    risk.zones()[0]->cs()->setRawDouble(2);
    risk.zones()[0]->cz()->setRawDouble(10);
    risk.zones()[1]->cb()->setRawDouble(3);
    risk.zones()[1]->cc()->setRawDouble(4);
    risk.zones()[1]->cz()->setRawDouble(20);
    EXPECT_EQ(risk.total4Cost(), 10.0);
    EXPECT_EQ(risk.total3Cost(), 30.0);
    risk.setZones({});
    EXPECT_EQ(risk.total4Cost(), 0.0);
    EXPECT_EQ(risk.total3Cost(), 0.0);
}

// With the default Ng 4 and Cd 1, Nd = 4 * Ad * 1e-6 and Nm = 4 * Am * 1e-6; useNsg doubles the
// density to 8, and complex and model give 0 with the default custom areas of 0.
TEST(RiskObject, CollectionAreasAndEventsByConfiguration)
{
    // L = W = H = 10: Ad = 10*10 + 60*20 + pi*30*30, Am = 1000*20 + pi*500*500.
    const double ad = 100 + 1200 + M_PI * 900;
    const double am = 20000 + M_PI * 250000;
    struct Case {
        BuildingConfig building;
        bool useNsg;
        double Ad, Am, Nd, Nm;
    };
    const Case cases[] = {
        {BuildingConfig::simpleFlat, false, ad, am, 4 * ad * 1e-6, 4 * am * 1e-6},
        {BuildingConfig::none, false, ad, am, 4 * ad * 1e-6, 4 * am * 1e-6},
        {BuildingConfig::gabled, false, ad, am, 4 * ad * 1e-6, 4 * am * 1e-6},
        {BuildingConfig::simpleFlat, true, ad, am, 8 * ad * 1e-6, 8 * am * 1e-6},
        {BuildingConfig::complex, false, 0, 0, 0, 0},
        {BuildingConfig::model, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RiskObject risk;
        risk.setBuilding(c.building);
        risk.useNsg()->setBoolField(c.useNsg);
        SCOPED_TRACE(testing::Message() << rawValue(c.building) << (c.useNsg ? " doubled" : ""));
        EXPECT_TRUE(nearlyEqual(risk.Ad(), c.Ad));
        EXPECT_TRUE(nearlyEqual(risk.Am(), c.Am));
        EXPECT_TRUE(nearlyEqual(risk.Nd(), c.Nd));
        EXPECT_TRUE(nearlyEqual(risk.Nm(), c.Nm));
    }

    // Given areas are taken as they are, whatever the dimensions; Cd enters Nd only.
    RiskObject risk;
    risk.setBuilding(BuildingConfig::complex);
    risk.customAd()->setRawDouble(5000);
    risk.customAm()->setRawDouble(900000);
    risk.dimensionH()->setRawDouble(60);
    // Cd index 0 scales Nd to a quarter, while Nm keeps 4 * Am * 1e-6, so Cd enters Nd only.
    risk.Cd()->setIndex(0); // 0.25
    EXPECT_EQ(risk.Ad(), 5000.0);
    EXPECT_EQ(risk.Am(), 900000.0);
    EXPECT_TRUE(nearlyEqual(risk.Nd(), 4 * 5000 * 0.25 * 1e-6));
    EXPECT_TRUE(nearlyEqual(risk.Nm(), 4 * 900000 * 1e-6));
    // Am does not depend on the height.
    risk.setBuilding(BuildingConfig::simpleFlat);
    EXPECT_TRUE(nearlyEqual(risk.Am(), am));
    // With H 60 the ring around the structure is 3 * 60 = 180 wide: 100 + 360 * 20 + pi * 180^2,
    // while Am keeps its value from H 10.
    EXPECT_TRUE(nearlyEqual(risk.Ad(), 100 + 360 * 20 + M_PI * 180 * 180));
    // width, height and length read the three dimension fields back, here with H raised to 60.
    EXPECT_EQ(risk.width(), 10.0);
    EXPECT_EQ(risk.height(), 60.0);
    EXPECT_EQ(risk.length(), 10.0);
}
