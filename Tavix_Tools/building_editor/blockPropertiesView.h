#pragma once
// The block property panel: the name, position, size and roof of one block, over a
// BlockPropertiesModel. A round block shows its position, radius, height and roof height; a
// rectangular block its position, length, width and height and the roof group with the ridge
// offsets, the roof height and the ridge orientation. Number fields write when the entry is
// committed (Return or leaving the field); the name at every keystroke.

#include "building_editor/blockPropertiesModel.h"

#include <QWidget>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavix {

class NumberLineEdit;

class BlockPropertiesView : public QWidget {
    Q_OBJECT
public:
    BlockPropertiesView(DocumentController& document, std::shared_ptr<BuildingBlock> block,
                        BuildingBlockControlData& selection, bool disabled = false, QWidget* parent = nullptr);

    BlockPropertiesModel* model() const { return model_; }
    void setBlock(std::shared_ptr<BuildingBlock> block) { model_->setBlock(std::move(block)); }

    // The controls, for the page and the tests. Each number field is named after its field
    // ("positionX", "radius", "gableHeight", ...); a field shown in both layouts has one control
    // per layout, and field() gives the one of the layout in force.
    QLineEdit* nameField() const { return name_; }
    QLineEdit* field(BlockPropertiesModel::Field f) const;
    QCheckBox* ridgeByWidth() const { return byWidth_; }
    QWidget* roundRows() const { return round_; }
    QWidget* rectRows() const { return rect_; }

    void refresh();

private:
    NumberLineEdit* numberField(BlockPropertiesModel::Field f, bool roundLayout);
    QWidget* labelRow(const char* labelKey, const char* helpKey);

    BlockPropertiesModel* model_;
    QGroupBox* box_ = nullptr;
    QLineEdit* name_ = nullptr;
    QWidget* round_ = nullptr;
    QWidget* rect_ = nullptr;
    QCheckBox* byWidth_ = nullptr;
    std::map<BlockPropertiesModel::Field, NumberLineEdit*> roundFields_;
    std::map<BlockPropertiesModel::Field, NumberLineEdit*> rectFields_;
};

} // namespace tavix
