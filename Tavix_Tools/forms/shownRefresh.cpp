/*
 * Holds back a widget's refresh while it is hidden. request() runs the refresh at once while the
 * widget is visible and otherwise only marks it stale. The Show filter then runs a single refresh
 * for every request made while the widget was out of sight.
 */
#include "forms/shownRefresh.h"

#include <QEvent>
#include <QWidget>

namespace tavix {

ShownRefresh::ShownRefresh(QWidget* widget, std::function<void()> refresh)
    : QObject(widget)
    , widget_(widget)
    , refresh_(std::move(refresh))
{
    widget_->installEventFilter(this);
}

void ShownRefresh::request()
{
    if (!widget_->isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    refresh_();
}

bool ShownRefresh::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && event->type() == QEvent::Show && stale_) {
        stale_ = false;
        refresh_();
    }
    // The event is never eaten here, so the widget still gets its Show.
    return QObject::eventFilter(watched, event);
}

} // namespace tavix
