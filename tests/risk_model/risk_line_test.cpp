// The service line: start values, the choice of the CLD/CLI row, the derived quantities and what
// the line announces.
#include "risk_model/riskLine.h"
#include "support/risk_values.h"

#include <gtest/gtest.h>

using namespace tavix;
using tavix::test::ChangeCounter;
using tavix::test::nearlyEqual;

TEST(RiskLine, StartsWithTheDefaultsOfItsEntries)
{
    RiskLine line(QStringLiteral("Ввод 0,4 кВ"));
    EXPECT_EQ(line.name(), QStringLiteral("Ввод 0,4 кВ"));
    EXPECT_EQ(line.LL()->rawDouble(), 1000.0);
    EXPECT_EQ(line.dimensionLdj()->rawDouble(), 0.0);
    EXPECT_EQ(line.dimensionWdj()->rawDouble(), 0.0);
    EXPECT_EQ(line.dimensionHdj()->rawDouble(), 0.0);
    EXPECT_EQ(line.customAdj()->rawDouble(), 0.0);
    EXPECT_EQ(line.djBuilding(), BuildingConfig::none);
    for (const RiskParamPtr& p : {line.LRs(), line.Ct(), line.Ci(), line.Cld(), line.Cli(), line.Cldx(), line.Clix()}) {
        EXPECT_EQ(p->index(), 0) << p->symbol().toStdString();
        EXPECT_FALSE(p->rawDouble()) << p->symbol().toStdString();
    }
    EXPECT_EQ(line.Cdj()->index(), 2);
    EXPECT_EQ(line.Cdj()->value(), 1.0);
    EXPECT_EQ(line.Uw()->index(), 1);
    EXPECT_EQ(line.Uw()->value(), 1.5);
    // Every value is bound to its own entry.
    EXPECT_EQ(line.LL()->param().id, paramLineLength().id);
    EXPECT_EQ(line.Cld()->param().id, paramCld().id);
    EXPECT_EQ(line.Uw()->param().id, paramUw().id);

    EXPECT_TRUE(RiskLine(QString()).name().isEmpty());
    RiskLine same(QStringLiteral("Ввод 0,4 кВ"));
    EXPECT_NE(same.id(), line.id());
    EXPECT_NE(same.LL(), line.LL());
}

// The row of the CLD/CLI table for every choice of Cldx (rows of the table) and every pair of Ci
// and Clix (columns). 0 comes either from row 0 itself or from choices that share no row.
TEST(RiskLine, PicksTheRowThatCiCldxAndClixAllAllow)
{
    const int expected[6][6] = {
        // Ci 0/Clix 0, Ci 0/Clix 1, Ci 1/Clix 0, Ci 1/Clix 1, Ci 2/Clix 0, Ci 2/Clix 1
        {0, 0, 0, 0, 0, 0}, // Cldx 0
        {1, 0, 0, 0, 0, 0}, // Cldx 1
        {3, 5, 2, 4, 2, 4}, // Cldx 2
        {0, 6, 0, 6, 0, 0}, // Cldx 3
        {0, 0, 0, 0, 0, 0}, // Cldx 4: admits no row
        {0, 0, 0, 0, 0, 0}, // Cldx 5: admits no row
    };
    for (int cldx = 0; cldx < 6; ++cldx) {
        for (int column = 0; column < 6; ++column) {
            RiskLine line(QStringLiteral("line"));
            // Start from another row, so that a row 0 is a result and not a left-over.
            line.Cld()->setIndex(8);
            line.Cli()->setIndex(8);
            line.Cldx()->setIndex(cldx);
            line.Ci()->setIndex(column / 2);
            line.Clix()->setIndex(column % 2);
            line.setVariableClid();
            SCOPED_TRACE(testing::Message() << "Cldx " << cldx << ", Ci " << column / 2 << ", Clix " << column % 2);
            EXPECT_EQ(line.Cld()->index(), expected[cldx][column]);
            EXPECT_EQ(line.Cli()->index(), expected[cldx][column]);
        }
    }
}

TEST(RiskLine, RowFollowsOnlyTheCurrentChoicesAndOnlyWhenAsked)
{
    RiskLine line(QStringLiteral("line"));
    line.setVariableClid();
    EXPECT_EQ(line.Cld()->index(), 0);

    line.Cldx()->setIndex(2); // Ci 0, Cldx 2, Clix 0 share row 3: CLD 1, CLI 0.02
    EXPECT_EQ(line.Cld()->index(), 0) << "changing a selector alone keeps the row";
    line.setVariableClid();
    EXPECT_EQ(line.Cld()->index(), 3);
    EXPECT_EQ(line.Cli()->index(), 3);
    EXPECT_EQ(line.Cld()->value(), 1.0);
    EXPECT_EQ(line.Cli()->value(), 0.02);
    line.setVariableClid();
    EXPECT_EQ(line.Cld()->index(), 3) << "asking twice gives the same row";

    // A selector index outside its choices (a damaged file) admits no row.
    line.Ci()->setIndex(7);
    line.setVariableClid();
    EXPECT_EQ(line.Cld()->index(), 0);
    line.Ci()->setIndex(-1);
    line.Cld()->setIndex(3);
    line.setVariableClid();
    EXPECT_EQ(line.Cli()->index(), 0);
}

TEST(RiskLine, AnnouncesAssignedFieldsButNotChangesInsideThem)
{
    RiskLine line(QStringLiteral("line"));
    ChangeCounter changes(line);

    line.Cldx()->setIndex(2);
    line.LL()->setRawDouble(20);
    line.setVariableClid();
    EXPECT_EQ(changes.count(), 0);

    line.setName(QStringLiteral("other"));
    line.setLL(line.LL()); // the same object again still announces
    line.setLRs(std::make_shared<RiskParam>(paramRs(), std::nullopt));
    line.setDimensionLdj(line.dimensionLdj());
    line.setDimensionWdj(line.dimensionWdj());
    line.setDimensionHdj(line.dimensionHdj());
    line.setDjBuilding(BuildingConfig::complex);
    line.setCdj(line.Cdj());
    line.setCustomAdj(line.customAdj());
    line.setCt(line.Ct());
    line.setCi(line.Ci());
    line.setCld(line.Cld());
    line.setCli(line.Cli());
    line.setCldx(line.Cldx());
    line.setClix(line.Clix());
    line.setUw(line.Uw());
    EXPECT_EQ(changes.count(), 16);
    // Assigning a selector does not move the row either.
    EXPECT_EQ(line.Cld()->index(), 3);
}

struct LengthCase {
    double LL;
    double length;
};

TEST(RiskLine, LengthCountsZeroAndAnythingAbove1000As1000)
{
    for (const LengthCase& c : {LengthCase{0, 1000}, LengthCase{1500, 1000}, LengthCase{1000, 1000},
                                LengthCase{999.5, 999.5}, LengthCase{-5, -5}, LengthCase{1000.0001, 1000}}) {
        RiskLine line(QStringLiteral("line"));
        line.LL()->setRawDouble(c.LL);
        SCOPED_TRACE(c.LL);
        EXPECT_EQ(line.length(), c.length);
        EXPECT_EQ(line.Al(), 40 * c.length);
        EXPECT_EQ(line.Ai(), 4000 * c.length);
    }
}

struct VoltageCase {
    int Uw;
    int Ct;
    double Ks4;
    double Pli;
};

TEST(RiskLine, WithstandVoltageGivesKs4AndPli)
{
    for (const VoltageCase& c :
         {VoltageCase{0, 0, 1, 1}, VoltageCase{1, 0, 1 / 1.5, 0.6}, VoltageCase{1, 1, 1 / 1.5, 0.5},
          VoltageCase{2, 2, 0.4, 0.3}, VoltageCase{3, 1, 0.25, 0.08}, VoltageCase{4, 0, 1 / 6.0, 0.1},
          VoltageCase{4, 1, 1 / 6.0, 0.04}, VoltageCase{4, 2, 1 / 6.0, 0.1}}) {
        RiskLine line(QStringLiteral("line"));
        line.Uw()->setIndex(c.Uw);
        line.Ct()->setIndex(c.Ct);
        SCOPED_TRACE(testing::Message() << "Uw " << c.Uw << ", Ct " << c.Ct);
        EXPECT_TRUE(nearlyEqual(line.Ks4(), c.Ks4));
        EXPECT_EQ(line.Pli(), c.Pli);
    }
}

TEST(RiskLine, PldIsTheScreenRowAtTheWithstandVoltage)
{
    RiskLine line(QStringLiteral("line"));
    for (int uw = 0; uw < 5; ++uw) {
        line.Uw()->setIndex(uw);
        EXPECT_EQ(line.Pld(), 1.0) << "an unscreened line has PLD 1 at every voltage";
    }
    line.LRs()->setIndex(3);
    line.Uw()->setIndex(4);
    EXPECT_EQ(line.Pld(), 0.02);
    line.Uw()->setIndex(0);
    EXPECT_EQ(line.Pld(), 0.6);
    // A voltage index outside its choices (a damaged file) reads no entry rather than past the list.
    line.Uw()->setIndex(5);
    EXPECT_EQ(line.Pld(), 0.0);
    EXPECT_EQ(line.Pli(), 0.0);
}

TEST(RiskLine, AdjacentStructureAreaAndEvents)
{
    RiskLine line(QStringLiteral("line"));
    line.customAdj()->setRawDouble(300);
    EXPECT_EQ(line.Adj(), 0.0) << "no dimensions, no area, whatever customAdj holds";
    EXPECT_EQ(line.Ndj(4), 0.0);

    line.dimensionLdj()->setRawDouble(10);
    line.dimensionWdj()->setRawDouble(5);
    line.dimensionHdj()->setRawDouble(4);
    const double fromDimensions = 10 * 5 + (2 * 12.0) * (10 + 5) + M_PI * 12 * 12; // 862.389...
    for (BuildingConfig config :
         {BuildingConfig::none, BuildingConfig::gabled, BuildingConfig::simpleFlat, BuildingConfig::model}) {
        line.setDjBuilding(config);
        EXPECT_TRUE(nearlyEqual(line.Adj(), fromDimensions)) << rawValue(config);
    }
    line.setDjBuilding(BuildingConfig::complex);
    EXPECT_EQ(line.Adj(), 300.0);

    // NDJ = ng * Adj * CDJ * CT * 1e-6; NL and NI also carry CE and CI.
    line.Cdj()->setIndex(3); // 2
    line.Ct()->setIndex(2);  // 0.2
    line.Ci()->setIndex(1);  // 0.5
    line.LL()->setRawDouble(500);
    EXPECT_TRUE(nearlyEqual(line.Ndj(5), 5 * 300 * 2 * 0.2 * 1e-6));
    EXPECT_TRUE(nearlyEqual(line.Nl(5, 0.5), 5 * 20000 * 0.5 * 0.5 * 0.2 * 1e-6));
    EXPECT_TRUE(nearlyEqual(line.Ni(5, 0.5), 5 * 2000000 * 0.5 * 0.5 * 0.2 * 1e-6));
}
