// The plan bounds and the collection areas Ad and Am of a building.
#include "building_model/buildingObject.h"
#include "support/bench_buildings.h"
#include "support/building_fixtures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

using namespace tavix;
using test::buildingOf;

namespace {

using std::numbers::pi;

std::shared_ptr<BuildingBlock> rect(double length, double width, double height, double x = 0, double y = 0,
                                    std::shared_ptr<BuildingRoof> roof = nullptr)
{
    auto block = BuildingBlock::rectangular(QStringLiteral("B"), length, width, height, std::move(roof));
    block->setPosition(x, y);
    return block;
}

double distanceToBox(double px, double py, double x0, double y0, double x1, double y1)
{
    const double dx = std::max({x0 - px, 0.0, px - x1});
    const double dy = std::max({y0 - py, 0.0, py - y1});
    return std::hypot(dx, dy);
}

// The area of the plan points within distance d of any of the given boxes (a segment being a box
// of no width), sampled on a fine grid: the collection zones told as distances, not as drawings.
struct Near {
    double x0, y0, x1, y1, d;
};
double sampledArea(const std::vector<Near>& shapes, double step)
{
    double lx = HUGE_VAL, ly = HUGE_VAL, hx = -HUGE_VAL, hy = -HUGE_VAL;
    for (const Near& s : shapes) {
        lx = std::min(lx, s.x0 - s.d);
        ly = std::min(ly, s.y0 - s.d);
        hx = std::max(hx, s.x1 + s.d);
        hy = std::max(hy, s.y1 + s.d);
    }
    long long inside = 0;
    for (double y = ly + step / 2; y < hy; y += step) {
        for (double x = lx + step / 2; x < hx; x += step) {
            for (const Near& s : shapes) {
                if (distanceToBox(x, y, s.x0, s.y0, s.x1, s.y1) <= s.d) {
                    ++inside;
                    break;
                }
            }
        }
    }
    return static_cast<double>(inside) * step * step;
}

} // namespace

TEST(BuildingArea, BoundsOfTheSampleBuilding)
{
    BuildingObject sample;
    struct Case {
        AreaType type;
        PlanBounds want;
    };
    const Case cases[] = {
        {AreaType::none, {-5, -5, 28.4, 20.35}},
        {AreaType::Ad, {-50, -58.075, 81, 72.925}},
        {AreaType::Am, {-505, -505, 528.4, 520.35}},
    };
    for (const Case& c : cases) {
        const PlanBounds b = sample.get2DBounds(c.type);
        EXPECT_DOUBLE_EQ(b.x, c.want.x);
        EXPECT_DOUBLE_EQ(b.y, c.want.y);
        EXPECT_DOUBLE_EQ(b.width, c.want.width);
        EXPECT_DOUBLE_EQ(b.height, c.want.height);
    }
    // 131 m by 131 m: 393 x 393 pixels at precision 3.
    const PlanBounds ad = sample.get2DBounds(AreaType::Ad);
    EXPECT_EQ(std::ceil((ad.width - ad.x) * 3 - 1e-9), 393);
    EXPECT_EQ(std::ceil((ad.height - ad.y) * 3 - 1e-9), 393);
}

TEST(BuildingArea, BuildingWithoutBlocks)
{
    auto empty = BuildingObject::empty();
    for (AreaType type : {AreaType::none, AreaType::Ad, AreaType::Am}) {
        EXPECT_EQ(empty->get2DBounds(type), (PlanBounds{-5, -5, 5, 5}));
        EXPECT_EQ(empty->calcArea(type, 1), 0.0);
    }
    EXPECT_EQ(empty->Ad(), 0.0);
    EXPECT_EQ(empty->Am(), 0.0);
    EXPECT_EQ(empty->getHeight(), 0);
}

TEST(BuildingArea, BoundsTakeTheLowestCornerOfAllBlocks)
{
    auto building = buildingOf({rect(4, 4, 1, 10, 20), rect(2, 2, 2, -3, 30)});
    building->addBlock(BuildingBlock::round(QStringLiteral("R"), 2, 1));
    building->blocks().back()->setPosition(40, -7);
    const PlanBounds none = building->get2DBounds(AreaType::none);
    EXPECT_EQ(none, (PlanBounds{-8, -14, 48, 37}));
    const PlanBounds ad = building->get2DBounds(AreaType::Ad);
    // d = 3, 6, 3: the round block reaches 3 m further and adds its length of 1 m above.
    EXPECT_EQ(ad, (PlanBounds{-14, -17, 51, 43}));
}

TEST(BuildingArea, AlignedSquareIsExact)
{
    auto building = buildingOf({rect(10, 10, 0)});
    EXPECT_EQ(building->calcArea(AreaType::Ad, 1), 100.0);
    EXPECT_EQ(building->calcArea(AreaType::Ad, 2), 100.0);
}

TEST(BuildingArea, NothingBeyondThePlanExtentCounts)
{
    // 20.3 m by 20 m of plan at precision 1 leave the last column 0.7 pixel outside the plan; it
    // is not counted as dark.
    auto building = buildingOf({rect(10.3, 10, 0)});
    EXPECT_EQ(building->calcArea(AreaType::Ad, 1), 103.0);
    // The sample's Am raster is 1,033.4 x 1,025.35 pixels at precision 1: a partial last row and
    // column counted as dark would add some 1,300 m2.
    BuildingObject sample;
    std::vector<Near> zones;
    for (const auto& b : sample.blocks()) {
        const double r = b->radius();
        if (r > 0)
            zones.push_back({b->positionX() - r, b->positionY() - r, b->positionX() + r, b->positionY() + r, 500});
        else
            zones.push_back(
                {b->positionX(), b->positionY(), b->positionX() + b->length(), b->positionY() + b->width(), 500});
    }
    const double reference = sampledArea(zones, 0.5);
    EXPECT_NEAR(*sample.Am(), reference, 1e-4 * reference);
}

TEST(BuildingArea, SingleBlockMatchesTheClosedFormulas)
{
    struct Case {
        double length, width, height;
    };
    const Case cases[] = {{10, 10, 5}, {23.4, 13.85, 8}, {60, 12, 25}, {1, 1, 11}, {100, 40, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " x " << c.width << " x " << c.height);
        auto building = buildingOf({rect(c.length, c.width, c.height, 3.3, -7.1)});
        const double L = c.length, W = c.width, H = c.height;
        const double ad = L * W + 6 * H * (L + W) + 9 * pi * H * H;
        const double am = L * W + 1000 * (L + W) + pi * 500 * 500;
        const double gotAd = *building->Ad();
        const double gotAm = *building->Am();
        EXPECT_NEAR(gotAd, ad, 0.0005 * ad);
        EXPECT_NEAR(gotAm, am, 0.0005 * am);
        // Within a few pixels' area (1/9 m2 at precision 3, 1 m2 at precision 1).
        EXPECT_NEAR(gotAd, ad, 4.0 / 9);
        EXPECT_NEAR(gotAm, am, 4.0);
    }
}

TEST(BuildingArea, ARadiusOfZeroOrBelowCountsTheRectangularBlock)
{
    // A round block (walls 5 m, cone 2 m) at (10, 10) whose radius was set to 0 or below is the
    // rectangular block of its length and width, 1 x 1 m: footprint zone 15 m about the square,
    // ridge zone 21 m about its edge from (10, 10) to (11, 10) (offsets 0).
    const double want = sampledArea({{10, 10, 11, 11, 15}, {10, 10, 11, 10, 21}}, 0.05);
    for (double r : {0.0, -2.0, -1e-9}) {
        SCOPED_TRACE(r);
        auto block = BuildingBlock::round(QStringLiteral("R"), 3, 5, std::make_shared<BuildingRoof>(2));
        block->setPosition(10, 10);
        block->setRadius(r);
        auto building = buildingOf({block});
        EXPECT_EQ(building->get2DBounds(AreaType::none), (PlanBounds{5, 5, 16, 16}));
        EXPECT_EQ(building->get2DBounds(AreaType::Ad), (PlanBounds{-16, -16, 37, 37}));
        EXPECT_NEAR(*building->Ad(), want, 0.001 * want);
    }
}

TEST(BuildingArea, SampleBuildingAdIsTheRoundBlocksZone)
{
    BuildingObject sample;
    const double want = 120 * 120 - (4 - pi) * 57 * 57;
    EXPECT_NEAR(*sample.Ad(), want, 4.0 / 9);
    EXPECT_EQ(sample.Ad(), sample.calcArea(AreaType::Ad, 3));
    EXPECT_EQ(sample.Am(), sample.calcArea(AreaType::Am, 1));
    EXPECT_EQ(sample.getHeight(), 19);
}

TEST(BuildingArea, FieldsTheAreasIgnore)
{
    const std::function<void(BuildingBlock&)> changes[] = {
        [](BuildingBlock& b) { b.setRotation(0.7); },
        [](BuildingBlock& b) { b.setIsBuildingPart(false); },
        [](BuildingBlock& b) { b.setRoofType(BuildingRoofType::pyramid); },
        [](BuildingBlock& b) { b.roof()->setType(BuildingRoofType::flat); },
    };
    BuildingObject reference;
    const double ad = *reference.calcArea(AreaType::Ad, 1);
    const double am = *reference.calcArea(AreaType::Am, 1);
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        BuildingObject sample;
        for (const auto& block : sample.blocks())
            changes[i](*block);
        EXPECT_EQ(sample.calcArea(AreaType::Ad, 1), ad) << "change " << i;
        EXPECT_EQ(sample.calcArea(AreaType::Am, 1), am) << "change " << i;
    }
}

TEST(BuildingArea, OverlappingZonesCountOnce)
{
    auto a = rect(20, 10, 6, 0, 0);
    auto b = rect(20, 10, 6, 30, 0);
    const double alone = *buildingOf({a})->Ad();
    const double both = *buildingOf({a, b})->Ad();
    EXPECT_LT(both, 2 * alone - 100) << "the zones overlap between the blocks";
    EXPECT_GT(both, alone);

    // A low block next to a tall one: its Ad zone lies wholly inside the tall one's.
    auto tall = rect(20, 10, 10, 0, 0);
    auto beside = rect(2, 2, 1, 25, 3);
    EXPECT_EQ(buildingOf({tall, beside})->Ad(), buildingOf({tall})->Ad());
    // A block on the tall one's footprint: both its zones lie inside.
    auto on = rect(2, 2, 1, 5, 3);
    EXPECT_EQ(buildingOf({on, tall})->Ad(), buildingOf({tall})->Ad());
    EXPECT_EQ(buildingOf({on, tall})->Am(), buildingOf({tall})->Am());
}

TEST(BuildingArea, RoundBlockAtTheLowerLeftIsNotCutOff)
{
    auto round = BuildingBlock::round(QStringLiteral("R"), 8, 5);
    auto building = buildingOf({round});
    const double d = 15, side = 2 * 8 + 2 * d;
    // The square around the circle grown by d, not a circle.
    EXPECT_NEAR(*building->Ad(), side * side - (4 - pi) * d * d, 4.0 / 9);
    // With a cone the distance grows by three times its height.
    round->setRoof(std::make_shared<BuildingRoof>(2));
    const double d2 = 21, side2 = 2 * 8 + 2 * d2;
    EXPECT_NEAR(*building->Ad(), side2 * side2 - (4 - pi) * d2 * d2, 4.0 / 9);
}

TEST(BuildingArea, RidgeZones)
{
    // Block 20 x 10 m, walls 5 m, gable 2 m: footprint zone 15 m, ridge zone 21 m.
    struct Case {
        const char* what;
        BuildingRoofType type;
        double l1, l2;
        bool rotate90;
        Near ridge; // block coordinates, distance 21
    };
    const Case cases[] = {
        {"along the length", BuildingRoofType::gabled, 0, 0, false, {0, 5, 20, 5, 21}},
        {"ridge from 4 m to the end", BuildingRoofType::gabled, 4, 0, false, {4, 5, 20, 5, 21}},
        {"along the width", BuildingRoofType::gabled, 4, 0, true, {15, 4, 15, 10, 21}},
        {"shortened at both ends", BuildingRoofType::gabled, 3, 6, false, {3, 5, 14, 5, 21}},
        {"pyramid apex", BuildingRoofType::pyramid, 0, 0, false, {10, 5, 10, 5, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto roof = std::make_shared<BuildingRoof>(2);
        roof->setType(c.type);
        roof->offsetL1 = c.l1;
        roof->offsetL2 = c.l2;
        auto block = rect(20, 10, 5, 7, 2, roof);
        block->setRoofRotate90(c.rotate90);
        const double got = *buildingOf({block})->Ad();
        const double want = sampledArea({{0, 0, 20, 10, 15}, c.ridge}, 0.05);
        EXPECT_NEAR(got, want, 0.001 * want);
    }
}

TEST(BuildingArea, FailureIsReportedNotZero)
{
    BuildingObject sample;
    for (double precision : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), HUGE_VAL})
        EXPECT_FALSE(sample.calcArea(AreaType::Ad, precision).has_value()) << precision;

    const std::function<void(BuildingBlock&)> broken[] = {
        [](BuildingBlock& b) { b.setHeight(std::numeric_limits<double>::quiet_NaN()); },
        [](BuildingBlock& b) { b.setPositionX(HUGE_VAL); },
        [](BuildingBlock& b) { b.roof()->offsetW = -HUGE_VAL; },
        // A plan some 40,000 km wide cannot be rastered at any useful precision.
        [](BuildingBlock& b) { b.setPositionX(4e7); },
    };
    for (std::size_t i = 0; i < std::size(broken); ++i) {
        BuildingObject building;
        broken[i](*building.blocks()[1]);
        EXPECT_FALSE(building.calcArea(AreaType::Am, 1).has_value()) << "case " << i;
        EXPECT_FALSE(building.Ad().has_value()) << "case " << i;
    }
}

TEST(BuildingArea, HeightOfTheTallestBlock)
{
    EXPECT_EQ(buildingOf({rect(1, 1, 4), rect(1, 1, 9, 0, 0, std::make_shared<BuildingRoof>(1.5))})->getHeight(), 10.5);
    EXPECT_EQ(buildingOf({rect(1, 1, -4)})->getHeight(), 0);
}

TEST(BuildingArea, BenchBuildingsKeepTheirAreas)
{
    // The areas as the row-by-row count gave them at the finest settings of the dimension panel: a
    // faster count of the same coverage gives the same numbers (they are whole pixels: multiples
    // of 1/400 m2 at precision 20, of 1/100 m2 at precision 10).
    struct Case {
        const char* what;
        std::function<std::unique_ptr<BuildingObject>()> building;
        double ad20;
        std::optional<double> am10; // none: the row-by-row count refused it as too long; now it counts
    };
    const Case cases[] = {
        {"sample building", [] { return std::make_unique<BuildingObject>(); }, 11611.0325, 823279.06},
        {"100 blocks over 300 m", bench::hundredBlocks, 210917.3175, 1367631.26},
        {"1,000 blocks over 1 km", bench::thousandBlocks, 1643532.86, 3675903.6},
        {"10,000 blocks over 3 km", bench::tenThousandBlocks, 10810116.23, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto building = c.building();
        EXPECT_NEAR(building->calcArea(AreaType::Ad, 20).value_or(-1), c.ad20, 0.005);
        const std::optional<double> am = building->calcArea(AreaType::Am, 10);
        if (c.am10)
            EXPECT_NEAR(am.value_or(-1), *c.am10, 0.005);
        else
            EXPECT_TRUE(am.has_value());
    }
}
