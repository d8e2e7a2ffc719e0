/*
 * Answers what the result page shows of the shown case: the risk sections, which assessedLosses
 * decides, and each section heading. A heading is built from a localized key, the risk component's
 * description and the case title. The case is reached through ShownCaseModel, and no state is kept
 * here.
 */
#include "results/resultsPageModel.h"

#include "document/caseNames.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"

namespace tavix {

namespace {

// A loss maps to its risk component, whose description becomes the section's help.
RiskComponent riskOf(RiskLoses loss)
{
    switch (loss) {
    case RiskLoses::L1: return RiskComponent::R1;
    case RiskLoses::L2: return RiskComponent::R2;
    case RiskLoses::L3: return RiskComponent::R3;
    case RiskLoses::L4: return RiskComponent::R4;
    }
    return RiskComponent::R1;
}

} // namespace

ResultsPageModel::ResultsPageModel(DocumentController& document, QObject* parent)
    : ShownCaseModel(document, parent)
{
}

std::vector<RiskLoses> ResultsPageModel::riskSections() const
{
    return assessedLosses(shownCase());
}

QString ResultsPageModel::sectionText(RiskLoses loss) const
{
    switch (loss) {
    case RiskLoses::L1: return localizedString("result.tableR1");
    case RiskLoses::L2: return localizedString("result.tableR2");
    case RiskLoses::L3: return localizedString("result.tableR3");
    case RiskLoses::L4: return localizedString("result.tableR4");
    }
    return {};
}

QString ResultsPageModel::sectionHelp(RiskLoses loss) const
{
    return getDescription(riskOf(loss));
}

QString ResultsPageModel::sectionCaseText() const
{
    // With no shown case index, the title of case 0 is used.
    return QStringLiteral(" - ") + caseTitle(document_.shownCaseIndex().value_or(0));
}

} // namespace tavix
