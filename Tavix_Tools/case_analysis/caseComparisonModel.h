#pragma once
// The comparison of the cases with the basic case: the protection parameters whose chosen choice
// is not the same in all cases, grouped by the form that sets them, and per variant the block the
// result page shows under the R1 table (title, tolerable risk against R1, differing choices).

#include "case_analysis/caseCheckModel.h"
#include "case_analysis/caseComparisonTable.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace tavix {

class DocumentController;
class LpsProject;
class UADocState;

// The rows of one group: general (entity unused), lines or zones (entity: the position in the
// basic case's list, -1 for all). Lines and zones are matched across cases by position.
std::vector<CaseComparisonTable> caseCompare(const LpsProject& project, ParamDialog dialog = ParamDialog::general,
                                             std::int64_t entity = -1);

// The badge of a variant: the basic case's tolerable R1 against the variant's R1.
struct ComparisonBadge {
    QString text;    // "Rt (0.000010) > R1 (0.000003)", "=" when equal; "R1 (1.5e-07)" below what six decimals show
    bool acceptable; // Rt >= R1: green, else red
};

// Rt and R1 in absolute terms.
ComparisonBadge comparisonBadge(double rt, double r1);

// A heading and its rows, one "title: " and value each.
struct ComparisonGroup {
    QString heading;
    std::vector<std::pair<QString, QString>> rows;
};

// The block of one variant.
struct ComparisonBlock {
    int caseIndex = 0;
    QString title;
    ComparisonBadge badge;
    std::vector<std::pair<QString, QString>> generalRows;
    std::vector<ComparisonGroup> lineGroups;
    std::vector<ComparisonGroup> zoneGroups;
};

// The blocks of every variant, in case order; none for a project of one case.
std::vector<ComparisonBlock> comparisonBlocks(const LpsProject& project);

// The comparison view's model: announces every change of the project and every edit of any of its
// cases.
class CaseComparisonModel : public QObject {
    Q_OBJECT
public:
    explicit CaseComparisonModel(DocumentController& document, QObject* parent = nullptr);
    std::vector<ComparisonBlock> blocks() const;

signals:
    void changed();

private:
    DocumentController& document_;
};

} // namespace tavix
