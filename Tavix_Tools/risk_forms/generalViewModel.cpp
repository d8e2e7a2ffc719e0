#include "risk_forms/generalViewModel.h"

#include "document/documentEvents.h"
#include "document/lpsDoc.h"
#include "document/shownCaseModel.h"
#include "forms/formModels.h"
#include "document/lockPolicy.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"

namespace tavix {

GeneralViewModel::GeneralViewModel(LpsProject& project, UADocState& docState, QObject* parent)
    : QObject(parent)
    , project_(project)
    , docState_(docState)
    , building_(&project.building())
{
    const DocumentEvents& events = DocumentEvents::of(project_, docState_);
    connect(&events, &DocumentEvents::projectChanged, this, &GeneralViewModel::changed);
    connect(&events, &DocumentEvents::docStateChanged, this, &GeneralViewModel::changed);
    connect(&events, &DocumentEvents::caseEdited, this, [this](RiskObject* rsk) {
        if (rsk == shownCaseOf(project_, docState_))
            emit changed();
    });
}

CaseAccessor GeneralViewModel::shownCase() const
{
    return currentCaseOf(project_, docState_);
}

BuildingAccessor GeneralViewModel::building() const
{
    BuildingObject* building = building_;
    return [building] { return building; };
}

int GeneralViewModel::caseCount() const
{
    return static_cast<int>(project_.rsk().size());
}

bool GeneralViewModel::dimensionLocked() const
{
    return locks::dimensionPanelLocked(caseCount());
}

bool GeneralViewModel::environmentLocked() const
{
    return locks::environmentLocked(caseCount());
}

bool GeneralViewModel::lpsLocked() const
{
    return locks::structureMeasuresLocked(caseCount(), shownCaseIndex(project_, docState_).value_or(0));
}

bool GeneralViewModel::showsCaseAnalysis() const
{
    return shownCaseIndex(project_, docState_).value_or(0) >= 1;
}

QString GeneralViewModel::dimensionLabelKey() const
{
    return QString::fromLatin1(textKey("riskForm.building"));
}

QString GeneralViewModel::environmentTitle() const
{
    return localizedString(QStringLiteral("riskForm.enviropment"));
}

QString GeneralViewModel::lpsTitle() const
{
    return localizedString(QStringLiteral("riskForm.lps"));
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
    return c && c->useNsg() && c->useNsg()->boolField();
}

void GeneralViewModel::setUseNsg(bool on)
{
    if (environmentLocked() || useNsg() == on)
        return;
    RiskObject* c = shownCase()();
    using R = RiskObject;
    edit::editParam(ParamBinding::to<R>(shownCase(), &R::useNsg, &R::setUseNsg), c,
                    [on](RiskParam& p) { p.setBoolField(on); });
}

#define TAVIX_CASE_BINDING(NAME, SETTER)                                                                   \
    ParamBinding GeneralViewModel::NAME() const                                                            \
    {                                                                                                      \
        return ParamBinding::to<RiskObject>(shownCase(), &RiskObject::NAME, &RiskObject::SETTER);          \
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
