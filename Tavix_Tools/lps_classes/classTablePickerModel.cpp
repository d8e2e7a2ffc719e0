/*
 * Reads a class-page parameter for the picker widget and writes the user's choice back. Each real
 * change of index makes the page recalculate and then emits changed(), which the widget refreshes
 * on. A null parameter gives empty texts, no picker, a style of -1 and index -1.
 */
#include "lps_classes/classTablePickerModel.h"

#include "forms/formRules.h"
#include "lps_classes/lpsClassTableModel.h"

namespace tavix {

ClassTablePickerModel::ClassTablePickerModel(RiskParamPtr param, LpsClassTableModel& page, bool disabled,
                                             QString customLabel, QObject* parent)
    : QObject(parent)
    , param_(std::move(param))
    , page_(page)
    , disabled_(disabled)
    , customLabel_(std::move(customLabel))
{
}

QString ClassTablePickerModel::label() const
{
    if (!customLabel_.isEmpty())
        return customLabel_;
    return param_ ? param_->title() : QString();
}

bool ClassTablePickerModel::showsSymbol() const
{
    // A symbol style of -1 means no symbol is shown.
    return param_ && param_->param().symbolStyle != -1;
}
QString ClassTablePickerModel::symbol() const
{
    return param_ ? param_->symbol() : QString();
}
int ClassTablePickerModel::symbolStyle() const
{
    return param_ ? param_->param().symbolStyle : -1;
}
QString ClassTablePickerModel::valueText() const
{
    return param_ ? valueLabelText(param_->value()) : QString();
}

bool ClassTablePickerModel::hasPicker() const
{
    // A parameter with a text field type takes a typed value, so there is no list to choose from.
    return param_ && !param_->fieldTextType();
}

QStringList ClassTablePickerModel::choices() const
{
    QStringList out;
    if (param_)
        for (const PcType& choice : param_->param().list)
            out << choice.text;
    return out;
}

int ClassTablePickerModel::selectedIndex() const
{
    return param_ ? param_->index() : -1;
}

void ClassTablePickerModel::choose(int index)
{
    // Choices are ignored for a typed parameter, for a disabled picker and for any index outside
    // the list.
    if (!hasPicker() || disabled_ || index < 0 || index >= static_cast<int>(param_->param().list.size()))
        return;
    setIndex(index);
}

void ClassTablePickerModel::appear()
{
    if (!hasPicker())
        return;
    // Only an index at or past the end is repaired. The repair writes, recalculates and signals
    // like a user's choice.
    if (param_->index() >= static_cast<int>(param_->param().list.size()))
        setIndex(0);
}

void ClassTablePickerModel::setIndex(int index)
{
    // An unchanged index writes nothing, recalculates nothing and emits nothing.
    if (index == param_->index())
        return;
    param_->setIndex(index);
    // The page recalculates before changed() is emitted.
    page_.calculate();
    emit changed();
}

} // namespace tavix
