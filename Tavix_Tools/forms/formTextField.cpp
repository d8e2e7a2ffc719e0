/*
 * Builds a label above a line edit and sends each typed change to TextFieldModel::edit. Whenever
 * the model emits changed, refresh() copies the model's text back into the field, and the
 * constructor calls it once so the field starts with the stored text.
 */
#include "forms/formTextField.h"

#include "forms/plainLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavix {

FormTextField::FormTextField(DocumentController& document, const QString& label, TextBinding field, CaseAccessor rsk,
                             bool disabled, QWidget* parent)
    : QWidget(parent)
{
    model_ = new TextFieldModel(document, label, std::move(field), std::move(rsk), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    label_ = plainLabel(label, this);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(label);
    field_->setEnabled(!disabled);
    column->addWidget(label_);
    column->addWidget(field_);
    // textEdited fires only for user edits, not for setText, so refresh() never feeds back into
    // the model.
    connect(field_, &QLineEdit::textEdited, model_, &TextFieldModel::edit);
    connect(model_, &TextFieldModel::changed, this, &FormTextField::refresh);
    refresh();
}

void FormTextField::refresh()
{
    // Blocking signals and skipping an equal text leave the cursor where it is when the model
    // echoes back what was just typed.
    const QSignalBlocker block(field_);
    if (field_->text() != model_->text())
        field_->setText(model_->text());
}

} // namespace tavix
