// Which risk components apply to a zone and loss type, and the edge cases of the computation:
// cases without zones or lines, zones in LPZ 0, short per-line lists and stale CLD/CLI rows.
#include "risk_model/riskObject.h"
#include "support/risk_cases.h"
#include "support/risk_values.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tavix;
using tavix::test::nearlyEqual;
using tavix::test::sameComponent;
using tavix::test::giveEveryLossAValue;

namespace {

const RiskLoses allLosses[] = {RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4};

std::vector<std::optional<double>> componentsOf(const RiskObject& risk, RiskLoses loss, std::size_t zone)
{
    return {risk.calcZRa(loss, zone), risk.calcZRb(loss, zone), risk.calcZRu(loss, zone), risk.calcZRv(loss, zone),
            risk.calcZRc(loss, zone), risk.calcZRm(loss, zone), risk.calcZRw(loss, zone), risk.calcZRz(loss, zone)};
}

// One character per component Ra Rb Ru Rv Rc Rm Rw Rz: '-' absent, '0' exactly 0, 'v' a value
// other than 0.
std::string pattern(const std::vector<std::optional<double>>& components)
{
    std::string s;
    for (const std::optional<double>& c : components)
        s += !c ? '-' : *c == 0 ? '0' : 'v';
    return s;
}

} // namespace

TEST(RiskComponents, GateTableByLossTypeAndZone)
{
    struct Case {
        const char* zone;
        std::function<void(RiskZone&)> make;
        const char* L1;
        const char* L2;
        const char* L3;
        const char* L4;
    };
    const Case cases[] = {
        {"every loss factor set", [](RiskZone&) {}, "vvvvvvvv", "-v-vvvvv", "-v-v----", "vvvvvvvv"},
        {"kind of structure row 2", [](RiskZone& z) { z.LfL1()->setIndex(2); }, "vvvv----", "-v-vvvvv", "-v-v----",
         "vvvvvvvv"},
        {"kind of structure row 1", [](RiskZone& z) { z.LfL1()->setIndex(1); }, "vvvvvvvv", "-v-vvvvv", "-v-v----",
         "vvvvvvvv"},
        {"kind of structure row 10", [](RiskZone& z) { z.LfL1()->setIndex(10); }, "vvvv----", "-v-vvvvv", "-v-v----",
         "vvvvvvvv"},
        {"ca 0", [](RiskZone& z) { z.ca()->setRawDouble(0); }, "vvvvvvvv", "-v-vvvvv", "-v-v----", "-v-vvvvv"},
        {"ca below 0",
         [](RiskZone& z) {
             z.ca()->setRawDouble(-1);
             z.cb()->setRawDouble(2); // keeps the zone's total value above 0
         },
         "vvvvvvvv", "-v-vvvvv", "-v-v----", "-v-vvvvv"},
        {"nobody in the zone", [](RiskZone& z) { z.nz()->setRawDouble(0); }, "00000000", "-v-vvvvv", "-v-v----",
         "-vvvvvvv"},
        {"LPZ 0", [](RiskZone& z) { z.setIsLPZ0(true); }, "v---00--", "----00--", "--------", "v---00--"},
        {"LPZ 0, kind of structure row 2",
         [](RiskZone& z) {
             z.setIsLPZ0(true);
             z.LfL1()->setIndex(2);
         },
         "v-------", "----00--", "--------", "v---00--"},
        {"LPZ 0, nobody in the zone",
         [](RiskZone& z) {
             z.setIsLPZ0(true);
             z.nz()->setRawDouble(0);
         },
         "0---00--", "----00--", "--------", "----00--"},
    };
    for (const Case& c : cases) {
        RiskObject risk;
        giveEveryLossAValue(risk);
        c.make(*risk.zones()[0]);
        SCOPED_TRACE(c.zone);
        const char* expected[] = {c.L1, c.L2, c.L3, c.L4};
        for (int loss = 0; loss < 4; ++loss) {
            const auto components = componentsOf(risk, allLosses[loss], 0);
            EXPECT_EQ(pattern(components), expected[loss]) << rawValue(allLosses[loss]).toStdString();
            // The zone risk is the sum of the present components; it always has a value.
            double sum = 0;
            for (const std::optional<double>& component : components)
                sum += component.value_or(0);
            EXPECT_TRUE(nearlyEqual(risk.calcZR(allLosses[loss], 0), sum));
        }
    }
}

TEST(RiskComponents, CaseWithoutZonesHasRiskZero)
{
    RiskObject risk;
    giveEveryLossAValue(risk);
    risk.setZones({});
    for (RiskLoses loss : allLosses)
        EXPECT_EQ(risk.calcR(loss), 0.0) << rawValue(loss).toStdString();
}

TEST(RiskComponents, CaseWithoutLinesHasNoLineComponents)
{
    RiskObject risk;
    giveEveryLossAValue(risk);
    risk.setLines({});
    EXPECT_EQ(risk.Pc(0), 0.0);
    EXPECT_EQ(risk.Pm(0), 0.0);
    for (RiskLoses loss : allLosses) {
        SCOPED_TRACE(rawValue(loss).toStdString());
        const auto components = componentsOf(risk, loss, 0);
        const std::string expected = loss == RiskLoses::L1 || loss == RiskLoses::L4 ? "vv--00--"
                                     : loss == RiskLoses::L2                        ? "-v--00--"
                                                                                    : "-v------";
        EXPECT_EQ(pattern(components), expected);
        EXPECT_TRUE(nearlyEqual(risk.calcZR(loss, 0), components[0].value_or(0) + components[1].value_or(0)));
    }
}

TEST(RiskComponents, ZoneRiskIsZeroNotAbsentWhenNothingApplies)
{
    RiskObject risk;
    risk.zones()[1]->setIsLPZ0(true);
    EXPECT_EQ(risk.calcZR(RiskLoses::L3, 1), 0.0);
    EXPECT_EQ(risk.calcR(RiskLoses::L3), risk.calcZR(RiskLoses::L3, 0));
}

TEST(RiskComponents, MissingPerLineEntriesCountAsOne)
{
    // One line with CLD 1 and a zone without entries: PSPD 1 gives Pc = 1 - (1 - 1 * 1) = 1.
    RiskObject risk;
    risk.setLines({risk.lines()[0]});
    RiskZone& zone = *risk.zones()[0];
    zone.setPspd({});
    zone.setKs3({});
    EXPECT_EQ(risk.Pc(0), 1.0);
    // KS1 = KS2 = KS3 = 1 and KS4 = 1 / 1.5: Pm = 1 - (1 - (1/1.5)^2 * 1).
    EXPECT_TRUE(nearlyEqual(risk.Pm(0), 1 - (1 - (1 / 1.5) * (1 / 1.5))));

    // A zone holding one entry for two lines reads the first and counts the second as 1: the same
    // results as a zone that holds an explicit second entry at value 1.
    RiskObject shortList;
    giveEveryLossAValue(shortList);
    RiskObject fullList;
    giveEveryLossAValue(fullList);
    for (RiskObject* c : {&shortList, &fullList}) {
        c->zones()[0]->Pspd()[0]->setIndex(1); // 0.01
        c->zones()[0]->Ks3()[0]->setIndex(1);  // 0.2
    }
    shortList.zones()[0]->setPspd({shortList.zones()[0]->Pspd()[0]});
    shortList.zones()[0]->setKs3({shortList.zones()[0]->Ks3()[0]});
    EXPECT_TRUE(nearlyEqual(shortList.Pc(0), 1 - (1 - 0.01) * (1 - 1.0)));
    EXPECT_TRUE(nearlyEqual(shortList.Pc(0), fullList.Pc(0)));
    EXPECT_TRUE(nearlyEqual(shortList.Pm(0), fullList.Pm(0)));
    for (RiskLoses loss : allLosses) {
        SCOPED_TRACE(rawValue(loss).toStdString());
        EXPECT_TRUE(sameComponent(shortList.calcZRw(loss, 0), fullList.calcZRw(loss, 0)));
        EXPECT_TRUE(sameComponent(shortList.calcZRz(loss, 0), fullList.calcZRz(loss, 0)));
    }
}

TEST(RiskComponents, EveryComputationUsesTheRowOfTheCurrentChoices)
{
    // Cldx 3 and Clix 1 with Ci 0 put the first line on row 6 (CLD 0, CLI 0), but only once a
    // computation asks; the dialog that changed them does not.
    RiskObject risk;
    giveEveryLossAValue(risk);
    RiskLine& line = *risk.lines()[0];
    const double pcBefore = risk.Pc(0);
    EXPECT_EQ(pcBefore, 1.0);
    line.Cldx()->setIndex(3);
    line.Clix()->setIndex(1);
    EXPECT_EQ(line.Cld()->index(), 0);

    // Only the second line counts now: its share alone.
    const std::optional<double> rv = risk.calcZRv(RiskLoses::L2, 0);
    EXPECT_EQ(line.Cld()->index(), 6);
    EXPECT_EQ(line.Cli()->index(), 6);
    RiskObject oneLine;
    giveEveryLossAValue(oneLine);
    oneLine.setLines({oneLine.lines()[1]});
    EXPECT_TRUE(sameComponent(rv, oneLine.calcZRv(RiskLoses::L2, 0)));

    // Pc refreshes every line, in list order, before it reads CLD.
    line.Cldx()->setIndex(0);
    line.Clix()->setIndex(0);
    EXPECT_EQ(line.Cld()->index(), 6);
    EXPECT_EQ(risk.Pc(0), 1.0);
    EXPECT_EQ(line.Cld()->index(), 0);

    // Pm reads neither CLD nor CLI and refreshes no line.
    line.Cldx()->setIndex(3);
    line.Clix()->setIndex(1);
    risk.Pm(0);
    EXPECT_EQ(line.Cld()->index(), 0);
    // Each line share refreshes its own line once its loss-type gate passes.
    EXPECT_FALSE(risk.calcZRu(RiskLoses::L2, 0));
    EXPECT_EQ(line.Cld()->index(), 0);
    risk.calcZRz(RiskLoses::L4, 0);
    EXPECT_EQ(line.Cld()->index(), 6);
}
