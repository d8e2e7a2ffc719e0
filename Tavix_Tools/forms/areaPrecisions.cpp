/*
 * Maps a slider setting to the raster precisions of the area computation.
 */
#include "forms/areaPrecisions.h"

#include <algorithm>
#include <cmath>

namespace tavix {

AreaPrecisions areaPrecisions(double sliderSetting)
{
    // A non-finite setting takes the minimum; 3.6 rounds to 4, giving Ad 8 and Am 4.
    double s = std::isfinite(sliderSetting) ? std::round(sliderSetting) : modelPrecisionMin;
    s = std::clamp(s, double(modelPrecisionMin), double(modelPrecisionMax));
    return AreaPrecisions{2 * s, s};
}

} // namespace tavix
