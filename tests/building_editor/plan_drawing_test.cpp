#include "building_editor/buildingBlockControlData.h"
#include "building_editor/planDrawing.h"
#include "building_model/planRaster.h"
#include "support/building_fixtures.h"

#include <gtest/gtest.h>

using namespace tavix;
using namespace tavix::test;
using Kind = PlanFigure::Kind;

namespace {

std::vector<PlanFigure> figuresOf(const PlanDrawing& d, Kind kind)
{
    std::vector<PlanFigure> out;
    for (const auto& f : d.figures)
        if (f.kind == kind)
            out.push_back(f);
    return out;
}

// A figure's rectangle back in plan metres.
QRectF inPlan(const PlanDrawing& d, const QRectF& r)
{
    return QRectF((r.x() - d.offsetX) / d.scale, (r.y() - d.offsetY) / d.scale, r.width() / d.scale,
                  r.height() / d.scale);
}

void expectRect(const QRectF& r, double x, double y, double w, double h)
{
    EXPECT_NEAR(r.x(), x, 1e-9);
    EXPECT_NEAR(r.y(), y, 1e-9);
    EXPECT_NEAR(r.width(), w, 1e-9);
    EXPECT_NEAR(r.height(), h, 1e-9);
}

// The ridge zone that the Ad computation fills for the block, back in plan metres (the raster's
// y runs upwards as the plan's y does; both are plan coordinates here).
QRectF ridgeZoneOfAd(const BuildingObject& building, double precision)
{
    const auto raster = planRaster(building, AreaType::Ad, precision);
    if (!raster || raster->zones.size() != 2)
        return {};
    const PlanBounds b = building.get2DBounds(AreaType::Ad);
    const RoundedRectZone& z = raster->zones[1];
    return QRectF(QPointF(z.x0 / precision + b.x, z.y0 / precision + b.y),
                  QPointF(z.x1 / precision + b.x, z.y1 / precision + b.y))
        .normalized();
}

} // namespace

TEST(PlanDrawing, ScaleOffsetsAndFiguresOfOneBlock)
{
    struct Case {
        bool showAd;
        double scale, ox, oy;
        QRectF outline;
        std::optional<QRectF> zone;
        double zoneRadius;
    };
    // The bounds are centred in the view: (-5, -5)..(15, 15) without zones, (-20, -20)..(30, 30)
    // with them, each with its middle at the view's middle (300, 200).
    const Case cases[] = {
        {false, 13, 235, 135, QRectF(235, 135, 130, 130), std::nullopt, 0},
        {true, 5, 275, 175, QRectF(275, 175, 50, 50), QRectF(200, 100, 200, 200), 75},
    };
    auto building = buildingOf({rectBlock({10, 10, 5})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showAd);
        BuildingBlockControlData state;
        state.setShowAd(c.showAd);
        const PlanDrawing d = planDrawing(*building, state, QSizeF(600, 400));
        EXPECT_EQ(d.scale, c.scale);
        EXPECT_EQ(d.offsetX, c.ox);
        EXPECT_EQ(d.offsetY, c.oy);
        const auto outlines = figuresOf(d, Kind::outline);
        ASSERT_EQ(outlines.size(), 1u);
        expectRect(outlines[0].rect, c.outline.x(), c.outline.y(), c.outline.width(), c.outline.height());
        EXPECT_EQ(outlines[0].color, planOutlineColor());
        EXPECT_EQ(outlines[0].lineWidth, 2);
        EXPECT_FALSE(outlines[0].filled);
        const auto zones = figuresOf(d, Kind::zone);
        ASSERT_EQ(zones.size(), c.zone ? 1u : 0u);
        if (c.zone) {
            expectRect(zones[0].rect, c.zone->x(), c.zone->y(), c.zone->width(), c.zone->height());
            EXPECT_EQ(zones[0].cornerRadius, c.zoneRadius);
            EXPECT_TRUE(zones[0].filled);
            EXPECT_EQ(zones[0].color, QColor::fromRgbF(1, 0, 0, 0.3f));
        }
        EXPECT_TRUE(figuresOf(d, Kind::ridgeZone).empty());
    }
}

TEST(PlanDrawing, TheSelectedBlockIsOutlinedGreen)
{
    auto building = numberedBuilding(3);
    const std::vector<std::optional<int>> selections = {std::nullopt, 0, 2};
    for (const auto& sel : selections) {
        SCOPED_TRACE(sel.value_or(-1));
        BuildingBlockControlData state;
        state.setSelector(sel);
        const auto outlines = figuresOf(planDrawing(*building, state, QSizeF(600, 400)), Kind::outline);
        ASSERT_EQ(outlines.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(outlines[std::size_t(i)].color, sel == i ? QColor(0, 255, 0) : QColor(0, 0, 0)) << i;
    }
}

TEST(PlanDrawing, TheRidgeZoneIsTheOneAdCounts)
{
    // Block 20 x 10 m, walls 6 m, gable 3 m (ridge zone 27 m). The ridge runs from offsetL1 to
    // offsetL2 short of the far end: with offsets 2 / 3 along the length it ends at x = 17, so
    // its zone at 44 (and, turned, at y = 7 and 34). The plan used to take the far end's
    // coordinate as the ridge's length from its start and drew it to 46 (36 turned), longer than
    // Ad counted.
    struct Case {
        const char* what;
        bool byWidth;
        double l1, l2, w;
        double x0, x1, y0, y1;
    };
    const Case cases[] = {
        {"along the length", false, 2, 3, 5, -25, 44, -22, 32},
        {"along the width", true, 2, 3, 5, -12, 42, -25, 34},
        {"no offsets", false, 0, 0, 5, -27, 47, -22, 32},
        {"turned, no offsets", true, 0, 0, 5, -12, 42, -27, 37},
        {"shortened at the start only", false, 6, 0, 5, -21, 47, -22, 32},
        // Start beyond the end: Ad takes the rectangle from the start less Z to the end plus Z.
        {"offsets longer than the block", false, 15, 10, 5, -12, 37, -22, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto block = rectBlock({20, 10, 6, 0, 0, 3});
        block->roof()->offsetL1 = c.l1;
        block->roof()->offsetL2 = c.l2;
        block->roof()->offsetW = c.w;
        block->setRoofRotate90(c.byWidth);
        auto building = buildingOf({block});
        BuildingBlockControlData state;
        state.setShowAd(true);
        const PlanDrawing d = planDrawing(*building, state, QSizeF(1000, 1000));
        const auto ridges = figuresOf(d, Kind::ridgeZone);
        ASSERT_EQ(ridges.size(), 1u);
        const QRectF drawn = inPlan(d, ridges[0].rect);
        expectRect(drawn, c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0);
        EXPECT_NEAR(ridges[0].cornerRadius / d.scale, 27, 1e-9);
        // The very zone that the Ad computation fills, at two precisions.
        for (double precision : {1.0, 3.0}) {
            const QRectF counted = ridgeZoneOfAd(*building, precision);
            expectRect(counted, drawn.x(), drawn.y(), drawn.width(), drawn.height());
        }
        // The zone of the walls counts the wall height alone: 3 x 6 m about the block.
        const auto zones = figuresOf(d, Kind::zone);
        ASSERT_EQ(zones.size(), 1u);
        expectRect(inPlan(d, zones[0].rect), -18, -18, 56, 46);
        // Painting order: zone, ridge zone, outline.
        ASSERT_EQ(d.figures.size(), 3u);
        EXPECT_EQ(d.figures[0].kind, Kind::zone);
        EXPECT_EQ(d.figures[1].kind, Kind::ridgeZone);
        EXPECT_EQ(d.figures[2].kind, Kind::outline);
    }
}

TEST(PlanDrawing, WorkedFiguresOfThePlanCanvas)
{
    // Bounds (-5, -5)..(45, 35) in 600 x 450 points: sx = 600 / 50 / 1.5 = 8, sy = 450 / 40 / 1.5
    // = 7.5, scale 7. The bounds are centred, so the offsets are (600 - 7 x 40) / 2 = 160 and
    // (450 - 7 x 30) / 2 = 120; centring the range from the plan origin to the far corner gave
    // 142.5 and 102.5, which shifted every plan off the middle and an off-origin one out of view.
    {
        auto building = buildingOf({rectBlock({40, 30, 8})});
        BuildingBlockControlData state;
        const PlanDrawing d = planDrawing(*building, state, QSizeF(600, 450));
        EXPECT_EQ(d.scale, 7);
        EXPECT_EQ(d.offsetX, 160);
        EXPECT_EQ(d.offsetY, 120);
    }
    // Gable 3 m on walls of 8 m, 20 x 10 m, offsetW 5, no other offset, along the length: the
    // ridge zone (Z = 33 m) spans x -33..53 and y -28..38. The ridge now ends at the far end less
    // offsetL2 whatever offsetL1 is; with offsetL1 0 the figures are the same as before.
    auto block = rectBlock({20, 10, 8, 0, 0, 3});
    block->roof()->offsetW = 5;
    auto building = buildingOf({block});
    BuildingBlockControlData state;
    EXPECT_TRUE(figuresOf(planDrawing(*building, state, QSizeF(600, 450)), Kind::ridgeZone).empty());
    state.setShowAd(true);
    const PlanDrawing d = planDrawing(*building, state, QSizeF(600, 450));
    const auto ridges = figuresOf(d, Kind::ridgeZone);
    ASSERT_EQ(ridges.size(), 1u);
    expectRect(inPlan(d, ridges[0].rect), -33, -28, 86, 66);
    EXPECT_NEAR(ridges[0].cornerRadius / d.scale, 33, 1e-9);
}

TEST(PlanDrawing, APlanLargerThanTheViewKeepsItsShapeInsideTheView)
{
    // Below one point per metre the scale is the real fraction (a floor made it 0 and drew every
    // figure as one point, the plan went blank).
    struct Case {
        const char* what;
        RectSpec block;
        bool showAd;
        QSizeF view;
    };
    const Case cases[] = {
        {"200 x 100 x 20 m, Ad zones, 900 x 300", {200, 100, 20}, true, {900, 300}},
        {"60 x 40 x 80 m, Ad zones, 600 x 450", {60, 40, 80, 0, 0, 4}, true, {600, 450}},
        {"300 m wide, Ad zones, 440 x 430", {300, 120, 15}, true, {440, 430}},
        {"2 km long, no zones", {2000, 50, 10, -500, 300}, false, {600, 400}},
        {"far from the origin, Ad zones", {150, 150, 30, 5000, -3000, 5}, true, {300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto building = buildingOf({rectBlock(c.block)});
        BuildingBlockControlData state;
        state.setShowAd(c.showAd);
        const PlanDrawing d = planDrawing(*building, state, c.view);
        const PlanBounds b = building->get2DBounds(c.showAd ? AreaType::Ad : AreaType::none);
        const double fit = std::min(c.view.width() / (b.width - b.x), c.view.height() / (b.height - b.y)) / 1.5;
        ASSERT_LT(fit, 1);
        EXPECT_DOUBLE_EQ(d.scale, fit);
        const QRectF view(QPointF(0, 0), c.view);
        for (const PlanFigure& f : d.figures) {
            EXPECT_TRUE(view.contains(f.rect)) << int(f.kind);
            EXPECT_GT(f.rect.width(), 0);
        }
        const auto outlines = figuresOf(d, Kind::outline);
        ASSERT_EQ(outlines.size(), 1u);
        expectRect(inPlan(d, outlines[0].rect), c.block.X, c.block.Y, c.block.L, c.block.W);
        if (c.showAd) {
            const auto zones = figuresOf(d, Kind::zone);
            ASSERT_EQ(zones.size(), 1u);
            const double m = 3 * c.block.H;
            expectRect(inPlan(d, zones[0].rect), c.block.X - m, c.block.Y - m, c.block.L + 2 * m, c.block.W + 2 * m);
            EXPECT_NEAR(zones[0].cornerRadius / d.scale, m, 1e-9);
        }
    }
}

TEST(PlanDrawing, TheBoundsAreCentredWhereverTheBuildingStands)
{
    // A block 10 x 10 m at (200, 100) in 600 x 450 points, scale 15: centring the range from the
    // origin to the far corner put it at x = 1687.5, out of view.
    struct Case {
        double x, y;
        bool showAd;
    };
    const Case cases[] = {{200, 100, false}, {200, 100, true}, {1200, 800, false}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.showAd ? " with zones" : ""));
        auto building = buildingOf({rectBlock({10, 10, 5, c.x, c.y})});
        BuildingBlockControlData state;
        state.setShowAd(c.showAd);
        const PlanDrawing d = planDrawing(*building, state, QSizeF(600, 450));
        const auto outlines = figuresOf(d, Kind::outline);
        ASSERT_EQ(outlines.size(), 1u);
        EXPECT_NEAR(outlines[0].rect.center().x(), 300, 1e-9);
        EXPECT_NEAR(outlines[0].rect.center().y(), 225, 1e-9);
        EXPECT_EQ(d.scale, c.showAd ? 6 : 15);
    }
}

TEST(PlanDrawing, RoundBlockIsACircleAboutItsCentreWithAZoneCountingTheRoof)
{
    auto block = BuildingBlock::round(QStringLiteral("Tower"), 3, 17, std::make_shared<BuildingRoof>(2));
    block->setPosition(15, 6.925);
    auto building = buildingOf({block});
    BuildingBlockControlData state;
    state.setShowAd(true);
    const PlanDrawing d = planDrawing(*building, state, QSizeF(800, 800));
    const auto outlines = figuresOf(d, Kind::outline);
    ASSERT_EQ(outlines.size(), 1u);
    expectRect(inPlan(d, outlines[0].rect), 12, 3.925, 6, 6);
    EXPECT_NEAR(outlines[0].cornerRadius / d.scale, 3, 1e-9);
    const auto zones = figuresOf(d, Kind::zone);
    ASSERT_EQ(zones.size(), 1u);
    expectRect(inPlan(d, zones[0].rect), 12 - 57, 3.925 - 57, 6 + 114, 6 + 114);
    EXPECT_NEAR(zones[0].cornerRadius / d.scale, 57, 1e-9);
    EXPECT_TRUE(figuresOf(d, Kind::ridgeZone).empty());
}

TEST(PlanDrawing, RotationLeavesThePlanAsItIsAndLargerYIsLower)
{
    auto a = rectBlock({10, 5, 3, 0, 0});
    auto b = rectBlock({10, 5, 3, 0, 12});
    auto building = buildingOf({a, b});
    BuildingBlockControlData state;
    const PlanDrawing before = planDrawing(*building, state, QSizeF(500, 500));
    a->setRotation(M_PI / 2);
    b->setRotation(0.3);
    const PlanDrawing after = planDrawing(*building, state, QSizeF(500, 500));
    ASSERT_EQ(before.figures.size(), after.figures.size());
    for (std::size_t i = 0; i < before.figures.size(); ++i)
        EXPECT_EQ(before.figures[i].rect, after.figures[i].rect);
    EXPECT_GT(after.figures[1].rect.top(), after.figures[0].rect.bottom());
}

TEST(PlanDrawing, ZonesOffPaintsNoZones)
{
    auto block = rectBlock({20, 10, 6, 0, 0, 3});
    auto building = buildingOf({block, rectBlock({5, 5, 2, 30, 4})});
    BuildingBlockControlData state;
    const PlanDrawing off = planDrawing(*building, state, QSizeF(600, 400));
    ASSERT_EQ(off.figures.size(), 2u);
    for (const auto& f : off.figures)
        EXPECT_EQ(f.kind, Kind::outline);
}

TEST(PlanDrawing, AnEmptyBuildingDrawsNoFigure)
{
    auto building = BuildingObject::empty();
    BuildingBlockControlData state;
    state.setShowAd(true);
    EXPECT_TRUE(planDrawing(*building, state, QSizeF(600, 400)).figures.empty());
}
