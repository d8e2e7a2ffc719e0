#pragma once
// The shown case: the one accessor through which every page reads the case it shows, and the base
// of the models of panels that show it (changed() when the project or the window's state changes,
// and on every edit of the case shown now). It connects once to the document's events.

#include <QObject>
#include <functional>
#include <optional>

namespace tavix {

class LpsProject;
class RiskObject;
class UADocState;

// The index of the case the pages show: the document state's current case clamped into the
// project's cases (an index past the list shows the last case, a negative one the basic case);
// none only when the project holds no case.
std::optional<int> shownCaseIndex(const LpsProject& project, const UADocState& docState);
// The case at that index; none only when the project holds no case.
RiskObject* shownCaseOf(const LpsProject& project, const UADocState& docState);
// The same, looked up at every call.
std::function<RiskObject*()> currentCaseOf(const LpsProject& project, const UADocState& docState);

class ShownCaseModel : public QObject {
    Q_OBJECT
public:
    // The shown case, read afresh at every use.
    RiskObject* shownCase() const;

signals:
    void changed();

protected:
    ShownCaseModel(LpsProject& project, UADocState& docState, QObject* parent);

    LpsProject& project_;
    UADocState& docState_;
};

} // namespace tavix
