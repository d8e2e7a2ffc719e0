#pragma once
// What the zone and line view-models share: they show the case at the document state's current
// index and tell their views of every change of the project, of the window's state and of that
// case (its zones and lines included). They connect once to the document's controller.

#include "document/documentController.h"
#include "document/paramBinding.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class LpsProject;
class RiskObject;
class UADocState;

// The names of the zones or the lines of a case, in list order, as stored.
template <class Entry>
QStringList namesOf(const std::vector<std::shared_ptr<Entry>>& entries)
{
    QStringList names;
    for (const auto& entry : entries)
        names << entry->name();
    return names;
}

// The zone or the line at `index`; none without an index or where it lies outside the list.
template <class Entry>
Entry* entryAt(const std::vector<std::shared_ptr<Entry>>& entries, std::optional<int> index)
{
    if (!index || *index < 0 || *index >= int(entries.size()))
        return nullptr;
    return entries[std::size_t(*index)].get();
}

class CaseViewModel : public QObject {
    Q_OBJECT
public:
    explicit CaseViewModel(DocumentController& document, QObject* parent = nullptr);

    // The case shown now (none only when the project holds no case).
    RiskObject* currentCase() const;
    CaseAccessor caseAccessor() const;
    LpsProject& project() const;
    UADocState& docState() const;
    // The document, for the controls of the model's view to be made with.
    DocumentController& document() const { return document_; }

signals:
    void changed();

protected:
    // The project, the document state or the shown case published.
    virtual void sourceChanged();

private:
    DocumentController& document_;
};

} // namespace tavix
