#pragma once
// Anti-aliased coverage of rounded rectangles on a pixel raster, counted without painting them:
// row by row, from each zone's exact extent on the row. Two counts: the union's, summed over the
// raster (the collection areas), and the depth of the zones over each pixel (the plan's picture).
//
// For the union a pixel counts as a raster of 8-bit samples would count it after black fills on
// white: its share of the union quantised to 0..255. Memory grows with the number of zones, not
// with the raster, and the cost with the rows that the outline of the union crosses, not with
// rows x zones.

#include "building_model/roundedRectZone.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tavix {

// About 10 s of counting; a building of 10,000 blocks over 3 km takes a few percent of it for Am
// at precision 10. A step is one span of one zone on one scanline, or the like.
inline constexpr std::int64_t maxCoverageWork = std::int64_t(1) << 32;

// The sum over the pixels of the plan extent [0, width] x [0, height] of each pixel's union
// coverage quantised to 0..255 (255 for a pixel wholly inside the union). Pixels of the last
// column and row count only the part inside the extent. None when the count would take more than
// workLimit steps: zones made to cross every row apart from one another (nothing a building of
// blocks does) would otherwise keep the caller waiting for minutes.
std::optional<std::int64_t> coverageSampleSum(const std::vector<RoundedRectZone>& zones, double width, double height,
                                              std::int64_t workLimit = maxCoverageWork);

// How many zones lie over each pixel of a raster of width x height whole pixels: for every pixel
// the sum over the zones of the share of the pixel that each covers, so 2 inside two zones and a
// fraction where an edge crosses the pixel; the same counting as above, only summed instead of
// united. Handed on row by row in order (row y spans [y, y + 1), y running as the zones' y runs),
// each row as width numbers valid during the call. The work grows with the rows that each zone
// crosses and with the pixels, not with the zones' areas.
void zoneDepthRows(const std::vector<RoundedRectZone>& zones, int width, int height,
                   const std::function<void(int row, const float* depths)>& takeRow);

} // namespace tavix
