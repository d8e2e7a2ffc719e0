/*
 * Builds the picker control as a label line above a combo box, both filled from a PickerModel. A
 * user activation is passed to the model's choose. The model's changed() reruns refresh, which
 * blocks the combo's signals so that setting the selection in code is not sent back as a choice.
 * Showing the widget lets the model repair an index past the choices.
 */
#include "forms/formPickerView.h"

#include "forms/cutTextTips.h"
#include "forms/wheelGuard.h"
#include "forms/wrappingComboBox.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavix {

FormPickerView::FormPickerView(DocumentController& document, ParamBinding param, CaseAccessor rsk, bool disabled,
                               const QString& customLabel, QWidget* parent)
    : QWidget(parent)
{
    model_ = new PickerModel(document, std::move(param), std::move(rsk), customLabel, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    line_ = new ParamLabelLine(model_->symbol(), model_->symbolStyle(), true, this);
    picker_ = new WrappingComboBox(this);
    picker_->setEnabled(!disabled);
    picker_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker_->setMinimumContentsLength(12);
    takeWheelOnlyWithFocus(picker_);
    showCutTextInToolTip(picker_);
    column->addWidget(line_);
    column->addWidget(picker_);
    connect(picker_, &QComboBox::activated, model_, &PickerModel::choose);
    connect(model_, &PickerModel::changed, this, &FormPickerView::refresh);
    refresh();
}

void FormPickerView::refresh()
{
    line_->fill(model_->label(), model_->showsSymbol(), model_->valueText());
    const QSignalBlocker block(picker_);
    const QStringList choices = model_->choices();
    QStringList shown;
    // Items are rebuilt only when their texts differ from the choices, so a plain value change
    // keeps the list.
    for (int i = 0; i < picker_->count(); ++i)
        shown << picker_->itemText(i);
    if (shown != choices) {
        picker_->clear();
        for (int i = 0; i < choices.size(); ++i)
            picker_->addItem(choices[i], i);
    }
    // Each item's data is its choice index, so an index of -1 or past the list finds no item and
    // clears the selection.
    picker_->setCurrentIndex(picker_->findData(model_->selectedIndex()));
    // Hidden for a typed value; the label line stays visible.
    picker_->setVisible(model_->hasPicker());
}

void FormPickerView::showEvent(QShowEvent* event)
{
    // The base handler runs first; appear may then write and refresh the view.
    QWidget::showEvent(event);
    model_->appear();
}

} // namespace tavix
