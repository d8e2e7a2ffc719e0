#include "app/launchQueue.h"

#include "app/DocumentWindow.h"
#include "app/fileWorkDialog.h"
#include "platform/localization.h"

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

qsizetype LaunchQueue::placesOf(const StartRequest& request)
{
    return request.launchItems().size() + (request.refusals.isEmpty() ? 0 : 1);
}

bool LaunchQueue::canTake(const StartRequest& request) const
{
    return qsizetype(waiting_.size()) + placesOf(request) <= maxWaiting;
}

bool LaunchQueue::add(const StartRequest& request)
{
    if (!canTake(request))
        return false;
    for (const auto& file : request.launchItems()) {
        Item item;
        item.file = file;
        item.activationToken = request.activationToken;
        waiting_.push_back(std::move(item));
    }
    if (!request.refusals.isEmpty()) {
        Item told;
        told.tells = true;
        for (const StartRequest::Refusal& refusal : request.refusals) {
            if (refusalsWaiting_ < maxRefusalsWaiting) {
                told.refusals << refusal;
                ++refusalsWaiting_;
            } else {
                ++told.untold;
            }
        }
        waiting_.push_back(std::move(told));
    }
    if (!keepRunning_)
        keepRunning_ = std::make_unique<QEventLoopLocker>();
    if (!timer_.isActive()) {
        timer_.start();
        // The first item need not wait for the timer.
        QMetaObject::invokeMethod(this, &LaunchQueue::step, Qt::QueuedConnection);
    }
    return true;
}

void LaunchQueue::tellRefusals()
{
    // The refusals of requests one after the other go to the box together, with one count.
    qsizetype untold = 0;
    while (!waiting_.empty() && waiting_.front().tells) {
        const Item told = std::move(waiting_.front());
        waiting_.pop_front();
        refusalsWaiting_ -= told.refusals.size();
        untold += told.untold;
        // In the language of the box, its own lines and buttons (the system's of this copy).
        for (const StartRequest::Refusal& refusal : told.refusals)
            windowPrompts().showError(lastShown_, refusal.in(systemTextLanguage()), {});
    }
    if (untold > 0)
        windowPrompts().showError(lastShown_, systemLocalizedString("start.refusalsUntold").arg(untold), {});
}

void LaunchQueue::step()
{
    // Only from the program's own loop (or from none, as in a test): never inside the loop of a
    // dialog, a menu or a drag, not while a dialog waits for its answer, and not while a file is
    // read or written (its dialog lets the windows repaint, from within the work).
    if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget()
        || QApplication::activePopupWidget() || FileWorkDialog::running())
        return;
    while (!waiting_.empty()) {
        if (waiting_.front().tells) {
            tellRefusals();
            continue;
        }
        const std::optional<QString>& file = waiting_.front().file;
        // A file a window shows already only comes forward; anything else makes a new window.
        const bool shownAlready = file && DocumentWindow::windowShowing(*file);
        if (!shownAlready && sinceWindow_.isValid() && sinceWindow_.elapsed() < windowIntervalMs)
            return;
        const Item next = waiting_.front();
        waiting_.pop_front();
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
