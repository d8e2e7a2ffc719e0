#include "tool_parts/lpsLevel.h"

#include <cmath>
#include <numbers>

namespace tavix {

namespace {

struct ClassData {
    const char* name;
    int sphere;
    int mesh;
    int down;
    double peakCurrent;
};

const ClassData& dataOf(LpsLevel::Case level)
{
    static const ClassData table[] = {
        {"LPS I", 20, 5, 10, 3},
        {"LPS II", 30, 10, 10, 5},
        {"LPS III", 45, 15, 15, 10},
        {"LPS IV", 60, 20, 20, 16},
    };
    return table[static_cast<int>(level) - 1];
}

} // namespace

std::optional<LpsLevel> LpsLevel::fromRawValue(int rawValue)
{
    if (rawValue < LPS1 || rawValue > LPS4)
        return std::nullopt;
    return LpsLevel(static_cast<Case>(rawValue));
}

const std::array<LpsLevel, 4>& LpsLevel::allCases()
{
    static const std::array<LpsLevel, 4> cases{LpsLevel(LPS1), LpsLevel(LPS2), LpsLevel(LPS3), LpsLevel(LPS4)};
    return cases;
}

QString LpsLevel::className() const
{
    return QString::fromLatin1(dataOf(case_).name);
}
int LpsLevel::sphereSize() const
{
    return dataOf(case_).sphere;
}
int LpsLevel::meshSize() const
{
    return dataOf(case_).mesh;
}
int LpsLevel::downDistance() const
{
    return dataOf(case_).down;
}
double LpsLevel::minPeakCurrent() const
{
    return dataOf(case_).peakCurrent;
}

double LpsLevel::angle(double height) const
{
    constexpr double pi = std::numbers::pi;
    double h = height;
    if (h < 2) // a NaN height fails the comparison and stays NaN
        h = 2;
    const double r = static_cast<double>(sphereSize());
    const double d = r - h;
    // The angle at the sphere centre between the vertical and the line to the rod tip.
    const double alpha = 90 - (std::asin(d / r) * 180) / pi;
    const double sector = ((r * r) * pi) / 360 * alpha;
    // Horizontal distance from the rod to the sphere centre.
    const double s = std::sqrt(r * r - d * d);
    const double area = r * s + (d * s) / (-2) - sector;
    // Base of the right triangle of the same area with the rod as its vertical side.
    const double base = (area + area) / h;
    const double result = 90 - (std::atan(h / base) * 180) / pi;
    return std::round(result * 100000) / 100000; // std::round takes halves away from zero
}

double LpsLevel::earthMinLength(double resistivity) const
{
    double length = 5;
    switch (case_) {
    case LPS1:
        // Through 5 m at 500 ohm m and 80 m at 3000 ohm m.
        length = 0.03 * resistivity - 10;
        break;
    case LPS2:
        // Through 5 m at 800 ohm m and 50 m at 3000 ohm m (45/2200 and 125/11).
        length = 0.020454545454545454 * resistivity - 11.363636363636363;
        break;
    case LPS3:
    case LPS4: length = 5; break;
    }
    if (length < 5) // NaN stays NaN
        length = 5;
    return length;
}

} // namespace tavix
