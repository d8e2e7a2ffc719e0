// The coverage count without a raster against rasters painted with anti-aliased fills.
#include "building_model/planRaster.h"
#include "building_model/planCoverage.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace tavix;

namespace {

// The outline of a rounded rectangle with its corner arcs as fine polygons, so that the painted
// shape is the exact one and not a curve approximation of it.
QPolygonF roundedOutline(const RoundedRectZone& z)
{
    const double x0 = std::min(z.x0, z.x1), x1 = std::max(z.x0, z.x1);
    const double y0 = std::min(z.y0, z.y1), y1 = std::max(z.y0, z.y1);
    const double r = std::clamp(z.radius, 0.0, std::min(x1 - x0, y1 - y0) / 2);
    QPolygonF poly;
    const int steps = r > 0 ? std::max(8, static_cast<int>(std::ceil(std::sqrt(r) * 40))) : 1;
    const struct {
        double cx, cy, start;
    } corners[] = {{x1 - r, y0 + r, -90}, {x1 - r, y1 - r, 0}, {x0 + r, y1 - r, 90}, {x0 + r, y0 + r, 180}};
    for (const auto& c : corners) {
        for (int i = 0; i <= steps; ++i) {
            const double a = (c.start + 90.0 * i / steps) * std::numbers::pi / 180;
            poly << QPointF(c.cx + r * std::cos(a), c.cy + r * std::sin(a));
        }
    }
    return poly;
}

// Paints the union of the zones black on a transparent raster (y upwards) and sums the alpha
// samples: the dark sum that black fills on white leave. The outline of the union is filled once:
// fills one after another (or one winding fill of all outlines) darken a pixel that two zone edges
// cross by more than the union covers it, and the zones of Am, all of one radius, run within a
// pixel of each other for long stretches.
std::int64_t paintedSum(const std::vector<RoundedRectZone>& zones, double width, double height)
{
    const int w = static_cast<int>(std::ceil(width)), h = static_cast<int>(std::ceil(height));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0, h);
        painter.scale(1, -1);
        QPainterPath path;
        for (const RoundedRectZone& z : zones) {
            QPainterPath zone;
            zone.addPolygon(roundedOutline(z));
            zone.closeSubpath();
            path = path.united(zone);
        }
        painter.fillPath(path, Qt::black);
    }
    std::int64_t sum = 0;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            sum += qAlpha(line[x]);
    }
    return sum;
}

std::shared_ptr<BuildingBlock> placed(std::shared_ptr<BuildingBlock> block, double x, double y)
{
    block->setPosition(x, y);
    return block;
}

} // namespace

TEST(PlanCoverage, SmallCasesAreExact)
{
    struct Case {
        const char* what;
        std::vector<RoundedRectZone> zones;
        std::int64_t want;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"aligned rectangle", {{1, 1, 3, 2, 0}}, 2 * 255},
        {"corners the wrong way round", {{3, 2, 1, 1, 0}}, 2 * 255},
        {"half pixels at both ends", {{0.5, 0, 1.5, 1, 0}}, 2 * 128},
        {"half pixel rows", {{0, 0.5, 2, 1.5, 0}}, 4 * 128},
        {"duplicates count once", {{1, 1, 3, 2, 0}, {1, 1, 3, 2, 0}}, 2 * 255},
        {"abutting rectangles make whole pixels", {{0, 0, 1.5, 1, 0}, {1.5, 0, 3, 1, 0}}, 3 * 255},
        {"clipped to the plan", {{-5, -5, 2, 2, 0}, {9, 0, 20, 1, 0}}, 5 * 255 + 64},
        {"outside the plan", {{11, 0, 12, 1, 0}, {0, -3, 1, -1, 0}}, 0},
        {"the last partial column counts its inside part only", {{9, 0, 10.5, 1, 0}}, 255 + 64},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coverageSampleSum(c.zones, 10.25, 10), std::optional<std::int64_t>(c.want)) << c.what;
}

TEST(PlanCoverage, RadiusBeyondHalfTheSideMakesADisc)
{
    const double r = 40;
    const std::int64_t sum = coverageSampleSum({{10, 10, 10 + 2 * r, 10 + 2 * r, 1000}}, 100, 100).value();
    EXPECT_NEAR(static_cast<double>(sum) / 255, std::numbers::pi * r * r, 1.0);
}

TEST(PlanCoverage, AgreesWithPaintedRasters)
{
    auto gabled = [](double l, double w, double h, double g) {
        return BuildingBlock::rectangular(QStringLiteral("B"), l, w, h, std::make_shared<BuildingRoof>(g));
    };
    auto pyramidRoof = std::make_shared<BuildingRoof>(4);
    pyramidRoof->setType(BuildingRoofType::pyramid);
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<BuildingBlock>> blocks; // empty: the sample building
        AreaType type;
        double precision;
    };
    const Case cases[] = {
        {"sample Ad", {}, AreaType::Ad, 3},
        {"sample Ad coarse", {}, AreaType::Ad, 1.3},
        {"sample blocks alone", {}, AreaType::none, 4},
        {"sample Am", {}, AreaType::Am, 1},
        {"apart and overlapping",
         {placed(gabled(20, 8, 6, 2), 0, 0), placed(gabled(12, 12, 3, 1), 30, 4),
          placed(BuildingBlock::round(QStringLiteral("R"), 4, 9), -6, 25),
          placed(BuildingBlock::rectangular(QStringLiteral("P"), 10, 10, 4, pyramidRoof), 70, 10)},
         AreaType::Ad,
         2.5},
        {"low blocks, thin zones",
         {placed(gabled(5.3, 2.1, 0.4, 0.3), 0, 0), placed(gabled(3, 7, 0.7, 0), 6.1, 0.4)},
         AreaType::Ad,
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<BuildingObject> building;
        if (c.blocks.empty()) {
            building = std::make_unique<BuildingObject>();
        } else {
            building = BuildingObject::empty();
            for (const auto& b : c.blocks)
                building->addBlock(b);
        }
        const auto raster = planRaster(*building, c.type, c.precision);
        ASSERT_TRUE(raster.has_value());
        const std::int64_t counted = coverageSampleSum(raster->zones, raster->width, raster->height).value();
        const std::int64_t painted = paintedSum(raster->zones, raster->width, raster->height);
        const double pixelArea = 1 / (c.precision * c.precision);
        const double difference = std::abs(static_cast<double>(counted - painted)) / 255 * pixelArea;
        EXPECT_LT(difference, 0.25) << "m2; counted " << counted << ", painted " << painted;
    }
}

TEST(PlanCoverage, StraightZonesCountEachBandOnce)
{
    // Zones side by side (none inside another), each a million rows tall: the rows between their
    // bottoms and tops are alike and counted once.
    std::vector<RoundedRectZone> zones;
    for (int i = 0; i < 200; ++i)
        zones.push_back({static_cast<double>(i), 0, i + 0.5, 1e6, 0});
    EXPECT_EQ(coverageSampleSum(zones, 300, 1e6), std::optional<std::int64_t>(std::int64_t(200) * 128 * 1000000));
}

TEST(PlanCoverage, RefusesACountBeyondItsWorkLimit)
{
    // Discs apart from one another on the same rows: every scanline of their rows follows all of
    // them. Each counts as it does alone, until the count would take more work than allowed.
    const RoundedRectZone disc{2.25, 3.5, 22.25, 23.5, 10};
    std::vector<RoundedRectZone> zones;
    for (int i = 0; i < 400; ++i)
        zones.push_back({disc.x0 + 25 * i, disc.y0, disc.x1 + 25 * i, disc.y1, disc.radius});
    const std::int64_t alone = coverageSampleSum({disc}, 10025, 30).value();
    EXPECT_EQ(coverageSampleSum(zones, 10025, 30), std::optional<std::int64_t>(400 * alone));
    EXPECT_FALSE(coverageSampleSum(zones, 10025, 30, 10000).has_value());
    EXPECT_TRUE(coverageSampleSum({disc}, 10025, 30, 10000).has_value());

    // Small discs apart, each with its bottom, middle and top at heights of its own inside one
    // row: every one of them cuts the row, and every cut strip follows all of them. Too many
    // are refused before the row is laid out.
    auto piled = [](int count) {
        std::vector<RoundedRectZone> discs;
        for (int i = 0; i < count; ++i) {
            const double y = 0.1 + i * 1e-4;
            discs.push_back({2.0 * i, y, 2.0 * i + 0.4, y + 0.4, 0.2});
        }
        return discs;
    };
    EXPECT_TRUE(coverageSampleSum(piled(100), 4000, 2).has_value());
    EXPECT_FALSE(coverageSampleSum(piled(2000), 4000, 2).has_value());
}

namespace {

// The depth of the zones over every pixel of a width x height raster, row after row.
std::vector<float> depthsOf(const std::vector<RoundedRectZone>& zones, int width, int height)
{
    std::vector<float> out(static_cast<std::size_t>(width * height), -1.0f);
    int expectedRow = 0;
    zoneDepthRows(zones, width, height, [&](int row, const float* depths) {
        EXPECT_EQ(row, expectedRow++);
        std::copy(depths, depths + width, out.begin() + static_cast<std::ptrdiff_t>(row * width));
    });
    EXPECT_EQ(expectedRow, height);
    return out;
}

} // namespace

TEST(PlanCoverage, DepthOfZonesOnPixelsAlignedAndHalved)
{
    // clang-format off
    struct Case {
        const char* what;
        std::vector<RoundedRectZone> zones;
        std::vector<float> want; // 4 x 2 pixels, the first row first
    };
    const Case cases[] = {
        {"nothing",                 {},                                   {0, 0, 0, 0,  0, 0, 0, 0}},
        {"aligned rectangle",       {{1, 0, 3, 1, 0}},                    {0, 1, 1, 0,  0, 0, 0, 0}},
        {"corners the wrong way",   {{3, 1, 1, 0, 0}},                    {0, 1, 1, 0,  0, 0, 0, 0}},
        {"half pixels at the ends", {{0.5, 0, 2.5, 1, 0}},                {0.5, 1, 0.5, 0,  0, 0, 0, 0}},
        {"inside one pixel",        {{1.25, 0, 1.75, 1, 0}},              {0, 0.5, 0, 0,  0, 0, 0, 0}},
        {"half a row",              {{0, 0.5, 4, 1.5, 0}},                {0.5, 0.5, 0.5, 0.5,  0.5, 0.5, 0.5, 0.5}},
        {"overlapping add up",      {{0, 0, 3, 2, 0}, {1, 1, 4, 2, 0}},   {1, 1, 1, 0,  1, 2, 2, 1}},
        {"duplicates add up",       {{0, 0, 2, 1, 0}, {0, 0, 2, 1, 0}},   {2, 2, 0, 0,  0, 0, 0, 0}},
        {"clipped to the raster",   {{-5, -5, 1, 1, 0}, {3, 1, 9, 9, 0}}, {1, 0, 0, 0,  0, 0, 0, 1}},
        {"outside the raster",      {{4, 0, 6, 2, 0}, {0, -3, 4, 0, 0}},  {0, 0, 0, 0,  0, 0, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> got = depthsOf(c.zones, 4, 2);
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.want[i], 1e-6) << "pixel " << i;
    }
}

TEST(PlanCoverage, DepthIsTheSumOfThePaintedCoverages)
{
    // Each zone painted alone with an anti-aliased fill; the depth of a pixel is the sum of the
    // shares they cover, along the corner arcs too.
    // clang-format off
    struct Case {
        const char* what;
        std::vector<RoundedRectZone> zones;
    };
    const Case cases[] = {
        {"disc",                      {{10.3, 10.6, 50.3, 50.6, 20}}},
        {"rounded rectangle",         {{5.25, 7.5, 70.75, 40.1, 12.4}}},
        {"stadium over a disc",       {{3.5, 20, 75, 44, 12}, {30.2, 2.7, 58.2, 30.7, 14}}},
        {"three deep, small corners", {{2, 2, 40.5, 40.5, 3.3}, {20.7, 10, 77, 55, 6}, {15, 25.5, 60, 58, 9.9}}},
    };
    // clang-format on
    const int w = 80, h = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> painted(static_cast<std::size_t>(w * h), 0.0f);
        for (const RoundedRectZone& z : c.zones) {
            QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addPolygon(roundedOutline(z));
            path.closeSubpath();
            painter.fillPath(path, Qt::black);
            painter.end();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    painted[static_cast<std::size_t>(y * w + x)] += static_cast<float>(qAlpha(image.pixel(x, y))) / 255;
        }
        const std::vector<float> counted = depthsOf(c.zones, w, h);
        float worst = 0;
        for (std::size_t i = 0; i < counted.size(); ++i)
            worst = std::max(worst, std::abs(counted[i] - painted[i]));
        EXPECT_LT(worst, 0.03f);
    }
}
