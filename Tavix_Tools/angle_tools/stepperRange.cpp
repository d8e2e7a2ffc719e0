/*
 * Moves a stepper's value one arrow step up or down, stopping at the range's bound.
 */
#include "angle_tools/stepperRange.h"

#include <algorithm>

namespace tavix {

double StepperRange::stepped(double value, bool up) const
{
    // With boxSizeRange, 9.9 stepped up gives min(10.1, 10) = 10.
    return up ? std::min(value + step, upper) : std::max(value - step, lower);
}

} // namespace tavix
