/*
 * Gives the line editor's dialog the line at the shown case's line selection: its name as the
 * title and the target of name edits, a binding for its Cdj parameter, and the bindings of its
 * adjacent structure. Every binding gets an accessor that calls line() again each time it is used,
 * so it follows the current case and selection instead of holding one line. Edits go through the
 * document's editCase on the current case, and only while enabled() allows the control for the
 * project's case count and the shown case.
 */
#include "zones_lines/lineDialogModel.h"

#include "document/lpsDoc.h"
#include "document/shownCaseModel.h"
#include "document/uaDocState.h"
#include "document/frozenInputs.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"

namespace tavix {

LineDialogModel::LineDialogModel(DocumentController& document, QObject* parent)
    : CaseViewModel(document, parent)
{
}

RiskLine* LineDialogModel::line() const
{
    const RiskObject* rsk = currentCase();
    return rsk ? entryAt(rsk->lines(), docState().lineSelection()) : nullptr;
}

std::function<RiskLine*()> LineDialogModel::lineAccessor() const
{
    // The lambda captures this, so the accessor must not outlive the model; each call resolves the
    // line anew and gives null while there is no case.
    return [this] { return line(); };
}

ParamBinding LineDialogModel::lineParam(const RiskParamPtr& (RiskLine::*getter)() const,
                                        void (RiskLine::*setter)(RiskParamPtr)) const
{
    return ParamBinding::to<RiskLine>(lineAccessor(), getter, setter);
}

ParamBinding LineDialogModel::cdj() const
{
    return lineParam(&RiskLine::Cdj, &RiskLine::setCdj);
}

DimensionBindings LineDialogModel::adjacentStructure() const
{
    return lineDimensionBindings(lineAccessor());
}

QString LineDialogModel::title() const
{
    const RiskLine* l = line();
    return l ? l->name() : QString();
}

void LineDialogModel::setName(const QString& name)
{
    RiskObject* rsk = currentCase();
    RiskLine* l = line();
    // Name edits are dropped without a shown case, without a selected line, or while the name
    // control is frozen.
    if (!rsk || !l || !enabled(Control::Name))
        return;
    // One announcement of the case per keystroke, as for every other edit; a name renews nothing.
    document().editCase(
        rsk, [&] { l->setName(name); }, DocumentController::Renewal::none);
}

bool LineDialogModel::enabled(Control control) const
{
    // A missing shown case index counts as case 0.
    return !frozenInputs::frozen(frozenInputs::freezeOf(control), int(project().rsk().size()),
                                 document().shownCaseIndex().value_or(0));
}

} // namespace tavix
