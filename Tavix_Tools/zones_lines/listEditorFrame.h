#pragma once
// The frame that the zone editor and the line editor share: the list column with its add and
// remove buttons, the middle column with the panel of the selected row, the risk side panel, and
// below them, for every case but the basic case, the case-analysis panel.

#include "zones_lines/listEditorModel.h"

#include <QWidget>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class QVBoxLayout;

namespace tavix {

class ColumnScroll;

// The risk side panel and the case-analysis panel belong to other pages' subsystems; the editors
// are handed their makers. Without a maker the place stays empty at its size.
using EditorPanelFactory = std::function<QWidget*(DocumentController&)>;
struct EditorPanels {
    EditorPanelFactory sidePanel;
    EditorPanelFactory analysisPanel;
};

// The middle column of an editor: a scrolled page holding a group box named `boxName`, which shows
// the title of the selected row in bold print `titleScale` times the usual size above the row's
// controls, wrapped to the column's width.
struct TitledColumn {
    QVBoxLayout* page; // the layout of the scrolled page, around the box
    QGroupBox* box;
    QVBoxLayout* column; // the layout of the box, the title first
    QLabel* title;
};
TitledColumn makeTitledColumn(QWidget* owner, const QString& boxName, qreal titleScale);

// Shows `text` in the name field unless it is there already, without the field reporting an edit.
void showName(QLineEdit* field, const QString& text);

// The control at `which` in `controls`, or none.
template <class Map>
QWidget* controlIn(const Map& controls, typename Map::key_type which)
{
    const auto it = controls.find(which);
    return it == controls.end() ? nullptr : it->second;
}

// Enables each control in `controls` as `model` allows it, touching only those that change.
template <class Map, class Model>
void enableAsAllowed(const Map& controls, const Model& model)
{
    for (const auto& [which, widget] : controls)
        if (widget && widget->isEnabled() != model.enabled(which))
            widget->setEnabled(model.enabled(which));
}

class ListEditorFrame : public QWidget {
    Q_OBJECT
public:
    // `headerKey` is the text key of the list's section header; the tooltips are text keys looked
    // up in the system's language.
    ListEditorFrame(ListEditorModel* model, const QString& headerKey, const QString& addTooltipKey,
                    const QString& removeTooltipKey, QWidget* middle, const EditorPanels& panels,
                    QWidget* parent = nullptr);

    QLabel* header() const { return header_; }
    // The line that says why fields of the page are locked; hidden while none is.
    QLabel* lockNote() const { return lockNote_; }
    QListWidget* list() const { return list_; }
    QToolButton* addButton() const { return add_; }
    QToolButton* removeButton() const { return remove_; }
    QWidget* middle() const { return middle_; }
    QWidget* sidePanel() const { return side_; }
    QFrame* divider() const { return divider_; }
    QWidget* analysisPanel() const { return analysis_; }
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list and the risk panel give way to the detail panel: at their usual widths while the
    // detail panel keeps beside them the width its content needs, at their narrow widths where not.
    void shareTheWidth();
    // The width the detail panel's content needs, with its scroll bar.
    int middleNeeds() const;

    ListEditorModel* model_;
    QWidget* listColumn_;
    QLabel* header_;
    QLabel* lockNote_;
    QListWidget* list_;
    QToolButton* add_;
    QToolButton* remove_;
    QWidget* middle_;
    QWidget* side_;
    ColumnScroll* sideScroll_;
    QFrame* divider_;
    QWidget* analysis_;
};

} // namespace tavix
