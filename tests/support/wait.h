#pragma once
// Waits for something that happens in the event loop (keyring answers, PDF pages rendered, a
// repaint).
// The limit only keeps a broken test from hanging; no test asserts how long anything takes.
#include "app/preferencesWindow.h"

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

// The preferences window once it is on screen; none when it does not come within the limit.
inline PreferencesWindow* shownPreferences(int limitMs = 30000)
{
    PreferencesWindow* prefs = nullptr;
    waitUntil(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<PreferencesWindow*>(w); p && p->isVisible())
                    prefs = p;
            return prefs != nullptr;
        },
        limitMs);
    return prefs;
}

} // namespace tavix::test
