/*
 * Has the same shape as the text field, but the caption is a ParamLabelLine built from the model's
 * symbol and style, and the placeholder comes from the model. refresh() re-fills the label line on
 * every changed signal, then updates the field only when its text differs.
 */
#include "forms/formTextParam.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavix {

FormTextParam::FormTextParam(DocumentController& document, const QString& label, ParamBinding param, CaseAccessor rsk,
                             bool disabled, QWidget* parent)
    : QWidget(parent)
{
    model_ = new TextParamModel(document, label, std::move(param), std::move(rsk), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // false: a free-text parameter's line has no "=" or value part, so refresh() passes fill no
    // value.
    line_ = new ParamLabelLine(model_->symbol(), model_->symbolStyle(), false, this);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(model_->placeholder());
    field_->setEnabled(!disabled);
    column->addWidget(line_);
    column->addWidget(field_);
    // textEdited is user-only, so the setText in refresh() does not come back as an edit.
    connect(field_, &QLineEdit::textEdited, model_, &TextParamModel::edit);
    connect(model_, &TextParamModel::changed, this, &FormTextParam::refresh);
    refresh();
}

void FormTextParam::refresh()
{
    line_->fill(model_->title(), model_->showsSymbol());
    const QSignalBlocker block(field_);
    if (field_->text() != model_->text())
        field_->setText(model_->text());
}

} // namespace tavix
