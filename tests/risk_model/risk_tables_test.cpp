// The result tables: when a update recomputes them, the cells of a row, the cost row, and the
// identities of rows and cells.
#include "risk_model/riskObject.h"
#include "support/risk_cases.h"
#include "support/risk_values.h"

#include <gtest/gtest.h>

using namespace tavix;
using tavix::test::nearlyEqual;
using tavix::test::sameComponent;
using tavix::test::giveEveryLossAValue;

namespace {

// Checks how RiskObject fills its four result tables. Only a full update recomputes them. R1 is
// computed whatever its switch says, R2 to R4 only when switched on, and a table that is switched
// off keeps its last values. Across recomputations rows keep their ids while cells get new ones. A
// case with no zones gives one zero total cell per row. Each row holds its zone components plus a
// total, and the cost row Cl appears in the R4 table. The helper table maps 1, 2 and 3 to R1 to R3
// and any other number to R4.
const std::vector<RiskComponentData>& table(const RiskObject& risk, int number)
{
    switch (number) {
    case 1: return risk.riskR1();
    case 2: return risk.riskR2();
    case 3: return risk.riskR3();
    default: return risk.riskR4();
    }
}

// True when no row holds a cell, and also for a table with no rows; the tests treat a table as
// computed as soon as any row has cells.
bool isEmpty(const std::vector<RiskComponentData>& rows)
{
    for (const RiskComponentData& row : rows) {
        if (!row.values.empty())
            return false;
    }
    return true;
}

} // namespace

TEST(RiskTables, FullUpdateComputesR1AndTheAssessedRisksOnly)
{
    struct Case {
        bool r2, r3, r4;
    };
    // The cases cover no optional table, R2 alone, R3 and R4 together, and all three.
    for (const Case& c :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, true}, Case{true, true, true}}) {
        RiskObject risk;
        giveEveryLossAValue(risk);
        risk.Rt1()->setBoolField(false); // R1 is computed whatever its switch says
        risk.Rt2()->setBoolField(c.r2);
        risk.Rt3()->setBoolField(c.r3);
        risk.Rt4()->setBoolField(c.r4);
        // Neither update(false) nor the default update() fills a table, which the loop below
        // checks before update(true) runs.
        risk.update(false);
        risk.update();
        for (int t = 1; t <= 4; ++t)
            EXPECT_TRUE(isEmpty(table(risk, t))) << "update without a full recomputation, table " << t;
        risk.update(true);
        // Indexed by table number minus one; the first entry is always true because R1 is computed
        // regardless of its switch.
        const bool computed[] = {true, c.r2, c.r3, c.r4};
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(isEmpty(table(risk, t)), !computed[t - 1])
                << "R2 " << c.r2 << " R3 " << c.r3 << " R4 " << c.r4 << ", table " << t;
    }
}

TEST(RiskTables, ATableSwitchedOffKeepsItsLastValues)
{
    RiskObject risk;
    giveEveryLossAValue(risk);
    risk.Rt2()->setBoolField(true);
    EXPECT_TRUE(risk.makeUpdate());
    // Cell 0 of row 0 in R2 is Rb for the first zone; row 2 of R1 is also Rb, after Ra and Ru.
    const std::optional<double> rb = risk.riskR2()[0].values[0].value;
    const std::optional<double> r1Rb = risk.riskR1()[2].values[0].value;
    ASSERT_TRUE(rb);
    ASSERT_GT(*rb, 0);

    risk.Rt2()->setBoolField(false);
    risk.Pb()->setIndex(1); // PB 0.02: every Rb falls
    risk.makeUpdate();
    // R2 is off, so its cell stays exactly at the old value, while R1 is always recomputed and its
    // Rb cell falls by the factor 0.02.
    EXPECT_EQ(risk.riskR2()[0].values[0].value, rb);
    EXPECT_TRUE(nearlyEqual(*risk.riskR1()[2].values[0].value, *r1Rb * 0.02));

    risk.Rt2()->setBoolField(true);
    risk.makeUpdate();
    // Switching R2 back on picks up the new PB, so the stale value gives way to the scaled one.
    EXPECT_TRUE(nearlyEqual(*risk.riskR2()[0].values[0].value, *rb * 0.02));
}

TEST(RiskTables, RowsKeepTheirIdentityCellsAreNew)
{
    RiskObject risk;
    risk.Rt2()->setBoolField(true);
    risk.Rt3()->setBoolField(true);
    risk.Rt4()->setBoolField(true);
    // Rows exist with their ids from construction, before any update has run.
    std::vector<QUuid> rows;
    for (int t = 1; t <= 4; ++t) {
        for (const RiskComponentData& row : table(risk, t))
            rows.push_back(row.id);
    }
    risk.makeUpdate();
    const QUuid firstCell = risk.riskR1()[0].values[0].id;
    risk.makeUpdate();
    std::size_t i = 0;
    for (int t = 1; t <= 4; ++t) {
        for (const RiskComponentData& row : table(risk, t)) {
            EXPECT_EQ(row.id, rows[i++]);
            EXPECT_EQ(row.values.size(), 3u) << "two zones and the total";
        }
    }
    // Each update builds new cells, so the first cell's id differs after the second update even
    // though its row is the same.
    EXPECT_NE(risk.riskR1()[0].values[0].id, firstCell);
    // The rows stay in their order with their damage types and symbols.
    const RiskComponent r4[] = {RiskComponent::Ra, RiskComponent::Ru, RiskComponent::Rb, RiskComponent::Rv,
                                RiskComponent::Rc, RiskComponent::Rm, RiskComponent::Rw, RiskComponent::Rz,
                                RiskComponent::R4, RiskComponent::Cl};
    // The R4 table has ten rows: the eight components, the risk row R4 and the cost row Cl.
    ASSERT_EQ(risk.riskR4().size(), 10u);
    for (std::size_t r = 0; r < 10; ++r)
        EXPECT_EQ(risk.riskR4()[r].symbol, r4[r]);
}

TEST(RiskTables, CaseWithoutZonesHasOnlyTheTotalZero)
{
    RiskObject risk;
    risk.Rt2()->setBoolField(true);
    risk.Rt3()->setBoolField(true);
    risk.Rt4()->setBoolField(true);
    // With no zones, each row keeps only its total cell.
    risk.setZones({});
    risk.makeUpdate();
    for (int t = 1; t <= 4; ++t) {
        for (const RiskComponentData& row : table(risk, t)) {
            ASSERT_EQ(row.values.size(), 1u);
            // The total is a computed 0, not an absent value.
            EXPECT_EQ(row.values[0].value, std::optional<double>(0.0));
        }
    }
}

TEST(RiskTables, RowCellsAreTheZoneComponentsAndTheirTotal)
{
    RiskObject risk;
    giveEveryLossAValue(risk);
    risk.zones()[1]->setIsLPZ0(true); // Rb absent in zone 2: the total leaves it out
    const std::vector<RiskComponentValue> rb = risk.calcComponentAllZones(RiskLoses::L1, RiskComponent::Rb);
    // One value per zone (two here) followed by the total.
    ASSERT_EQ(rb.size(), 3u);
    EXPECT_TRUE(sameComponent(rb[0].value, risk.calcZRb(RiskLoses::L1, 0)));
    // Zone 2 is LPZ0, so its Rb cell is absent rather than 0.
    EXPECT_FALSE(rb[1].value);
    // The absent zone adds nothing, so the total equals zone 1's Rb.
    EXPECT_TRUE(sameComponent(rb[2].value, risk.calcZRb(RiskLoses::L1, 0)));

    // The R row is the zone risk of the loss given, whatever digit the row's name carries.
    const std::vector<RiskComponentValue> r = risk.calcComponentAllZones(RiskLoses::L2, RiskComponent::R4);
    EXPECT_TRUE(nearlyEqual(*r[0].value, risk.calcZR(RiskLoses::L2, 0)));
    EXPECT_TRUE(nearlyEqual(*r[1].value, risk.calcZR(RiskLoses::L2, 1)));
    EXPECT_TRUE(nearlyEqual(*r[2].value, risk.calcR(RiskLoses::L2)));

    // The R1 row equals, cell by cell, the sum of the present cells of the component rows.
    risk.makeUpdate();
    const std::vector<RiskComponentData>& r1 = risk.riskR1();
    for (std::size_t cell = 0; cell < 3; ++cell) {
        double sum = 0;
        // The loop stops before the last row, which is the R1 sum itself; absent cells count as 0
        // through value_or.
        for (std::size_t row = 0; row + 1 < r1.size(); ++row)
            sum += r1[row].values[cell].value.value_or(0);
        EXPECT_TRUE(nearlyEqual(*r1.back().values[cell].value, sum)) << "cell " << cell;
    }
}

TEST(RiskTables, CostRow)
{
    struct Case {
        const char* what;
        RiskLoses loss;
        bool r4On;
        double values; // the zones' value total
        bool present;
    };
    for (const Case& c : {Case{"R4 assessed", RiskLoses::L4, true, 150, true},
                          Case{"R4 not assessed", RiskLoses::L4, false, 150, false},
                          Case{"another loss type", RiskLoses::L1, true, 150, false},
                          Case{"no values", RiskLoses::L4, true, 0, true}}) {
        RiskObject risk;
        giveEveryLossAValue(risk);
        // Zeroing zone 1's ca and cs takes total4Cost from 150 down to 0, as the assert below
        // requires.
        if (c.values == 0) {
            risk.zones()[0]->ca()->setRawDouble(0);
            risk.zones()[0]->cs()->setRawDouble(0);
        }
        risk.Rt4()->setBoolField(c.r4On);
        SCOPED_TRACE(c.what);
        ASSERT_EQ(risk.total4Cost(), c.values);
        // Cl is requested for the case's loss; only L4 with R4 switched on gives zone values.
        const std::vector<RiskComponentValue> cl = risk.calcComponentAllZones(c.loss, RiskComponent::Cl);
        ASSERT_EQ(cl.size(), 3u);
        double total = 0;
        for (std::size_t z = 0; z < 2; ++z) {
            if (!c.present) {
                EXPECT_FALSE(cl[z].value);
                continue;
            }
            ASSERT_TRUE(cl[z].value);
            // The zone's R4 as a probability times the value total, in the value's currency.
            EXPECT_TRUE(nearlyEqual(*cl[z].value, risk.calcZR(RiskLoses::L4, z) * 1e-5 * c.values));
            total += *cl[z].value;
        }
        // The total cell is read even when the zone cells are absent; it is then expected to equal
        // the empty sum, 0.
        EXPECT_TRUE(nearlyEqual(*cl[2].value, total));
        // With no values the cells are 0, so a positive total is required only when a value total
        // exists.
        if (c.present && c.values > 0) {
            EXPECT_GT(total, 0);
        }
    }
}

TEST(RiskTables, EveryRowHoldsWhatItsComponentGivesToTheBit)
{
    // A table pass reads each component of a zone once for all its rows; the cells must be the very
    // numbers that calcComponentAllZones gives row by row, the risk and cost rows included.
    RiskObject risk;
    giveEveryLossAValue(risk);
    risk.Rt2()->setBoolField(true);
    risk.Rt3()->setBoolField(true);
    risk.Rt4()->setBoolField(true);
    // The settings below change surge protection, shielding, LPZ0, a zone value and line
    // parameters, so that many components differ from their defaults.
    risk.zones()[0]->Pspd()[1]->setIndex(2);
    risk.zones()[0]->Ks3()[0]->setIndex(1);
    risk.zones()[1]->setIsLPZ0(true);
    risk.zones()[1]->ca()->setRawDouble(7);
    risk.lines()[1]->Cldx()->setIndex(2);
    risk.lines()[1]->Uw()->setIndex(3);
    risk.useNsg()->setBoolField(true);
    risk.makeUpdate();
    const RiskLoses losses[] = {RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4};
    for (int t = 1; t <= 4; ++t) {
        for (const RiskComponentData& row : table(risk, t)) {
            // Table t belongs to loss type t, so each row is recomputed for the same loss with its
            // own symbol.
            const std::vector<RiskComponentValue> direct = risk.calcComponentAllZones(losses[t - 1], row.symbol);
            ASSERT_EQ(row.values.size(), direct.size());
            for (std::size_t cell = 0; cell < direct.size(); ++cell)
                EXPECT_EQ(row.values[cell].value, direct[cell].value)
                    << "table " << t << ", row " << getString(row.symbol).toStdString() << ", cell " << cell;
        }
    }
}
