#include "forms/columnScroll.h"

#include <QEvent>
#include <QScrollBar>

namespace tavix {

ColumnScroll::ColumnScroll(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
    , contentWidth_(content->width())
{
    setObjectName(QStringLiteral("columnScroll"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(content);
    // The column reads as its content did without it: the page's background.
    viewport()->setAutoFillBackground(false);
    content->installEventFilter(this);
}

void ColumnScroll::setContentWidth(int width)
{
    contentWidth_ = width;
    if (widget()->minimumWidth() != width || widget()->maximumWidth() != width)
        widget()->setFixedWidth(width);
    fitWidth();
}

int ColumnScroll::widthFor(int width) const
{
    const bool scrolls = widget()->sizeHint().height() > maximumViewportSize().height();
    return width + (scrolls ? verticalScrollBar()->sizeHint().width() : 0);
}

QSize ColumnScroll::minimumSizeHint() const
{
    // As low as a scroll bar needs; as wide as the content and the scroll bar.
    return {widthFor(contentWidth_), QScrollArea::minimumSizeHint().height()};
}

void ColumnScroll::fitWidth()
{
    const int width = widthFor(contentWidth_);
    if (minimumWidth() != width || maximumWidth() != width)
        setFixedWidth(width);
}

void ColumnScroll::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitWidth();
}

bool ColumnScroll::viewportEvent(QEvent* event)
{
    // The content asks for another height (more cases, a note under the bars).
    if (event->type() == QEvent::LayoutRequest)
        fitWidth();
    return QScrollArea::viewportEvent(event);
}

bool ColumnScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::Resize)
        fitWidth();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace tavix
