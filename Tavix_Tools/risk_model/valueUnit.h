#pragma once
// The unit of a zone's economic values (ca, cb, cc, cs): billions of the system's currency. Their
// fields name it, and the yearly cost of the loss, computed from them, is told in it per year; one
// place gives it to both, so that a cost is never read in another unit than the values it comes from.

#include <QString>

namespace tavix {

struct ValueUnit {
    QString scale;    // the word for a billion, in the system's language: "млрд"
    QString currency; // the symbol of the system's currency: "₽", "₴"; empty where the system names none
    // The two as one text: "млрд ₽" (the word alone where the system names no currency).
    QString text() const;
};

// The unit as the system gives it now: its language and its locale may change while the program runs.
ValueUnit valueUnit();

} // namespace tavix
