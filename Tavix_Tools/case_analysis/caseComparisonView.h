#pragma once
// The comparison of the cases, shown by the result page under the R1 table. It draws what
// caseComparisonModel gives.

#include "case_analysis/caseComparisonModel.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QResizeEvent;
class QVBoxLayout;

namespace tavix {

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
