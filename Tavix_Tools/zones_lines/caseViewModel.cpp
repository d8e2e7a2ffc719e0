#include "zones_lines/caseViewModel.h"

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
    connect(&project_, &Observable::changed, this, &CaseViewModel::sourceChanged);
    connect(&docState_, &Observable::changed, this, &CaseViewModel::sourceChanged);
}

CaseViewModel::~CaseViewModel()
{
    for (const auto& c : followed_)
        disconnect(c);
}

RiskObject* CaseViewModel::currentCase() const
{
    return currentCaseOf(project_, docState_)();
}

CaseAccessor CaseViewModel::caseAccessor() const
{
    return currentCaseOf(project_, docState_);
}

void CaseViewModel::follow()
{
    for (const auto& c : followed_)
        disconnect(c);
    followed_.clear();
    RiskObject* rsk = currentCase();
    if (!rsk)
        return;
    followed_.push_back(connect(rsk, &Observable::changed, this, &CaseViewModel::sourceChanged));
    for (Observable* object : followedObjects(*rsk))
        followed_.push_back(connect(object, &Observable::changed, this, &CaseViewModel::changed));
}

void CaseViewModel::sourceChanged()
{
    follow();
    emit changed();
}

} // namespace tavix
