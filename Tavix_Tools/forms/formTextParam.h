#pragma once
// A text field bound to the free text of a risk input: a thin widget over TextParamModel, like
// every form control. It builds its children once, fills them in refresh() with signals blocked,
// and hands every user edit to the model.

#include "forms/paramLabelLine.h"
#include "forms/textParamModel.h"

#include <QString>
#include <QWidget>

class QLineEdit;

namespace tavix {

// A labelled text field bound to the free text of a parameter.
class FormTextParam : public QWidget {
    Q_OBJECT
public:
    FormTextParam(DocumentController& document, const QString& label, ParamBinding param, CaseAccessor rsk,
                  bool disabled = false, QWidget* parent = nullptr);

    TextParamModel* model() const { return model_; }
    ParamLabelLine* labelLine() const { return line_; }
    QLineEdit* field() const { return field_; }
    void refresh();

private:
    TextParamModel* model_;
    ParamLabelLine* line_;
    QLineEdit* field_;
};

} // namespace tavix
