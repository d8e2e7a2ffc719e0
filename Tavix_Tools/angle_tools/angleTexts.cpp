/*
 * Rounds results down and turns angles, lengths and stepper values into text for the
 * protection-angle pages.
 */
#include "angle_tools/angleTexts.h"

#include "platform/localization.h"
#include "platform/numbers.h"

#include <cmath>

namespace tavix {

double flooredAngle(double degrees)
{
    return std::floor(degrees * 10) / 10;
}

double flooredRadius(double metres)
{
    // Rounding goes towards minus infinity, so -0.123 m becomes -0.13 m.
    return std::floor(metres * 100) / 100;
}

QString angleText(double degrees)
{
    return formatFixed(degrees, 2) + QChar(0x02DA);
}

QString lengthText(double metres, int fractionDigits)
{
    return formatFixed(metres, fractionDigits) + localizedString("text.meterSymbol");
}

QString stepperText(double value)
{
    return formatG(value);
}

} // namespace tavix
