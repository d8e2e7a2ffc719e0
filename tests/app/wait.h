#pragma once
// Waits for something that happens in the event loop (keyring answers, PDF pages rendered).
// The limit only keeps a broken test from hanging; no test asserts how long anything takes.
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

} // namespace tavix::test
