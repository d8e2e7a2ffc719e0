#pragma once
// The data of the two reference charts of the class page, with no drawing in it: the points, the
// fixed settings of each chart, the vertical range, the text of the info box and where the pointer
// marker sits. The chart widget only draws what this gives.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tavix {

// One point of a chart. The points of a chart form one series, equally spaced along the
// horizontal axis in list order: point i sits at x = i.
struct ChartPoint {
    double value = 0;    // height on the vertical scale
    QString axisLabel;   // written under the point
    QString description; // shown in the info box while the point is the one pressed
    bool operator==(const ChartPoint&) const = default;
};

// What the info box and the pointer marker show while the pointer is pressed on the plot.
struct ChartProbe {
    int index = 0;        // the point nearest to the pointer
    QString valueText;    // its value in the chart's value format
    QString description;  // its description
    double x = 0;         // the pointer's place along the series (0 .. count-1)
    double lineValue = 0; // the height of the series line at x
};

struct ChartData {
    std::vector<ChartPoint> points;
    QString title;
    QString subtitle;
    QString horizontalTitle;
    QString verticalTitle;
    int verticalGridLines = 0;
    int horizontalGridLines = 0;
    int verticalAxisLabels = 0;
    double floor = 0;
    double ceiling = 0;
    std::function<QString(double)> valueFormat;

    // The vertical range: from the lesser of the smallest value and the floor to the greater of
    // the largest value and the ceiling. NaN values take no part.
    double rangeMin() const;
    double rangeMax() const;

    // Every how many points an axis label is written: all of them while they fit side by side,
    // otherwise every fifth, so that the heights of a long angle chart read 0, 5, 10 ...
    int axisLabelStep() const;
    // The text shown in place of the plot while there are no points.
    QString emptyText() const;

    // The info box and pointer marker for a pointer at `x` along the series (clamped to the
    // series); none while the chart has no points.
    std::optional<ChartProbe> probe(double x) const;
};

} // namespace tavix
