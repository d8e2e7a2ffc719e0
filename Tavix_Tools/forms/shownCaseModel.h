#pragma once
// The base of the models of panels that show the case at the window's current index: changed() on
// every publishing of the project, of the document state, and of the case shown now.

#include "forms/caseFollower.h"

#include <QObject>

namespace tavix {

class LpsProject;
class RiskObject;
class UADocState;

class ShownCaseModel : public QObject {
    Q_OBJECT
public:
    // The case at the current index, read afresh at every use; none when the index lies outside
    // the cases.
    RiskObject* shownCase() const;

signals:
    void changed();

protected:
    ShownCaseModel(LpsProject& project, UADocState& docState, QObject* parent);

    LpsProject& project_;
    UADocState& docState_;

private:
    void followCase();

    CaseFollower followed_;
};

} // namespace tavix
