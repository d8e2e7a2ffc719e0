#pragma once
// The general structure form of the case shown: the dimension group, the environment group and the
// LPS group beside the risk side panel, and below them, while a variant is shown, the case
// analysis. A thin widget over GeneralViewModel.

#include "forms/columnScroll.h"
#include "risk_forms/generalViewModel.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QScrollArea;
class QSplitter;

namespace tavix {

class DimensionView;
class FormDoubleParam;
class FormGroupBox;
class FormPickerView;
class RiskSidePanel;

class GeneralView : public QWidget {
    Q_OBJECT
public:
    explicit GeneralView(DocumentController& document, QWidget* parent = nullptr);

    GeneralViewModel* model() const { return model_; }
    DimensionView* dimensionGroup() const { return dimension_; }
    QGroupBox* environmentGroup() const;
    QGroupBox* lpsGroup() const;
    FormDoubleParam* ngField() const { return ng_; }
    FormDoubleParam* tdField() const { return td_; }
    QLabel* ngHeading() const { return ngHeading_; }
    QLabel* tdHeading() const { return tdHeading_; }
    QCheckBox* useNsgSwitch() const { return useNsg_; }
    // The line that says why the locked groups take no input; hidden while none is locked.
    QLabel* lockNote() const { return lockNote_; }
    // Cd, Ce, Pb, Peb, Ks1 in this order.
    QList<FormPickerView*> pickers() const { return pickers_; }
    RiskSidePanel* sidePanel() const { return sidePanel_; }
    ColumnScroll* sideColumn() const { return sideColumn_; }
    QFrame* analysisDivider() const { return divider_; }
    QWidget* caseAnalysis() const { return analysis_; }
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The form keeps the width its controls need: the risk bars' column narrows where both do not
    // fit side by side.
    void shareTheWidth();

    GeneralViewModel* model_;
    QSplitter* split_;
    QScrollArea* formScroll_;
    QLabel* lockNote_;
    DimensionView* dimension_;
    FormGroupBox* environment_;
    FormGroupBox* lps_;
    QLabel* ngHeading_;
    QLabel* tdHeading_;
    FormDoubleParam* ng_;
    FormDoubleParam* td_;
    QLabel* nsgHead_;
    QLabel* nsgTail_;
    QCheckBox* useNsg_;
    QList<FormPickerView*> pickers_;
    ColumnScroll* sideColumn_;
    RiskSidePanel* sidePanel_;
    QFrame* divider_;
    QWidget* analysis_;
};

} // namespace tavix
