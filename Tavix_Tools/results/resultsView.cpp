#include "results/resultsView.h"

#include "forms/shownRefresh.h"
#include "results/resultTables.h"

#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "case_analysis/caseComparisonView.h"
#include "forms/cutTextTips.h"
#include "forms/formattedSymbolView.h"
#include "forms/helpText.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace tavix {

namespace {

// The platform's default minimum length of a flexible gap between the page's items.
constexpr int gapLength = 8;

QLabel* blackLabel(const QString& text, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // shown as received
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    label->setPalette(p);
    return label;
}

// Symbols in the cells are black on white whatever the window's palette.
void makeBlack(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

QSize cellSize(QSizeF size)
{
    return QSize(int(std::lround(size.width())), int(std::lround(size.height())));
}

// Room kept free at the left and right of a wrapping text, and above and below a text of several
// lines.
constexpr int textLeftPadding = 5;
constexpr int textRightPadding = 4;
constexpr int wrappedTextMargin = 5;
// The leading padding of the cells of the component tables.
constexpr int componentCellPadding = 5;

QLabel* wrappingCellLabel(const QString& text)
{
    QLabel* label = blackLabel(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The width a text of a name or comment cell takes on one line, with the cell's padding.
double textNeed(const QFontMetrics& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text) + textLeftPadding + textRightPadding + 1;
}

} // namespace

QFont titleFont(const QFont& base)
{
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * 1.7);
    return f;
}

QFont title3Font(const QFont& base)
{
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * 1.25);
    return f;
}


// ---- FramedCell ----

FramedCell::FramedCell(QWidget* content, QSizeF size, QMargins padding, Qt::Alignment alignment, Edge edge,
                       bool whiteBackground, QWidget* parent)
    : QWidget(parent)
    , content_(content)
    , edge_(edge)
    , white_(whiteBackground)
{
    setFixedSize(cellSize(size));
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(padding);
    box->setSpacing(0);
    if (content_) {
        makeBlack(content_);
        // A cell keeps its size whatever its text: a text cut at the edge is whole in the tooltip.
        if (auto* text = qobject_cast<QLabel*>(content_))
            showCutTextInToolTip(text);
        box->addWidget(content_, 0, alignment);
    }
}

QLabel* FramedCell::label() const
{
    return qobject_cast<QLabel*>(content_);
}

void FramedCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (white_)
        p.fillRect(rect(), Qt::white);
    if (edge_ == Edge::GrayInside) {
        p.setPen(QPen(Qt::gray, 1));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(rect()).adjusted(0, 0, -0.5, -0.5));
    }
}

// ---- ResultRowView ----

ResultRowView::ResultRowView(const ResultDataTable& row, double width, QWidget* parent)
    : ResultRowView(row, resultRowWidths(width), parent)
{
}

ResultRowView::ResultRowView(const ResultDataTable& row, const ResultRowWidths& w, QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    using Edge = FramedCell::Edge;
    // Names and comments wrap inside their cells, clear of the right edge.
    const QMargins textPadding(textLeftPadding, 0, textRightPadding, 0);
    cells_[0] = new FramedCell(wrappingCellLabel(row.name), {w.name, resultCellHeight}, textPadding, Qt::AlignVCenter,
                               Edge::GrayInside, true);
    cells_[1] = new FramedCell(wrappingCellLabel(row.comment), {w.comment, resultCellHeight}, textPadding,
                               Qt::AlignVCenter, Edge::BlackOnEdge, true);
    // The lowered subscript needs the cell's full height: the padding is kept at the sides only,
    // or the tail of "_1" is cut off at the bottom.
    cells_[2] = new FramedCell(new FormattedSymbolView(row.symbol, row.symbolStyle), {w.symbol, resultCellHeight},
                               QMargins(4, 0, 4, 0), Qt::AlignCenter, Edge::BlackOnEdge, true);
    cells_[3] = new FramedCell(blackLabel(row.value), {w.value, resultCellHeight}, QMargins(4, 4, 4, 4),
                               Qt::AlignCenter, Edge::BlackOnEdge, true);
    // One line keeps the row at its height; a wrapped text makes it as tall as the text needs.
    int height = int(resultCellHeight);
    for (int i : {0, 1}) {
        const int textWidth = cells_[i]->width() - textPadding.left() - textPadding.right();
        height = std::max(height, cells_[i]->label()->heightForWidth(textWidth) + 2 * wrappedTextMargin);
    }
    for (FramedCell* cell : cells_) {
        cell->setFixedHeight(height);
        box->addWidget(cell);
    }
    box->addStretch();
}

// ---- ComponentRowView ----

FramedCell* ComponentRowView::addCell(QWidget* content, double columnWidth)
{
    auto* cell = new FramedCell(content, {columnWidth, resultCellHeight}, QMargins(componentCellPadding, 0, 0, 0),
                                Qt::AlignCenter, FramedCell::Edge::GrayInside, false);
    static_cast<QHBoxLayout*>(layout())->addWidget(cell);
    return cell;
}

ComponentRowView::ComponentRowView(const QStringList& header, double columnWidth, const QString& unit, QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The first two columns name the damage and the component; the others hold values. A header
    // wider than its column (many zones) wraps there, a long word where its text allows a
    // hyphen, so that it reads whole.
    const int textWidth = cellSize({columnWidth, resultCellHeight}).width() - componentCellPadding - 2;
    int height = int(resultCellHeight);
    for (int i = 0; i < header.size(); ++i) {
        const QString text = i >= 2 && !unit.isEmpty() ? header[i] + QLatin1Char('\n') + unit : header[i];
        QLabel* label = blackLabel(text);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        addCell(label, columnWidth);
        texts_ << text;
        // Two lines where the unit is named or a header wraps: the row grows with them.
        height = std::max(height, label->heightForWidth(textWidth) + 2 * wrappedTextMargin);
    }
    for (FramedCell* cell : findChildren<FramedCell*>())
        cell->setFixedHeight(height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ComponentRowView::ComponentRowView(const ComponentTableRow& row, double columnWidth, QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    addCell(blackLabel(row.damage), columnWidth);
    auto* symbol = new QWidget;
    auto* symbolRow = new QHBoxLayout(symbol);
    symbolRow->setContentsMargins(0, 0, 0, 0);
    symbolRow->setSpacing(0);
    symbolRow->addWidget(new FormattedSymbolView(row.symbol, 1), 0, Qt::AlignVCenter);
    help_ = new HelpText(QString(), row.description);
    help_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    symbolRow->addWidget(help_, 0, Qt::AlignVCenter);
    addCell(symbol, columnWidth);
    texts_ << row.damage << row.symbol;
    for (const QString& value : row.values) {
        addCell(blackLabel(value), columnWidth);
        texts_ << value;
    }
    // As wide as its cells: the white behind them ends with the last one.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// ---- CollapsibleGroup ----

CollapsibleGroup::CollapsibleGroup(const QString& label, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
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
    connect(button_, &QToolButton::toggled, this, [this](bool open) {
        button_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        bodyWidget_->setVisible(open);
    });
}

bool CollapsibleGroup::isOpen() const
{
    return button_->isChecked();
}

void CollapsibleGroup::setOpen(bool open)
{
    button_->setChecked(open);
}

// ---- Tables into a column ----

void addResultItems(QVBoxLayout* column, const ResultTableItems& items, double width)
{
    const QFontMetrics metrics(column->parentWidget() ? column->parentWidget()->font() : QFont());
    std::vector<ResultTextNeed> needs;
    for (const ResultTableItem& item : items)
        if (item.kind == ResultTableItem::Kind::Row)
            needs.push_back({textNeed(metrics, item.row.name), textNeed(metrics, item.row.comment)});
    const ResultRowWidths widths = resultRowWidths(width, needs);
    for (const ResultTableItem& item : items) {
        switch (item.kind) {
        case ResultTableItem::Kind::Title:
        case ResultTableItem::Kind::Subtitle: {
            auto* label = new QLabel(item.text);
            label->setTextFormat(Qt::PlainText);
            label->setFont(item.kind == ResultTableItem::Kind::Title ? titleFont(label->font())
                                                                     : title3Font(label->font()));
            label->setContentsMargins(0, 4, 0, 4);
            column->addWidget(label);
            break;
        }
        case ResultTableItem::Kind::Space: column->addSpacing(gapLength); break;
        case ResultTableItem::Kind::Row: column->addWidget(new ResultRowView(item.row, widths)); break;
        }
    }
}

void addComponentTable(QVBoxLayout* column, const ComponentTable& table)
{
    column->addWidget(new ComponentRowView(table.header, table.columnWidth, table.unit), 0, Qt::AlignLeft);
    for (const ComponentTableRow& row : table.rows)
        column->addWidget(new ComponentRowView(row, table.columnWidth), 0, Qt::AlignLeft);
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
    sectionsWidget_ = new QWidget;
    sections_ = new QVBoxLayout(sectionsWidget_);
    sections_->setContentsMargins(0, 0, 0, 0);
    sections_->setSpacing(0);
    column->addWidget(sectionsWidget_);
    column->addSpacing(3 * gapLength);
    column->addStretch();
    scroll_->setWidget(inner);

    // Every table of the page is built anew: a page out of sight waits until it is shown.
    refreshWhenShown_ = new ShownRefresh(this, [this] { refresh(); });
    connect(model_, &ResultsPageModel::changed, refreshWhenShown_, &ShownRefresh::request);
    tableWidth_ = resultTableWidth(width());
    refresh();
}

void ResultsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double w = resultTableWidth(event->size().width());
    if (w != tableWidth_) {
        tableWidth_ = w;
        refreshWhenShown_->request();
    }
}

QStringList ResultsView::sectionHeadings() const
{
    QStringList headings;
    for (QLabel* label : sectionsWidget_->findChildren<QLabel*>(QStringLiteral("sectionHeading")))
        headings << label->text() + label->property("caseText").toString();
    return headings;
}

CaseComparisonView* ResultsView::comparison() const
{
    return sectionsWidget_->findChild<CaseComparisonView*>();
}

void ResultsView::refresh()
{
    clearLayout(source_->body());
    clearLayout(lines_->body());
    clearLayout(zones_->body());
    clearLayout(calculated_->body());
    clearLayout(sections_);
    RiskObject* rsk = model_->shownCase();
    if (!rsk)
        return;
    const double w = tableWidth_;
    addResultItems(source_->body(), resultSourceTable(*rsk), w);
    addResultItems(lines_->body(), resultSourceLines(*rsk), w);
    addResultItems(zones_->body(), resultSourceZones(*rsk), w);
    addResultItems(calculated_->body(), resultCalcBasicAd(*rsk), w);
    addResultItems(calculated_->body(), resultCalcBasicNd(*rsk), w);

    for (RiskLoses loss : model_->riskSections()) {
        sections_->addSpacing(3 * gapLength);
        auto* heading = new QWidget;
        auto* row = new QHBoxLayout(heading);
        row->setContentsMargins(0, 0, 0, 0);
        auto* text = new QLabel(model_->sectionText(loss));
        text->setObjectName(QStringLiteral("sectionHeading"));
        text->setTextFormat(Qt::PlainText);
        text->setFont(title3Font(text->font()));
        text->setProperty("caseText", model_->sectionCaseText());
        auto* help = new HelpText(QString(), model_->sectionHelp(loss));
        help->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // its own row would take all the room
        auto* caseText = new QLabel(model_->sectionCaseText());
        caseText->setTextFormat(Qt::PlainText);
        caseText->setFont(title3Font(caseText->font()));
        row->addWidget(text, 0, Qt::AlignVCenter);
        row->addWidget(help, 0, Qt::AlignVCenter);
        row->addWidget(caseText, 0, Qt::AlignVCenter);
        row->addStretch();
        sections_->addWidget(heading);
        sections_->addSpacing(gapLength);
        addComponentTable(sections_, componentTable(*rsk, loss, w));
        if (loss == RiskLoses::L1) {
            // As wide as the tables: its long rows wrap there instead of running past the page.
            auto* comparison = new CaseComparisonView(document_);
            comparison->setFixedWidth(int(std::floor(w)));
            sections_->addWidget(comparison);
        }
    }
}

} // namespace tavix
