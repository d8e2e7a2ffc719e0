/*
 * Keeps a panel model in step with the case the window shows now. Each publishing of the project
 * or the document state points the case follower at the case read afresh and then announces
 * changed(), and the follower forwards the followed case's own publishing as changed() too.
 */
#include "forms/shownCaseModel.h"

#include "app/lpsDoc.h"
#include "app/uaDocState.h"
#include "forms/formModels.h"
#include "risk_model/riskObject.h"

namespace tavix {

ShownCaseModel::ShownCaseModel(LpsProject& project, UADocState& docState, QObject* parent)
    : QObject(parent), project_(project), docState_(docState)
{
    connect(&project_, &Observable::changed, this, [this] { followCase(); emit changed(); });
    connect(&docState_, &Observable::changed, this, [this] { followCase(); emit changed(); });
    // The first case is followed at once, before anything is published.
    followCase();
}

RiskObject* ShownCaseModel::shownCase() const
{
    return shownCaseOf(project_, docState_);
}

void ShownCaseModel::followCase()
{
    followed_.follow(shownCase(), this, &ShownCaseModel::changed);
}

} // namespace tavix
