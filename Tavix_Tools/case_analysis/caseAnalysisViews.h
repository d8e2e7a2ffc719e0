#pragma once
// The widgets of the case analysis: the check panel of a variant case (shown by the general form
// and the zone and line editors under a divider) and the comparison of the cases (shown by the
// result page under the R1 table). They draw what caseCheckModel and caseComparisonModel give.

#include "case_analysis/caseCheckModel.h"
#include "case_analysis/caseComparisonModel.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace tavix {

class LpsProject;
class UADocState;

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

// The comparison of every variant with the basic case.
class CaseComparisonView : public QWidget {
    Q_OBJECT
public:
    explicit CaseComparisonView(DocumentController& document, QWidget* parent = nullptr);

    CaseComparisonModel* model() const { return model_; }
    // The badges shown, one per variant.
    QList<QLabel*> badges() const;
    // Every text line of the view, in order ("title: value" for rows).
    QStringList shownLines() const;
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Gives each wrapping row the height of its lines at the view's width.
    void fitRows();
    CaseComparisonModel* model_;
    QVBoxLayout* column_;
};

} // namespace tavix
