#pragma once
// What opening a file does after a save of it was cut short (the program killed, the power gone):
// before the file is read, the user is told that a copy of its old bytes was left, and where, and
// may have it put back.

#include <QString>
#include <functional>

class QWidget;

namespace tavix {

enum class InterruptedSaveChoice { restore, openAsItIs, cancel };
using InterruptedSaveQuestion =
    std::function<InterruptedSaveChoice(QWidget* parent, const QString& path, const QString& copyPath)>;

// The question put to the user: a box, unless a test set another.
InterruptedSaveQuestion& interruptedSaveQuestion();

// Removes what interrupted saves of the file left that no one needs (temporaries that never became
// the file), and asks about a copy of the old bytes that one left: put it back into the file, open
// the file as it is (the copy stays until the file is saved), or open nothing. False when the file
// is not to be opened: the user said so, or the copy could not be put back (the user is told why).
bool offerInterruptedSave(const QString& path, QWidget* parent);

} // namespace tavix
