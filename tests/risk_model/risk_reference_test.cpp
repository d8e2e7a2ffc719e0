// An independent check of the risk engine: a small reference computation, written out here from the
// formulas of the method, reads the parameter values of a case (values, chosen positions, switches)
// and derives every area, event, loss factor, probability, component and risk itself. It calls none
// of the engine's quantities; the lookups by position (PLD, PLI, the CLD/CLI row, the L4 loss
// factors by kind of structure) use tables of its own. Each case below then compares every
// component and risk of every zone, and the result tables after a full update, with the reference.
#include "risk_model/riskObject.h"
#include "support/risk_values.h"

#include <QtMath>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace tavix;
using tavix::test::nearlyEqual;
using tavix::test::sameComponent;

namespace {

using Value = std::optional<double>;
const RiskLoses allLosses[] = {RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4};

// ---- The reference's own tables ----

// PLD by screen class (rows) and withstand voltage 1, 1.5, 2.5, 4, 6 kV (columns).
const double pldTable[4][5] = {
    {1, 1, 1, 1, 1},
    {1, 1, 0.95, 0.9, 0.8},
    {0.9, 0.8, 0.6, 0.3, 0.1},
    {0.6, 0.4, 0.2, 0.04, 0.02},
};
// PLI by withstand voltage: the second line type, and every other line type.
const double pliSecondType[5] = {1, 0.5, 0.2, 0.08, 0.04};
const double pliOtherTypes[5] = {1, 0.6, 0.3, 0.16, 0.1};
// The nine rows of the CLD/CLI table.
const double cldRows[9] = {1, 1, 1, 1, 1, 1, 0, 0, 0};
const double cliRows[9] = {1, 0.2, 0.2, 0.02, 0, 0, 0, 0, 0};
// The rows each choice of CI, of the first and of the second selector admits.
const std::vector<std::vector<int>> ciAdmits = {{0, 1, 3, 5, 6}, {0, 2, 4, 6}, {0, 2, 4}};
const std::vector<std::vector<int>> cldxAdmits = {{0}, {1}, {2, 3, 4, 5}, {6}, {}, {}};
const std::vector<std::vector<int>> clixAdmits = {{0, 1, 2, 3}, {4, 5, 6}};
// LF of loss L1, LF and LO of loss L4 by kind of structure. The last kind, other structures,
// takes the "others" of both loss types: LF 0.01 for L1, LF 0.1 and LO 0.0001 for L4.
const double lfL1Rows[11] = {0.1, 0.1, 0.02, 0.05, 0.01, 0.1, 0.1, 0.02, 0.05, 0.1, 0.01};
const double lfL4Rows[11] = {1, 0.5, 0.5, 0.5, 0.5, 0.2, 0.2, 0.2, 0.2, 0.1, 0.1};
const double loL4Rows[11] = {0.1, 0.01, 0.01, 0.01, 0.01, 0.001, 0.001, 0.001, 0.001, 0.0001, 0.0001};

// ---- Reference inputs, read from the case ----

struct RefLine {
    double LL, Ct, Ci, Cdj, Uw, Ldj, Wdj, Hdj, customAdj;
    int rsRow, uwCol, ctChoice, ciChoice, cldxChoice, clixChoice;
    BuildingConfig dj;
};

struct RefZone {
    double nz, tz, nzL2, Ptu, Pta, rt, rf, hz, rp, Ks2, LoL1, LfL2, LoL2, ca, cb, cc, cs, cz;
    int kind; // chosen row of the kind of structure
    bool lpz0;
    std::vector<double> Pspd, Ks3;
};

struct RefCase {
    double L, W, H, customAd, customAm, Ng, Ks1, Cd, Ce, Pb, Peb;
    bool nsg;
    BuildingConfig building;
    std::vector<RefLine> lines;
    std::vector<RefZone> zones;
};

RefCase refCaseOf(const RiskObject& risk)
{
    RefCase c{risk.dimensionL()->value(),
              risk.dimensionW()->value(),
              risk.dimensionH()->value(),
              risk.customAd()->value(),
              risk.customAm()->value(),
              risk.Ng()->value(),
              risk.Ks1()->value(),
              risk.Cd()->value(),
              risk.Ce()->value(),
              risk.Pb()->value(),
              risk.Peb()->value(),
              risk.useNsg()->boolField(),
              risk.building(),
              {},
              {}};
    for (const RiskLinePtr& l : risk.lines()) {
        c.lines.push_back({l->LL()->value(), l->Ct()->value(), l->Ci()->value(), l->Cdj()->value(), l->Uw()->value(),
                           l->dimensionLdj()->value(), l->dimensionWdj()->value(), l->dimensionHdj()->value(),
                           l->customAdj()->value(), l->LRs()->index(), l->Uw()->index(), l->Ct()->index(),
                           l->Ci()->index(), l->Cldx()->index(), l->Clix()->index(), l->djBuilding()});
    }
    for (const RiskZonePtr& z : risk.zones()) {
        RefZone r{z->nz()->value(),
                  z->tz()->value(),
                  z->nzL2()->value(),
                  z->Ptu()->value(),
                  z->Pta()->value(),
                  z->rt()->value(),
                  z->rf()->value(),
                  z->hz()->value(),
                  z->rp()->value(),
                  z->Ks2()->value(),
                  z->LoL1()->value(),
                  z->LfL2()->value(),
                  z->LoL2()->value(),
                  z->ca()->value(),
                  z->cb()->value(),
                  z->cc()->value(),
                  z->cs()->value(),
                  z->cz()->value(),
                  z->LfL1()->index(),
                  z->isLPZ0(),
                  {},
                  {}};
        for (const RiskParamPtr& p : z->Pspd())
            r.Pspd.push_back(p->value());
        for (const RiskParamPtr& k : z->Ks3())
            r.Ks3.push_back(k->value());
        c.zones.push_back(r);
    }
    return c;
}

// ---- The reference computation ----

class Reference {
public:
    explicit Reference(RefCase c)
        : c_(std::move(c))
    {
    }

    double Ad() const
    {
        if (c_.building == BuildingConfig::complex || c_.building == BuildingConfig::model)
            return c_.customAd;
        const double h = 3 * c_.H;
        return c_.W * c_.L + (2 * h) * (c_.W + c_.L) + M_PI * h * h;
    }
    double Am() const
    {
        if (c_.building == BuildingConfig::complex || c_.building == BuildingConfig::model)
            return c_.customAm;
        return 1000 * (c_.W + c_.L) + M_PI * 500 * 500;
    }
    double k() const { return c_.nsg ? 2 : 1; }
    double Nd() const { return c_.Ng * k() * Ad() * c_.Cd * 1e-6; }
    double Nm() const { return c_.Ng * k() * Am() * 1e-6; }
    double nt() const
    {
        double n = 0;
        for (const RefZone& z : c_.zones)
            n += std::trunc(z.nz);
        return n;
    }
    double nt2() const
    {
        double n = 0;
        for (const RefZone& z : c_.zones)
            n += std::trunc(z.nzL2);
        return n;
    }
    double total4() const
    {
        double t = 0;
        for (const RefZone& z : c_.zones)
            t += z.ca + z.cb + z.cc + z.cs;
        return t;
    }
    double total3() const
    {
        double t = 0;
        for (const RefZone& z : c_.zones)
            t += z.cz;
        return t;
    }

    // Line j.
    static int row(const RefLine& l)
    {
        std::set<int> shared(ciAdmits[l.ciChoice].begin(), ciAdmits[l.ciChoice].end());
        for (const auto* admits : {&cldxAdmits[l.cldxChoice], &clixAdmits[l.clixChoice]}) {
            std::set<int> kept;
            for (int r : *admits) {
                if (shared.count(r))
                    kept.insert(r);
            }
            shared = kept;
        }
        return shared.empty() ? 0 : *shared.begin();
    }
    static double length(const RefLine& l) { return l.LL == 0 || l.LL > 1000 ? 1000 : l.LL; }
    static double Adj(const RefLine& l)
    {
        if (l.dj == BuildingConfig::complex)
            return l.customAdj;
        const double h = 3 * l.Hdj;
        return l.Ldj * l.Wdj + (2 * h) * (l.Ldj + l.Wdj) + M_PI * h * h;
    }
    static double Pld(const RefLine& l) { return pldTable[l.rsRow][l.uwCol]; }
    static double Pli(const RefLine& l) { return (l.ctChoice == 1 ? pliSecondType : pliOtherTypes)[l.uwCol]; }
    static double Cld(const RefLine& l) { return cldRows[row(l)]; }
    static double Cli(const RefLine& l) { return cliRows[row(l)]; }
    double ng() const { return c_.Ng * k(); }
    double NL(const RefLine& l) const { return ng() * (40 * length(l)) * c_.Ce * l.Ci * l.Ct * 1e-6; }
    double NI(const RefLine& l) const { return ng() * (4000 * length(l)) * c_.Ce * l.Ci * l.Ct * 1e-6; }
    double NDJ(const RefLine& l) const { return ng() * Adj(l) * l.Cdj * l.Ct * 1e-6; }

    // Zone loss factors for loss type `loss`.
    double n(RiskLoses loss) const
    {
        const double total = loss == RiskLoses::L1 ? nt() : nt2();
        return total == 0 ? 1 : total;
    }
    static double orOne(double total) { return total == 0 ? 1 : total; }
    double LA(RiskLoses loss, const RefZone& z) const
    {
        const double c = orOne(total4());
        switch (loss) {
        case RiskLoses::L1: return z.rt * 0.01 * z.nz / n(loss) * z.tz / 8760;
        case RiskLoses::L4: return z.rt * 0.01 * z.ca / c;
        default: return 1;
        }
    }
    double LB(RiskLoses loss, const RefZone& z) const
    {
        switch (loss) {
        case RiskLoses::L1: return z.rp * z.rf * z.hz * lfL1Rows[z.kind] * z.nz / n(loss) * z.tz / 8760;
        case RiskLoses::L2: return z.rp * z.rf * z.LfL2 * z.nzL2 / n(loss);
        case RiskLoses::L3: return z.rp * z.rf * 0.1 * z.cz / orOne(total3());
        case RiskLoses::L4: return z.rp * z.rf * lfL4Rows[z.kind] * (z.ca + z.cb + z.cc + z.cs) / orOne(total4());
        }
        return 0;
    }
    double LC(RiskLoses loss, const RefZone& z) const
    {
        switch (loss) {
        case RiskLoses::L1: return z.LoL1 * z.nz / n(loss) * z.tz / 8760;
        case RiskLoses::L2: return z.LoL2 * z.nzL2 / n(loss);
        case RiskLoses::L3: return 1;
        case RiskLoses::L4: return loL4Rows[z.kind] * z.cs / orOne(total4());
        }
        return 0;
    }
    static double entry(const std::vector<double>& list, std::size_t j) { return j < list.size() ? list[j] : 1; }
    double Pc(const RefZone& z) const
    {
        double p = 1;
        for (std::size_t j = 0; j < c_.lines.size(); ++j)
            p *= 1 - Cld(c_.lines[j]) * entry(z.Pspd, j);
        return 1 - p;
    }
    double Pm(const RefZone& z) const
    {
        double p = 1;
        for (std::size_t j = 0; j < c_.lines.size(); ++j) {
            const double kms = c_.Ks1 * z.Ks2 * entry(z.Ks3, j) * (1 / c_.lines[j].Uw);
            p *= 1 - kms * kms * entry(z.Pspd, j);
        }
        return 1 - p;
    }

    // The eight components Ra Rb Ru Rv Rc Rm Rw Rz of zone i, in units of 1e-5.
    std::array<Value, 8> components(RiskLoses loss, std::size_t i) const
    {
        const RefZone& z = c_.zones[i];
        const bool l1InternalSystems = z.kind <= 1;
        const bool lines = !c_.lines.empty();
        std::array<Value, 8> r;

        // Ra: L1 always (0 without persons); L4 only with a value ca and persons; never L2, L3.
        if (loss == RiskLoses::L1)
            r[0] = z.nz > 0 ? Nd() * (c_.Pb * z.Pta) * LA(loss, z) / 1e-5 : 0.0;
        else if (loss == RiskLoses::L4 && z.ca > 0 && z.nz > 0)
            r[0] = Nd() * (c_.Pb * z.Pta) * LA(loss, z) / 1e-5;
        // Rb: every loss type, not in LPZ 0.
        if (!z.lpz0)
            r[1] = Nd() * c_.Pb * LB(loss, z) / 1e-5;
        // Ru: L1, and L4 with a value ca; not in LPZ 0; a sum over the lines.
        if (!z.lpz0 && lines && (loss == RiskLoses::L1 || (loss == RiskLoses::L4 && z.ca > 0))) {
            double sum = 0;
            for (const RefLine& l : c_.lines)
                sum += (NL(l) + NDJ(l)) * (Pld(l) * Cld(l) * c_.Peb * z.Ptu) * LA(loss, z) / 1e-5;
            r[2] = sum;
        }
        // Rv: every loss type, not in LPZ 0.
        if (!z.lpz0 && lines) {
            double sum = 0;
            for (const RefLine& l : c_.lines)
                sum += (NL(l) + NDJ(l)) * (Pld(l) * Cld(l) * c_.Peb) * LB(loss, z) / 1e-5;
            r[3] = sum;
        }
        // Rc, Rm, Rw, Rz: not for L3, and for L1 only for the first two kinds of structure.
        const bool internal = loss != RiskLoses::L3 && (loss != RiskLoses::L1 || l1InternalSystems);
        if (internal) {
            r[4] = z.lpz0 ? 0.0 : Nd() * Pc(z) * LC(loss, z) / 1e-5;
            r[5] = z.lpz0 ? 0.0 : Nm() * LC(loss, z) * Pm(z) / 1e-5;
        }
        if (internal && !z.lpz0 && lines) {
            double w = 0;
            double zz = 0;
            for (std::size_t j = 0; j < c_.lines.size(); ++j) {
                const RefLine& l = c_.lines[j];
                w += (NL(l) + NDJ(l)) * (Pld(l) * Cld(l) * entry(z.Pspd, j)) * LC(loss, z) / 1e-5;
                zz += NI(l) * (Pli(l) * Cli(l) * entry(z.Pspd, j)) * LC(loss, z) / 1e-5;
            }
            r[6] = w;
            r[7] = zz;
        }
        return r;
    }
    double zoneRisk(RiskLoses loss, std::size_t i) const
    {
        double sum = 0;
        for (const Value& v : components(loss, i))
            sum += v.value_or(0);
        return sum;
    }
    double risk(RiskLoses loss) const
    {
        double sum = 0;
        for (std::size_t i = 0; i < c_.zones.size(); ++i)
            sum += zoneRisk(loss, i);
        return sum;
    }
    // The yearly cost of the loss of zone i, in the currency of the values: its R4 as a
    // probability times the value total (C_L = R4 x c_t).
    double lossCost(std::size_t i) const { return zoneRisk(RiskLoses::L4, i) * 1e-5 * total4(); }
    std::size_t zoneCount() const { return c_.zones.size(); }

private:
    RefCase c_;
};

// Every component, zone risk and case risk against the reference; then, after a full update, every
// cell of the tables of the assessed risks, and no cell in the tables of the others.
void expectAgreesWithReference(RiskObject& risk)
{
    const Reference ref(refCaseOf(risk));
    ASSERT_EQ(ref.zoneCount(), risk.zones().size());

    for (RiskLoses loss : allLosses) {
        for (std::size_t i = 0; i < risk.zones().size(); ++i) {
            SCOPED_TRACE(testing::Message() << rawValue(loss).toStdString() << ", zone " << i);
            const std::array<Value, 8> expected = ref.components(loss, i);
            // Rc and Rm first: on a case whose lines still hold stale CLD/CLI rows, Pc must put
            // them right itself rather than rely on a line share computed before it.
            std::array<Value, 8> actual;
            actual[4] = risk.calcZRc(loss, i);
            actual[5] = risk.calcZRm(loss, i);
            actual[0] = risk.calcZRa(loss, i);
            actual[1] = risk.calcZRb(loss, i);
            actual[2] = risk.calcZRu(loss, i);
            actual[3] = risk.calcZRv(loss, i);
            actual[6] = risk.calcZRw(loss, i);
            actual[7] = risk.calcZRz(loss, i);
            const char* names[] = {"Ra", "Rb", "Ru", "Rv", "Rc", "Rm", "Rw", "Rz"};
            for (std::size_t k = 0; k < 8; ++k)
                EXPECT_TRUE(sameComponent(actual[k], expected[k])) << names[k];
            EXPECT_TRUE(nearlyEqual(risk.calcZR(loss, i), ref.zoneRisk(loss, i))) << "zone risk";
        }
        EXPECT_TRUE(nearlyEqual(risk.calcR(loss), ref.risk(loss))) << riskName(loss).toStdString();
    }

    ASSERT_TRUE(risk.makeUpdate());
    const std::pair<const std::vector<RiskComponentData>*, RiskLoses> tables[] = {{&risk.riskR1(), RiskLoses::L1},
                                                                                  {&risk.riskR2(), RiskLoses::L2},
                                                                                  {&risk.riskR3(), RiskLoses::L3},
                                                                                  {&risk.riskR4(), RiskLoses::L4}};
    const bool assessed[] = {true, risk.Rt2()->boolField(), risk.Rt3()->boolField(), risk.Rt4()->boolField()};
    for (std::size_t t = 0; t < 4; ++t) {
        const RiskLoses loss = tables[t].second;
        for (const RiskComponentData& row : *tables[t].first) {
            SCOPED_TRACE(testing::Message()
                         << riskName(loss).toStdString() << " table, row " << getString(row.symbol).toStdString());
            if (!assessed[t]) {
                EXPECT_TRUE(row.values.empty());
                continue;
            }
            ASSERT_EQ(row.values.size(), ref.zoneCount() + 1);
            double total = 0;
            for (std::size_t i = 0; i < ref.zoneCount(); ++i) {
                Value expected;
                const int symbol = rawValue(row.symbol);
                if (row.symbol == RiskComponent::Cl)
                    expected = ref.lossCost(i);
                else if (symbol < 8)
                    expected = ref.components(loss, i)[std::size_t(symbol)];
                else
                    expected = ref.zoneRisk(loss, i);
                EXPECT_TRUE(sameComponent(row.values[i].value, expected)) << "zone " << i;
                total += expected.value_or(0);
            }
            ASSERT_TRUE(row.values.back().value);
            EXPECT_TRUE(nearlyEqual(*row.values.back().value, total)) << "total";
        }
    }
}

RiskParamPtr choiceOf(const PcVar& entry, int index)
{
    auto p = std::make_shared<RiskParam>(entry, QString(), false, 0, std::nullopt);
    p->setIndex(index);
    return p;
}

} // namespace

// Three lines and three zones on a structure whose areas come from its dimensions (configuration
// none), Td assigned (Ng follows), R2 and R4 assessed. The lines sit on CLD/CLI rows 1, 4 and 2
// (the last with CI 0, so only its adjacent structure brings events); their adjacent structures
// are computed from dimensions (model and none) and given (complex); their lengths are 1000, 999.5
// and 1500 (counted as 1000). The second zone holds a PSPD and a KS3 for the first line only, so
// the other two count as 1; the zones' kinds of structure are rows 1, 2 and 9 (L1 counts the
// failure of internal systems in the first only); the third lies in LPZ 0 with persons and a value ca.
TEST(RiskReference, ThreeLinesThreeZonesFromDimensions)
{
    RiskObject risk;
    risk.dimensionL()->setRawDouble(30);
    risk.dimensionW()->setRawDouble(12);
    risk.dimensionH()->setRawDouble(15);
    risk.setBuilding(BuildingConfig::none);
    risk.customAd()->setRawDouble(999);
    risk.customAm()->setRawDouble(888);
    risk.setTd(std::make_shared<RiskParam>(paramTd(), 25));
    ASSERT_EQ(risk.Ng()->rawDouble(), 2.24); // 25^1.25 * 4 = 223.6..., rounded up to 224 hundredths
    risk.Cd()->setIndex(3);
    risk.Ce()->setIndex(2);
    risk.Pb()->setIndex(5);
    risk.Peb()->setIndex(1);
    risk.Ks1()->setIndex(3);
    risk.Rt2()->setBoolField(true);
    risk.Rt4()->setBoolField(true);

    auto third = std::make_shared<RiskLine>(QStringLiteral("third"));
    std::vector<RiskLinePtr> lines = risk.lines();
    lines.push_back(third);
    risk.setLines(lines);

    RiskLine& a = *risk.lines()[0];
    a.LRs()->setIndex(1);
    a.Uw()->setIndex(0);
    a.Ct()->setIndex(0);
    a.Ci()->setIndex(0);
    a.Cldx()->setIndex(1);
    a.Clix()->setIndex(0);
    a.setDjBuilding(BuildingConfig::model);
    a.dimensionLdj()->setRawDouble(20);
    a.dimensionWdj()->setRawDouble(10);
    a.dimensionHdj()->setRawDouble(6);
    a.customAdj()->setRawDouble(5000);
    a.Cdj()->setIndex(1);

    RiskLine& b = *risk.lines()[1];
    b.LL()->setRawDouble(999.5);
    b.LRs()->setIndex(3);
    b.Uw()->setIndex(3);
    b.Ct()->setIndex(1);
    b.Ci()->setIndex(1);
    b.Cldx()->setIndex(2);
    b.Clix()->setIndex(1);
    b.dimensionLdj()->setRawDouble(8);
    b.dimensionWdj()->setRawDouble(8);
    b.dimensionHdj()->setRawDouble(3);

    RiskLine& c = *third;
    c.LL()->setRawDouble(1500);
    c.LRs()->setIndex(0);
    c.Uw()->setIndex(1);
    c.Ct()->setIndex(2);
    c.Ci()->setIndex(2);
    c.Cldx()->setIndex(2);
    c.Clix()->setIndex(0);
    c.setDjBuilding(BuildingConfig::complex);
    c.customAdj()->setRawDouble(420);
    c.Cdj()->setIndex(3);

    RiskZone& z0 = *risk.zones()[0];
    z0.setPspd({choiceOf(paramPspd(), 2), choiceOf(paramPspd(), 4), choiceOf(paramPspd(), 1)});
    z0.setKs3({choiceOf(paramKs3(), 3), choiceOf(paramKs3(), 0), choiceOf(paramKs3(), 2)});
    z0.nz()->setRawDouble(12.6);
    z0.tz()->setRawDouble(2000);
    z0.nzL2()->setRawDouble(40);
    z0.Ptu()->setIndex(3);
    z0.Pta()->setIndex(4);
    z0.rt()->setIndex(2);
    z0.rf()->setIndex(1);
    z0.hz()->setIndex(4);
    z0.rp()->setIndex(2);
    z0.Ks2()->setIndex(5);
    z0.LfL1()->setIndex(1);
    z0.LoL1()->setIndex(1);
    z0.cb()->setRawDouble(5000);
    z0.cc()->setRawDouble(2500);
    z0.cs()->setRawDouble(1200);

    RiskZone& z1 = *risk.zones()[1];
    z1.setPspd({choiceOf(paramPspd(), 3)});
    z1.setKs3({choiceOf(paramKs3(), 1)});
    z1.nz()->setRawDouble(3);
    z1.nzL2()->setRawDouble(7.9);
    z1.Ptu()->setIndex(1);
    z1.Pta()->setIndex(2);
    z1.rt()->setIndex(0);
    z1.rf()->setIndex(4);
    z1.hz()->setIndex(1);
    z1.rp()->setIndex(1);
    z1.Ks2()->setIndex(11);
    z1.LfL1()->setIndex(2);
    z1.LoL1()->setIndex(0);
    z1.LfL2()->setIndex(1);
    z1.LoL2()->setIndex(1);
    z1.ca()->setRawDouble(800);
    z1.cc()->setRawDouble(100);
    z1.cz()->setRawDouble(70);

    auto z2 = std::make_shared<RiskZone>(QStringLiteral("LPZ 0"),
                                         std::vector<RiskParamPtr>{choiceOf(paramPspd(), 1), choiceOf(paramPspd(), 2),
                                                                   choiceOf(paramPspd(), 3)},
                                         std::vector<RiskParamPtr>{choiceOf(paramKs3(), 1), choiceOf(paramKs3(), 1),
                                                                   choiceOf(paramKs3(), 1)});
    z2->setIsLPZ0(true);
    z2->nz()->setRawDouble(2);
    z2->tz()->setRawDouble(500);
    z2->nzL2()->setRawDouble(0);
    z2->Pta()->setIndex(1);
    z2->ca()->setRawDouble(300);
    z2->cs()->setRawDouble(50);
    z2->LfL1()->setIndex(9);
    std::vector<RiskZonePtr> zones = risk.zones();
    zones.push_back(z2);
    risk.setZones(zones);

    expectAgreesWithReference(risk);
}

// One line and two zones on a structure with given areas (complex), the doubled flash density, Ng
// assigned, R2 and R3 assessed. The line's choices share no CLD/CLI row (row 0: CLD 1, CLI 1), while
// its CLD and CLI were left on row 6 (CLD 0, CLI 0): the computation must not use the stale row. Both zones hold less
// than one person each, so the person total of L1 is 0 and counts as 1.
TEST(RiskReference, OneLineGivenAreasFewPersons)
{
    RiskObject risk;
    risk.setBuilding(BuildingConfig::complex);
    risk.customAd()->setRawDouble(2600);
    risk.customAm()->setRawDouble(410000);
    risk.setNg(std::make_shared<RiskParam>(paramNg(), 7.3));
    risk.useNsg()->setBoolField(true);
    risk.Cd()->setIndex(0);
    risk.Ce()->setIndex(1);
    risk.Pb()->setIndex(2);
    risk.Peb()->setIndex(4);
    risk.Ks1()->setIndex(8);
    risk.Rt2()->setBoolField(true);
    risk.Rt3()->setBoolField(true);

    risk.setLines({risk.lines()[0]});
    RiskLine& line = *risk.lines()[0];
    line.LL()->setRawDouble(250);
    line.LRs()->setIndex(2);
    line.Uw()->setIndex(4);
    line.Ct()->setIndex(1);
    line.Ci()->setIndex(1);
    line.Cldx()->setIndex(3);
    line.Clix()->setIndex(0);
    line.Cld()->setIndex(6);
    line.Cli()->setIndex(6);
    line.setDjBuilding(BuildingConfig::gabled);
    line.dimensionLdj()->setRawDouble(15);
    line.dimensionWdj()->setRawDouble(9);
    line.dimensionHdj()->setRawDouble(7);
    line.Cdj()->setIndex(0);

    RiskZone& z0 = *risk.zones()[0];
    z0.setPspd({choiceOf(paramPspd(), 1)});
    z0.setKs3({choiceOf(paramKs3(), 1)});
    z0.nz()->setRawDouble(0.6);
    z0.tz()->setRawDouble(6000);
    z0.nzL2()->setRawDouble(3.5);
    z0.Pta()->setIndex(1);
    z0.Ptu()->setIndex(2);
    z0.rt()->setIndex(1);
    z0.rf()->setIndex(2);
    z0.hz()->setIndex(3);
    z0.Ks2()->setIndex(2);
    z0.LfL1()->setIndex(0);
    z0.LfL2()->setIndex(1);
    z0.cb()->setRawDouble(100);
    z0.cz()->setRawDouble(40);

    RiskZone& z1 = *risk.zones()[1];
    z1.setPspd({choiceOf(paramPspd(), 4)});
    z1.setKs3({choiceOf(paramKs3(), 3)});
    z1.nz()->setRawDouble(0.3);
    z1.nzL2()->setRawDouble(2.5);
    z1.rt()->setIndex(3);
    z1.rf()->setIndex(3);
    z1.hz()->setIndex(2);
    z1.LfL1()->setIndex(10);
    z1.LoL1()->setIndex(1);
    z1.ca()->setRawDouble(20);
    z1.cs()->setRawDouble(30);

    ASSERT_EQ(risk.nt(), 0);
    expectAgreesWithReference(risk);
}
