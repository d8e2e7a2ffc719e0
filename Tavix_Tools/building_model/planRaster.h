#pragma once
// The plan raster of one area computation: its extent in pixels and the zones of the blocks in
// pixel units (origin at the plan's lower-left corner, y upwards), as they would be filled black.

#include "building_model/buildingObject.h"
#include "building_model/roundedRectZone.h"

#include <optional>
#include <vector>

namespace tavix {

struct PlanRaster {
    double width = 0; // plan extent times precision; the last column is partly outside when not whole
    double height = 0;
    std::vector<RoundedRectZone> zones; // in list order of the blocks: footprint, then ridge
};

// None when the raster cannot be made: a precision that is not positive, a side beyond the largest
// raster, or a block field that is not a finite number.
std::optional<PlanRaster> planRaster(const BuildingObject& building, AreaType type, double precision);

} // namespace tavix
