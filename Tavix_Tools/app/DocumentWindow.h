#pragma once
// A document window: the menus, the sidebar toolbar button and the content view of one document.
// The title shows the file's name, the modified mark and whether the document is read-only;
// closing a modified document asks whether to save it. A save never writes over a file that
// changed on disk since the window read or wrote it without asking first.

#include "app/windowPrompts.h"

#include <QMainWindow>
#include <memory>
#include <optional>

namespace tavix {

class ContentView;
class DocumentController;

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
