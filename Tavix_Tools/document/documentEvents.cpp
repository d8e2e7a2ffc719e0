#include "document/documentEvents.h"

#include "building_model/buildingModel.h"
#include "document/editProtocol.h"
#include "document/lpsDoc.h"
#include "document/shownCaseModel.h"
#include "document/uaDocState.h"
#include "risk_model/riskObject.h"

namespace tavix {

DocumentEvents& DocumentEvents::of(LpsProject& project, UADocState& docState)
{
    auto* events = docState.findChild<DocumentEvents*>(QString(), Qt::FindDirectChildrenOnly);
    if (!events) {
        events = new DocumentEvents(project, docState);
        events->setParent(&docState);
    } else if (events->project_ != &project) {
        events->watchProject(project);
        emit events->projectChanged();
        events->followShownCase();
    }
    return *events;
}

DocumentEvents::DocumentEvents(LpsProject& project, UADocState& docState)
    : project_(&project)
    , docState_(docState)
{
    connect(&docState_, &Observable::changed, this, [this] {
        emit docStateChanged();
        followShownCase();
    });
    watchProject(project);
    shownCase_ = shownCase();
}

RiskObject* DocumentEvents::shownCase() const
{
    return shownCaseOf(*project_, docState_);
}

void DocumentEvents::followShownCase()
{
    const RiskObject* now = shownCase();
    if (now == shownCase_)
        return;
    shownCase_ = now;
    emit shownCaseChanged();
}

void DocumentEvents::watchProject(LpsProject& project)
{
    for (const QMetaObject::Connection& c : projectConnections_)
        QObject::disconnect(c);
    projectConnections_.clear();
    project_ = &project;
    projectConnections_.push_back(connect(&project, &Observable::changed, this, [this] {
        watchCases();
        emit projectChanged();
        followShownCase();
    }));
    BuildingObject& building = project.building();
    projectConnections_.push_back(connect(&building, &Observable::changed, this, [this] {
        watchCases(); // the building's list of blocks may have changed
        emit buildingChanged();
    }));
    watchCases();
}

void DocumentEvents::watchCases()
{
    // The objects come and go with the edits, so every change of a list holder renews the set.
    // Disconnecting while a signal is being sent is safe: the running slot stays alive until it
    // returns.
    for (const QMetaObject::Connection& c : caseConnections_)
        QObject::disconnect(c);
    caseConnections_.clear();
    // A roof publishes nothing itself: an edit of it is assigned back to its block, which does.
    for (const auto& block : project_->building().blocks())
        if (block)
            caseConnections_.push_back(
                connect(block.get(), &Observable::changed, this, &DocumentEvents::buildingChanged));
    for (const RiskObjectPtr& c : project_->rsk()) {
        RiskObject* rsk = c.get();
        const auto caseChanged = [this, rsk](bool listsMayChange) {
            return [this, rsk, listsMayChange] {
                // A renewal made while an edit is announced belongs to that edit.
                if (edit::quiet())
                    return;
                if (listsMayChange)
                    watchCases();
                emit caseEdited(rsk);
            };
        };
        caseConnections_.push_back(connect(rsk, &Observable::changed, this, caseChanged(true)));
        for (const auto& zone : c->zones())
            caseConnections_.push_back(connect(zone.get(), &Observable::changed, this, caseChanged(false)));
        for (const auto& line : c->lines())
            caseConnections_.push_back(connect(line.get(), &Observable::changed, this, caseChanged(false)));
    }
}

} // namespace tavix
