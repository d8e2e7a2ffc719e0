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

bool LaunchQueue::add(const QStringList& files)
{
    if (!canTake(std::max<qsizetype>(files.size(), 1)))
        return false;
    if (files.isEmpty())
        waiting_.emplace_back(std::nullopt);
    for (const QString& file : files)
        waiting_.emplace_back(file);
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
        const std::optional<QString>& item = waiting_.front();
        // A file a window shows already only comes forward; anything else makes a new window.
        const bool shownAlready = item && DocumentWindow::windowShowing(*item);
        if (!shownAlready && sinceWindow_.isValid() && sinceWindow_.elapsed() < windowIntervalMs)
            return;
        const std::optional<QString> next = item;
        waiting_.pop_front();
        // A file that cannot be read makes no window (its failure is told), and the next item
        // need not wait for it.
        if (DocumentWindow* window = DocumentWindow::openWindow(next)) {
            if (!shownAlready)
                sinceWindow_.start();
            emit shown(window);
        }
    }
    timer_.stop();
    // Nothing waits any more: with no window left (every file failed, and its box is closed) the
    // program may end now.
    keepRunning_.reset();
}

} // namespace tavix
