#pragma once
// Anti-aliased coverage of a union of rounded rectangles on a pixel raster, counted without the
// raster: row by row, from each zone's exact extent on the row, merged.
//
// A pixel counts as a raster of 8-bit samples would count it after black fills on white: its share
// of the union quantised to 0..255. Memory grows with the number of zones, not with the raster,
// and the cost with rows x zones.

#include <cstdint>
#include <optional>
#include <vector>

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

// The sum over the pixels of the plan extent [0, width] x [0, height] of each pixel's union
// coverage quantised to 0..255 (255 for a pixel wholly inside the union). Pixels of the last
// column and row count only the part inside the extent. None when the zones would take more than
// maxZoneRows rows between them: a count that would keep the caller waiting for minutes.
std::optional<std::int64_t> coverageSampleSum(const std::vector<RoundedRectZone>& zones, double width, double height);

// About 10 s of counting; a building of 1,000 blocks takes a tenth of it for Am at precision 10.
inline constexpr double maxZoneRows = 1 << 27;

} // namespace tavix
