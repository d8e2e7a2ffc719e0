#pragma once
// The shown case: the one index through which every page reads the case it shows, and the base of
// the models of panels that show it (changed() when the project changes, when the pages show
// another case, and on every edit of the case shown now).

#include <QObject>
#include <optional>

namespace tavix {

class DocumentController;
class LpsProject;
class RiskObject;
class UADocState;

// The index of the case the pages show: the document state's current case clamped into the
// project's cases (an index past the list shows the last case, a negative one the basic case);
// none only when the project holds no case.
std::optional<int> shownCaseIndex(const LpsProject& project, const UADocState& docState);
// The case at that index; none only when the project holds no case.
RiskObject* shownCaseOf(const LpsProject& project, const UADocState& docState);

class ShownCaseModel : public QObject {
    Q_OBJECT
public:
    // The shown case, read afresh at every use.
    RiskObject* shownCase() const;

signals:
    void changed();

protected:
    ShownCaseModel(DocumentController& document, QObject* parent);

    DocumentController& document_;
};

} // namespace tavix
