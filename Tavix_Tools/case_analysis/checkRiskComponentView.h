#pragma once
// The check panel of a variant case, shown by the general form and the zone and line editors under
// a divider. It draws what caseCheckModel gives.

#include "case_analysis/caseCheckModel.h"

#include <QStringList>
#include <QWidget>

class QVBoxLayout;

namespace tavix {

// The fixed height of the check panel below a page.
inline constexpr int caseAnalysisHeight = 100;

// The check of the current case: the leading component of R1, its share and the parameters that
// influence it. Empty when the case's R1 is 0.
class CheckRiskComponentView : public QWidget {
    Q_OBJECT
public:
    explicit CheckRiskComponentView(DocumentController& document, QWidget* parent = nullptr);

    CaseCheckModel* model() const { return model_; }
    // The lines as they read: the header, the improve line, then one line per parameter.
    QStringList shownLines() const;
    void refresh();

private:
    CaseCheckModel* model_;
    QWidget* content_;
    QVBoxLayout* column_;
};

} // namespace tavix
