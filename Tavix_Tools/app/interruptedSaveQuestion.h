#pragma once
// The question a window puts when the file it opens was left by a save cut short (the program
// killed, the power gone): a copy of the file's old bytes lies beside it, to put back or not
// (DocumentController::openToEdit).

#include "document/documentController.h"

#include <QString>
#include <functional>

class QWidget;

namespace tavix {

using InterruptedSaveQuestion = std::function<
    DocumentController::InterruptedSaveChoice(QWidget* parent, const QString& path, const QString& copyPath)>;

// The question put to the user: a box, unless a test set another.
InterruptedSaveQuestion& interruptedSaveQuestion();

} // namespace tavix
