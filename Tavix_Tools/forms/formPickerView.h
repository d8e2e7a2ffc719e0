#pragma once
// The choice picker of a risk input: a thin widget over PickerModel, like every form control. It
// builds its children once, fills them in refresh() with signals blocked, and hands every user
// edit to the model.

#include "forms/paramLabelLine.h"
#include "forms/pickerModel.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QShowEvent;

namespace tavix {

// The choice picker of a parameter.
class FormPickerView : public QWidget {
    Q_OBJECT
public:
    FormPickerView(DocumentController& document, ParamBinding param, CaseAccessor rsk, bool disabled = false,
                   const QString& customLabel = {}, QWidget* parent = nullptr);

    PickerModel* model() const { return model_; }
    ParamLabelLine* labelLine() const { return line_; }
    QComboBox* picker() const { return picker_; }
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PickerModel* model_;
    ParamLabelLine* line_;
    QComboBox* picker_;
};

} // namespace tavix
