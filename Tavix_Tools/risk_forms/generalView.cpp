/*
 * Builds the general structure page: a splitter with the scrolled form on the left (lock note,
 * dimension view, environment and LPS groups) and the risk bars' column on the right, and below it
 * a divider and the case-analysis view. The controls write through their bindings, the NSG switch
 * through the model. The model's changed signal drives refresh, and resizes drive shareTheWidth.
 */
#include "risk_forms/generalView.h"

#include "case_analysis/checkRiskComponentView.h"
#include "document/lpsDoc.h"
#include "forms/dimensionView.h"
#include "forms/formDoubleParam.h"
#include "forms/formPickerView.h"
#include "forms/lockedLook.h"
#include "forms/numberLineEdit.h"
#include "forms/plainLabel.h"
#include "forms/separator.h"
#include "forms/wrappingLabel.h"
#include "risk_forms/formGroupBox.h"
#include "risk_forms/riskSidePanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

namespace tavix {

namespace {

// The usual width of the column of the risk bars, and its width where the form needs the room.
constexpr int sideColumnWidth = 180;
constexpr int narrowSideColumn = 110;

} // namespace

GeneralView::GeneralView(DocumentController& document, QWidget* parent)
    : QWidget(parent)
    , model_(new GeneralViewModel(document, this))
{
    setObjectName(QStringLiteral("generalView"));
    // One accessor of the shown case, handed to the dimension view and to every field and picker
    // built below.
    const CaseAccessor rsk = model_->shownCase();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    split_ = new QSplitter(Qt::Horizontal, this);
    // Neither pane can be dragged down to nothing.
    split_->setChildrenCollapsible(false);
    // Stretch 1: the splitter takes all the height that the divider and the fixed-height analysis
    // panel leave.
    page->addWidget(split_, 1);

    // Left pane: the three groups in a scroll area.
    auto* scroll = new QScrollArea(split_);
    formScroll_ = scroll;
    // The form widens with the viewport; scroll bars appear only where the viewport is smaller
    // than the form's minimum.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* form = new QWidget(scroll);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(3, 3, 3, 3);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showLockedValuesReadable(form);

    // Why the groups below take no input, while any of them is locked.
    lockNote_ = new WrappingLabel(QString(), form);
    lockNote_->setObjectName(QStringLiteral("lockNote"));
    lockNote_->setTextFormat(Qt::PlainText);
    lockNote_->setContentsMargins(3, 3, 3, 3);
    column->addWidget(lockNote_);

    dimension_ = new DimensionView(document, model_->dimensionLabelKey(), false, rsk, model_->building(),
                                   caseDimensionBindings(rsk), form);
    column->addWidget(dimension_);

    environment_ = new FormGroupBox(model_->environmentTitle(), form);
    environment_->setObjectName(QStringLiteral("environmentGroup"));
    auto* ngTd = new QHBoxLayout();
    // Captures by reference, but both calls follow at once while the locals live; heading and
    // field are written through the references into the members.
    const auto numberColumn = [&](QLabel*& heading, FormDoubleParam*& field, const ParamBinding& binding) {
        auto* box = new QVBoxLayout();
        // Wraps on a narrow page.
        heading = new WrappingLabel(QString(), environment_->content());
        heading->setTextFormat(Qt::PlainText);
        heading->setAlignment(Qt::AlignHCenter);
        // A blank label: the field shows no title of its own, only the symbol.
        field = new FormDoubleParam(document, QStringLiteral(" "), binding, rsk, 3, false, Qt::Horizontal,
                                    environment_->content());
        // Under a heading wrapped on a narrow page the field keeps the room for a value of some six
        // figures.
        field->field()->setMinimumWidth(field->field()->fontMetrics().horizontalAdvance(QStringLiteral("0000.00"))
                                        + 12);
        box->addWidget(heading, 0, Qt::AlignHCenter);
        box->addWidget(field, 0, Qt::AlignHCenter);
        ngTd->addLayout(box);
    };
    // Called in this order, Ng comes left of Td in the row, with the NSG switch after them.
    numberColumn(ngHeading_, ng_, model_->Ng());
    numberColumn(tdHeading_, td_, model_->Td());
    auto* flag = new QWidget(environment_->content());
    flag->setMinimumWidth(100);
    auto* flagColumn = new QVBoxLayout(flag);
    flagColumn->setContentsMargins(0, 0, 0, 0);
    auto* flagLabel = new QHBoxLayout();
    flagLabel->setSpacing(0);
    nsgHead_ = plainLabel(model_->nsgHead(), flag);
    nsgTail_ = plainLabel(model_->nsgSubscript(), flag);
    // The subscript style of the parameter symbols.
    QFont small = nsgTail_->font();
    small.setPointSize(8);
    nsgTail_->setFont(small);
    nsgTail_->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    nsgTail_->setMinimumHeight(20);
    nsgHead_->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    flagLabel->addStretch();
    flagLabel->addWidget(nsgHead_);
    flagLabel->addWidget(nsgTail_);
    flagLabel->addStretch();
    // The symbol stays with its switch where wrapped headings make the row taller.
    flagColumn->addStretch();
    flagColumn->addLayout(flagLabel);
    useNsg_ = new QCheckBox(flag);
    useNsg_->setObjectName(QStringLiteral("useNsg"));
    flagColumn->addWidget(useNsg_, 0, Qt::AlignHCenter);
    ngTd->addWidget(flag);
    environment_->column()->addLayout(ngTd);
    environment_->column()->addWidget(sunkenLine(QFrame::HLine, environment_->content()));

    // Each picker is appended to pickers_, so the order of the calls below is the order pickers()
    // returns.
    const auto picker = [&](FormGroupBox* group, const ParamBinding& binding) {
        auto* p = new FormPickerView(document, binding, rsk, false, QString(), group->content());
        group->column()->addWidget(p);
        pickers_ << p;
    };
    picker(environment_, model_->Cd());
    picker(environment_, model_->Ce());
    column->addWidget(environment_);

    lps_ = new FormGroupBox(model_->lpsTitle(), form);
    lps_->setObjectName(QStringLiteral("lpsGroup"));
    picker(lps_, model_->Pb());
    picker(lps_, model_->Peb());
    picker(lps_, model_->Ks1());
    column->addWidget(lps_);
    column->addStretch();
    scroll->setWidget(form);

    // Right pane: the risk bars in a column of fixed width, scrolled where the page is lower than
    // they are (five cases and more on a screen of 600 px).
    sidePanel_ = new RiskSidePanel(document);
    sidePanel_->setFixedWidth(sideColumnWidth);
    // The panel, made without a parent, goes into the column scroll at the usual content width;
    // shareTheWidth may narrow it later.
    sideColumn_ = new ColumnScroll(sidePanel_, split_);
    sideColumn_->setObjectName(QStringLiteral("sideColumn"));
    sideColumn_->setContentWidth(sideColumnWidth);
    split_->addWidget(scroll);
    split_->addWidget(sideColumn_);
    // Index 0 is the form and 1 the side column: the side column gets none of the extra width.
    split_->setStretchFactor(0, 1);
    split_->setStretchFactor(1, 0);

    divider_ = sunkenLine(QFrame::HLine, this);
    page->addWidget(divider_);
    analysis_ = new CheckRiskComponentView(document, this);
    analysis_->setObjectName(QStringLiteral("caseAnalysisPanel"));
    analysis_->setFixedHeight(caseAnalysisHeight);
    page->addWidget(analysis_);

    // Only the user's toggles reach the model, because refresh sets the box with its signals
    // blocked.
    connect(useNsg_, &QCheckBox::toggled, this, [this](bool on) { model_->setUseNsg(on); });
    connect(model_, &GeneralViewModel::changed, this, &GeneralView::refresh);
    // Sets the locks, headings, switch and analysis visibility before the first show, not only
    // after the first model change.
    refresh();
}

void GeneralView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    shareTheWidth();
}

void GeneralView::shareTheWidth()
{
    const QWidget* form = formScroll_->widget();
    // The scroll bar's width is counted whether it shows or not, so the choice does not flip as
    // the bar comes and goes; the frame adds nothing under NoFrame.
    const int formNeeds = form->minimumSizeHint().width() + formScroll_->verticalScrollBar()->sizeHint().width()
                          + 2 * formScroll_->frameWidth();
    // Example: a form minimum of 600, a bar of 15, a handle of 5 and a column width of 195 for 180
    // px content make 815; a splitter 800 wide gets 110, one 820 wide gets 180.
    const int side = formNeeds + split_->handleWidth() + sideColumn_->widthFor(sideColumnWidth) <= split_->width()
                         ? sideColumnWidth
                         : narrowSideColumn;
    sideColumn_->setContentWidth(side);
}

QGroupBox* GeneralView::environmentGroup() const
{
    return environment_;
}

QGroupBox* GeneralView::lpsGroup() const
{
    return lps_;
}

void GeneralView::refresh()
{
    // Locks are recomputed from the model at every refresh; a disabled group disables all its
    // controls.
    dimension_->setEnabled(!model_->dimensionLocked());
    environment_->setEnabled(!model_->environmentLocked());
    lps_->setEnabled(!model_->lpsLocked());
    const QString note = model_->lockNote();
    lockNote_->setText(note);
    // Hidden when empty, which is the model's answer for no lock.
    lockNote_->setVisible(!note.isEmpty());
    ngHeading_->setText(model_->ngHeading());
    tdHeading_->setText(model_->tdHeading());
    {
        // Without the blocker, setChecked would emit toggled and write the value back through
        // setUseNsg.
        const QSignalBlocker block(useNsg_);
        useNsg_->setChecked(model_->useNsg());
    }
    const bool analysis = model_->showsCaseAnalysis();
    divider_->setVisible(analysis);
    analysis_->setVisible(analysis);
}

} // namespace tavix
