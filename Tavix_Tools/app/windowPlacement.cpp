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
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle()) {
            pending_ = true;
            window_->windowHandle()->removeEventFilter(this);
            window_->windowHandle()->installEventFilter(this);
        } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose && pending_
                   && window_->windowHandle()->isExposed()) {
            pending_ = false;
            bringInside();
        }
        return false;
    }

private:
    void bringInside()
    {
        const QScreen* screen = window_->screen();
        if (!screen || window_->isMaximized() || window_->isFullScreen())
            return;
        const QRect frame = window_->frameGeometry();
        const QRect inside = frameWithin(frame, screen->availableGeometry());
        if (inside == frame)
            return;
        window_->resize(inside.size() - (frame.size() - window_->size()));
        window_->move(inside.topLeft());
    }

    QWidget* window_;
    bool pending_ = false;
};

} // namespace

QRect frameWithin(const QRect& frame, const QRect& available)
{
    QRect inside(frame.topLeft(), frame.size().boundedTo(available.size()));
    inside.moveLeft(std::clamp(inside.left(), available.left(), available.right() - inside.width() + 1));
    inside.moveTop(std::clamp(inside.top(), available.top(), available.bottom() - inside.height() + 1));
    return inside;
}

void keepOnScreen(QWidget* window, QSize wanted)
{
    if (const QScreen* screen = window->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() - frameAllowance(window));
    window->resize(wanted);
    new ScreenKeeper(window);
}

} // namespace tavix
