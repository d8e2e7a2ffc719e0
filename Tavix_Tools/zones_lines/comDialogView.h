#pragma once
// The dialog of the line selected on the line editor: its name, its length, the line's details and
// the adjacent structure, each control enabled as the case's locks allow.

#include "forms/dimensionPanelModel.h"
#include "zones_lines/lineDialogModel.h"

#include <QWidget>
#include <map>

class QLabel;
class QLineEdit;

namespace tavix {

class DimensionView;
class FormDoubleParam;
class FormPickerView;

// The dialog of the selected line.
class ComDialogView : public QWidget {
    Q_OBJECT
public:
    ComDialogView(LineDialogModel* model, BuildingAccessor building, QWidget* parent = nullptr);

    LineDialogModel* model() const { return model_; }
    QLabel* titleLabel() const { return title_; }
    // The form under the title; hidden while no line is selected.
    QWidget* content() const { return content_; }
    QLineEdit* nameField() const { return name_; }
    // The controls by the lock rules' name (the length field, the pickers, the name field; for
    // AdjacentStructure the dimension panel).
    QWidget* control(LineDialogModel::Control which) const;
    FormDoubleParam* lengthField() const { return length_; }
    FormPickerView* cdjPicker() const { return cdj_; }
    DimensionView* adjacentStructure() const { return adjacent_; }
    void refresh();

private:
    void build();

    LineDialogModel* model_;
    BuildingAccessor building_;
    QLabel* title_;
    QWidget* content_ = nullptr;
    QLineEdit* name_ = nullptr;
    FormDoubleParam* length_ = nullptr;
    FormPickerView* cdj_ = nullptr;
    DimensionView* adjacent_ = nullptr;
    std::map<LineDialogModel::Control, QWidget*> controls_;
};

} // namespace tavix
