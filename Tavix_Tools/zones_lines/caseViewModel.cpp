#include "zones_lines/caseViewModel.h"

#include "document/documentEvents.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "forms/formModels.h"
#include "risk_model/riskObject.h"

namespace tavix {

CaseViewModel::CaseViewModel(LpsProject& project, UADocState& docState, QObject* parent)
    : QObject(parent)
    , project_(project)
    , docState_(docState)
{
    const DocumentEvents& events = DocumentEvents::of(project_, docState_);
    connect(&events, &DocumentEvents::projectChanged, this, [this] { sourceChanged(); });
    connect(&events, &DocumentEvents::docStateChanged, this, [this] { sourceChanged(); });
    connect(&events, &DocumentEvents::caseEdited, this, [this](RiskObject* rsk) {
        if (rsk == currentCase())
            sourceChanged();
    });
}

RiskObject* CaseViewModel::currentCase() const
{
    return currentCaseOf(project_, docState_)();
}

CaseAccessor CaseViewModel::caseAccessor() const
{
    return currentCaseOf(project_, docState_);
}

const DocumentEvents& CaseViewModel::events() const
{
    return DocumentEvents::of(project_, docState_);
}

void CaseViewModel::sourceChanged()
{
    emit changed();
}

} // namespace tavix
