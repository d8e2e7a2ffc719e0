#pragma once
// Waits for something that happens in the event loop (keyring answers, PDF pages rendered, a
// repaint).
// The limit only keeps a broken test from hanging; no test asserts how long anything takes.
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace tavix::test {

template <typename Pred>
bool waitUntil(Pred pred, int limitMs = 30000)
{
    QDeadlineTimer deadline(limitMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// The top-level window of the type once it is on screen (a window opened from a menu shows in a
// later turn of the event loop); none when it does not come within the limit.
template <typename Window>
Window* shownWindow(int limitMs = 30000)
{
    Window* shown = nullptr;
    waitUntil(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<Window*>(w); window && window->isVisible())
                    shown = window;
            return shown != nullptr;
        },
        limitMs);
    return shown;
}

} // namespace tavix::test
