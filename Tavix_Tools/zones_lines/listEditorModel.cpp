#include "zones_lines/listEditorModel.h"

#include "app/lpsDoc.h"
#include "app/uaDocState.h"
#include "forms/formModels.h"
#include "forms/lockPolicy.h"
#include "risk_model/riskObject.h"

#include <algorithm>

namespace tavix {

ListEditorModel::ListEditorModel(LpsProject& project, UADocState& docState, QObject* parent)
    : QObject(parent)
    , project_(project)
    , docState_(docState)
{
    connect(&project_, &Observable::changed, this, &ListEditorModel::sourceChanged);
    connect(&docState_, &Observable::changed, this, &ListEditorModel::sourceChanged);
}

ListEditorModel::~ListEditorModel()
{
    for (const auto& c : followed_)
        disconnect(c);
}

RiskObject* ListEditorModel::currentCase() const
{
    return currentCaseOf(project_, docState_)();
}

CaseAccessor ListEditorModel::caseAccessor() const
{
    return currentCaseOf(project_, docState_);
}

QStringList ListEditorModel::rowNames() const
{
    const RiskObject* rsk = currentCase();
    return rsk ? entryNames(*rsk) : QStringList();
}

std::optional<int> ListEditorModel::selectedRow() const
{
    const RiskObject* rsk = currentCase();
    const std::optional<int> s = readSelection();
    if (!rsk || !s || *s < 0 || *s >= entryCount(*rsk))
        return std::nullopt;
    return s;
}

bool ListEditorModel::canAdd() const
{
    return currentCase() && !locks::severalCases(int(project_.rsk().size()));
}

bool ListEditorModel::canRemove() const
{
    const RiskObject* rsk = currentCase();
    return rsk && entryCount(*rsk) > 1 && !locks::severalCases(int(project_.rsk().size()));
}

bool ListEditorModel::showsAnalysis() const
{
    return docState_.currentCase() >= 1;
}

int ListEditorModel::panelWidth(int pageWidth)
{
    return std::max(0, pageWidth - 400);
}

void ListEditorModel::start()
{
    lastSelection_ = readSelection();
    follow();
}

void ListEditorModel::select(int row)
{
    writeSelection(row);
}

void ListEditorModel::requestAdd()
{
    RiskObject* rsk = currentCase();
    if (!rsk)
        return;
    addEntry(*rsk);
    writeSelection(entryCount(*rsk) - 1);
}

void ListEditorModel::requestRemove()
{
    RiskObject* rsk = currentCase();
    if (!rsk)
        return;
    const std::optional<int> s = readSelection();
    if (s && *s >= 0 && *s < entryCount(*rsk) && entryCount(*rsk) > 1)
        removeEntry(*rsk, *s);
    settleSelection(s);
}

void ListEditorModel::settleSelection(std::optional<int> before)
{
    const RiskObject* rsk = currentCase();
    const int count = rsk ? entryCount(*rsk) : 0;
    if (!before)
        writeSelection(0);
    else if (*before < count)
        writeSelection(*before);
    else
        writeSelection(std::max(0, count - 1));
}

void ListEditorModel::appear()
{
    lastSelection_ = readSelection();
    restoreSelection();
}

void ListEditorModel::restoreSelection()
{
    if (readSelection())
        return;
    const std::optional<int> saved = readSavedSelection();
    if (saved && *saved == -1)
        writeSelection(0);
    else
        writeSelection(saved);
    writeSavedSelection(-1);
}

void ListEditorModel::follow()
{
    for (const auto& c : followed_)
        disconnect(c);
    followed_.clear();
    RiskObject* rsk = currentCase();
    if (!rsk)
        return;
    followed_.push_back(connect(rsk, &Observable::changed, this, &ListEditorModel::sourceChanged));
    for (Observable* entry : entryObjects(*rsk))
        followed_.push_back(connect(entry, &Observable::changed, this, &ListEditorModel::changed));
}

void ListEditorModel::sourceChanged()
{
    follow();
    // The restore runs on a change of the selection only, as a list's selection handler does: a
    // saved "none" that it puts back is no change and so is not replaced by the first row.
    const std::optional<int> now = readSelection();
    if (now != lastSelection_) {
        lastSelection_ = now;
        restoreSelection();
    }
    emit changed();
}

} // namespace tavix
