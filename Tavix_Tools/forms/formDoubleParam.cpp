/*
 * Builds a parameter's number field from a NumberFieldModel, a label line and a NumberLineEdit,
 * and keeps the two widgets showing the model. Typing streams to the model. An entered text goes
 * to the model's enter(), and the widget refreshes at once. Every model change, and every taking
 * of typing, refreshes it again.
 */
#include "forms/formDoubleParam.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tavix {

FormDoubleParam::FormDoubleParam(DocumentController& document, const QString& label, ParamBinding param,
                                 CaseAccessor rsk, int digits, bool disabled, Qt::Orientation orientation,
                                 QWidget* parent)
    : QWidget(parent)
{
    // The model is parented to this widget and is destroyed with it.
    model_ = new NumberFieldModel(document, label, std::move(param), std::move(rsk), digits, std::nullopt, this);
    QBoxLayout* box = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                                  : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    box->setContentsMargins(0, 0, 0, 0);
    line_ = new ParamLabelLine(model_->symbol(), model_->symbolStyle(), false, this);
    field_ = new NumberLineEdit(this);
    field_->setEnabled(!disabled);
    box->addWidget(line_);
    // In a row the field takes the spare width (stretch 1); stacked, it keeps its own height.
    box->addWidget(field_, orientation == Qt::Horizontal ? 1 : 0);
    connect(field_, &NumberLineEdit::typed, model_, &NumberFieldModel::type);
    connect(field_, &NumberLineEdit::entered, this, [this](const QString& text) {
        model_->enter(text);
        refresh();
    });
    connect(model_, &NumberFieldModel::typingTaken, this, [this] {
        // Typing the model has taken is dropped first, so refresh() shows the model's text.
        field_->dropTyping();
        refresh();
    });
    connect(model_, &NumberFieldModel::changed, this, &FormDoubleParam::refresh);
    refresh();
}

void FormDoubleParam::refresh()
{
    // Text, placeholder and refusal all come from the model, so a refused entry shows its reason
    // after each refresh.
    line_->fill(model_->title(), model_->showsSymbol());
    field_->showText(model_->text());
    field_->setPlaceholderText(model_->placeholder());
    field_->showRefusal(model_->refusal());
}

} // namespace tavix
