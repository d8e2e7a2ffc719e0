#include "document/shownCaseModel.h"

#include "document/documentEvents.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "risk_model/riskObject.h"

#include <algorithm>

namespace tavix {

std::optional<int> shownCaseIndex(const LpsProject& project, const UADocState& docState)
{
    const int count = int(project.rsk().size());
    if (count == 0)
        return std::nullopt;
    return std::clamp(docState.currentCase(), 0, count - 1);
}

RiskObject* shownCaseOf(const LpsProject& project, const UADocState& docState)
{
    const std::optional<int> i = shownCaseIndex(project, docState);
    return i ? project.rsk()[std::size_t(*i)].get() : nullptr;
}

std::function<RiskObject*()> currentCaseOf(const LpsProject& project, const UADocState& docState)
{
    return [&project, &docState] { return shownCaseOf(project, docState); };
}

ShownCaseModel::ShownCaseModel(LpsProject& project, UADocState& docState, QObject* parent)
    : QObject(parent), project_(project), docState_(docState)
{
    const DocumentEvents& events = DocumentEvents::of(project_, docState_);
    connect(&events, &DocumentEvents::projectChanged, this, &ShownCaseModel::changed);
    connect(&events, &DocumentEvents::docStateChanged, this, &ShownCaseModel::changed);
    connect(&events, &DocumentEvents::caseEdited, this, [this](RiskObject* rsk) {
        if (rsk == shownCase())
            emit changed();
    });
}

RiskObject* ShownCaseModel::shownCase() const
{
    return shownCaseOf(project_, docState_);
}

} // namespace tavix
