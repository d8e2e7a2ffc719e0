#pragma once
// The check of a variant case: which component leads R1, its share, and the protection parameters
// that influence it with the form where each is set. Everything the case check panel shows is
// decided here; the panel's widget only draws it.

#include "document/shownCaseModel.h"
#include "risk_catalogue/riskData.h"
#include "risk_model/riskComponentData.h"
#include "risk_model/riskTypes.h"
#include "risk_model/riskZone.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace tavix {

class LpsProject;
class RiskObject;
class UADocState;

// The form in which a parameter is set; also the groups of the comparison of the cases.
enum class ParamDialog {
    zones,   // the zone editor
    lines,   // the line editor
    general, // the general form of the structure
};

// The protection parameters that enter a component of R1, in the order the panel lists them;
// none for R1..R4 and Cl. Copies of the catalogue entries, made once.
const std::vector<PcVar>* componentHash(RiskComponent component);
// The form of a parameter symbol, compared exactly; none for a symbol of no listed parameter.
std::optional<ParamDialog> componentRelatedTo(const QString& symbol);

// The leading component of R1, its R1-table total, the R1 total, and the zone (outside LPZ 0)
// where the component is largest. All in units of rtDivider.
struct MaxSymbol {
    std::optional<RiskComponent> symbol = RiskComponent::Ra;
    double maximum = 0;
    double r1Total = 0;
    int zoneIndex = 0;
};
// Has the case recompute its result tables first.
MaxSymbol getMaxSymbol(RiskObject& rsk);
// The analysis of an R1 table as it stands, with the zones its cells belong to.
MaxSymbol maxSymbolOf(const std::vector<RiskComponentData>& riskR1, const std::vector<RiskZonePtr>& zones);

// One parameter row of the panel: "title ", the symbol, and the form where it is set.
struct CaseCheckParamRow {
    QUuid id;      // the catalogue entry's
    QString title; // title + " "
    QString symbol;
    int symbolStyle = 1;
    QString formText; // " (lines)", " (general form)", " (zones «name»)"; empty without a form
};

// What the panel shows; empty when the R1 total is 0.
struct CaseCheckContent {
    bool empty = true;
    QString lead;        // "the component " before the symbol
    QString symbol;      // "Rm"
    QString description; // the help of the symbol's question mark
    QString dash;        // " – "
    QString share;       // "25.0% "
    QString of;          // "of R1 " before the case's R1 symbol
    QString r1Symbol;    // "R1a", drawn with symbol style 2
    QString improve;     // the line above the parameters
    std::vector<CaseCheckParamRow> params;
};

// The panel's content for an analysis of the case shown at index currentCase.
CaseCheckContent caseCheckContent(const MaxSymbol& max, const RiskObject& rsk, int currentCase);

// The panel's model: the case at the current index of the window, read afresh at every use.
class CaseCheckModel : public ShownCaseModel {
    Q_OBJECT
public:
    explicit CaseCheckModel(DocumentController& document, QObject* parent = nullptr);

    // Builds the content; the case recomputes its result tables.
    CaseCheckContent content() const;
};

} // namespace tavix
