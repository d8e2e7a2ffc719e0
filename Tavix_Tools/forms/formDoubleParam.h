#pragma once
// The number field of a risk input: a thin widget over NumberFieldModel, like every form control.
// It builds its children once, fills them in refresh() with signals blocked, and hands every user
// edit to the model.

#include "forms/numberFieldModel.h"
#include "forms/numberLineEdit.h"
#include "forms/paramLabelLine.h"

#include <QString>
#include <QWidget>

namespace tavix {

// The number field of a parameter. The label line and the field lie one below the other, or side
// by side in a row of fields.
class FormDoubleParam : public QWidget {
    Q_OBJECT
public:
    FormDoubleParam(DocumentController& document, const QString& label, ParamBinding param, CaseAccessor rsk,
                    int digits = 3, bool disabled = false, Qt::Orientation orientation = Qt::Vertical,
                    QWidget* parent = nullptr);

    NumberFieldModel* model() const { return model_; }
    ParamLabelLine* labelLine() const { return line_; }
    NumberLineEdit* field() const { return field_; }
    void refresh();

private:
    NumberFieldModel* model_;
    ParamLabelLine* line_;
    NumberLineEdit* field_;
};

} // namespace tavix
