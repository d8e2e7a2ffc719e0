#pragma once
// The session's copy of the program as a whole: the socket that later starts reach
// (singleInstance.h) wired to the queue that opens their windows (launchQueue.h). A request that
// is handed over opens as the program's own start does, and each of its windows is brought forward
// with the activation token of the start that asked for it: desktops that prevent focus stealing
// let a window come forward only with the token of the user's own action.

#include "app/process_edge/singleInstance.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace tavix {

class LaunchQueue;

class SessionCopy {
public:
    // What brings a window forward with a start's activation token (possibly empty).
    using Activator = std::function<void(QWidget* window, const QString& activationToken)>;

    explicit SessionCopy(const QString& socketPath);
    ~SessionCopy();

    SingleInstance& instance() const { return *instance_; }
    LaunchQueue& queue() const { return *queue_; }
    void setActivator(Activator activator) { activator_ = std::move(activator); }

    // The desktop's way: the token where the platform's window activation reads it, then the
    // request to activate the window.
    static void activate(QWidget* window, const QString& activationToken);

private:
    std::unique_ptr<SingleInstance> instance_;
    LaunchQueue* queue_;
    Activator activator_ = &SessionCopy::activate;
};

} // namespace tavix
