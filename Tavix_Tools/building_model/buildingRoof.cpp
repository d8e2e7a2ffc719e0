/*
 * Maps stored raw roof values to types and gives a roof its gable height.
 */
#include "building_model/buildingRoof.h"

namespace tavix {

std::optional<BuildingRoofType> buildingRoofTypeFromRaw(int raw)
{
    // Only 0 to 3 map; -1 or 4 give none.
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return static_cast<BuildingRoofType>(raw);
}

BuildingRoof::BuildingRoof(double gableHeight)
    : gableHeight(gableHeight)
{
}

} // namespace tavix
