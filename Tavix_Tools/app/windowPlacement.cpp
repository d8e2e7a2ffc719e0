/*
 * Sizes and places top-level windows inside their screen's work area. keepOnScreen bounds the
 * wanted size, cascades from a visible earlier window on the same screen through cascadedFrame,
 * then attaches a ScreenKeeper to the window. The keeper watches the widget for Show and its
 * window handle for Expose. At the first exposure after each show it brings the frame back inside
 * with frameWithin.
 */
#include "app/windowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tavix {

namespace {

// What the window manager adds around a window, as it framed a window shown already; nothing
// while there is none.
QSize frameAllowance(const QWidget* besides)
{
    // Borrows the frame of the first other visible top-level window, since the frame around a
    // window not yet shown cannot be read from it.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != besides && w->isVisible() && w->isWindow())
            return w->frameGeometry().size() - w->geometry().size();
    return {};
}

// Brings the window's frame inside its screen's work area after each show, at the window's first
// exposure: the window manager has framed it then.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        // The widget's own filter sees Show; Expose comes to the window handle, which gets the
        // filter only once a show finds it.
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle()) {
            pending_ = true;
            // Removing first means repeated shows leave one installation of this filter on the
            // handle.
            window_->windowHandle()->removeEventFilter(this);
            window_->windowHandle()->installEventFilter(this);
        } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose && pending_
                   && window_->windowHandle()->isExposed()) {
            pending_ = false;
            bringInside();
        }
        // Returning false lets the window receive every event as usual.
        return false;
    }

private:
    void bringInside()
    {
        const QScreen* screen = window_->screen();
        // A maximized or full-screen window is left as it is.
        if (!screen || window_->isMaximized() || window_->isFullScreen())
            return;
        const QRect frame = window_->frameGeometry();
        const QRect inside = frameWithin(frame, screen->availableGeometry());
        if (inside == frame)
            return;
        // Takes the frame allowance off to get a client size: a frame of 820x620 around 800x600,
        // brought inside to 700x500, resizes the window to 680x480.
        window_->resize(inside.size() - (frame.size() - window_->size()));
        window_->move(inside.topLeft());
    }

    QWidget* window_;
    bool pending_ = false;
};

} // namespace

QRect frameWithin(const QRect& frame, const QRect& available)
{
    // The size is bounded first, then each axis is clamped; right() is inclusive, hence the +1.
    // With the area at 0,0 sized 1000x800, a frame at x 900 and 300 wide moves to x 700.
    QRect inside(frame.topLeft(), frame.size().boundedTo(available.size()));
    inside.moveLeft(std::clamp(inside.left(), available.left(), available.right() - inside.width() + 1));
    inside.moveTop(std::clamp(inside.top(), available.top(), available.bottom() - inside.height() + 1));
    return inside;
}

QRect cascadedFrame(const QRect& previous, QSize frame, QSize smallest, const QRect& available)
{
    const QPoint corner = previous.topLeft() + QPoint(cascadeStep, cascadeStep);
    QRect cascaded(corner, frame);
    // Only a corner inside the area shrinks the frame to the room right of and below it: an area
    // ending at x 999 and a corner at x 930 leave at most 70 pixels of width.
    if (available.contains(corner))
        cascaded.setSize(
            frame.boundedTo(QSize(available.right() - corner.x() + 1, available.bottom() - corner.y() + 1)));
    // Restarts at the top-left corner when the cascade leaves the area or shrinks below
    // `smallest`.
    if (!available.contains(cascaded) || cascaded.width() < smallest.width() || cascaded.height() < smallest.height())
        cascaded = QRect(available.topLeft(), frame);
    return frameWithin(cascaded, available);
}

void keepOnScreen(QWidget* window, QSize wanted, const QWidget* previous)
{
    const QSize frame = frameAllowance(window);
    if (const QScreen* screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        // `wanted` is a client size, so the frame is taken off the area before bounding.
        wanted = wanted.boundedTo(available.size() - frame);
        // A window that lay exactly over the one before it would read as that one window.
        if (previous && previous->isVisible() && previous->screen() == screen) {
            // The least client size, the larger of hint and minimum, plus the frame gives the
            // least frame size.
            const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize()) + frame;
            const QRect placed = cascadedFrame(previous->frameGeometry(), wanted + frame, smallest, available);
            window->move(placed.topLeft());
            wanted = placed.size() - frame;
        }
    }
    window->resize(wanted);
    // The keeper is a child of the window and is deleted with it; each call adds one more.
    new ScreenKeeper(window);
}

} // namespace tavix
