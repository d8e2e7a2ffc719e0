#pragma once
// The narrow side of a document that its views connect to: one listener to every object of the
// document (the project, its cases with their zones and lines, the building with its blocks, the
// window's state) that re-emits what changed as typed signals. A view-model connects to it once,
// when it is made, and never rewires itself when the shown case or the case list changes: the
// set of watched objects follows the lists here, in one place.
//
// There is one per window state: of() finds the one that belongs to a document state, or makes it
// on first use, so every page of a window, however it was built, hears the same announcements.

#include <QMetaObject>
#include <QObject>
#include <vector>

namespace tavix {

class LpsProject;
class RiskObject;
class UADocState;

class DocumentEvents : public QObject {
    Q_OBJECT
public:
    // The events of the document whose window state is `docState`, watching `project` (a project
    // that replaced the one watched before is watched from now on).
    static DocumentEvents& of(LpsProject& project, UADocState& docState);

    LpsProject& project() const { return *project_; }
    UADocState& docState() const { return docState_; }
    // The case the pages show: the current case clamped into the project's cases; none only when
    // the project holds no case.
    RiskObject* shownCase() const;

signals:
    // The project's own fields or its list of cases changed, or another project is watched.
    void projectChanged();
    // A case, one of its zones or one of its lines changed; once per user edit.
    void caseEdited(RiskObject* rsk);
    // The building, one of its blocks or a block's roof changed.
    void buildingChanged();
    // The window's state changed (page, current case, selections).
    void docStateChanged();
    // The case the pages show is another object now (another index, or the case list changed).
    void shownCaseChanged();

private:
    DocumentEvents(LpsProject& project, UADocState& docState);

    void watchProject(LpsProject& project);
    void watchCases();
    void followShownCase();

    LpsProject* project_;
    UADocState& docState_;
    const RiskObject* shownCase_ = nullptr;
    std::vector<QMetaObject::Connection> projectConnections_;
    std::vector<QMetaObject::Connection> caseConnections_;
};

} // namespace tavix
