/*
 * Constructs a window's interface state; its initial values come from member initializers.
 */
#include "document/uaDocState.h"

namespace tavix {

UADocState::UADocState(QObject* parent)
    : Observable(parent)
{
}

} // namespace tavix
