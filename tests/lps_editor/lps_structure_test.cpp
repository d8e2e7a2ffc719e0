#include "lps_editor/lpsElement.h"
#include "lps_editor/lpsStructure.h"
#include "support/building_fixtures.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

using namespace tavix;
using namespace tavix::test;

namespace {

using T = LpsElementType;

} // namespace

TEST(LpsElementType, RawValuesAndHolderRules)
{
    struct Case {
        T type;
        int raw;
        bool shadow;
        double step;
    };
    const Case cases[] = {
        {T::none, 0, true, 0},     {T::gableLine, 1, true, 1}, {T::perimeterLine, 2, true, 1},
        {T::meshLine, 3, true, 1}, {T::cornerDC, 4, false, 1}, {T::middleDC, 5, false, 1},
        {T::wallRod, 6, true, 0},  {T::roofRod, 7, true, 0},   {T::earthRod, 8, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(int(c.type), c.raw);
        EXPECT_EQ(lpsElementTypeFromRawValue(c.raw), c.type);
        EXPECT_EQ(lpsElementShadow(c.type), c.shadow);
        // The size does not change the step.
        EXPECT_EQ(lpsElementMaxHolderStep(c.type, 123), c.step);
        EXPECT_EQ(lpsElementMaxHolderStep(c.type), c.step);
    }
    for (int raw : {9, -1, 100})
        EXPECT_FALSE(lpsElementTypeFromRawValue(raw)) << raw;
}

TEST(LpsElementType, HolderCounts)
{
    struct Case {
        T type;
        double size, count;
    };
    const Case cases[] = {
        // One holder per metre, halves away from zero.
        {T::gableLine, 2.5, 3},
        {T::gableLine, 2.4, 2},
        {T::perimeterLine, -2.5, -3},
        {T::meshLine, 0, 0},
        {T::cornerDC, 7.49, 7},
        {T::middleDC, 0.5, 1},
        // A wall rod: 3 above 3 m, 2 up to and at 3 m.
        {T::wallRod, 3, 2},
        {T::wallRod, 3.01, 3},
        {T::wallRod, 0, 2},
        {T::wallRod, 50, 3},
        {T::roofRod, 100, 0},
        {T::earthRod, 5, 0},
        {T::none, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lpsElementHolderCount(c.type, c.size), c.count) << int(c.type) << " " << c.size;
    EXPECT_EQ(lpsElementHolderCount(T::wallRod), 2);
}

TEST(LpsElement, Defaults)
{
    LpsElement a, b;
    EXPECT_EQ(a.name(), "Line");
    EXPECT_EQ(a.positionA(), ScenePoint{});
    EXPECT_EQ(a.positionB(), ScenePoint{});
    EXPECT_FALSE(a.shadow());
    EXPECT_EQ(a.type(), T::none);
    EXPECT_NE(a.id(), b.id());
}

TEST(LpsStructure, StartsOnItsOwnSampleBuildingWithoutElements)
{
    ProbeCapture capture;
    auto passed = buildingOf({rectBlock({10, 10, 5})});
    LpsStructure lps(*passed);
    EXPECT_EQ(lps.name(), "");
    EXPECT_EQ(lps.lpsClass().id(), LpsLevel::LPS4);
    EXPECT_NE(&lps.building(), passed.get());
    EXPECT_EQ(lps.building().blocks().size(), 4u);
    EXPECT_TRUE(lps.elements().empty());
    // Construction already probed the sample blocks.
    EXPECT_FALSE(capture.lines().isEmpty());
    EXPECT_NE(LpsStructure(*passed).id(), lps.id());
}

TEST(LpsStructure, BindingABuildingAndRebuildingLeavesNoElements)
{
    ProbeCapture capture;
    auto sample = buildingOf({});
    LpsStructure lps(*sample);
    auto element = std::make_shared<LpsElement>();
    lps.setElements({element});

    auto building = buildingOf({rectBlock({10, 4, 5, 2, 0}), rectBlock({3, 3, 3})});
    QSignalSpy spy(&lps, &LpsStructure::changed);
    lps.setBuilding(*building);
    EXPECT_EQ(spy.count(), 0); // replacing the building does not announce
    EXPECT_EQ(&lps.building(), building.get());

    capture.lines(); // drop what construction wrote
    capture.text.clear();
    lps.addLines();
    EXPECT_TRUE(lps.elements().empty());
    EXPECT_GE(spy.count(), 1);
    // 21 probes along the first ridge, 7 along the second; none finds anything.
    const QStringList lines = capture.lines();
    EXPECT_EQ(lines.size(), 21 + 7);
    for (const QString& line : lines)
        EXPECT_EQ(line, "nil");
    // The building is left as it was.
    EXPECT_EQ(building->blocks().size(), 2u);

    auto empty = buildingOf({});
    lps.setBuilding(*empty);
    capture.text.clear();
    lps.addLines();
    EXPECT_TRUE(lps.elements().empty());
    EXPECT_TRUE(capture.lines().isEmpty());
}

TEST(LpsStructure, ProbesWalkTheRidgeEveryHalfMetre)
{
    struct Case {
        const char* what;
        bool turned;
        double offsetL1, offsetL2, offsetW;
        // Expected walk in plan metres: along x (unturned) or y (turned), at the other coordinate.
        double first, last, across;
        int count;
    };
    // Block: 10 m long, 4 m wide, 5 m high, 2 m roof, at (2, 3).
    const Case cases[] = {
        {"along the length", false, 0, 0, 0, 2, 12, 3, 21},
        {"offsets shorten it", false, 1, 2.2, 2, 3, 9.5, 5, 14},
        {"along the width when turned", true, 0, 0, 0, 3, 7, 2, 9},
        {"turned with offsets", true, 0.5, 1, 1.5, 3.5, 6, 3.5, 6},
        {"far end before the near end", false, 6, 6, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto block = rectBlock({10, 4, 5, 2, 3, 2});
        block->roof()->offsetL1 = c.offsetL1;
        block->roof()->offsetL2 = c.offsetL2;
        block->roof()->offsetW = c.offsetW;
        block->setRoofRotate90(c.turned);
        const auto probes = ridgeProbes(*block);
        ASSERT_EQ(int(probes.size()), c.count);
        for (int k = 0; k < c.count; ++k) {
            const double s = c.first + 0.5 * k;
            const double planX = c.turned ? c.across : s;
            const double planY = c.turned ? s : c.across;
            // Scene point of plan (x, y) at height h: (-y, h, x); from twice the ridge height down
            // to the ridge (7 m).
            const RidgeProbe& p = probes[std::size_t(k)];
            EXPECT_FLOAT_EQ(p.from.x(), float(-planY));
            EXPECT_FLOAT_EQ(p.from.z(), float(planX));
            EXPECT_FLOAT_EQ(p.from.y(), 14);
            EXPECT_EQ(p.to, QVector3D(p.from.x(), 7, p.from.z()));
        }
        if (c.count) {
            EXPECT_FLOAT_EQ(c.turned ? -probes.back().from.x() : probes.back().from.z(), float(c.last));
        }
    }
}
