#include "building_editor/buildingControlData.h"
#include "building_editor/planDrawing.h"
#include "editor_fixtures.h"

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
    const Case cases[] = {
        {false, 13, 202.5, 102.5, QRectF(202.5, 102.5, 130, 130), std::nullopt, 0},
        {true, 5, 225, 125, QRectF(225, 125, 50, 50), QRectF(150, 50, 200, 200), 75},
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

TEST(PlanDrawing, RidgeZoneFollowsTheRidgeOrientation)
{
    struct Case {
        bool byWidth;
        double x0, x1, y0, y1;
    };
    const Case cases[] = {{false, -25, 46, -22, 32}, {true, -12, 42, -25, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byWidth);
        auto block = rectBlock({20, 10, 6, 0, 0, 3});
        block->roof()->offsetL1 = 2;
        block->roof()->offsetL2 = 3;
        block->roof()->offsetW = 5;
        block->setRoofRotate90(c.byWidth);
        auto building = buildingOf({block});
        BuildingBlockControlData state;
        state.setShowAd(true);
        const PlanDrawing d = planDrawing(*building, state, QSizeF(1000, 1000));
        const auto ridges = figuresOf(d, Kind::ridgeZone);
        ASSERT_EQ(ridges.size(), 1u);
        expectRect(inPlan(d, ridges[0].rect), c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0);
        EXPECT_NEAR(ridges[0].cornerRadius / d.scale, 27, 1e-9);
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

TEST(PlanDrawing, ZonesOffPaintsNoZonesAndATinyViewCollapsesEverything)
{
    auto block = rectBlock({20, 10, 6, 0, 0, 3});
    auto building = buildingOf({block, rectBlock({5, 5, 2, 30, 4})});
    BuildingBlockControlData state;
    const PlanDrawing off = planDrawing(*building, state, QSizeF(600, 400));
    for (const auto& f : off.figures)
        EXPECT_EQ(f.kind, Kind::outline);

    state.setShowAd(true);
    const PlanDrawing tiny = planDrawing(*building, state, QSizeF(20, 20));
    EXPECT_EQ(tiny.scale, 0);
    ASSERT_FALSE(tiny.figures.empty());
    for (const auto& f : tiny.figures)
        EXPECT_EQ(f.rect, QRectF(tiny.offsetX, tiny.offsetY, 0, 0));
}

TEST(PlanDrawing, AnEmptyBuildingDrawsNoFigure)
{
    auto building = BuildingObject::empty();
    BuildingBlockControlData state;
    state.setShowAd(true);
    EXPECT_TRUE(planDrawing(*building, state, QSizeF(600, 400)).figures.empty());
}
