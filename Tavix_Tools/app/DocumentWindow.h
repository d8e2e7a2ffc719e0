#pragma once
// A document window: the menus, the sidebar toolbar button and the content view of one document.
// The title shows the file's name, the modified mark and whether the document is read-only;
// closing a modified document asks whether to save it. A save never writes over a file that
// changed on disk since the window read or wrote it without asking first.

#include "document/documentFile.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QMessageBox;

namespace tavix {

class ContentView;
class DocumentController;

// The questions a window asks the user. The application uses message boxes and file dialogs;
// tests answer them themselves.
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
    // What to do with a file whose lock stands in the way (`found`: another process holds it, a
    // copy that has ended left it where this user may not remove it, or something that is no lock
    // stands at its name): open it read-only, or not at all; `found.stale` when its holder is
    // another machine that has long stopped renewing the lock, which the user may then take over.
    // Unset, the file is not opened.
    using HeldChoice = DocumentAccess::Choice;
    // The file was repaired as it was read: write the repaired project over it (overwrite), save it
    // under another name, or not. Asked at the window's first save. Unset, nothing is asked.
    std::function<ChangedChoice(QWidget* parent, const QString& path)> askRepairedSave;
    std::function<HeldChoice(QWidget* parent, const QString& path, const DocumentLock::Attempt& found)> askHeldFile;
};

// The sentence that names who holds a file (user, host, process, since when), in the interface
// language, as a box shows it: the file's name and the lock's fields set apart (consoleText() makes
// the console's line of it); `holder` none when its lock names nobody readable.
QString heldFileMessage(const QString& path, const std::optional<LockHolder>& holder);
// The same for whatever stands at the lock's name: a holder, a lock left by a copy that has ended
// that this user may not remove (who left it, since when, and why it stays), or what is no lock
// (what stands there, and where).
QString heldFileMessage(const QString& path, const DocumentLock::Attempt& found);

// The dialog that Save As shows: a save dialog over project files that completes a name without
// suffix to ".lps". It asks nothing about an existing file: the window first refuses a file that
// another window shows, and only then asks whether to replace it. The caller owns it.
QFileDialog* makeSaveAsDialog(QWidget* parent, const QString& suggestedPath);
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
// save as (accept role) or cancel (reject role, the default).
QMessageBox* makeRepairedSaveQuestion(QWidget* parent, const QString& path);
// The file's lock stands in the way (`found`): open read-only (accept role, the default), take over
// (destructive role, only for a stale lock of another host) or cancel (reject role).
QMessageBox* makeHeldFileQuestion(QWidget* parent, const QString& path, const DocumentLock::Attempt& found);

// The prompts every window uses (dialogs unless a test set others).
WindowPrompts& windowPrompts();
void setWindowPrompts(WindowPrompts prompts);

class DocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DocumentWindow(std::unique_ptr<DocumentController> controller, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    DocumentController& controller() const { return *controller_; }
    ContentView* contentView() const { return content_; }

    // The File menu's commands. Each returns whether it did what it was asked. A window opened
    // read-only saves only through Save As, to another file.
    bool save();
    bool saveAs();

    // Read-only, because another process holds the file for writing or because this process may
    // not write it: the window never writes that file (the document's one read-only state).
    bool isOpenedReadOnly() const;

    // Opens a new window; with a path, the file's document in it. A file that a window already
    // shows is not opened again: that window comes to the front and is returned. A file that
    // cannot be read opens nothing and tells the user. Its document holds the file's lock; a file
    // that another process holds is opened read-only or not at all, as the user answers, and one
    // that cannot be locked opens with a note that says so. Returns the window, or none.
    static DocumentWindow* openWindow(const std::optional<QString>& path = std::nullopt,
                                      QWidget* messageParent = nullptr);
    // The open window whose document is bound to this file, or none: the same file on disk, under
    // whichever name (a hard link, another symbolic link), or the same canonical path for a file
    // not yet written.
    static DocumentWindow* windowShowing(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Ends the user's typing in the window's number field, as leaving the field does.
    void finishTyping();
    void buildMenus();
    void updateTitle();
    // Asks about unsaved changes; true when the window may close.
    bool maySaveChanges();
    // Says in the window why its file is not locked, or nothing when it is.
    void noteLock();

    std::unique_ptr<DocumentController> controller_;
    ContentView* content_ = nullptr;
};

// Shows or hides the sidebar of the active document window; nothing without one.
void toggleSidebar();

// Opens the preferences window with its two panes, made anew.
void showPreferences();

} // namespace tavix
