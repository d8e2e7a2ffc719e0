// The collection areas Ad and Am: for each block the zone within the collection distance of its
// footprint (and of the ridge of a gabled roof) on the plan, the union of the zones counted on a
// raster with anti-aliased edges, overlaps once.

#include "building_model/planCoverage.h"
#include "building_model/planRaster.h"

#include <algorithm>
#include <cmath>

namespace tavix {

namespace {

// Collection distance of Am, metres.
constexpr double kAmDistance = 500;
// Margin around the zones on the plan, metres.
constexpr double kPlanMargin = 5;
// The largest raster side, in pixels, that the computation takes on. Memory does not limit the
// count, but its time grows with the rows; 2^20 is about 50 km at the finest setting of the panel.
constexpr double kMaxRasterSide = 1 << 20;

bool allFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool isFinite(const BuildingBlock& b)
{
    const BuildingRoof& r = *b.roof();
    return allFinite({b.length(), b.width(), b.height(), b.radius(), b.positionX(), b.positionY(), r.gableHeight,
                      r.offsetL1, r.offsetL2, r.offsetW});
}

RoundedRectZone grownRect(double x, double y, double w, double h, double d)
{
    // The rectangle (x, y, w, h) grown by d on every side with corners of radius d.
    return {x - d, y - d, x + w + d, y + h + d, d};
}

} // namespace

PlanBounds BuildingObject::get2DBounds(AreaType type) const
{
    double xmax = 0, ymax = 0;
    std::optional<double> xmin, ymin;
    for (const auto& block : blocks_) {
        const double L = block->length(), W = block->width();
        const double X = block->positionX(), Y = block->positionY(), R = block->isRound() ? block->radius() : 0;
        // The largest distance that any zone of the block can have.
        const double d = type == AreaType::Am ? kAmDistance : 3 * (block->height() + block->roofHeight());
        double lowX = X - R, lowY = Y - R;
        if (type == AreaType::none) {
            xmax = std::max(xmax, X + L + R);
            ymax = std::max(ymax, Y + W + R);
        } else {
            // A round block keeps length and width at 1, which widen its upper side here; kept,
            // since the editor's plan is framed by these bounds.
            xmax = std::max(xmax, X + L + R + d);
            ymax = std::max(ymax, Y + W + R + d);
            lowX = X - R - d;
            lowY = Y - R - d;
        }
        xmin = std::min(xmin.value_or(lowX), lowX);
        ymin = std::min(ymin.value_or(lowY), lowY);
    }
    return {xmin.value_or(0) - kPlanMargin, ymin.value_or(0) - kPlanMargin, xmax + kPlanMargin, ymax + kPlanMargin};
}

std::optional<PlanRaster> planRaster(const BuildingObject& building, AreaType type, double precision)
{
    const double p = precision;
    if (!(p > 0) || !std::isfinite(p))
        return std::nullopt;
    for (const auto& block : building.blocks()) {
        if (!isFinite(*block))
            return std::nullopt;
    }
    const PlanBounds b = building.get2DBounds(type);
    PlanRaster raster;
    raster.width = (b.width - b.x) * p;
    raster.height = (b.height - b.y) * p;
    if (!(raster.width > 0) || !(raster.height > 0) || std::ceil(raster.width) > kMaxRasterSide
        || std::ceil(raster.height) > kMaxRasterSide)
        return std::nullopt;
    const double ox = b.x * p, oy = b.y * p;

    std::vector<RoundedRectZone>& zones = raster.zones;
    zones.reserve(2 * building.blocks().size());
    for (const auto& block : building.blocks()) {
        const double px = block->positionX() * p, py = block->positionY() * p;
        const double Lp = block->length() * p, Wp = block->width() * p, Hp = block->height() * p;
        // The roof the views draw (roofKind()): a roof height counts where it is drawn, a round
        // block's cone included.
        const double gp = block->roofHeight() * p;
        // The blocks alone (none) have no collection distance.
        const double d1 = type == AreaType::Am ? kAmDistance * p : type == AreaType::Ad ? 3 * Hp : 0;
        const double d2 = type == AreaType::Am ? kAmDistance * p : type == AreaType::Ad ? 3 * (Hp + gp) : 0;
        if (block->isRound()) {
            const double Rp = block->radius() * p;
            // The square around the circle grown by d2, not a circle, as the plan bounds and the
            // editor's drawing of the zones have it.
            zones.push_back(grownRect(px - Rp - ox, py - Rp - oy, 2 * Rp, 2 * Rp, d2));
            continue;
        }
        const double x0 = px - ox, y0 = py - oy;
        zones.push_back(grownRect(x0, y0, Lp, Wp, d1));
        if (const std::optional<QLineF> ridge = block->ridge()) {
            // The stadium around the ridge (the plan draws the same segment).
            zones.push_back(
                grownRect(x0 + ridge->x1() * p, y0 + ridge->y1() * p, ridge->dx() * p, ridge->dy() * p, d2));
        }
    }
    return raster;
}

std::optional<double> BuildingObject::calcArea(AreaType type, double precision) const
{
    const std::optional<PlanRaster> raster = planRaster(*this, type, precision);
    if (!raster)
        return std::nullopt;
    // Only the plan's extent counts: the pixels of the last column and row that reach beyond it
    // count with their part inside, never as dark.
    const std::optional<std::int64_t> dark = coverageSampleSum(raster->zones, raster->width, raster->height);
    if (!dark)
        return std::nullopt;
    return static_cast<double>(*dark / 255) / (precision * precision);
}

} // namespace tavix
