// Whole cases: every area, event, probability, component and risk of the default case and of a
// case that assesses every risk with non-default choices in every table, against values derived
// by hand from the formulas (derivations in the fixture comments), and the result tables that a
// full update fills from them.
#include "risk_model/riskObject.h"
#include "support/risk_values.h"

#include <array>
#include <gtest/gtest.h>

using namespace tavix;
using tavix::test::nearlyEqual;
using tavix::test::sameComponent;

namespace {

constexpr std::optional<double> absent = std::nullopt;

struct LineValues {
    double length, Pld, Pli, Ks4, Al, Ai, Adj, Nl, Ni, Ndj;
};

struct ZoneComponents {
    RiskLoses loss;
    std::size_t zone;
    std::array<std::optional<double>, 8> components; // Ra Rb Ru Rv Rc Rm Rw Rz
    double zoneRisk;
};

struct CaseValues {
    double Ad, Am, Nd, Nm;
    std::int64_t nt, nt2;
    double total4Cost, total3Cost;
    double ng, ce; // the flash density and environment factor the lines are computed with
    std::vector<LineValues> lines;
    std::vector<std::pair<double, double>> PcPm; // per zone
    std::vector<ZoneComponents> components;
    std::array<double, 4> risks; // R1..R4
    std::vector<double> costs;   // the Cl cell of each zone
};

const RiskLoses losses[] = {RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4};

std::optional<double> component(const RiskObject& risk, RiskComponent symbol, RiskLoses loss, std::size_t zone)
{
    switch (symbol) {
    case RiskComponent::Ra: return risk.calcZRa(loss, zone);
    case RiskComponent::Rb: return risk.calcZRb(loss, zone);
    case RiskComponent::Ru: return risk.calcZRu(loss, zone);
    case RiskComponent::Rv: return risk.calcZRv(loss, zone);
    case RiskComponent::Rc: return risk.calcZRc(loss, zone);
    case RiskComponent::Rm: return risk.calcZRm(loss, zone);
    case RiskComponent::Rw: return risk.calcZRw(loss, zone);
    case RiskComponent::Rz: return risk.calcZRz(loss, zone);
    default: return risk.calcZR(loss, zone);
    }
}

void expectValues(RiskObject& risk, const CaseValues& v)
{
    EXPECT_TRUE(nearlyEqual(risk.Ad(), v.Ad)) << "Ad";
    EXPECT_TRUE(nearlyEqual(risk.Am(), v.Am)) << "Am";
    EXPECT_TRUE(nearlyEqual(risk.Nd(), v.Nd)) << "Nd";
    EXPECT_TRUE(nearlyEqual(risk.Nm(), v.Nm)) << "Nm";
    EXPECT_EQ(risk.nt(), v.nt);
    EXPECT_EQ(risk.nt2(), v.nt2);
    EXPECT_TRUE(nearlyEqual(risk.total4Cost(), v.total4Cost));
    EXPECT_TRUE(nearlyEqual(risk.total3Cost(), v.total3Cost));

    ASSERT_EQ(risk.lines().size(), v.lines.size());
    for (std::size_t j = 0; j < v.lines.size(); ++j) {
        const RiskLine& line = *risk.lines()[j];
        const LineValues& e = v.lines[j];
        SCOPED_TRACE(testing::Message() << "line " << j);
        EXPECT_TRUE(nearlyEqual(line.length(), e.length));
        EXPECT_TRUE(nearlyEqual(line.Pld(), e.Pld));
        EXPECT_TRUE(nearlyEqual(line.Pli(), e.Pli));
        EXPECT_TRUE(nearlyEqual(line.Ks4(), e.Ks4));
        EXPECT_TRUE(nearlyEqual(line.Al(), e.Al));
        EXPECT_TRUE(nearlyEqual(line.Ai(), e.Ai));
        EXPECT_TRUE(nearlyEqual(line.Adj(), e.Adj));
        EXPECT_TRUE(nearlyEqual(line.Nl(v.ng, v.ce), e.Nl));
        EXPECT_TRUE(nearlyEqual(line.Ni(v.ng, v.ce), e.Ni));
        EXPECT_TRUE(nearlyEqual(line.Ndj(v.ng), e.Ndj));
    }

    ASSERT_EQ(risk.zones().size(), v.PcPm.size());
    for (std::size_t z = 0; z < v.PcPm.size(); ++z) {
        EXPECT_TRUE(nearlyEqual(risk.Pc(z), v.PcPm[z].first)) << "Pc of zone " << z;
        EXPECT_TRUE(nearlyEqual(risk.Pm(z), v.PcPm[z].second)) << "Pm of zone " << z;
    }

    const RiskComponent order[] = {RiskComponent::Ra, RiskComponent::Rb, RiskComponent::Ru, RiskComponent::Rv,
                                   RiskComponent::Rc, RiskComponent::Rm, RiskComponent::Rw, RiskComponent::Rz};
    for (const ZoneComponents& e : v.components) {
        for (std::size_t k = 0; k < 8; ++k) {
            EXPECT_TRUE(sameComponent(component(risk, order[k], e.loss, e.zone), e.components[k]))
                << rawValue(e.loss).toStdString() << ", zone " << e.zone << ", " << getString(order[k]).toStdString();
        }
        EXPECT_TRUE(nearlyEqual(risk.calcZR(e.loss, e.zone), e.zoneRisk))
            << rawValue(e.loss).toStdString() << ", zone " << e.zone;
    }
    for (std::size_t l = 0; l < 4; ++l)
        EXPECT_TRUE(nearlyEqual(risk.calcR(losses[l]), v.risks[l])) << riskName(losses[l]).toStdString();
}

// After a full update every computed table holds, row by row, the expected components of each zone
// and their total; the R row the zone risks; the Cl row the costs.
void expectTable(const std::vector<RiskComponentData>& table, RiskLoses loss, const CaseValues& v)
{
    const std::size_t zones = v.PcPm.size();
    for (const RiskComponentData& row : table) {
        SCOPED_TRACE(testing::Message() << riskName(loss).toStdString() << " table, row "
                                        << getString(row.symbol).toStdString());
        ASSERT_EQ(row.values.size(), zones + 1);
        double total = 0;
        for (std::size_t z = 0; z < zones; ++z) {
            std::optional<double> expected;
            if (row.symbol == RiskComponent::Cl) {
                expected = v.costs[z];
            } else {
                for (const ZoneComponents& e : v.components) {
                    if (e.loss == loss && e.zone == z)
                        expected = rawValue(row.symbol) < 100 ? e.components[std::size_t(rawValue(row.symbol))]
                                                              : std::optional<double>(e.zoneRisk);
                }
            }
            EXPECT_TRUE(sameComponent(row.values[z].value, expected)) << "zone " << z;
            total += expected.value_or(0);
        }
        ASSERT_TRUE(row.values[zones].value) << "the total always has a value";
        EXPECT_TRUE(nearlyEqual(*row.values[zones].value, total)) << "total";
    }
}

} // namespace

// The default case, nothing changed.
//
// Structure: L = W = H = 10, simple flat, so h = 3H = 30:
//   Ad = W*L + 2h*(W+L) + pi*h*h = 100 + 1200 + 900 pi = 4127.4333882308
//   Am = 1000*(W+L) + pi*500*500 = 20000 + 250000 pi   = 805398.16339745
//   Ng 4, useNsg off (kNsg 1), Cd 1: Nd = 4*Ad*1e-6 = 0.016509733552923, Nm = 4*Am*1e-6 = 3.2215926535898
//   KS1 = CE = PB = PEB = 1.
// Both lines: LL 1000 -> length 1000, Al 40000, Ai 4e6; unscreened (PLD 1 at every voltage), UW
//   1.5 kV -> KS4 = 1/1.5, PLI (CT choice 0) 0.6; CT = CI = CLD = CLI = 1; no adjacent structure,
//   Adj 0. With ng 4, ce 1: NL = 4*40000*1e-6 = 0.16, NI = 4*4e6*1e-6 = 16, NDJ = 0.
// Both zones: nz 1, tz 8760, nzL2 1, PTA = PTU = 1, rt 1e-5, rf 0.001, hz = rp = 1, KS2 1, LF L1
//   0.02 (row 2), LO L1 0.001, LF L2 0.1, LO L2 0.01, all values 0, PSPD = KS3 = 1 for both lines.
//   nt = nt2 = 2, both value totals 0 (so every L3/L4 value quotient divides by 1 and is 0).
// Loss factors (the same in both zones):
//   L1: LA = 1e-5*0.01*1/2*1 = 5e-8, LB = 1*0.001*1*0.02*1/2*1 = 1e-5, LC = 0.001/2 = 5e-4
//   L2: LA = 1, LB = 1*0.001*0.1*1/2 = 5e-5, LC = 0.01/2 = 0.005
//   L3: LB = rp*rf*0.1*cz = 0;  L4: LB = LC = 0 (ctZone and cs are 0), ca 0 -> Ra, Ru absent.
// Probabilities: Pc = 1 - (1-1)(1-1) = 1; kms = 1*1*1/1.5 for both lines, so
//   Pm = 1 - (1 - 4/9)^2 = 56/81 = 0.69135802469136.
// Components per zone (in units of 1e-5, so each ends / 1e-5):
//   L1: Ra = Nd*(1*1)*5e-8/1e-5 = 8.2548667764616e-5; Rb = Nd*1*1e-5/1e-5 = 0.016509733552923;
//       Ru = 2 lines * 0.16*1*5e-8/1e-5 = 0.0016; Rv = 2 * 0.16*1*1e-5/1e-5 = 0.32;
//       row 2 of the kind of structure: Rc, Rm, Rw, Rz absent. Zone R1 = 0.33819228222069.
//   L2: Ra, Ru absent; Rb = Nd*5e-5/1e-5 = 0.082548667764616; Rv = 2 * 0.16*5e-5/1e-5 = 1.6;
//       Rc = Nd*1*0.005/1e-5 = 8.2548667764616; Rm = Nm*0.005*(56/81)/1e-5 = 1113.6369666730;
//       Rw = 2 * 0.16*1*0.005/1e-5 = 160; Rz = 2 * 16*(0.6*1*1)*0.005/1e-5 = 9600.
//       Zone R2 = 10883.574382117.
//   L3: Rb = Rv = 0, the rest absent.  L4: Ra, Ru absent; Rb, Rv, Rc, Rm, Rw, Rz = 0.
// Case: R1 = 2 * 0.33819228222069 = 0.67638456444138, R2 = 21767.148764234, R3 = R4 = 0.
// Only R1 is assessed, so a full update fills riskR1 alone.
TEST(RiskCaseValues, DefaultCase)
{
    // clang-format off
    // Ra Rb Ru Rv Rc Rm Rw Rz of each zone, by loss
    const std::array<std::optional<double>, 8> l1{8.254866776461626e-05, 0.016509733552923254, 0.0016, 0.32, absent, absent, absent, absent};
    const std::array<std::optional<double>, 8> l2{absent, 0.08254866776461627, absent, 1.6, 8.254866776461627, 1113.6369666730145, 160.0, 9600.0};
    const std::array<std::optional<double>, 8> l3{absent, 0.0, absent, 0.0, absent, absent, absent, absent};
    const std::array<std::optional<double>, 8> l4{absent, 0.0, absent, 0.0, 0.0, 0.0, 0.0, 0.0};
    // length, Pld, Pli, Ks4, Al, Ai, Adj, Nl, Ni, Ndj
    const LineValues line{1000, 1, 0.6, 1 / 1.5, 40000, 4000000, 0, 0.16, 16, 0};
    const CaseValues expected{
        // Ad, Am, Nd, Nm, nt, nt2, total4Cost, total3Cost, ng, ce
        4127.433388230814, 805398.1633974483, 0.016509733552923254, 3.2215926535897927, 2, 2, 0, 0, 4, 1,
        // the lines
        {line, line},
        // Pc and Pm of each zone
        {{1, 56.0 / 81}, {1, 56.0 / 81}},
        // each loss and zone: Ra Rb Ru Rv Rc Rm Rw Rz, and the zone risk
        {
            {RiskLoses::L1, 0, l1, 0.33819228222068787},
            {RiskLoses::L1, 1, l1, 0.33819228222068787},
            {RiskLoses::L2, 0, l2, 10883.57438211724},
            {RiskLoses::L2, 1, l2, 10883.57438211724},
            {RiskLoses::L3, 0, l3, 0},
            {RiskLoses::L3, 1, l3, 0},
            {RiskLoses::L4, 0, l4, 0},
            {RiskLoses::L4, 1, l4, 0},
        },
        // R1..R4
        {0.6763845644413757, 21767.14876423448, 0, 0},
        // the Cl cell of each zone
        {0, 0},
    };
    // clang-format on

    RiskObject risk;
    expectValues(risk, expected);

    EXPECT_TRUE(risk.makeUpdate());
    expectTable(risk.riskR1(), RiskLoses::L1, expected);
    for (const auto* table : {&risk.riskR2(), &risk.riskR3(), &risk.riskR4()}) {
        for (const RiskComponentData& row : *table)
            EXPECT_TRUE(row.values.empty()) << "a risk that is not assessed keeps its table empty";
    }
}

// A case that assesses R1..R4 and leaves no table at its default choice.
//
// Structure: L 20, W 15, H 8, gabled (areas from the dimensions; customAd 12345 and customAm 67890
//   are ignored), h = 24:
//   Ad = 15*20 + 48*35 + pi*576 = 1980 + 576 pi = 3789.5573684677
//   Am = 1000*35 + 250000 pi = 820398.16339745
//   Ng assigned 2.5 (Td follows: (2.5/0.04)^0.8 = 27.33 -> 27), useNsg on (kNsg 2), Cd 0.5 (choice 1):
//   Nd = 2.5*2*Ad*0.5*1e-6 = 0.0094738934211693, Nm = 2.5*2*Am*1e-6 = 4.1019908169872
//   KS1 0.6 (choice 10), CE 0.5 (choice 1), PB 0.2 (choice 4), PEB 0.05 (choice 3).
//   The lines see ng = 2.5*2 = 5 and ce = 0.5.
// Line A: LL 500; RS choice 2 (PLD 0.9 0.8 0.6 0.3 0.1), UW choice 2 (2.5 kV): PLD 0.6, KS4 0.4;
//   CT choice 1 (1) -> PLI column 1 0.5 0.2 0.08 0.04: 0.2; CI choice 1 (0.5); Cldx 2, Clix 0 ->
//   row 2: CLD 1, CLI 0.2 (the row is left stale at 0 until the computation asks); adjacent
//   structure gabled 10 x 5 x 4 (customAdj 777 ignored), h 12: Adj = 50 + 24*15 + 144 pi =
//   862.38934211693; CDJ choice 3 (2).
//   Al 20000, Ai 2e6; NL = 5*20000*0.5*0.5*1*1e-6 = 0.025, NI = 2.5,
//   NDJ = 5*862.389342*2*1*1e-6 = 0.0086238934211693.
// Line B: LL 0 -> 1000; RS choice 3 (0.6 0.4 0.2 0.04 0.02), UW choice 4 (6 kV): PLD 0.02, KS4 1/6;
//   CT choice 2 (0.2) -> PLI 1 0.6 0.3 0.16 0.1: 0.1; CI choice 0 (1); Cldx 2, Clix 0 -> row 3:
//   CLD 1, CLI 0.02; adjacent structure complex: Adj = customAdj 300 (dimensions 10 ignored);
//   CDJ choice 0 (0.25). Al 40000, Ai 4e6; NL = 5*40000*0.5*1*0.2*1e-6 = 0.02, NI = 2,
//   NDJ = 5*300*0.25*0.2*1e-6 = 7.5e-5.
// Zone 1: nz 10, tz 4380 (half the year), nzL2 30, PTU 0.1 (1), PTA 0.01 (2), rt 0.001 (1), rf 0.1
//   (3), hz 5 (2), rp 0.5 (1), KS2 0.12 (7), kind of structure row 0 (LF L1 0.1; L4: LF 1, LO 0.1),
//   LO L1 0.1 (0), LF L2 0.01 (1), LO L2 0.001 (1), own LF/LO L4 choices 10 (ignored), ca 100,
//   cb 200, cc 300, cs 400 (ctZone 1000), cz 50; PSPD 0.01 (1), 0.03 (3); KS3 0.2 (1), 0.01 (2).
// Zone 2: nz 5.7, tz 8760, nzL2 20.9, PTU 0.01 (2), PTA 0.1 (1), rt 0.01 (0), rf 0.01 (4), hz 10
//   (3), rp 0.2 (2), KS2 0.6 (10), kind row 8 (LF L1 0.05; L4: LF 0.2, LO 0.001), LO L1 0.01 (1),
//   LF L2 0.01 (1), LO L2 0.001 (1), ca 0, cb 1000, cc 0, cs 500 (ctZone 1500), cz 150;
//   PSPD 0.02 (2), 0.03 (4); KS3 0.0001 (3), 1 (0).
// Zone 3: in LPZ 0, nz 0, nzL2 0, ca 50, kind row 1 (L4: LF 0.5, LO 0.01), otherwise new.
// Totals: nt = 10 + 5 + 0 = 15, nt2 = 30 + 20 + 0 = 50, total4Cost = 1000 + 1500 + 50 = 2550,
//   total3Cost = 50 + 150 + 0 = 200.
// Loss factors (n = 15 for L1, 50 otherwise; L3 values against 200, the others against 2550):
//   Zone 1  L1: LA = 0.001*0.01*10/15*0.5 = 3.3333333e-6, LB = 0.5*0.1*5*0.1*10/15*0.5 = 0.0083333333,
//               LC = 0.1*10/15*0.5 = 0.033333333
//           L2: LB = 0.5*0.1*0.01*30/50 = 0.0003, LC = 0.001*30/50 = 0.0006
//           L3: LB = 0.5*0.1*0.1*50/200 = 0.00125
//           L4: LA = 0.001*0.01*100/2550 = 3.9215686e-7, LB = 0.5*0.1*1*1000/2550 = 0.019607843,
//               LC = 0.1*400/2550 = 0.015686275
//   Zone 2  L1: LA = 0.01*0.01*5.7/15 = 3.8e-5, LB = 0.2*0.01*10*0.05*5.7/15 = 0.00038,
//               LC = 0.01*5.7/15 = 0.0038
//           L2: LB = 0.2*0.01*0.01*20.9/50 = 8.36e-6, LC = 0.001*20.9/50 = 0.000418
//           L3: LB = 0.2*0.01*0.1*150/200 = 0.00015
//           L4: LB = 0.2*0.01*0.2*1500/2550 = 2.3529412e-4, LC = 0.001*500/2550 = 1.9607843e-4
// Probabilities: zone 1 Pc = 1 - (1-0.01)(1-0.03) = 0.0397; kms = 0.6*0.12*0.2*0.4 = 0.00576 and
//   0.6*0.12*0.01/6 = 0.00012: Pm = 1 - (1 - 0.00576^2*0.01)(1 - 0.00012^2*0.03) = 3.322080e-7.
//   Zone 2 Pc = 1 - (1-0.02)(1-0.03) = 0.0494; kms = 0.6*0.6*0.0001*0.4 = 1.44e-5 and 0.6*0.6*1/6
//   = 0.06: Pm = 1 - (1 - 1.44e-5^2*0.02)(1 - 0.06^2*0.03) = 1.0800000415e-4.
//   Zone 3 (not used by its components): Pc = 1, Pm = 1 - (1-(0.6/2.5)^2)(1-0.1^2) = 0.067024.
// Components (each / 1e-5; line shares A + B; NL+NDJ is 0.0336238934 for A, 0.020075 for B):
//   Zone 1 L1: Ra = Nd*(0.2*0.01)*LA; Rb = Nd*0.2*LB; Ru = sum (NL+NDJ)*(PLD*CLD*0.05*0.1)*LA;
//     Rv = sum (NL+NDJ)*(PLD*CLD*0.05)*LB; Rc = Nd*0.0397*LC; Rm = Nm*LC*Pm;
//     Rw = sum (NL+NDJ)*(PLD*CLD*PSPD)*LC; Rz = sum NI*(PLI*CLI*PSPD)*LC
//     = 2.5*(0.2*0.2*0.01)*LC + 2*(0.1*0.02*0.03)*LC = (3.3333333 + 0.4) = 3.7333333.
//   Zone 2 L1: kind row 8: Rc, Rm, Rw, Rz absent; Ra = Nd*(0.2*0.1)*3.8e-5/1e-5 = 7.2001590e-4.
//   Zone 3: LPZ 0: Ra = 0 for L1 (nobody), absent for L4 (ca > 0 but nobody); Rc = Rm = 0 for L1
//     (kind row 1), L2 and L4; all else absent; zone risk 0.
//   Zone 2 L4: ca 0: Ra, Ru absent.  L3: only Rb and Rv.
//   The Cl row (R4 assessed): the yearly cost, zone risk R4 as a probability * 2550: zone 1
//   8.4168326239571e-5*2550 = 0.21462923191091, zone 2 0.13636944442249e-5*2550 =
//   0.0034774208327736, zone 3 0.
TEST(RiskCaseValues, EveryRiskAssessedWithNonDefaultChoices)
{
    RiskObject risk;
    risk.dimensionL()->setRawDouble(20);
    risk.dimensionW()->setRawDouble(15);
    risk.dimensionH()->setRawDouble(8);
    risk.setBuilding(BuildingConfig::gabled);
    risk.customAd()->setRawDouble(12345);
    risk.customAm()->setRawDouble(67890);
    risk.setNg(std::make_shared<RiskParam>(paramNg(), 2.5));
    risk.useNsg()->setBoolField(true);
    risk.Ks1()->setIndex(10);
    risk.Cd()->setIndex(1);
    risk.Ce()->setIndex(1);
    risk.Pb()->setIndex(4);
    risk.Peb()->setIndex(3);
    risk.Rt2()->setBoolField(true);
    risk.Rt3()->setBoolField(true);
    risk.Rt4()->setBoolField(true);
    EXPECT_EQ(risk.Td()->rawDouble(), 27.0);

    RiskLine& a = *risk.lines()[0];
    a.LL()->setRawDouble(500);
    a.LRs()->setIndex(2);
    a.Uw()->setIndex(2);
    a.Ct()->setIndex(1);
    a.Ci()->setIndex(1);
    a.Cldx()->setIndex(2);
    a.Clix()->setIndex(0);
    a.setDjBuilding(BuildingConfig::gabled);
    a.dimensionLdj()->setRawDouble(10);
    a.dimensionWdj()->setRawDouble(5);
    a.dimensionHdj()->setRawDouble(4);
    a.customAdj()->setRawDouble(777);
    a.Cdj()->setIndex(3);

    RiskLine& b = *risk.lines()[1];
    b.LL()->setRawDouble(0);
    b.LRs()->setIndex(3);
    b.Uw()->setIndex(4);
    b.Ct()->setIndex(2);
    b.Ci()->setIndex(0);
    b.Cldx()->setIndex(2);
    b.Clix()->setIndex(0);
    b.setDjBuilding(BuildingConfig::complex);
    b.dimensionLdj()->setRawDouble(10);
    b.dimensionWdj()->setRawDouble(10);
    b.dimensionHdj()->setRawDouble(10);
    b.customAdj()->setRawDouble(300);
    b.Cdj()->setIndex(0);

    RiskZone& z1 = *risk.zones()[0];
    z1.nz()->setRawDouble(10);
    z1.tz()->setRawDouble(4380);
    z1.nzL2()->setRawDouble(30);
    z1.Ptu()->setIndex(1);
    z1.Pta()->setIndex(2);
    z1.rt()->setIndex(1);
    z1.rf()->setIndex(3);
    z1.hz()->setIndex(2);
    z1.rp()->setIndex(1);
    z1.Ks2()->setIndex(7);
    z1.LfL1()->setIndex(0);
    z1.LoL1()->setIndex(0);
    z1.LfL2()->setIndex(1);
    z1.LoL2()->setIndex(1);
    z1.LfL4()->setIndex(10);
    z1.LoL4()->setIndex(10);
    z1.ca()->setRawDouble(100);
    z1.cb()->setRawDouble(200);
    z1.cc()->setRawDouble(300);
    z1.cs()->setRawDouble(400);
    z1.cz()->setRawDouble(50);
    z1.Pspd()[0]->setIndex(1);
    z1.Pspd()[1]->setIndex(3);
    z1.Ks3()[0]->setIndex(1);
    z1.Ks3()[1]->setIndex(2);

    RiskZone& z2 = *risk.zones()[1];
    z2.nz()->setRawDouble(5.7);
    z2.nzL2()->setRawDouble(20.9);
    z2.Ptu()->setIndex(2);
    z2.Pta()->setIndex(1);
    z2.rt()->setIndex(0);
    z2.rf()->setIndex(4);
    z2.hz()->setIndex(3);
    z2.rp()->setIndex(2);
    z2.Ks2()->setIndex(10);
    z2.LfL1()->setIndex(8);
    z2.LoL1()->setIndex(1);
    z2.LfL2()->setIndex(1);
    z2.LoL2()->setIndex(1);
    z2.cb()->setRawDouble(1000);
    z2.cs()->setRawDouble(500);
    z2.cz()->setRawDouble(150);
    z2.Pspd()[0]->setIndex(2);
    z2.Pspd()[1]->setIndex(4);
    z2.Ks3()[0]->setIndex(3);

    auto z3 = std::make_shared<RiskZone>(QStringLiteral("LPZ 0"),
                                         std::vector<RiskParamPtr>{std::make_shared<RiskParam>(paramPspd(), QString(),
                                                                                               false, 0, std::nullopt),
                                                                   std::make_shared<RiskParam>(paramPspd(), QString(),
                                                                                               false, 0, std::nullopt)},
                                         std::vector<RiskParamPtr>{std::make_shared<RiskParam>(paramKs3(), QString(),
                                                                                               false, 0, std::nullopt),
                                                                   std::make_shared<RiskParam>(paramKs3(), QString(),
                                                                                               false, 0,
                                                                                               std::nullopt)});
    z3->setIsLPZ0(true);
    z3->nz()->setRawDouble(0);
    z3->nzL2()->setRawDouble(0);
    z3->ca()->setRawDouble(50);
    z3->LfL1()->setIndex(1);
    std::vector<RiskZonePtr> zones = risk.zones();
    zones.push_back(z3);
    risk.setZones(zones);

    // clang-format off
    const CaseValues expected{
        // Ad, Am, Nd, Nm, nt, nt2, total4Cost, total3Cost, ng, ce
        3789.557368467721, 820398.1633974483, 0.009473893421169303, 4.101990816987241, 15, 50, 2550, 200, 5, 0.5,
        // the lines
        {
            {500, 0.6, 0.2, 0.4, 20000, 2000000, 862.3893421169303, 0.025, 2.5, 0.008623893421169303},
            {1000, 0.02, 0.1, 1 / 6.0, 40000, 4000000, 300, 0.02, 2, 7.5e-05},
        },
        // Pc and Pm of each zone
        {{0.0397, 3.322079998868688e-07}, {0.0494, 0.000108000004146791}, {1, 0.067024}},
        // each loss and zone: Ra Rb Ru Rv Rc Rm Rw Rz, and the zone risk
        {
            {RiskLoses::L1, 0, {6.315928947446202e-06, 1.5789822368615507, 3.4293060087835964e-05, 0.8573265021958991, 1.2537118960680733, 0.004542380549552113, 0.712627868423386, 3.733333333333334}, 8.14056482642083},
            {RiskLoses::L1, 1, {0.0007200159000088673, 0.07200159000088671, 3.909408850013301e-05, 0.03909408850013301, absent, absent, absent, absent}, 0.1118547884895287},
            {RiskLoses::L1, 2, {0.0, absent, absent, absent, 0.0, 0.0, absent, absent}, 0.0},
            {RiskLoses::L2, 0, {absent, 0.05684336052701581, absent, 0.030863754079052362, 0.022566814129225315, 8.176284989193804e-05, 0.012827301631620948, 0.06720000000000001}, 0.19038299321680638},
            {RiskLoses::L2, 1, {absent, 0.0015840349800195078, absent, 0.0008600699470029261, 0.019562832003240913, 0.018518028055229323, 0.01736922594005852, 0.088616}, 0.14651019092555118},
            {RiskLoses::L2, 2, {absent, absent, absent, absent, 0.0, 0.0, absent, absent}, 0.0},
            {RiskLoses::L3, 0, {absent, 0.2368473355292326, absent, 0.1285989753293849, absent, absent, absent, absent}, 0.3654463108586175},
            {RiskLoses::L3, 1, {absent, 0.02842168026350791, absent, 0.015431877039526185, absent, absent, absent, absent}, 0.0438535573030341},
            {RiskLoses::L3, 2, {absent, absent, absent, absent, absent, absent, absent, absent}, 0.0},
            {RiskLoses::L4, 0, {7.430504644054354e-07, 3.7152523220271774, 4.034477657392467e-06, 2.0172388286962333, 0.5899820687379168, 0.0021375908468480535, 0.33535429102276987, 1.7568627450980394}, 8.416832623957108},
            {RiskLoses::L4, 1, {absent, 0.04458302786432613, absent, 0.024206865944354793, 0.009176673235407128, 0.008686569122445503, 0.00814768080498101, 0.041568627450980396}, 0.13636944442249496},
            {RiskLoses::L4, 2, {absent, absent, absent, absent, 0.0, 0.0, absent, absent}, 0.0},
        },
        // R1..R4
        {8.252419614910359, 0.3368931841423576, 0.4092998681616516, 8.553202068379603},
        // the Cl cell of each zone
        {0.21462923191091, 0.0034774208327736, 0},
    };
    // clang-format on
    expectValues(risk, expected);
    // The computation put the lines on the rows of their choices.
    EXPECT_EQ(a.Cld()->index(), 2);
    EXPECT_EQ(b.Cli()->index(), 3);

    EXPECT_TRUE(risk.makeUpdate());
    expectTable(risk.riskR1(), RiskLoses::L1, expected);
    expectTable(risk.riskR2(), RiskLoses::L2, expected);
    expectTable(risk.riskR3(), RiskLoses::L3, expected);
    expectTable(risk.riskR4(), RiskLoses::L4, expected);
}
