#pragma once
// The one form of a fault told on the console: a line "ERROR: " + message on stderr, flushed at once,
// so that it stands before whatever the program prints next.

#include <QString>

namespace tavix {

void printError(const QString& message);

} // namespace tavix
