#include "building_editor/planDrawing.h"

#include "building_editor/buildingBlockControlData.h"
#include "building_model/buildingObject.h"

#include <algorithm>
#include <cmath>

namespace tavix {

QColor planZoneColor()
{
    return QColor::fromRgbF(1, 0, 0, 0.3f);
}
QColor planOutlineColor()
{
    return QColor::fromRgbF(0, 0, 0);
}
QColor planSelectedColor()
{
    return QColor::fromRgbF(0, 1, 0);
}

PlanDrawing planDrawing(const BuildingObject& building, const BuildingBlockControlData& state, QSizeF viewSize)
{
    PlanDrawing d;
    const double w = viewSize.width();
    const double h = viewSize.height();
    const bool showAd = state.showAd();
    const PlanBounds b = building.get2DBounds(showAd ? AreaType::Ad : AreaType::none);
    // The bounds hold the minimum corner and the maximum corner, each 5 m out, so the spans are
    // never below 10 m. The plan fills at most two thirds of the view in its tighter direction.
    const double fit = std::min(w / (b.width - b.x) / 1.5, h / (b.height - b.y) / 1.5);
    // A whole number of points per metre where the plan allows one; a plan larger than the view
    // keeps its real scale, which a floor would make 0 and collapse to a point.
    const double s = fit >= 1 ? std::floor(fit) : std::max(fit, 0.0);
    // The middle of the bounds goes to the middle of the view, wherever the building stands.
    const double ox = (w - s * (b.x + b.width)) / 2;
    const double oy = (h - s * (b.y + b.height)) / 2;
    d.scale = s;
    d.offsetX = ox;
    d.offsetY = oy;

    const auto& blocks = building.blocks();
    for (int i = 0; i < int(blocks.size()); ++i) {
        const BuildingBlock& block = *blocks[std::size_t(i)];
        const double X = block.positionX(), Y = block.positionY();
        const double L = block.length(), W = block.width(), H = block.height(), R = block.radius();
        // The top of the roof drawn on the block (roofKind()), which its collection zones count.
        const double T = H + block.roofHeight();

        PlanFigure zone{PlanFigure::Kind::zone, i, {}, 0, planZoneColor(), 1, true};
        PlanFigure outline{PlanFigure::Kind::outline,
                           i,
                           {},
                           0,
                           state.isSelected(i) ? planSelectedColor() : planOutlineColor(),
                           2,
                           false};
        std::optional<PlanFigure> ridge;
        if (!block.isRound()) {
            const double px = s * X + ox, py = s * Y + oy;
            outline.rect = QRectF(px, py, s * L, s * W);
            // The zone of a rectangular block counts the wall height alone; its roof adds the
            // ridge zone.
            const double m = 3 * s * H;
            zone.rect = QRectF(px - m, py - m, s * L + 2 * m, s * W + 2 * m);
            zone.cornerRadius = m;
            if (const std::optional<QLineF> seg = block.ridge()) {
                // The stadium about the very segment that Ad counts; a ridge given end before
                // start (offsets longer than the block) is taken corner by corner, as Ad takes it.
                const double Z = 3 * T;
                const QRectF r = QRectF(QPointF(px + s * (seg->x1() - Z), py + s * (seg->y1() - Z)),
                                        QPointF(px + s * (seg->x2() + Z), py + s * (seg->y2() + Z)))
                                     .normalized();
                ridge = PlanFigure{PlanFigure::Kind::ridgeZone, i, r, s * Z, planZoneColor(), 1, true};
            }
        } else {
            const double px = s * (X - R) + ox, py = s * (Y - R) + oy;
            outline.rect = QRectF(px, py, 2 * s * R, 2 * s * R);
            outline.cornerRadius = s * R;
            // A round block's zone counts the cone drawn on it; it has no ridge.
            const double m = 3 * s * T;
            zone.rect = QRectF(px - m, py - m, 2 * s * R + 2 * m, 2 * s * R + 2 * m);
            zone.cornerRadius = m;
        }
        if (showAd) {
            d.figures.push_back(zone);
            if (ridge)
                d.figures.push_back(*ridge);
        }
        d.figures.push_back(outline);
    }
    return d;
}

} // namespace tavix
