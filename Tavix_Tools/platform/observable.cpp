/*
 * Constructs the observable base, only passing the parent to QObject.
 */
#include "platform/observable.h"

namespace tavix {
Observable::Observable(QObject* parent)
    : QObject(parent)
{
}
} // namespace tavix
