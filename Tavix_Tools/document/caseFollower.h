#pragma once
// The one connection a model keeps to the case it shows: the shown case changes with the project
// and the document state's current index, and the model must hear the new case's changed() and
// no longer the old one's.

#include "platform/observable.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace tavix {

class CaseFollower {
public:
    // Moves the connection to `shown` (none when null) unless it is already followed; `slot` of
    // `receiver` runs on each changed() of the followed case. A deleted case is let go of on its own.
    template <typename Receiver, typename Slot>
    void follow(Observable* shown, const Receiver* receiver, Slot slot)
    {
        if (shown == followed_.data())
            return;
        QObject::disconnect(connection_);
        followed_ = shown;
        if (shown)
            connection_ = QObject::connect(shown, &Observable::changed, receiver, slot);
    }

private:
    QPointer<Observable> followed_;
    QMetaObject::Connection connection_;
};

} // namespace tavix
