#pragma once
// The parameter picker made for the class page: a label line (title, and unless the definition
// hides it, symbol "=" value) and, for a parameter chosen from a list, a pop-up choice. A new
// choice makes the class page recalculate. No page places it yet.

#include "lps_classes/classTablePickerModel.h"

#include <QWidget>

class QComboBox;

namespace tavix {

class ParamLabelLine;

class FormAngleTablePicker : public QWidget {
    Q_OBJECT
public:
    FormAngleTablePicker(RiskParamPtr param, LpsClassTableModel& page, bool disabled = false,
                         const QString& customLabel = {}, QWidget* parent = nullptr);

    ClassTablePickerModel* model() const { return model_; }
    ParamLabelLine* labelLine() const { return line_; }
    // None for a typed parameter.
    QComboBox* picker() const { return picker_; }
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ClassTablePickerModel* model_;
    ParamLabelLine* line_;
    QComboBox* picker_ = nullptr;
};

} // namespace tavix
