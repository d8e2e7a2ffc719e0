#pragma once
// Anti-aliased coverage of a union of rounded rectangles on a pixel raster, counted without the
// raster: row by row, from each zone's exact extent on the row, merged.
//
// A pixel counts as a raster of 8-bit samples would count it after black fills on white: its share
// of the union quantised to 0..255. Memory grows with the number of zones, not with the raster,
// and the cost with the rows that the outline of the union crosses, not with rows x zones.

#include "building_model/roundedRectZone.h"

#include <cstdint>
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

} // namespace tavix
