// The zone: start values, the per-line lists it is given, its L4 value total, its loss factors and
// what it announces.
#include "risk_model/riskZone.h"
#include "support/risk_values.h"

#include <gtest/gtest.h>

using namespace tavix;
using tavix::test::ChangeCounter;
using tavix::test::nearlyEqual;

namespace {

// Checks RiskZone. It covers the defaults of its parameters and per-line lists held by shared
// pointer, not copies. It checks ctZone, which sums ca, cb, cc and cs but leaves cz out, and that
// change notices come only from setters. It also checks the loss factors Lt, Lf, Lo, La, Lb and Lc
// for each loss type, with worked totals. The helpers pspd and ks3 build per-line parameters at
// index 0 that are not fields, with no raw value.
RiskParamPtr pspd()
{
    return std::make_shared<RiskParam>(paramPspd(), QString(), false, 0, std::nullopt);
}
RiskParamPtr ks3()
{
    return std::make_shared<RiskParam>(paramKs3(), QString(), false, 0, std::nullopt);
}

} // namespace

TEST(RiskZone, StartsWithTheDefaultsOfItsEntries)
{
    RiskZone zone(QStringLiteral("Зона 1"));
    EXPECT_EQ(zone.name(), QStringLiteral("Зона 1"));
    EXPECT_EQ(zone.nz()->rawDouble(), 1.0);
    // The default tz of 8760 makes the factor tz / 8760 equal 1 in the loss formulas.
    EXPECT_EQ(zone.tz()->rawDouble(), 8760.0);
    EXPECT_EQ(zone.nzL2()->rawDouble(), 1.0);
    for (const RiskParamPtr& p : {zone.ca(), zone.cb(), zone.cc(), zone.cs(), zone.cz()})
        EXPECT_EQ(p->rawDouble(), 0.0);

    struct Choice {
        RiskParamPtr param;
        int index;
        double value;
    };
    // For each choice parameter the default index and the value it selects; for example rt at
    // index 3 selects 1e-5.
    for (const Choice& c :
         {Choice{zone.Ptu(), 0, 1}, Choice{zone.Pta(), 0, 1}, Choice{zone.rt(), 3, 1e-5}, Choice{zone.rf(), 5, 0.001},
          Choice{zone.hz(), 0, 1}, Choice{zone.rp(), 0, 1}, Choice{zone.Ks2(), 0, 1}, Choice{zone.LfL1(), 2, 0.02},
          Choice{zone.LoL1(), 2, 0.001}, Choice{zone.LfL2(), 0, 0.1}, Choice{zone.LoL2(), 0, 0.01},
          Choice{zone.LfL4(), 3, 0.5}, Choice{zone.LoL4(), 3, 0.01}}) {
        SCOPED_TRACE(c.param->param().title.toStdString());
        EXPECT_EQ(c.param->index(), c.index);
        EXPECT_EQ(c.param->value(), c.value);
        // Choice parameters hold no raw number, text type or bool.
        EXPECT_FALSE(c.param->rawDouble());
        EXPECT_FALSE(c.param->fieldTextType());
        EXPECT_FALSE(c.param->boolField());
    }
    EXPECT_EQ(zone.indexLoL1(), 2);
    EXPECT_FALSE(zone.isLPZ0());
    EXPECT_TRUE(zone.Pspd().empty());
    EXPECT_TRUE(zone.Ks3().empty());
    EXPECT_TRUE(zone.Uw().empty());
    EXPECT_EQ(zone.ctZone(), 0.0);
    // cz carries the L3 title and cs the L4 title.
    EXPECT_EQ(zone.cz()->title(), paramczL3().title);
    EXPECT_EQ(zone.cs()->title(), paramcsL4().title);

    // A zone with the same name gets its own id and its own parameter objects; changing its rt
    // leaves the first zone at index 3.
    RiskZone same(QStringLiteral("Зона 1"));
    EXPECT_NE(same.id(), zone.id());
    same.rt()->setIndex(0);
    EXPECT_EQ(zone.rt()->index(), 3);
}

TEST(RiskZone, KeepsThePerLineObjectsItIsGiven)
{
    const RiskParamPtr p1 = pspd(), p2 = pspd(), k1 = ks3(), k2 = ks3();
    RiskZone zone(QStringLiteral("zone"), {p1, p2}, {k1, k2});
    ASSERT_EQ(zone.Pspd().size(), 2u);
    ASSERT_EQ(zone.Ks3().size(), 2u);
    EXPECT_EQ(zone.Pspd()[0], p1);
    EXPECT_EQ(zone.Pspd()[1], p2);
    EXPECT_EQ(zone.Ks3()[0], k1);
    EXPECT_EQ(zone.Ks3()[1], k2);
    p1->setIndex(3);
    // A change made through the caller's pointer is seen by the zone, because it holds the same
    // object.
    EXPECT_EQ(zone.Pspd()[0]->index(), 3);
    EXPECT_TRUE(zone.Uw().empty());
}

TEST(RiskZone, TotalValueForL4LeavesTheL3ValueOut)
{
    RiskZone zone(QStringLiteral("zone"));
    zone.ca()->setRawDouble(1);
    zone.cb()->setRawDouble(2);
    zone.cc()->setRawDouble(3);
    zone.cs()->setRawDouble(4);
    zone.cz()->setRawDouble(100);
    // 1 + 2 + 3 + 4 = 10; the 100 in cz is left out.
    EXPECT_EQ(zone.ctZone(), 10.0);
}

TEST(RiskZone, AnnouncesAssignedFieldsButNotChangesInsideThem)
{
    RiskZone zone(QStringLiteral("zone"), {pspd()}, {ks3()});
    ChangeCounter changes(zone);
    zone.rt()->setIndex(1);
    zone.nz()->setRawDouble(7);
    zone.Pspd()[0]->setIndex(2);
    // Edits inside parameters the zone already holds raise no notice.
    EXPECT_EQ(changes.count(), 0);

    zone.setRt(std::make_shared<RiskParam>(paramLrt(), QString(), false, 0, std::nullopt));
    EXPECT_EQ(changes.count(), 1);
    zone.setName(QStringLiteral("other"));
    zone.setNz(zone.nz());
    zone.setTz(zone.tz());
    zone.setNzL2(zone.nzL2());
    zone.setIndexLoL1(2);
    zone.setPtu(zone.Ptu());
    zone.setPta(zone.Pta());
    zone.setRf(zone.rf());
    zone.setHz(zone.hz());
    zone.setRp(zone.rp());
    zone.setIsLPZ0(true);
    zone.setKs2(zone.Ks2());
    zone.setLfL1(zone.LfL1());
    zone.setLoL1(zone.LoL1());
    zone.setLfL2(zone.LfL2());
    zone.setLoL2(zone.LoL2());
    zone.setLfL4(zone.LfL4());
    zone.setLoL4(zone.LoL4());
    zone.setCa(zone.ca());
    zone.setCb(zone.cb());
    zone.setCc(zone.cc());
    zone.setCs(zone.cs());
    zone.setCz(zone.cz());
    zone.setPspd({pspd(), pspd()});
    zone.setKs3(zone.Ks3());
    zone.setUw({});
    // Each of the 27 setter calls notifies once, even when it passes the object the zone already
    // holds or the value it already has, such as setIndexLoL1(2).
    EXPECT_EQ(changes.count(), 27);
}

TEST(RiskZone, LossFactorsByLossType)
{
    RiskZone zone(QStringLiteral("zone"));
    zone.nz()->setRawDouble(10);
    zone.tz()->setRawDouble(4380);
    zone.nzL2()->setRawDouble(30);
    zone.rt()->setIndex(1);   // 0.001
    zone.rf()->setIndex(3);   // 0.1
    zone.hz()->setIndex(2);   // 5
    zone.rp()->setIndex(1);   // 0.5
    zone.LfL1()->setIndex(0); // LF 0.1; L4: LF 1, LO 0.1
    zone.LoL1()->setIndex(0); // 0.1
    zone.LfL2()->setIndex(1); // 0.01
    zone.LoL2()->setIndex(1); // 0.001
    zone.ca()->setRawDouble(100);
    zone.cb()->setRawDouble(200);
    zone.cc()->setRawDouble(300);
    zone.cs()->setRawDouble(400);
    zone.cz()->setRawDouble(50);

    struct Case {
        RiskLoses loss;
        double Lt, Lf, Lo, La, Lb, Lc;
    };
    // nt 15 and a value total of 2550 (L3: 200); tz / 8760 = 0.5.
    const Case cases[] = {
        {RiskLoses::L1, 0.01, 0.1, 0.1, 0.001 * 0.01 * 10 / 15 * 0.5, 0.5 * 0.1 * 5 * 0.1 * 10 / 15 * 0.5,
         0.1 * 10 / 15 * 0.5},
        {RiskLoses::L2, 1, 0.01, 0.001, 1, 0.5 * 0.1 * 0.01 * 30 / 15, 0.001 * 30 / 15},
        {RiskLoses::L3, 1, 0.1, 0.1, 1, 0.5 * 0.1 * 0.1 * 50 / 200, 1},
        {RiskLoses::L4, 0.01, 1, 0.1, 0.001 * 0.01 * 100 / 2550, 0.5 * 0.1 * 1 * 1000 / 2550, 0.1 * 400 / 2550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.loss).toStdString());
        // nt (15) and the value total are passed in, not read from the zone; L3 uses 200 and the
        // other losses 2550.
        const double cta = c.loss == RiskLoses::L3 ? 200 : 2550;
        EXPECT_EQ(zone.Lt(c.loss), c.Lt);
        EXPECT_EQ(zone.Lf(c.loss), c.Lf);
        EXPECT_EQ(zone.Lo(c.loss), c.Lo);
        // For example, L1 La is rt × Lt × nz / nt × tz / 8760 = 0.001 × 0.01 × 10 / 15 × 0.5 ≈
        // 3.3e-6.
        EXPECT_TRUE(nearlyEqual(zone.La(c.loss, 15, cta), c.La));
        EXPECT_TRUE(nearlyEqual(zone.Lb(c.loss, 15, cta), c.Lb));
        EXPECT_TRUE(nearlyEqual(zone.Lc(c.loss, 15, cta), c.Lc));
    }

    // Totals of 0 count as 1.
    EXPECT_TRUE(nearlyEqual(zone.La(RiskLoses::L1, 0, 0), 0.001 * 0.01 * 10 * 0.5));
    EXPECT_TRUE(nearlyEqual(zone.Lb(RiskLoses::L2, 0, 0), 0.5 * 0.1 * 0.01 * 30));
    // For L4 the value total of 0 counts as 1, so Lb is 0.5 × 0.1 × 1 × 1000 = 50.
    EXPECT_TRUE(nearlyEqual(zone.Lb(RiskLoses::L4, 15, 0), 0.5 * 0.1 * 1 * 1000));
    EXPECT_TRUE(nearlyEqual(zone.Lc(RiskLoses::L4, 15, 0), 0.1 * 400));
}

TEST(RiskZone, LossFactorsFollowTheKindOfStructureNotTheirOwnChoice)
{
    struct Row {
        int kind;
        double LfL1, Lf, Lo;
    };
    RiskZone zone(QStringLiteral("zone"));
    // LfL4 and LoL4 are moved away from their defaults to show that the L4 factors below ignore
    // them.
    zone.LfL4()->setIndex(0);
    zone.LoL4()->setIndex(10);
    // clang-format off
    const Row rows[] = {
        {0,  0.1,  1,   0.1},
        {2,  0.02, 0.5, 0.01},
        {5,  0.1,  0.2, 0.001},
        {9,  0.1,  0.1, 0.0001},
        {10, 0.01, 0.1, 0.0001}, // other structures
    };
    // clang-format on
    for (const Row& r : rows) {
        // The LfL1 index is the kind of structure, and it selects L1's Lf along with L4's Lf and
        // Lo.
        zone.LfL1()->setIndex(r.kind);
        EXPECT_EQ(zone.Lf(RiskLoses::L1), r.LfL1) << r.kind;
        EXPECT_EQ(zone.Lf(RiskLoses::L4), r.Lf) << r.kind;
        EXPECT_EQ(zone.Lo(RiskLoses::L4), r.Lo) << r.kind;
    }
    // A kind outside the table (a damaged file) reads no row rather than past the list.
    zone.LfL1()->setIndex(11);
    // Index 11 yields 0 for both L4 factors.
    EXPECT_EQ(zone.Lf(RiskLoses::L4), 0.0);
    EXPECT_EQ(zone.Lo(RiskLoses::L4), 0.0);
}
