#pragma once
#include <numbers>

namespace tavix {
// An angle in degrees, in radians.
constexpr double asRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
// An angle in radians, in degrees.
constexpr double asDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}
} // namespace tavix
