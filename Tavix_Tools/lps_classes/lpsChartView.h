#pragma once
// A line chart of the class page: header (title and subtitle), an info box that shows the point
// nearest to the pressed pointer, and the plot with a red line over equally spaced points. It only
// draws the ChartData it is given; every number and text comes from there.

#include "lps_classes/chartData.h"

#include <QChartView>
#include <QWidget>
#include <optional>

class QCategoryAxis;
class QFrame;
class QLabel;
class QStackedWidget;

namespace tavix {

// The plot itself: draws the pointer marker while the pointer is pressed.
class LpsChartPlot : public QChartView {
    Q_OBJECT
public:
    explicit LpsChartPlot(QWidget* parent = nullptr);

    void setData(const ChartData& data);
    const std::optional<ChartProbe>& probe() const { return probe_; }
    // The place along the series (0 .. count-1) of a widget point.
    double seriesXAt(const QPoint& pos) const;
    // The widget point of a place on the series.
    QPointF widgetPointOf(double x, double value) const;

signals:
    void probeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void probeAt(const QPoint& pos);
    void labelAxis();

    ChartData data_;
    QCategoryAxis* xLabels_ = nullptr;
    // Every how many points the x axis is labelled now: the data's own step, widened until the
    // upright labels have room side by side at the plot's present width.
    int labelStep_ = 1;
    std::optional<ChartProbe> probe_;
    bool pressed_ = false;
};

class LpsChartView : public QWidget {
    Q_OBJECT
public:
    explicit LpsChartView(QWidget* parent = nullptr);

    // New data rebuilds the series, which is drawn in again.
    void setData(const ChartData& data);

    LpsChartPlot* plot() const { return plot_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    QLabel* infoValueLabel() const { return infoValue_; }
    QLabel* infoDescriptionLabel() const { return infoDescription_; }
    QLabel* emptyLabel() const { return empty_; }
    // True while the plot is shown (the chart has points), false while the empty text stands in.
    bool showsPlot() const;

private:
    void showProbe();

    QLabel* title_;
    QLabel* subtitle_;
    QFrame* infoBox_;
    QLabel* infoValue_;
    QLabel* infoDescription_;
    QStackedWidget* stack_;
    QLabel* empty_;
    LpsChartPlot* plot_;
};

} // namespace tavix
