#include "building_editor/planDrawing.h"

#include "building_editor/buildingControlData.h"
#include "building_model/buildingModel.h"

#include <algorithm>
#include <cmath>

namespace tavix {

QColor planZoneColor() { return QColor::fromRgbF(1, 0, 0, 0.3f); }
QColor planOutlineColor() { return QColor::fromRgbF(0, 0, 0); }
QColor planSelectedColor() { return QColor::fromRgbF(0, 1, 0); }

PlanDrawing planDrawing(const BuildingObject& building, const BuildingBlockControlData& state, QSizeF viewSize)
{
    PlanDrawing d;
    const double w = viewSize.width();
    const double h = viewSize.height();
    const bool showAd = state.showAd();
    const PlanBounds b = building.get2DBounds(showAd ? AreaType::Ad : AreaType::none);
    // The bounds hold the minimum corner and the maximum corner, each 5 m out, so the spans are
    // never below 10 m.
    const double sx = w / (b.width - b.x) / 1.5;
    const double sy = h / (b.height - b.y) / 1.5;
    const double s = std::floor(std::min(sx, sy));
    const double ox = (w - s * b.width) / 2;
    const double oy = (h - s * b.height) / 2;
    d.scale = s;
    d.offsetX = ox;
    d.offsetY = oy;

    const auto& blocks = building.blocks();
    for (int i = 0; i < int(blocks.size()); ++i) {
        const BuildingBlock& block = *blocks[std::size_t(i)];
        const BuildingRoof& roof = *block.roof();
        const double X = block.positionX(), Y = block.positionY();
        const double L = block.length(), W = block.width(), H = block.height(), R = block.radius();
        const double g = roof.gableHeight;
        const double T = H + g;

        PlanFigure zone{PlanFigure::Kind::zone, i, {}, 0, planZoneColor(), 1, true};
        PlanFigure outline{PlanFigure::Kind::outline, i, {}, 0,
                           state.isSelected(i) ? planSelectedColor() : planOutlineColor(), 2, false};
        std::optional<PlanFigure> ridge;
        if (R == 0) {
            const double px = s * X + ox, py = s * Y + oy;
            outline.rect = QRectF(px, py, s * L, s * W);
            // The zone of a rectangular block counts the wall height alone; its roof adds the
            // ridge zone.
            const double m = 3 * s * H;
            zone.rect = QRectF(px - m, py - m, s * L + 2 * m, s * W + 2 * m);
            zone.cornerRadius = m;
            if (g > 0) {
                const double Z = 3 * T;
                double a, bb, dx, dy;
                if (!block.roofRotate90()) {
                    a = roof.offsetL1;
                    bb = roof.offsetW;
                    dx = L - roof.offsetL2;
                    dy = 0;
                } else {
                    a = L - roof.offsetW;
                    bb = roof.offsetL1;
                    dx = 0;
                    dy = W - roof.offsetL2;
                }
                ridge = PlanFigure{PlanFigure::Kind::ridgeZone, i,
                                   QRectF(px + s * (a - Z), py + s * (bb - Z), s * (dx + 2 * Z), s * (dy + 2 * Z)),
                                   s * Z, planZoneColor(), 1, true};
            }
        } else {
            const double px = s * (X - R) + ox, py = s * (Y - R) + oy;
            outline.rect = QRectF(px, py, 2 * s * R, 2 * s * R);
            outline.cornerRadius = s * R;
            // A round block's zone counts its roof: a cone adds to the height, it has no ridge.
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
