#pragma once
// The program's one voice on the console. Every line a user may read goes out here, in the
// interface language, flushed at once so that it stands before whatever comes next: a fault as a
// line "ERROR: " + message on stderr, and what the user asked for (the help, the version, a usage
// error, what became of a start) as it is.

#include <QString>

namespace tavix {

enum class Console { out, err };

// `text` as it is (line ends included) on stdout or stderr.
void printText(Console stream, const QString& text);

// "ERROR: " + message, one line on stderr.
void printError(const QString& message);

} // namespace tavix
