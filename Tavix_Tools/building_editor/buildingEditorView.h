#pragma once
// The building editor page: on the left the block list with its buttons (add a rectangular block,
// add a round block, remove the selected block) over the property panel of the selected block (the
// first when none is selected); on the right the plan canvas with the Ad switch over it, and under
// it the 3D view. All of them share one editor state; the rules are BuildingEditorModel's.

#include "building_editor/buildingEditorModel.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QScrollArea;
class QSplitter;
class QToolButton;

namespace tavix {

class BlockPropertiesView;
class BuildingCanvasView;
class BuildingView;

class BuildingEditorView : public QWidget {
    Q_OBJECT
public:
    // The editor of the document's building. `selection`: the editor state to share; by default the
    // page makes its own (nothing selected, Ad display off), which lives as long as the page.
    explicit BuildingEditorView(DocumentController& document, BuildingBlockControlData* selection = nullptr,
                                QWidget* parent = nullptr);

    BuildingEditorModel* model() const { return model_; }
    BuildingBlockControlData& selection() const { return model_->state(); }

    QListWidget* blockList() const { return list_; }
    QToolButton* addRectButton() const { return addRect_; }
    QToolButton* addRoundButton() const { return addRound_; }
    QToolButton* removeButton() const { return remove_; }
    QCheckBox* adSwitch() const { return showAd_; }
    // None for a building without blocks.
    BlockPropertiesView* properties() const { return properties_; }
    BuildingCanvasView* canvas() const { return canvas_; }
    BuildingView* view3d() const { return view3d_; }

    void refresh();

    // The building file (.lpsb): write the page's building to one, or replace its name and blocks
    // by those of one. Each opens a modal panel titled "Choose a file" that offers building files
    // only; cancelling changes nothing, and a file that cannot be written or read is told on
    // stderr by the building model. No control of the page invokes them.
    void saveBuilding();
    void loadBuilding();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSplitter* split_;
    QSplitter* right_;
    bool sized_ = false;
    BuildingEditorModel* model_;
    QListWidget* list_;
    QLabel* leftOut_;
    QToolButton* addRect_;
    QToolButton* addRound_;
    QToolButton* remove_;
    QScrollArea* propertiesScroll_;
    BlockPropertiesView* properties_ = nullptr;
    BuildingCanvasView* canvas_;
    QCheckBox* showAd_;
    BuildingView* view3d_;
};

} // namespace tavix
