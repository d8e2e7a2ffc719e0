#pragma once
// The Ad zones of the plan painted as one picture. Each zone filled on its own in translucent red
// costs the sum of the zones' areas on every repaint; here the depth of the zones over each pixel
// is counted row by row (planCoverage.h) and coloured once: a pixel under k whole zones takes the
// colour that k translucent fills leave on white, and a pixel that zone edges cross takes the
// share between the two, so overlapping zones grow redder as they did when filled one by one.
//
// The pictures made are kept, each for the zones it shows in device pixels relative to the
// whole-pixel part of the plan's offset: a view resized by a pixel moves the plan by a whole pixel
// or by half of one, and paints a picture made before once both phases have been seen. Any change
// of a zone (an edited block, the switch, a new scale) makes a new picture; the few last ones are
// kept.

#include "building_model/roundedRectZone.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSizeF>
#include <vector>

class QPainter;

namespace tavix {

struct PlanDrawing;

class PlanZoneImage {
public:
    // Paints the zone and ridge-zone figures of the drawing, made for a view of viewSize points,
    // at the painter's device pixel ratio; outlines are left to the caller.
    void paint(QPainter& painter, const PlanDrawing& drawing, QSizeF viewSize);

    // The colour of a pixel under the given depth of zones on the white plan.
    static QRgb colourAt(float depth);

private:
    struct Picture {
        std::vector<RoundedRectZone> zones; // device pixels, relative to the whole part of the offset
        double ratio = 1;                   // device pixels per point
        QRect area;                         // what the image covers, in the same pixels
        QImage image;
    };
    std::vector<Picture> pictures_; // the latest painted first
};

} // namespace tavix
