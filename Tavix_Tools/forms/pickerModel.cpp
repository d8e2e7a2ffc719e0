/*
 * Reads the bound parameter through param() on every call instead of keeping it, and falls back to
 * an empty text or -1 when none is bound. The choices are the texts of the parameter's list in
 * order. The picker selects an index into that list, and choose() writes it through the binding
 * inside applyEdit.
 */
#include "forms/pickerModel.h"

#include "forms/formRules.h"

namespace tavix {

PickerModel::PickerModel(DocumentController& document, ParamBinding param, CaseAccessor rsk, QString customLabel,
                         QObject* parent)
    : ParamControlModel(document, std::move(param), std::move(rsk), parent)
    , customLabel_(std::move(customLabel))
{
}

QString PickerModel::label() const
{
    if (!customLabel_.isEmpty())
        return customLabel_;
    const RiskParamPtr p = param();
    return p ? p->title() : QString();
}

QString PickerModel::valueText() const
{
    const RiskParamPtr p = param();
    // The label shows the parameter's numeric value through valueLabelText, not the text of the
    // chosen entry.
    return p ? valueLabelText(p->value()) : QString();
}

bool PickerModel::hasPicker() const
{
    const RiskParamPtr p = param();
    return p && !p->fieldTextType();
}

QStringList PickerModel::choices() const
{
    QStringList out;
    if (const RiskParamPtr p = param())
        for (const PcType& choice : p->param().list)
            out << choice.text;
    return out;
}

int PickerModel::selectedIndex() const
{
    const RiskParamPtr p = param();
    return p ? p->index() : -1;
}

void PickerModel::choose(int index)
{
    const RiskParamPtr p = param();
    // Indices outside the list, such as the -1 a QComboBox reports once it is emptied, are dropped
    // and never written.
    if (!p || p->fieldTextType() || index < 0 || index >= static_cast<int>(p->param().list.size()))
        return;
    // Choosing the current entry again applies no edit, so refilling the picker with the same
    // selection leaves the parameter alone.
    if (index == p->index())
        return;
    applyEdit([&] { binding_.write([index](RiskParam& rp) { rp.setIndex(index); }); });
}

void PickerModel::appear()
{
    const RiskParamPtr p = param();
    if (!p || p->fieldTextType())
        return;
    // Changed where it is held, not through the binding; this picker is the one control that
    // shows it.
    if (p->index() >= static_cast<int>(p->param().list.size())) {
        // An index past the end of the list, such as 5 in a list of 3, is reset to the first
        // choice, and changed lets the view select it.
        applyEdit([&] { p->setIndex(0); });
        emit changed();
    }
}

} // namespace tavix
