#pragma once
// The dialog of the line editor: the selected line of the shown case.

#include "forms/dimensionPanelModel.h"
#include "document/frozenInputs.h"
#include "document/paramBinding.h"
#include "zones_lines/caseViewModel.h"

namespace tavix {

class RiskLine;

// The dialog of the selected line of the shown case.
class LineDialogModel : public CaseViewModel {
    Q_OBJECT
public:
    using Control = frozenInputs::LineInput;

    LineDialogModel(DocumentController& document, QObject* parent = nullptr);

    // The line of the shown case at the line selection; none while the selection names no line.
    RiskLine* line() const;
    std::function<RiskLine*()> lineAccessor() const;
    ParamBinding lineParam(const RiskParamPtr& (RiskLine::*getter)() const,
                           void (RiskLine::*setter)(RiskParamPtr)) const;
    ParamBinding cdj() const;
    // The adjacent structure at the line's far end: no Am.
    DimensionBindings adjacentStructure() const;

    QString title() const;
    // Each keystroke is written; the document tells it once, without an update.
    void setName(const QString& name);

    bool enabled(Control control) const;
};

} // namespace tavix
