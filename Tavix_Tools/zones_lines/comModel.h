#pragma once
// The view-models of the line editor: the line list of the shown case and the dialog of its
// selected line.

#include "forms/dimensionModel.h"
#include "document/editProtocol.h"
#include "zones_lines/listEditorModel.h"

#include <vector>

namespace tavix {

class RiskLine;

// The line list. Adding a line gives every zone of the case one more PSPD and KS3 at the end;
// removing line i removes entry i of both lists of every zone: entry i of a zone always belongs to
// line i.
class LineListModel : public ListEditorModel {
    Q_OBJECT
public:
    LineListModel(LpsProject& project, UADocState& docState, QObject* parent = nullptr);

protected:
    int entryCount(const RiskObject& rsk) const override;
    QStringList entryNames(const RiskObject& rsk) const override;
    void addEntry(RiskObject& rsk) override;
    void removeEntry(RiskObject& rsk, int index) override;
};

// The dialog of the selected line of the shown case.
class LineDialogModel : public CaseViewModel {
    Q_OBJECT
public:
    enum class Control { Name, LL, Ct, Ci, Cldx, Clix, LRs, Uw, AdjacentStructure };

    LineDialogModel(LpsProject& project, UADocState& docState, QObject* parent = nullptr);

    // The line of the shown case at the line selection; none while the selection names no line.
    RiskLine* line() const;
    std::function<RiskLine*()> lineAccessor() const;
    ParamBinding lineParam(const RiskParamPtr& (RiskLine::*getter)() const, void (RiskLine::*setter)(RiskParamPtr)) const;
    // CDJ is written through the case's line list, so that the case publishes as well.
    ParamBinding cdj() const;
    // The adjacent structure at the line's far end: no Am.
    DimensionBindings adjacentStructure() const;

    QString title() const;
    // Each keystroke is written through the case's line list; no update is asked for.
    void setName(const QString& name);

    bool enabled(Control control) const;
};

} // namespace tavix
