#pragma once
// The rules shared by the zone list and the line list of the shown case: which rows there are,
// which one is selected, when adding and removing are allowed, and how a selection saved by the
// case selector is taken up again.

#include "zones_lines/caseViewModel.h"

#include <QStringList>
#include <optional>

namespace tavix {

// The fields of the document state that hold a list's selection and the selection that the case
// selector saved for it.
struct SelectionFields {
    std::optional<int> (UADocState::*selection)() const;
    void (UADocState::*setSelection)(std::optional<int>);
    std::optional<int> (UADocState::*saved)() const;
    void (UADocState::*setSaved)(std::optional<int>);
};

class ListEditorModel : public CaseViewModel {
    Q_OBJECT
public:
    ListEditorModel(DocumentController& document, const SelectionFields& fields, QObject* parent = nullptr);

    // The rows: the names of the entries, in list order, shown as stored.
    QStringList rowNames() const;
    // The stored selection, and the row it selects: none while it names no row.
    std::optional<int> selection() const { return readSelection(); }
    std::optional<int> selectedRow() const;

    // Entries are added and removed only while the project holds the basic case alone; the last
    // entry is never removed.
    bool canAdd() const;
    bool canRemove() const;
    // The case-analysis panel stands below the editor for every case but the basic case.
    bool showsAnalysis() const;
    // One line above the page while the project's variants lock some of its fields: why, and where
    // they can be changed; empty while nothing is locked.
    QString lockNote() const;
    // The width of the middle column of an editor `pageWidth` wide: what the list (200) and the
    // side panel (200) leave, never below zero.
    static int panelWidth(int pageWidth);

    // A row was clicked.
    void select(int row);
    // The add button: appends an entry and selects it.
    void requestAdd();
    // The remove button: removes the selected entry and selects the one that took its place (or
    // the new last one). Without a selection nothing is removed and the first row is selected.
    void requestRemove();
    // The list came into view: an empty selection takes up the saved one.
    void appear();

protected:
    // Called by the concrete list once it can answer the questions below.
    void start();

    virtual int entryCount(const RiskObject& rsk) const = 0;
    virtual QStringList entryNames(const RiskObject& rsk) const = 0;
    virtual void addEntry(RiskObject& rsk) = 0;
    // Removes entry `index` when the rules allow it.
    virtual void removeEntry(RiskObject& rsk, int index) = 0;

    void sourceChanged() override;

private:
    std::optional<int> readSelection() const;
    void writeSelection(std::optional<int> value);
    std::optional<int> readSavedSelection() const;
    void writeSavedSelection(std::optional<int> value);
    void restoreSelection();
    // The selection after a removal request that read `before`.
    void settleSelection(std::optional<int> before);

    SelectionFields fields_;
    std::optional<int> lastSelection_;
};

} // namespace tavix
