/*
 * Derives from the plain ChartData fields what the chart widget asks for: the vertical range, the
 * spacing of axis labels, the empty text and the probe under the pointer.
 */
#include "lps_classes/chartData.h"

#include "platform/localization.h"

#include <algorithm>
#include <cmath>

namespace tavix {

namespace {
// As many rotated labels as a chart column holds without them touching each other.
constexpr int kLabelsThatFit = 31;
} // namespace

double ChartData::rangeMin() const
{
    // Starting from the floor means the range never begins above it. A NaN fails every comparison
    // and so is skipped.
    double low = floor;
    for (const ChartPoint& p : points)
        if (p.value < low)
            low = p.value;
    return low;
}

double ChartData::rangeMax() const
{
    double high = ceiling;
    for (const ChartPoint& p : points)
        if (p.value > high)
            high = p.value;
    return high;
}

int ChartData::axisLabelStep() const
{
    // Up to 31 points each get a label; from 32 on, every fifth does.
    return static_cast<int>(points.size()) <= kLabelsThatFit ? 1 : 5;
}

QString ChartData::emptyText() const
{
    return systemLocalizedString("No text");
}

std::optional<ChartProbe> ChartData::probe(double x) const
{
    if (points.empty())
        return std::nullopt;
    const double last = static_cast<double>(points.size() - 1);
    // A NaN pointer goes to the first point; any other x is clamped to 0 .. count-1.
    const double at = std::isnan(x) ? 0.0 : std::clamp(x, 0.0, last);
    ChartProbe out;
    out.x = at;
    // The nearest point is x rounded, halves away from zero: 2.5 picks point 3.
    out.index = static_cast<int>(std::lround(at));
    const ChartPoint& nearest = points[static_cast<std::size_t>(out.index)];
    out.valueText = valueFormat ? valueFormat(nearest.value) : QString();
    out.description = nearest.description;
    const auto below = static_cast<std::size_t>(std::floor(at));
    // At the last point `above` equals `below`, so the line value is that point's own value.
    const std::size_t above = std::min(below + 1, points.size() - 1);
    const double t = at - static_cast<double>(below);
    // A straight line between the two neighbours: values 10 and 20 with x at 3.25 give 10 + 10 ×
    // 0.25 = 12.5.
    out.lineValue = points[below].value + (points[above].value - points[below].value) * t;
    return out;
}

} // namespace tavix
