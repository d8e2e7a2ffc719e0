#pragma once
// One zone of the plan raster (planRaster.h) as the coverage count (planCoverage.h) takes it.

namespace tavix {

// A rectangle [x0, x1] x [y0, y1] with corners rounded to radius, in pixel units with y upwards.
// A radius beyond half the shorter side is taken as that half; corner coordinates given the wrong
// way round are swapped.
struct RoundedRectZone {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    double radius = 0;
};

} // namespace tavix
