#pragma once
// The LPS layout editor page. Left: the LPS class picker, the block list (choosing a block
// restricts the LPS 3D view to it) and the read-only properties of the selected block, the first
// while none is selected. Right: the LPS 3D view with the structure's element list laid over its
// top-left corner, and under it the building editor's 3D view of all blocks. The rules are
// LpsEditorModel's; this widget only shows them.

#include "lps_editor/lpsEditorModel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QScrollArea;

namespace tavix {

class BlockPropertiesView;
class BuildingView;

class BuildingLpsBuilder : public QWidget {
    Q_OBJECT
public:
    explicit BuildingLpsBuilder(DocumentController& document, BuildingLpsControlData* selection = nullptr,
                                QWidget* parent = nullptr);

    LpsEditorModel* model() const { return model_; }

    QComboBox* classPicker() const { return classPicker_; }
    // One row per block, then a divider row that cannot be chosen.
    QListWidget* blockList() const { return blocks_; }
    QListWidget* elementList() const { return elements_; }
    // None while the building has no block to show.
    BlockPropertiesView* properties() const { return properties_; }
    BuildingView* lpsView() const { return lpsView_; }
    BuildingView* buildingView() const { return buildingView_; }

    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshProperties();

    LpsEditorModel* model_;
    QComboBox* classPicker_;
    QListWidget* blocks_;
    QScrollArea* propertiesScroll_;
    BlockPropertiesView* properties_ = nullptr;
    QLabel* noBlock_ = nullptr;
    QWidget* elementPanel_;
    QListWidget* elements_;
    BuildingView* lpsView_;
    BuildingView* buildingView_;
};

} // namespace tavix
