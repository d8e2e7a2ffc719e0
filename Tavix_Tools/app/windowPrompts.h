#pragma once
// The questions a document window puts to the user, in one home: the boxes and dialogs, the
// prompts that ask them (dialogs, unless a test set others), and the small builders of the sets of
// questions that the document's file asks through them at Open, Save and Save As
// (document/documentFile.h). The window only builds a set and shows what came of it.

#include "document/documentFile.h"
#include "document/lpsDoc.h"
#include "platform/interruptedSave.h"
#include "platform/localization.h"

#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace tavix {

struct WindowPrompts {
    enum class SaveChoice { save, discard, cancel };
    using ChangedChoice = DocumentFile::SaveQuestions::ChangedChoice;
    std::function<SaveChoice(QWidget* parent, const QString& documentName)> askSaveChanges;
    std::function<std::optional<QString>(QWidget* parent)> askOpenPath;
    std::function<std::optional<QString>(QWidget* parent, const QString& suggestedName)> askSavePath;
    // Whether to write over a file that exists; asked only for a file this window may write.
    std::function<bool(QWidget* parent, const QString& path)> askReplace;
    // What to do when the window's file changed on disk (or is `gone`: renamed or deleted) since
    // the window read or wrote it: write over it all the same, save under another name, or not.
    std::function<ChangedChoice(QWidget* parent, const QString& path, bool gone)> askChangedOnDisk;
    // `detail`: the whole of what the message shortens (a long file name), or empty.
    std::function<void(QWidget* parent, const QString& message, const QString& detail)> showError;
    // The file was repaired as it was read (`leftOut`: the cases of the file the window lacks):
    // write the repaired project over it (overwrite), save it under another name, or not. Asked
    // on every road that would write it over the file, until it is written. Unset, nothing is
    // asked.
    std::function<ChangedChoice(QWidget* parent, const QString& path, const CasesLeftOut& leftOut)> askRepairedSave;
    // What to do with a file whose lock stands in the way (`found`: another process holds it, a
    // copy that has ended left it where this user may not remove it, or something that is no lock
    // stands at its name): open it read-only, or not at all; `found.stale` when its holder is
    // another machine that has long stopped renewing the lock, which the user may then take over.
    // Unset, the file is not opened.
    using HeldChoice = DocumentAccess::Choice;
    std::function<HeldChoice(QWidget* parent, const QString& path, const DocumentLock::Attempt& found)> askHeldFile;
    // The file a save cut short left (the program killed, the power gone) does not read, and a copy
    // of its old bytes is its way back: put it back, or open nothing.
    using InterruptedChoice = DocumentFile::InterruptedSaveChoice;
    std::function<InterruptedChoice(QWidget* parent, const QString& path, const DocumentFile::WayBack& copy)>
        askInterruptedSave;
};

// The prompts every window uses (dialogs unless a test set others).
WindowPrompts& windowPrompts();
void setWindowPrompts(WindowPrompts prompts);

// The sets of questions of the document's file, put through windowPrompts() over `window`; the
// repaired-file question counts the cases of the file that `doc` lacks.
DocumentFile::SaveQuestions saveQuestions(QWidget* window, const LpsDoc& doc);
DocumentFile::SaveAsQuestions saveAsQuestions(QWidget* window, const LpsDoc& doc);
// The questions of an opening: a lock in the way (also told on the console), and the way back of a
// save cut short.
DocumentAccess::AskHeld heldQuestion(QWidget* parent);
DocumentFile::AskInterruptedSave interruptedSaveQuestion(QWidget* parent);

// Tells the user of a failure about a file (`outcome`), naming a long file by a shortened name;
// the whole name stands in the box's details.
void tellFailure(QWidget* parent, const DocumentFile::Outcome& outcome, const QString& path);
// Tells, once, of the copies of earlier saves cut short that stay beside a file now whole: who may
// remove them, and that they are no way back any more.
void tellCopiesLeft(QWidget* parent, const DocumentFile::Outcome& outcome);

// The sentence that names who holds a file (user, host, process, since when), as a box shows it:
// the file's name and the lock's fields set apart (consoleText() makes the console's line of it,
// worded in the system's language as every line of the console); `holder` none when its lock names
// nobody readable.
QString heldFileMessage(const QString& path, const std::optional<LockHolder>& holder,
                        TextLookup lookup = TextLookup::interfaceLanguage);
// The same for whatever stands at the lock's name: a holder, a lock left by a copy that has ended
// that this user may not remove (who left it, since when, and why it stays), or what is no lock
// (what stands there, and where).
QString heldFileMessage(const QString& path, const DocumentLock::Attempt& found,
                        TextLookup lookup = TextLookup::interfaceLanguage);

// The dialog that Save As shows: a save dialog over project files that completes a name without
// suffix to ".lps". It asks nothing about an existing file: the window first refuses a file that
// another window shows, and only then asks whether to replace it. The caller owns it.
QFileDialog* makeSaveAsDialog(QWidget* parent, const QString& suggestedPath);
// The dialog of File > Open: one existing project file.
QFileDialog* makeOpenDialog(QWidget* parent);
// The question a window asks before it closes a modified document: save (accept role), discard
// (destructive role) or cancel (reject role). The caller owns it.
QMessageBox* makeSaveChangesQuestion(QWidget* parent, const QString& documentName);
// The questions of the window's prompts, each a box of plain text that the caller owns, every name
// in it (from the disk or a lock) set apart from the sentence by isolatedText(), so that none can
// turn the program's words round; the role of the button clicked is the answer. Whether to
// replace the file at `path`: replace (accept role) or cancel (reject role, the default).
QMessageBox* makeReplaceQuestion(QWidget* parent, const QString& path);
// The window's file changed on disk (or is `gone`): overwrite (destructive role), save as (accept
// role) or cancel (reject role, the default).
QMessageBox* makeChangedOnDiskQuestion(QWidget* parent, const QString& path, bool gone);
// The file was repaired as it was read: overwrite it with the repaired project (destructive role),
// save as (accept role) or cancel (reject role, the default). Where the window lacks cases of the
// file (`leftOut`), it says how many, and that writing over removes them from the file.
QMessageBox* makeRepairedSaveQuestion(QWidget* parent, const QString& path, const CasesLeftOut& leftOut = {});
// The file's lock stands in the way (`found`): open read-only (accept role, the default), take over
// (destructive role, only for a stale lock of another host) or cancel (reject role).
QMessageBox* makeHeldFileQuestion(QWidget* parent, const QString& path, const DocumentLock::Attempt& found);
// The file a save cut short left, and its way back: the file and the copy, who made it and when (a
// time later than now said as such), how many repairs its reading made. Restore (accept role) or
// cancel (reject role, the default: restoring is never what a stray Enter does), which leaves both
// where they are for a user who wants to look at the copy first.
QMessageBox* makeInterruptedSaveQuestion(QWidget* parent, const QString& path, const DocumentFile::WayBack& copy);

} // namespace tavix
