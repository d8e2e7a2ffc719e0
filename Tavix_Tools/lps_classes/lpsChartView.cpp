/*
 * Draws a ChartData with Qt Charts. LpsChartPlot builds a new chart for each setData, spaces the
 * axis labels so they fit the plot width, and while the left button is held it probes the series
 * and draws a crosshair. LpsChartView stacks the title, the subtitle, an info box of fixed height,
 * and either the plot or the empty text. It fills the info box from the plot's probe each time
 * probeChanged fires.
 */
#include "lps_classes/lpsChartView.h"

#include <QCategoryAxis>
#include <QChart>
#include <QEasingCurve>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

namespace tavix {

namespace {

// The plot and the empty-text label both use this height, so swapping them keeps the page height.
constexpr int kPlotHeight = 500;
constexpr int kInfoBoxHeight = 70;

// The window text colour is the chart's ink, so axes, labels and markers follow the palette.
QColor primaryColor(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

QFont scaledFont(const QWidget* w, double factor, bool bold = false)
{
    QFont f = w->font();
    f.setPointSizeF(f.pointSizeF() * factor);
    f.setBold(bold);
    return f;
}

// Title-3, subheadline and caption sizes relative to the body font.
QFont title3Font(const QWidget* w)
{
    return scaledFont(w, 1.5);
}
QFont subheadlineFont(const QWidget* w)
{
    return scaledFont(w, 0.95);
}
QFont captionFont(const QWidget* w)
{
    return scaledFont(w, 0.85);
}

QPen gridPen()
{
    // Half-transparent light grey, two pixels on and two off, for both grids.
    QColor grey(Qt::lightGray);
    grey.setAlphaF(0.5);
    QPen pen(grey, 1);
    pen.setDashPattern({2, 2});
    return pen;
}

} // namespace

// ---- LpsChartPlot ----

LpsChartPlot::LpsChartPlot(QWidget* parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setFixedHeight(kPlotHeight);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::NoBrush);
    // Transparent, like the chart's hidden background, so the page shows through.
    setStyleSheet(QStringLiteral("background: transparent"));
}

void LpsChartPlot::setData(const ChartData& data)
{
    // A probe of the old data and any press are dropped, since the old index may not exist in the
    // new points.
    data_ = data;
    probe_.reset();
    pressed_ = false;

    // A new chart each time, so that the series is drawn in again after every change.
    auto* fresh = new QChart;
    fresh->legend()->hide();
    fresh->setBackgroundVisible(false);
    fresh->setMargins(QMargins(0, 0, 0, 0));
    // Because each chart is new, the one-second series animation replays on every change of data.
    fresh->setAnimationOptions(QChart::SeriesAnimations);
    fresh->setAnimationDuration(1000);
    fresh->setAnimationEasingCurve(QEasingCurve(QEasingCurve::OutCubic));

    const QColor primary = primaryColor(this);
    const int count = static_cast<int>(data.points.size());

    auto* line = new QLineSeries;
    QPen linePen(Qt::red, 3);
    linePen.setCapStyle(Qt::RoundCap);
    linePen.setJoinStyle(Qt::RoundJoin);
    line->setPen(linePen);
    line->setName(QString());
    // Hollow circles in the ink colour mark each point over the red line.
    auto* marks = new QScatterSeries;
    marks->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    marks->setMarkerSize(9);
    marks->setBrush(Qt::NoBrush);
    marks->setPen(QPen(primary, 3));
    // Point i sits at x = i in both series.
    for (int i = 0; i < count; ++i) {
        const double v = data.points[static_cast<std::size_t>(i)].value;
        line->append(i, v);
        marks->append(i, v);
    }
    fresh->addSeries(line);
    fresh->addSeries(marks);

    const QFont caption = captionFont(this);
    // Half a step of room at either end, so that the end markers are whole.
    const double xMin = -0.5;
    // Five points span -0.5 to 4.5; zero or one point span -0.5 to 0.5.
    const double xMax = std::max(0, count - 1) + 0.5;

    // The grid of vertical lines; the labels under the points come from the category axis below.
    auto* xGrid = new QValueAxis;
    xGrid->setRange(xMin, xMax);
    // Never fewer than 2 ticks, even for a setting of 0.
    xGrid->setTickCount(std::max(2, data.verticalGridLines));
    xGrid->setLabelsVisible(false);
    xGrid->setGridLinePen(gridPen());
    xGrid->setLineVisible(false); // the label axis draws the line, with its ticks under the labels
    fresh->addAxis(xGrid, Qt::AlignBottom);
    line->attachAxis(xGrid);
    marks->attachAxis(xGrid);

    // The category axis shares the range but carries no series. labelAxis fills it with labels
    // placed on the points' x values.
    auto* xLabels = new QCategoryAxis;
    xLabels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    xLabels->setStartValue(xMin);
    xLabels->setRange(xMin, xMax);
    xLabels->setLabelsAngle(-90);
    xLabels->setLabelsFont(caption);
    xLabels->setLabelsColor(primary);
    xLabels->setGridLineVisible(false);
    xLabels->setLinePenColor(primary);
    xLabels->setTitleText(data.horizontalTitle);
    xLabels->setTitleFont(caption);
    xLabels->setTitleBrush(primary);
    fresh->addAxis(xLabels, Qt::AlignBottom);

    auto* y = new QValueAxis;
    // The range takes in the floor and the ceiling as well as the values.
    y->setRange(data.rangeMin(), data.rangeMax());
    y->setTickCount(std::max(2, data.verticalAxisLabels));
    // The vertical labels are written as whole numbers.
    y->setLabelFormat(QStringLiteral("%.0f"));
    y->setLabelsFont(caption);
    y->setLabelsColor(primary);
    y->setGridLinePen(gridPen());
    y->setLinePenColor(primary);
    y->setTitleText(data.verticalTitle);
    y->setTitleFont(caption);
    y->setTitleBrush(primary);
    fresh->addAxis(y, Qt::AlignLeft);
    line->attachAxis(y);
    marks->attachAxis(y);

    // setChart releases the old chart without deleting it, so it is deleted here, after the swap.
    QChart* old = chart();
    setChart(fresh);
    delete old;
    xLabels_ = xLabels;
    // Resetting the step to 0 makes labelAxis fill the new axis even when its step equals the old
    // chart's.
    labelStep_ = 0;
    labelAxis();
    // The room for the labels is known once the chart has laid its plot out, and changes with it.
    connect(fresh, &QChart::plotAreaChanged, this, &LpsChartPlot::labelAxis);
    viewport()->update();
}

void LpsChartPlot::labelAxis()
{
    if (!xLabels_)
        return;
    const int count = static_cast<int>(data_.points.size());
    // Until the plot has a width, or with a single point, the data's own step stands.
    int step = std::max(1, data_.axisLabelStep());
    const double width = chart()->plotArea().width();
    if (width > 0 && count > 1) {
        // An upright label takes the height of a line; with less than twice that between two
        // labels Qt Charts cuts them down to an ellipsis.
        const double room = 2.0 * QFontMetricsF(xLabels_->labelsFont()).height();
        const double perPoint = width / count;
        // Takes the first multiple of the base step that gives enough room. For 40 points over 400
        // px there are 10 px per point and the base step is 5, so 50 px per label; with a 30 px
        // room the factor 1 already fits. If no factor fits, the step stays at 50 times the base.
        for (int wider : {1, 2, 5, 10, 20, 50}) {
            step = std::max(1, data_.axisLabelStep()) * wider;
            if (perPoint * step >= room)
                break;
        }
    }
    // An unchanged step leaves the labels as they are, so repeated plotAreaChanged calls cost
    // nothing.
    if (step == labelStep_)
        return;
    labelStep_ = step;
    // Every old label is removed before the new ones go in at x = 0, step, 2 × step ...
    for (const QString& label : xLabels_->categoriesLabels())
        xLabels_->remove(label);
    for (int i = 0; i < count; i += step)
        xLabels_->append(data_.points[static_cast<std::size_t>(i)].axisLabel, i);
}

// Maps a widget point through scene and chart coordinates to an x on the first series; with no
// series it gives 0.
double LpsChartPlot::seriesXAt(const QPoint& pos) const
{
    const auto series = chart()->series();
    if (series.isEmpty())
        return 0;
    const QPointF scenePos = mapToScene(pos);
    return chart()->mapToValue(chart()->mapFromScene(scenePos), series.first()).x();
}

QPointF LpsChartPlot::widgetPointOf(double x, double value) const
{
    const auto series = chart()->series();
    if (series.isEmpty())
        return {};
    const QPointF chartPos = chart()->mapToPosition(QPointF(x, value), series.first());
    return mapFromScene(chart()->mapToScene(chartPos));
}

void LpsChartPlot::probeAt(const QPoint& pos)
{
    // The probe clamps x, so a pointer left of the plot or beyond it still picks an end point.
    probe_ = data_.probe(seriesXAt(pos));
    viewport()->update();
    emit probeChanged();
}

void LpsChartPlot::mousePressEvent(QMouseEvent* event)
{
    // Any button but the left is handled by the base view.
    if (event->button() != Qt::LeftButton)
        return QChartView::mousePressEvent(event);
    pressed_ = true;
    probeAt(event->position().toPoint());
}

void LpsChartPlot::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without a press belong to the base view; while the button is held each move probes
    // again.
    if (!pressed_)
        return QChartView::mouseMoveEvent(event);
    probeAt(event->position().toPoint());
}

void LpsChartPlot::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go of the left button ends the probe, and probeChanged hides the info box.
    if (event->button() != Qt::LeftButton || !pressed_)
        return QChartView::mouseReleaseEvent(event);
    pressed_ = false;
    probe_.reset();
    viewport()->update();
    emit probeChanged();
}

void LpsChartPlot::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    if (!probe_ || chart()->series().isEmpty())
        return;
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    // The marker sits on the line's interpolated height at the pointer's x, not on the nearest
    // point.
    const QPointF at = chart()->mapToScene(
        chart()->mapToPosition(QPointF(probe_->x, probe_->lineValue), chart()->series().first()));
    const QColor primary = primaryColor(this);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(primary, 1));
    // The crosshair spans the plot area only.
    painter->drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
    painter->drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
    painter->setPen(QPen(Qt::blue, 3));
    painter->setBrush(primary);
    painter->drawEllipse(at, 7.5, 7.5);
    painter->restore();
}

// ---- LpsChartView ----

LpsChartView::LpsChartView(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(4);

    title_ = new QLabel(this);
    title_->setFont(title3Font(this));
    title_->setAlignment(Qt::AlignHCenter);
    title_->setWordWrap(true);
    subtitle_ = new QLabel(this);
    subtitle_->setFont(subheadlineFont(this));
    subtitle_->setAlignment(Qt::AlignHCenter);
    subtitle_->setWordWrap(true);
    column->addWidget(title_);
    column->addWidget(subtitle_);

    // The info box keeps its room while it is empty, so that the plot does not jump.
    auto* infoRoom = new QWidget(this);
    // The fixed height keeps the room while the info box is hidden.
    infoRoom->setFixedHeight(kInfoBoxHeight);
    auto* roomLayout = new QHBoxLayout(infoRoom);
    roomLayout->setContentsMargins(0, 0, 0, 0);
    infoBox_ = new QFrame(infoRoom);
    infoBox_->setObjectName(QStringLiteral("infoBox"));
    infoBox_->setAutoFillBackground(true);
    const QColor primary = primaryColor(this);
    infoBox_->setStyleSheet(QStringLiteral("#infoBox { border: 1px solid %1; background: %2; }")
                                .arg(primary.name(), palette().color(QPalette::Window).name()));
    auto* infoLayout = new QVBoxLayout(infoBox_);
    infoLayout->setContentsMargins(8, 4, 8, 4);
    infoValue_ = new QLabel(infoBox_);
    infoValue_->setFont(title3Font(this));
    infoDescription_ = new QLabel(infoBox_);
    infoDescription_->setFont(captionFont(this));
    infoLayout->addWidget(infoValue_);
    infoLayout->addWidget(infoDescription_);
    roomLayout->addStretch();
    roomLayout->addWidget(infoBox_);
    roomLayout->addStretch();
    // Hidden until there is a probe.
    infoBox_->hide();
    column->addWidget(infoRoom);

    stack_ = new QStackedWidget(this);
    empty_ = new QLabel(this);
    empty_->setAlignment(Qt::AlignCenter);
    // The same height as the plot, so the page does not change size when there are no points.
    empty_->setFixedHeight(kPlotHeight);
    plot_ = new LpsChartPlot(this);
    stack_->addWidget(empty_);
    stack_->addWidget(plot_);
    column->addWidget(stack_);

    connect(plot_, &LpsChartPlot::probeChanged, this, &LpsChartView::showProbe);
}

void LpsChartView::setData(const ChartData& data)
{
    title_->setText(data.title);
    subtitle_->setText(data.subtitle);
    empty_->setText(data.emptyText());
    plot_->setData(data);
    // With no points the empty text takes the plot's place.
    stack_->setCurrentWidget(data.points.empty() ? static_cast<QWidget*>(empty_) : plot_);
    // The plot's setData has just dropped the probe, so this clears and hides the info box.
    showProbe();
}

bool LpsChartView::showsPlot() const
{
    return stack_->currentWidget() == plot_;
}

void LpsChartView::showProbe()
{
    const auto& probe = plot_->probe();
    infoValue_->setText(probe ? probe->valueText : QString());
    infoDescription_->setText(probe ? probe->description : QString());
    infoBox_->setVisible(probe.has_value());
}

} // namespace tavix
