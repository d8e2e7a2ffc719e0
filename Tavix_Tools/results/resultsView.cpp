/*
 * Builds the scrolling result page. Three folding groups hold the input tables and one holds the
 * computed tables; each is filled from resultTables only when open. Below them come a heading and
 * component table per assessed risk, with the cost table after R4 and the case comparison after
 * R1. Model changes and width changes only request a refresh, which ShownRefresh runs once the
 * page is shown. That refresh refills or marks stale the groups, then rebuilds the sections; every
 * table uses tableWidth_.
 */
#include "results/resultsView.h"

#include "forms/shownRefresh.h"
#include "results/resultTables.h"

#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "case_analysis/caseComparisonView.h"
#include "forms/helpText.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tavix {

namespace {

// The platform's default minimum length of a flexible gap between the page's items.
constexpr int gapLength = 8;

constexpr RiskLoses everyLoss[] = {RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4};

} // namespace

// ---- CollapsibleGroup ----

CollapsibleGroup::CollapsibleGroup(const QString& label, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The checkable button is the group's only open state: isOpen and setOpen read and set its
    // check.
    button_ = new QToolButton(this);
    button_->setText(label);
    button_->setCheckable(true);
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button_->setArrowType(Qt::RightArrow);
    button_->setAutoRaise(true);
    column->addWidget(button_, 0, Qt::AlignLeft);
    bodyWidget_ = new QWidget(this);
    body_ = new QVBoxLayout(bodyWidget_);
    body_->setContentsMargins(16, 0, 0, 0);
    body_->setSpacing(0);
    column->addWidget(bodyWidget_);
    bodyWidget_->setVisible(false);
    // Opening runs a pending fill before the body shows; closing only hides the body and keeps its
    // contents.
    connect(button_, &QToolButton::toggled, this, [this](bool open) {
        button_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        // Filled before it shows, so that it opens at its full size.
        if (open && stale_) {
            stale_ = false;
            fill_();
        }
        bodyWidget_->setVisible(open);
    });
}

void CollapsibleGroup::setFill(std::function<void()> fill)
{
    // A new fill marks the group stale, so it runs at the next opening, or at the next
    // contentChanged while open.
    fill_ = std::move(fill);
    stale_ = true;
}

void CollapsibleGroup::contentChanged()
{
    if (!fill_)
        return;
    // Open groups refill at once; closed ones only go stale and refill when opened, so an edit
    // costs nothing for them.
    stale_ = !isOpen();
    if (!stale_)
        fill_();
}

bool CollapsibleGroup::isOpen() const
{
    return button_->isChecked();
}

void CollapsibleGroup::setOpen(bool open)
{
    button_->setChecked(open);
}

// ---- ResultsView ----

ResultsView::ResultsView(DocumentController& document, QWidget* parent)
    : QWidget(parent)
    , document_(document)
    , model_(new ResultsPageModel(document, this))
{
    setObjectName(QStringLiteral("resultsView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("resultsScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll_);

    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    source_ = new CollapsibleGroup(localizedString("result.sourceData"));
    lines_ = new CollapsibleGroup(localizedString("result.line"));
    zones_ = new CollapsibleGroup(localizedString("result.zones"));
    calculated_ = new CollapsibleGroup(localizedString("result.calculated"));
    calculatedHeading_ = new QLabel(localizedString("result.calculated"));
    calculatedHeading_->setTextFormat(Qt::PlainText);
    calculatedHeading_->setFont(titleFont(calculatedHeading_->font()));
    column->addWidget(source_);
    column->addSpacing(gapLength);
    column->addWidget(lines_);
    column->addSpacing(gapLength);
    column->addWidget(zones_);
    column->addSpacing(2 * gapLength);
    column->addWidget(calculatedHeading_);
    column->addSpacing(gapLength);
    column->addWidget(calculated_);
    // The calculated group holds two tables, areas then events, both filled by its one chained
    // fill.
    sourceTable_ = addGroupTable(source_, resultSourceTable);
    linesTable_ = addGroupTable(lines_, resultSourceLines);
    zonesTable_ = addGroupTable(zones_, resultSourceZones);
    areasTable_ = addGroupTable(calculated_, resultCalcBasicAd);
    eventsTable_ = addGroupTable(calculated_, resultCalcBasicNd);

    sectionsWidget_ = new QWidget;
    sectionsColumn_ = new QVBoxLayout(sectionsWidget_);
    sectionsColumn_->setContentsMargins(0, 0, 0, 0);
    sectionsColumn_->setSpacing(0);
    // Each of the four sections gets a heading row (text, help, case text, stretch) and a table,
    // all hidden until showSections places them.
    for (Section& s : sections_) {
        s.heading = new QWidget(sectionsWidget_);
        auto* row = new QHBoxLayout(s.heading);
        row->setContentsMargins(0, 0, 0, 0);
        s.text = new QLabel;
        s.text->setTextFormat(Qt::PlainText);
        s.text->setFont(title3Font(s.text->font()));
        s.help = new HelpText(QString(), QString());
        s.help->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // its own row would take all the room
        s.caseText = new QLabel;
        s.caseText->setTextFormat(Qt::PlainText);
        s.caseText->setFont(title3Font(s.caseText->font()));
        row->addWidget(s.text, 0, Qt::AlignVCenter);
        row->addWidget(s.help, 0, Qt::AlignVCenter);
        row->addWidget(s.caseText, 0, Qt::AlignVCenter);
        row->addStretch();
        s.table = new ComponentTableView(sectionsWidget_);
        s.heading->hide();
        s.table->hide();
    }
    // The cost table is placed after the R4 table by showSections, and stays hidden until then.
    costTable_ = new ComponentTableView(sectionsWidget_);
    costTable_->hide();
    column->addWidget(sectionsWidget_);
    column->addSpacing(3 * gapLength);
    column->addStretch();
    scroll_->setWidget(inner);

    // A page out of sight does no work, for an edit nor to be built: it is filled when it is shown,
    // at the width it is shown with.
    refreshWhenShown_ = new ShownRefresh(this, [this] { refresh(); });
    connect(model_, &ResultsPageModel::changed, refreshWhenShown_, &ShownRefresh::request);
    // The first width comes from the widget's width at construction; resizeEvent keeps it current.
    tableWidth_ = resultTableWidth(width());
    refreshWhenShown_->request();
}

ResultTableView* ResultsView::addGroupTable(CollapsibleGroup* group,
                                            std::function<ResultTableItems(const RiskObject&)> items)
{
    auto* table = new ResultTableView;
    group->body()->addWidget(table);
    // A group may hold two tables: the fill of the group fills both.
    std::function<void()> before = group->fill();
    group->setFill([this, table, items = std::move(items), before] {
        if (before)
            before();
        const RiskObject* rsk = model_->shownCase();
        // With no shown case the table is given no items and empties.
        table->setItems(rsk ? items(*rsk) : ResultTableItems{}, tableWidth_);
    });
    return table;
}

void ResultsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double w = resultTableWidth(event->size().width());
    // Only a change in table width requests a refresh. Resizes whose width stays under 700 all
    // give 800 and request nothing.
    if (w != tableWidth_) {
        tableWidth_ = w;
        refreshWhenShown_->request();
    }
}

QStringList ResultsView::sectionHeadings() const
{
    QStringList headings;
    for (RiskLoses loss : shownSections_)
        headings << section(loss).text->text() + section(loss).caseText->text();
    return headings;
}

void ResultsView::showSections(const std::vector<RiskLoses>& losses)
{
    // The same list keeps the column as it is, so refreshes without a change of sections do no
    // layout work.
    if (losses == shownSections_)
        return;
    shownSections_ = losses;
    // The sections are no containers of their own: their gaps, headings, tables and the comparison
    // are items of one column.
    while (QLayoutItem* item = sectionsColumn_->takeAt(0))
        delete item; // the widgets stay
    // Walking everyLoss keeps the page order L1 to L4, whatever order losses comes in.
    for (RiskLoses loss : everyLoss) {
        const Section& s = section(loss);
        const bool shown = std::find(losses.begin(), losses.end(), loss) != losses.end();
        if (shown) {
            sectionsColumn_->addSpacing(3 * gapLength);
            sectionsColumn_->addWidget(s.heading);
            sectionsColumn_->addSpacing(gapLength);
            sectionsColumn_->addWidget(s.table, 0, Qt::AlignLeft);
            if (loss == RiskLoses::L1 && comparison_)
                sectionsColumn_->addWidget(comparison_);
            if (loss == RiskLoses::L4) {
                sectionsColumn_->addSpacing(gapLength);
                sectionsColumn_->addWidget(costTable_, 0, Qt::AlignLeft);
            }
        }
        s.heading->setVisible(shown);
        s.table->setVisible(shown);
        if (loss == RiskLoses::L4)
            costTable_->setVisible(shown);
        // A comparison never explicitly shown or hidden is left to appear with the column; only
        // one hidden here before is shown again.
        if (loss == RiskLoses::L1 && comparison_) {
            if (!shown)
                comparison_->hide();
            else if (comparison_->isHidden() && comparison_->testAttribute(Qt::WA_WState_ExplicitShowHide))
                comparison_->show(); // hidden while the page had no case
        }
    }
}

void ResultsView::refresh()
{
    // Groups go first: open ones rebuild now, closed ones go stale.
    for (CollapsibleGroup* group : {source_, lines_, zones_, calculated_})
        group->contentChanged();
    RiskObject* rsk = model_->shownCase();
    if (!rsk) {
        // With no case every section hides, and the comparison too if it was made.
        showSections({});
        return;
    }
    const double w = tableWidth_;
    // The comparison is made once and kept across refreshes and cases.
    if (!comparison_) {
        // Made at the width it is first shown with; it shows once the column has placed it, so
        // that its texts wrap at that width from the start.
        comparison_ = new CaseComparisonView(document_);
        comparison_->setFixedWidth(int(std::floor(w)));
    }
    const std::vector<RiskLoses> losses = model_->riskSections();
    showSections(losses);
    // In page order: the R1 table has the case recompute its result tables, which the others show.
    for (RiskLoses loss : losses) {
        const Section& s = section(loss);
        s.text->setText(model_->sectionText(loss));
        s.help->setTexts(QString(), model_->sectionHelp(loss));
        s.caseText->setText(model_->sectionCaseText());
        // Each section's table and heading are rebuilt at the current width on every refresh, even
        // when the sections did not change.
        s.table->setTable(componentTable(*rsk, loss, w));
        if (loss == RiskLoses::L4)
            costTable_->setTable(tavix::costTable(*rsk, w));
    }
    // As wide as the tables: its long rows wrap there instead of running past the page.
    comparison_->setFixedWidth(int(std::floor(w)));
}

} // namespace tavix
