/*
 * Maps stored integers to element kinds and gives each kind its holder rules. The holder count
 * divides a line's length by its one-metre step and rounds the result.
 */
#include "lps_editor/lpsElement.h"

#include <cmath>

namespace tavix {

std::optional<LpsElementType> lpsElementTypeFromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue > 8)
        return std::nullopt;
    return LpsElementType(rawValue);
}

namespace {

// The kinds whose holders follow the element's length at one per step.
bool isLineOrDownConductor(LpsElementType type)
{
    switch (type) {
    case LpsElementType::gableLine:
    case LpsElementType::perimeterLine:
    case LpsElementType::meshLine:
    case LpsElementType::cornerDC:
    case LpsElementType::middleDC: return true;
    default: return false;
    }
}

} // namespace

bool lpsElementShadow(LpsElementType type)
{
    return type != LpsElementType::cornerDC && type != LpsElementType::middleDC;
}

double lpsElementMaxHolderStep(LpsElementType type, double)
{
    return isLineOrDownConductor(type) ? 1.0 : 0.0;
}

double lpsElementHolderCount(LpsElementType type, double size)
{
    // For example, a 2.5 m perimeter line gives 2.5 steps, rounded to 3 holders.
    if (isLineOrDownConductor(type))
        return std::round(size / lpsElementMaxHolderStep(type, size)); // halves away from zero
    if (type == LpsElementType::wallRod)
        return size > 3 ? 3 : 2;
    return 0;
}

LpsElement::LpsElement(QObject* parent)
    : Observable(parent)
{
}

} // namespace tavix
