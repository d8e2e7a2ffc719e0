#pragma once
// What the zone and line view-models share: they show the case at the document state's current
// index, follow that case and the objects of it that they show, and tell their views of every
// change.

#include "document/editProtocol.h"

#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class LpsProject;
class Observable;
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

// The zones or the lines of a case as the objects that publish their changes.
template <class Entry>
std::vector<Observable*> observablesOf(const std::vector<std::shared_ptr<Entry>>& entries)
{
    std::vector<Observable*> out;
    for (const auto& entry : entries)
        out.push_back(entry.get());
    return out;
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
    CaseViewModel(LpsProject& project, UADocState& docState, QObject* parent = nullptr);
    ~CaseViewModel() override;

    // The case shown now (none when the current index lies outside the cases).
    RiskObject* currentCase() const;
    CaseAccessor caseAccessor() const;
    LpsProject& project() const { return project_; }
    UADocState& docState() const { return docState_; }

signals:
    void changed();

protected:
    // Follows the shown case anew: its publishing runs sourceChanged(), the publishing of the
    // objects of it that the model shows emits changed(). Called by the concrete model once it
    // can name those objects.
    void follow();
    // The objects of the shown case whose publishing changes what the model shows.
    virtual std::vector<Observable*> followedObjects(const RiskObject& rsk) const = 0;
    // The project, the document state or the shown case published.
    virtual void sourceChanged();

private:
    LpsProject& project_;
    UADocState& docState_;
    std::vector<QMetaObject::Connection> followed_;
};

} // namespace tavix
