/*
 * Adapts the document controller to the general page: lock states come from the case count and the
 * shown case's index through frozenInputs, titles and the lock note from localized texts and
 * catalogue entries, and each field binding from the shown case's getter and setter. The changed
 * signal fires on project and shown-case changes and on edits of the shown case's useNsg value;
 * the view refreshes on it, while the bound controls follow their own edits.
 */
#include "risk_forms/generalViewModel.h"

#include "document/documentController.h"
#include "document/frozenInputs.h"
#include "document/lpsDoc.h"
#include "document/shownCaseModel.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"

namespace tavix {

GeneralViewModel::GeneralViewModel(DocumentController& document, QObject* parent)
    : QObject(parent)
    , document_(document)
    , building_(&document.project().building())
{
    // What the page itself shows: the locks (the case list), the analysis (the shown case) and
    // the doubled flash density switch. Its controls follow their own fields.
    connect(&document_, &DocumentController::projectChanged, this, &GeneralViewModel::changed);
    connect(&document_, &DocumentController::shownCaseChanged, this, &GeneralViewModel::changed);
    // Other edits are left to the controls bound to them; only an edit of the shown case that
    // names its useNsg value refreshes the page.
    connect(&document_, &DocumentController::caseEdited, this, [this](RiskObject* rsk, const EditedFields& fields) {
        if (rsk == document_.shownCase() && fields.names(fieldKey(rsk->useNsg())))
            emit changed();
    });
}

CaseAccessor GeneralViewModel::shownCase() const
{
    return document_.shownCaseAccessor();
}

BuildingAccessor GeneralViewModel::building() const
{
    BuildingObject* building = building_;
    // Captures the pointer, not this, so the accessor returns the building taken at construction
    // and does not depend on the model.
    return [building] { return building; };
}

int GeneralViewModel::caseCount() const
{
    return static_cast<int>(document_.project().rsk().size());
}

bool GeneralViewModel::dimensionLocked() const
{
    return frozenInputs::dimensionPanelFrozen(caseCount());
}

bool GeneralViewModel::environmentLocked() const
{
    return frozenInputs::environmentFrozen(caseCount());
}

bool GeneralViewModel::lpsLocked() const
{
    // With no shown case, value_or(0) treats the page as showing the basic case.
    return frozenInputs::structureMeasuresFrozen(caseCount(), document_.shownCaseIndex().value_or(0));
}

QString GeneralViewModel::lockNote() const
{
    using frozenInputs::PageLock;
    // none yields an empty note, which the view hides; otherwise the key chosen by the lock gets
    // the sidebar item's name as its argument.
    const PageLock lock = frozenInputs::pageLock(caseCount(), document_.shownCaseIndex().value_or(0));
    if (lock == PageLock::none)
        return {};
    // The page where the variants are removed, named as its sidebar entry reads.
    return localizedString(lock == PageLock::basicCase ? textKey("riskForm.lockedBasicCase")
                                                       : textKey("riskForm.lockedSharedInputs"))
        .arg(localizedString("risk.sidebarItem3"));
}

bool GeneralViewModel::showsCaseAnalysis() const
{
    // Index 0, or no shown case, is the basic case: only a variant shows the analysis.
    return document_.shownCaseIndex().value_or(0) >= 1;
}

QString GeneralViewModel::dimensionLabelKey() const
{
    return QString::fromLatin1(textKey("riskForm.building"));
}

QString GeneralViewModel::environmentTitle() const
{
    return localizedString("riskForm.enviropment");
}

QString GeneralViewModel::lpsTitle() const
{
    return localizedString("riskForm.lps");
}

QString GeneralViewModel::ngHeading() const
{
    return paramNg().title;
}

QString GeneralViewModel::tdHeading() const
{
    return paramTd().title;
}

// The symbol is written as the formulas write it, in every language.
QString GeneralViewModel::nsgHead() const
{
    return QStringLiteral("N");
}

QString GeneralViewModel::nsgSubscript() const
{
    return QStringLiteral("SG");
}

bool GeneralViewModel::useNsg() const
{
    const RiskObject* c = shownCase()();
    // False when no case is shown or the case has no useNsg value.
    return c && c->useNsg() && c->useNsg()->boolField();
}

void GeneralViewModel::setUseNsg(bool on)
{
    // Refuses writes to a locked environment and skips unchanged values, so editCase is not called
    // for them.
    if (environmentLocked() || useNsg() == on)
        return;
    using R = RiskObject;
    const ParamBinding binding = ParamBinding::to<R>(shownCase(), &R::useNsg, &R::setUseNsg);
    document_.editCase(shownCase()(), [&] { binding.write([on](RiskParam& p) { p.setBoolField(on); }); });
}

// Each expansion defines NAME() as a binding of the shown case's getter NAME and setter SETTER.
#define TAVIX_CASE_BINDING(NAME, SETTER)                                                                               \
    ParamBinding GeneralViewModel::NAME() const                                                                        \
    {                                                                                                                  \
        return ParamBinding::to<RiskObject>(shownCase(), &RiskObject::NAME, &RiskObject::SETTER);                      \
    }

TAVIX_CASE_BINDING(Ng, setNg)
TAVIX_CASE_BINDING(Td, setTd)
TAVIX_CASE_BINDING(Cd, setCd)
TAVIX_CASE_BINDING(Ce, setCe)
TAVIX_CASE_BINDING(Pb, setPb)
TAVIX_CASE_BINDING(Peb, setPeb)
TAVIX_CASE_BINDING(Ks1, setKs1)

#undef TAVIX_CASE_BINDING

} // namespace tavix
