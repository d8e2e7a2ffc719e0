#pragma once
// What the result page shows of the current case: which risk sections appear and their headings.
// The widgets of resultsView follow it.

#include "document/shownCaseModel.h"
#include "risk_model/riskTypes.h"

#include <QObject>
#include <QString>
#include <vector>

namespace tavix {

// What the result page shows of the current case.
class ResultsPageModel : public ShownCaseModel {
    Q_OBJECT
public:
    explicit ResultsPageModel(DocumentController& document, QObject* parent = nullptr);

    // The sections of the risks, in page order: R1 always, R2..R4 when the case assesses them.
    std::vector<RiskLoses> riskSections() const;
    // The heading of a risk section: the section text, the help of its question mark, and
    // " - " + the case title.
    QString sectionText(RiskLoses loss) const;
    QString sectionHelp(RiskLoses loss) const;
    QString sectionCaseText() const;
};

} // namespace tavix
