#pragma once
// The rules the two protection-angle pages share: the rounding of their results, how a number is
// written on the page, and what a stepper arrow does.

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

// One stepper: the value's range and the step of an arrow.
struct StepperRange {
    double lower;
    double upper;
    double step;
    // The value after one click of an arrow: one step up or down, kept within the range.
    double stepped(double value, bool up) const;
};

inline constexpr StepperRange boxSizeRange{0.4, 10, 0.2};
inline constexpr StepperRange boxDistanceRange{1, 10, 0.2};
inline constexpr StepperRange buildingSideRange{5, 50, 0.2};
inline constexpr StepperRange buildingHeightRange{5, 25, 0.2};
// The rod height slider: whole metres.
inline constexpr int rodHeightSliderMin = 1;
inline constexpr int rodHeightSliderMax = 10;

} // namespace tavix
