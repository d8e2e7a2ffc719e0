#include "forms/wheelGuard.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

namespace tavix {

namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control || control->hasFocus())
            return false;
        // Hand the wheel to the ancestors as Qt would hand on an ignored one. Doing it here, rather
        // than ignoring the event, works the same for the events of the window system and for
        // events sent by the application itself, which Qt never propagates.
        auto* wheel = static_cast<QWheelEvent*>(event);
        QPointF at = wheel->position();
        for (QWidget* w = control; w && !w->isWindow() && !w->testAttribute(Qt::WA_NoMousePropagation);) {
            at = w->mapToParent(at);
            w = w->parentWidget();
            if (!w)
                break;
            QWheelEvent passed(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                               wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                               wheel->pointingDevice());
            passed.setTimestamp(wheel->timestamp());
            passed.ignore();
            // The parent's own filters (a scroll area watches its viewport) see it as well.
            QCoreApplication::sendEvent(w, &passed);
            if (passed.isAccepted())
                break;
        }
        event->accept(); // handled: Qt must not deliver it to the control or hand it on again
        return true;
    }
};

QObject* guard()
{
    static QPointer<WheelGuard> instance;
    if (!instance)
        instance = new WheelGuard(QCoreApplication::instance());
    return instance;
}

} // namespace

void takeWheelOnlyWithFocus(QWidget* control)
{
    // A wheel focus policy would hand focus to the control as the wheel passes over it, before any
    // filter sees the event.
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    control->removeEventFilter(guard());
    control->installEventFilter(guard());
}

} // namespace tavix
