#include "app/sessionCopy.h"

#include "app/DocumentWindow.h"
#include "app/launchQueue.h"

#include <QGuiApplication>

namespace tavix {

SessionCopy::SessionCopy(const QString& socketPath)
    : instance_(std::make_unique<SingleInstance>(socketPath,
                                                 [](const QString& file) {
                                                     return DocumentWindow::windowShowing(file) != nullptr;
                                                 }))
    , queue_(new LaunchQueue(instance_.get()))
{
    instance_->setCapacity([this](const StartRequest& request) { return queue_->canTake(request); });
    QObject::connect(instance_.get(), &SingleInstance::requested, queue_, &LaunchQueue::add);
    QObject::connect(queue_, &LaunchQueue::shown, queue_,
                     [this](DocumentWindow* window, const QString& token) { activator_(window, token); });
}

SessionCopy::~SessionCopy() = default;

void SessionCopy::activate(QWidget* window, const QString& activationToken)
{
    // Qt's Wayland platform hands the compositor the token it finds in XDG_ACTIVATION_TOKEN when a
    // window asks to be activated, and clears it once used. Elsewhere the token is of no use to
    // Qt's public interface, and the window comes forward as far as the window manager allows.
    if (!activationToken.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
    window->raise();
    window->activateWindow();
}

} // namespace tavix
