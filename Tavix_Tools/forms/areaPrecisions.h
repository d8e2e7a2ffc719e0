#pragma once
// How the model slider of the dimension panel turns into the raster precisions of the area
// computation, kept apart from the widget so that it is tested without one.


namespace tavix {

// The raster precisions (pixels per metre) of one model computation at a slider setting: Ad at twice
// the setting, Am at the setting. The setting is taken in whole steps from 1 to 10.
struct AreaPrecisions {
    double ad = 2;
    double am = 1;
    bool operator==(const AreaPrecisions&) const = default;
};
AreaPrecisions areaPrecisions(double sliderSetting);
constexpr int modelPrecisionMin = 1;
constexpr int modelPrecisionMax = 10;

} // namespace tavix
