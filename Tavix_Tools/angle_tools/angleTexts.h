#pragma once
// The rules the two protection-angle pages share: the rounding of their results, how a number is
// written on the page, and the range of the rod height slider.

#include <QString>

namespace tavix {

// A protection angle rounded down to 0.1 degree.
double flooredAngle(double degrees);
// A protected radius rounded down (towards minus infinity) to the centimetre.
double flooredRadius(double metres);

// "75.20˚": two decimals and the ring-above sign (U+02DA).
QString angleText(double degrees);
// A length with `fractionDigits` decimals followed directly by the meter text of the interface
// language: "13.240м".
QString lengthText(double metres, int fractionDigits);
// A stepper's value: "%g" with a point, no unit.
QString stepperText(double value);

// The rod height slider: whole metres from 1 to 10, held in half metres so that a height between
// whole metres (the models' initial 3.5 m) sits where it is.
inline constexpr int rodHeightSliderMin = 1;
inline constexpr int rodHeightSliderMax = 10;
inline constexpr int rodHeightSliderUnitsPerMetre = 2;

} // namespace tavix
