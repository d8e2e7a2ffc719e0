/*
 * The widget side of ClassTablePickerModel. A label line is always shown; a combo box is added
 * only when the model has a picker. The model does all the writing, and refresh() copies its state
 * back onto the widgets after each changed().
 */
#include "lps_classes/formAngleTablePicker.h"

#include "forms/paramLabelLine.h"
#include "forms/wheelGuard.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavix {

FormAngleTablePicker::FormAngleTablePicker(RiskParamPtr param, LpsClassTableModel& page, bool disabled,
                                           const QString& customLabel, QWidget* parent)
    : QWidget(parent)
    , model_(new ClassTablePickerModel(std::move(param), page, disabled, customLabel, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The symbol and its style are set once here; refresh fills in only the label, whether the
    // symbol shows, and the value text.
    line_ = new ParamLabelLine(model_->symbol(), model_->symbolStyle(), true, this);
    column->addWidget(line_);
    if (model_->hasPicker()) {
        picker_ = new QComboBox(this);
        picker_->addItems(model_->choices());
        picker_->setEnabled(!model_->disabled());
        takeWheelOnlyWithFocus(picker_);
        column->addWidget(picker_);
        // activated fires only for the user's own choices, never for setCurrentIndex, so a refresh
        // cannot loop back into choose.
        connect(picker_, &QComboBox::activated, model_, &ClassTablePickerModel::choose);
    }
    connect(model_, &ClassTablePickerModel::changed, this, &FormAngleTablePicker::refresh);
    refresh();
}

void FormAngleTablePicker::refresh()
{
    line_->fill(model_->label(), model_->showsSymbol(), model_->valueText());
    if (picker_) {
        // Signals are blocked while the index is set, so no listener takes a programmatic change
        // for a user's choice.
        const QSignalBlocker block(picker_);
        picker_->setCurrentIndex(model_->selectedIndex());
    }
}

void FormAngleTablePicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Coming on screen repairs an index past the list; the model's changed() then refreshes the
    // picker.
    if (picker_)
        model_->appear();
}

} // namespace tavix
