#pragma once
// What the plan canvas draws, as data: the building seen from above, every block's outline (the
// selected one green), and with the Ad switch on each block's Ad collection zone and, for a
// rectangular block with a roof above its walls, the zone of its ridge, filled translucent red.
// The zones are the very figures the building model counts for Ad.
//
// The view works in points with the origin top-left and y growing downwards: a larger plan y is
// drawn lower. The plan fills at most two thirds of the view in its tighter direction, at a whole
// number of points per metre where that is at least 1, else at the fraction itself, so a building
// larger than the view still shows whole and true to shape. The bounds are centred in the view.
// A block's rotation does not change the plan.

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace tavix {

class BuildingObject;
class BuildingBlockControlData;

struct PlanFigure {
    enum class Kind { zone, ridgeZone, outline };
    Kind kind = Kind::outline;
    int block = 0;           // index in the building's blocks
    QRectF rect;             // points
    double cornerRadius = 0; // points, both directions; a circle when it is half the side
    QColor color;            // fill colour of a zone, stroke colour of an outline
    double lineWidth = 1;
    bool filled = false; // zones are filled, never stroked; outlines are stroked
};

struct PlanDrawing {
    double scale = 0; // points per metre
    double offsetX = 0;
    double offsetY = 0;
    // Per block its zone, its ridge zone, then its outline; the canvas paints every zone before
    // the outlines. Zones appear only while the Ad switch is on.
    std::vector<PlanFigure> figures;
};

// The drawing of the building into a view of the given size.
PlanDrawing planDrawing(const BuildingObject& building, const BuildingBlockControlData& state, QSizeF viewSize);

// The colours the plan uses.
QColor planZoneColor();     // red at alpha 0.3
QColor planOutlineColor();  // black
QColor planSelectedColor(); // pure green

} // namespace tavix
