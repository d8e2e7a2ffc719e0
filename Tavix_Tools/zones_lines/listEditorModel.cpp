/*
 * Holds the list logic that the zone list and line list share; a concrete list supplies the count,
 * the names and the adding and removing of entries. The selection lives in the document state and
 * is reached through the member pointers in fields_; the model itself keeps only lastSelection_,
 * the selection it last saw. requestAdd and requestRemove edit the case through editCase and then
 * write the selection. sourceChanged runs on document changes, restores a saved selection when the
 * selection has changed, and emits changed so that the frame refreshes.
 */
#include "zones_lines/listEditorModel.h"

#include "document/lpsDoc.h"
#include "document/shownCaseModel.h"
#include "document/uaDocState.h"
#include "document/frozenInputs.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"

#include <algorithm>

namespace tavix {

ListEditorModel::ListEditorModel(DocumentController& document, const SelectionFields& fields, QObject* parent)
    : CaseViewModel(document, parent)
    , fields_(fields)
{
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
    // A stale selection names no row: with 3 entries, a stored 3 or -1 gives none.
    if (!rsk || !s || *s < 0 || *s >= entryCount(*rsk))
        return std::nullopt;
    return s;
}

bool ListEditorModel::canAdd() const
{
    return currentCase() && !frozenInputs::severalCases(int(project().rsk().size()));
}

bool ListEditorModel::canRemove() const
{
    const RiskObject* rsk = currentCase();
    // Needing more than one entry keeps the last entry from ever being removed.
    return rsk && entryCount(*rsk) > 1 && !frozenInputs::severalCases(int(project().rsk().size()));
}

bool ListEditorModel::showsAnalysis() const
{
    // A missing shown case index counts as the basic case 0, so the panel stays hidden.
    return document().shownCaseIndex().value_or(0) >= 1;
}

QString ListEditorModel::lockNote() const
{
    using frozenInputs::PageLock;
    const PageLock lock = frozenInputs::pageLock(int(project().rsk().size()), document().shownCaseIndex().value_or(0));
    // No note while the page lock for this case count and shown case is none.
    if (lock == PageLock::none)
        return {};
    // The page where the variants are removed, named as its sidebar entry reads.
    return localizedString(lock == PageLock::basicCase ? textKey("zoneLine.lockedBasicCase")
                                                       : textKey("zoneLine.lockedSharedInputs"))
        .arg(localizedString("risk.sidebarItem3"));
}

int ListEditorModel::panelWidth(int pageWidth)
{
    // E.g. a page 1000 wide leaves 600; one 300 wide gives 0, not -100.
    return std::max(0, pageWidth - 400);
}

void ListEditorModel::start()
{
    // Records the current selection as already seen, so the first sourceChanged does not take it
    // for a change.
    lastSelection_ = readSelection();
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
    document().editCase(rsk, [&] { addEntry(*rsk); });
    // The new entry is appended, so it sits at the last index: 3 entries become 4 and row 3 is
    // selected.
    writeSelection(entryCount(*rsk) - 1);
}

void ListEditorModel::requestRemove()
{
    RiskObject* rsk = currentCase();
    if (!rsk)
        return;
    const std::optional<int> s = readSelection();
    // The selection is settled even when nothing was removed.
    if (s && *s >= 0 && *s < entryCount(*rsk) && entryCount(*rsk) > 1)
        document().editCase(rsk, [&] { removeEntry(*rsk, *s); });
    settleSelection(s);
}

void ListEditorModel::settleSelection(std::optional<int> before)
{
    const RiskObject* rsk = currentCase();
    const int count = rsk ? entryCount(*rsk) : 0;
    // Worked cases: no selection gives row 0; removing row 2 of 3 leaves 2 entries, so row 1 is
    // selected; removing row 0 of 3 keeps row 0, now the former row 1.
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
    // Records first, so the selection written by the restore is not seen as a further change.
    restoreSelection();
}

void ListEditorModel::restoreSelection()
{
    // A selection already present wins over the saved one.
    if (readSelection())
        return;
    const std::optional<int> saved = readSavedSelection();
    // A saved -1 becomes row 0; any other saved value, none included, is written back as it is.
    if (saved && *saved == -1)
        writeSelection(0);
    else
        writeSelection(saved);
    // Resetting the saved value to -1 makes a later restore without a new save select row 0.
    writeSavedSelection(-1);
}

std::optional<int> ListEditorModel::readSelection() const
{
    // Calls the getter named by the member pointer on the document state.
    return (docState().*fields_.selection)();
}

void ListEditorModel::writeSelection(std::optional<int> value)
{
    (docState().*fields_.setSelection)(value);
}

std::optional<int> ListEditorModel::readSavedSelection() const
{
    return (docState().*fields_.saved)();
}

void ListEditorModel::writeSavedSelection(std::optional<int> value)
{
    (docState().*fields_.setSaved)(value);
}

void ListEditorModel::sourceChanged()
{
    // The restore runs on a change of the selection only, as a list's selection handler does: a
    // saved "none" that it puts back is no change and so is not replaced by the first row.
    const std::optional<int> now = readSelection();
    // Comparing with the last seen value keeps a restore from running again on a change it made
    // itself.
    if (now != lastSelection_) {
        lastSelection_ = now;
        restoreSelection();
    }
    emit changed();
}

} // namespace tavix
