/*
 * Finds the case the pages show, clamped into the project's cases, and turns project swaps, case
 * switches and edits of that case into one changed() signal for panel models.
 */
#include "document/shownCaseModel.h"

#include "document/documentController.h"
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
    // A stale index, for example 7 with three cases, shows case 2 instead of reading past the
    // list.
    return std::clamp(docState.currentCase(), 0, count - 1);
}

RiskObject* shownCaseOf(const LpsProject& project, const UADocState& docState)
{
    const std::optional<int> i = shownCaseIndex(project, docState);
    return i ? project.rsk()[std::size_t(*i)].get() : nullptr;
}

ShownCaseModel::ShownCaseModel(DocumentController& document, QObject* parent)
    : QObject(parent)
    , document_(document)
{
    connect(&document_, &DocumentController::projectChanged, this, &ShownCaseModel::changed);
    connect(&document_, &DocumentController::shownCaseChanged, this, &ShownCaseModel::changed);
    // Edits of other cases are dropped, so a panel redraws only for the case it shows.
    connect(&document_, &DocumentController::caseEdited, this, [this](RiskObject* rsk) {
        if (rsk == shownCase())
            emit changed();
    });
}

RiskObject* ShownCaseModel::shownCase() const
{
    return document_.shownCase();
}

} // namespace tavix
