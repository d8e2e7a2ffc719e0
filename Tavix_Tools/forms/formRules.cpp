/*
 * Thin wrappers that apply the form rules through the platform's number formatting and std::round.
 */
#include "forms/formRules.h"

#include "platform/numbers.h"

#include <cmath>

namespace tavix {

QString valueLabelText(double value)
{
    return formatG(value);
}

double roundToHundredths(double value)
{
    // std::round rounds halves away from zero, so scaling by 100 first gives the two-decimal rule:
    // -0.125 -> -12.5 -> -13 -> -0.13.
    return std::round(value * 100) / 100;
}

QString areaResultText(double value)
{
    return plainNumberText(value);
}

} // namespace tavix
