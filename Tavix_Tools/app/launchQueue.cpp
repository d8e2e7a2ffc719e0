#include "app/launchQueue.h"

#include "app/DocumentWindow.h"

#include <QApplication>
#include <QEventLoopLocker>
#include <QThread>

namespace tavix {

LaunchQueue::LaunchQueue(QObject* parent)
    : QObject(parent)
{
    timer_.setInterval(windowIntervalMs / 4);
    connect(&timer_, &QTimer::timeout, this, &LaunchQueue::step);
}

LaunchQueue::~LaunchQueue() = default;

bool LaunchQueue::add(const StartRequest& request)
{
    const auto items = request.launchItems();
    if (!canTake(items.size()))
        return false;
    for (const auto& file : items)
        waiting_.push_back({file, request.activationToken, {}});
    windowsWaiting_ += items.size();
    if (!request.refusals.isEmpty())
        waiting_.push_back({std::nullopt, {}, request.refusals});
    if (!keepRunning_)
        keepRunning_ = std::make_unique<QEventLoopLocker>();
    if (!timer_.isActive()) {
        timer_.start();
        // The first item need not wait for the timer.
        QMetaObject::invokeMethod(this, &LaunchQueue::step, Qt::QueuedConnection);
    }
    return true;
}

void LaunchQueue::step()
{
    // Only from the program's own loop (or from none, as in a test): never inside the loop of a
    // dialog, a menu or a drag, and not while a dialog waits for its answer.
    if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return;
    while (!waiting_.empty()) {
        if (!waiting_.front().refusals.isEmpty()) {
            const QStringList refusals = waiting_.front().refusals;
            waiting_.pop_front();
            for (const QString& refusal : refusals)
                windowPrompts().showError(lastShown_, refusal, {});
            continue;
        }
        const std::optional<QString>& file = waiting_.front().file;
        // A file a window shows already only comes forward; anything else makes a new window.
        const bool shownAlready = file && DocumentWindow::windowShowing(*file);
        if (!shownAlready && sinceWindow_.isValid() && sinceWindow_.elapsed() < windowIntervalMs)
            return;
        const Item next = waiting_.front();
        waiting_.pop_front();
        --windowsWaiting_;
        // A file that cannot be read makes no window (its failure is told), and the next item
        // need not wait for it.
        if (DocumentWindow* window = DocumentWindow::openWindow(next.file)) {
            if (!shownAlready)
                sinceWindow_.start();
            lastShown_ = window;
            emit shown(window, next.activationToken);
        }
    }
    timer_.stop();
    // Nothing waits any more: with no window left (every file failed, and its box is closed) the
    // program may end now.
    keepRunning_.reset();
}

} // namespace tavix
