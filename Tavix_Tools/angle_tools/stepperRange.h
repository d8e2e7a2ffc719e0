#pragma once
// A stepper of the protection-angle pages: the range its value keeps to and what one click of an
// arrow does, with the ranges of the box and building steppers.

namespace tavix {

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

} // namespace tavix
