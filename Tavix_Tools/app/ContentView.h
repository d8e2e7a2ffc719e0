#pragma once
// The content of a document window: the sidebar (the logo and the four sections of entries) beside
// the page of the selected entry. Choosing an entry stores its tag in the document state; the page
// follows the state's currentView.

#include <QWidget>

class QLabel;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavix {

class DocumentController;
class SidebarHandler;

class ContentView : public QWidget {
    Q_OBJECT
public:
    explicit ContentView(DocumentController& document, QWidget* parent = nullptr);

    QTreeWidget* sidebarList() const { return list_; }
    QWidget* sidebar() const { return sidebar_; }
    // The page of the selected entry; none when no entry is selected.
    SidebarHandler* currentPage() const { return handler_; }
    // The sidebar item of a tag, or none.
    QTreeWidgetItem* itemForTag(int tag) const;

    // Shows or hides the sidebar.
    void toggleSidebar();
    // Looks the section headers and entry labels up again (after a change of language).
    void refreshTexts();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The tooltip of an entry of the sidebar: its whole text where the list cuts it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the list draws the entry's text cut (and marked) at its width.
    bool entryCut(const QTreeWidgetItem* item) const;
    void showState();
    // Selects the entry of the page shown, if it has one, leaving the current item alone.
    void highlightShownEntry();

    DocumentController& document_;
    QSplitter* splitter_ = nullptr;
    QWidget* sidebar_ = nullptr;
    QLabel* title_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QWidget* detail_ = nullptr;
    SidebarHandler* handler_ = nullptr;
    int shownTag_ = -1;
    // The user has dragged the sidebar's edge: its width no longer follows the window's.
    bool sidebarSet_ = false;
};

} // namespace tavix
