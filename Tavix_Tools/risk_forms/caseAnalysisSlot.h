#pragma once
// The place of the case-analysis panel below the risk pages. The panel belongs to the case
// analysis; until that is plugged in here, the slot holds an empty panel of the same name.

#include <QWidget>
#include <functional>

namespace tavix {

class LpsProject;
class UADocState;

// Makes the case-analysis panel of the case that the document state shows.
using CaseAnalysisFactory = std::function<QWidget*(LpsProject&, UADocState&)>;
void setCaseAnalysisFactory(CaseAnalysisFactory factory);
// The panel, named "caseAnalysisPanel".
QWidget* makeCaseAnalysisPanel(LpsProject& project, UADocState& docState);

// The panel's fixed height below a page.
inline constexpr int caseAnalysisHeight = 100;

} // namespace tavix
