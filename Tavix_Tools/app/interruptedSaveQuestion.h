#pragma once
// The question a window puts when the file it opens was left by a save cut short (the program
// killed, the power gone): a copy of the file's old bytes lies beside it, to put back or not
// (DocumentFile::openToEdit).

#include "document/documentController.h"

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace tavix {

using InterruptedSaveQuestion = std::function<
    DocumentController::InterruptedSaveChoice(QWidget* parent, const QString& path, const InterruptedSave& left)>;

// The question put to the user: a box, unless a test set another.
InterruptedSaveQuestion& interruptedSaveQuestion();

// The box of the question: the file and the copy, who made it and when. Restore (accept role), open
// as it is (action role) or cancel (reject role, the default: restoring is never what a stray Enter
// does). The caller owns it.
QMessageBox* makeInterruptedSaveQuestion(QWidget* parent, const QString& path, const InterruptedSave& left);

} // namespace tavix
