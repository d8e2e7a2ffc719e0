#pragma once
// A text field bound to a text of an owner: a thin widget over TextFieldModel, like every form
// control. It builds its children once, fills them in refresh() with signals blocked, and hands
// every user edit to the model.

#include "forms/textFieldModel.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace tavix {

// A labelled text field bound to a text of an owner.
class FormTextField : public QWidget {
    Q_OBJECT
public:
    FormTextField(DocumentController& document, const QString& label, TextBinding field, CaseAccessor rsk,
                  bool disabled = false, QWidget* parent = nullptr);

    TextFieldModel* model() const { return model_; }
    QLineEdit* field() const { return field_; }
    void refresh();

private:
    TextFieldModel* model_;
    QLabel* label_;
    QLineEdit* field_;
};

} // namespace tavix
