#include "results/componentTableView.h"

#include "forms/helpText.h"
#include "results/resultCellPainter.h"
#include "results/resultDataTable.h"

#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavix {

namespace {

// The leading padding of every cell.
constexpr int cellPadding = 5;
// A header of several lines keeps 5 above and below.
constexpr int wrappedTextMargin = 5;
// The symbol is drawn as a row of its subscripted text and its question mark.
constexpr int symbolColumn = 1;
// A header is wrapped two pixels narrower than its cell's text room.
constexpr int headerSlack = 2;
// A figure keeps this gap to the right edge of its cell, over the cell's frame.
constexpr int figureGap = 3;

// The narrowest width at which a text wrapped at its spaces (and soft hyphens, and after a slash)
// needs no more than that width: that of its widest part, which is how wide it reads when every
// part takes a line of its own.
int narrowestWrap(const QFontMetrics& metrics, const QString& text)
{
    return metrics.boundingRect(0, 0, 1, 1 << 20, Qt::AlignLeft | Qt::TextWordWrap, text).width();
}

// Widths for the columns within the table's width: a column that needs more than an equal share
// takes what it needs, and the others share what is left equally (a pixel a division leaves to
// each of the last of them). Where the needs are more than the width, every column takes its need.
std::vector<int> shareWidth(int width, const std::vector<int>& needs)
{
    std::vector<int> widths(needs.size(), -1);
    int left = width;
    int open = int(needs.size());
    for (bool taken = true; taken && open > 0;) {
        taken = false;
        const int share = left / open;
        for (std::size_t c = 0; c < needs.size(); ++c)
            if (widths[c] < 0 && needs[c] > share) {
                widths[c] = needs[c];
                left -= needs[c];
                --open;
                taken = true;
            }
    }
    int extra = open > 0 ? left - open * (left / open) : 0;
    for (std::size_t c = needs.size(); c-- > 0;)
        if (widths[c] < 0) {
            widths[c] = left / open + (extra > 0 ? 1 : 0);
            --extra;
        }
    return widths;
}

// A text with its digits written as zeros.
QString shapeOf(QString text)
{
    for (QChar& ch : text)
        if (ch >= u'1' && ch <= u'9')
            ch = u'0';
    return text;
}

} // namespace

ComponentTableView::ComponentTableView(QWidget* parent)
    : QWidget(parent)
    , mark_(std::make_unique<HelpText>(QString(), QString()))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ComponentTableView::~ComponentTableView() = default;

void ComponentTableView::setTable(ComponentTable table)
{
    table_ = std::move(table);
    // The first two columns name the damage and the component; the others hold values.
    header_.clear();
    for (int i = 0; i < table_.header.size(); ++i)
        header_ << (i >= 2 && !table_.unit.isEmpty() ? table_.header[i] + QLatin1Char('\n') + table_.unit
                                                     : table_.header[i]);
    layOut();
}

void ComponentTableView::layOut()
{
    const QFontMetrics metrics(font());
    // The symbols first: the symbol column is measured by them. An edit keeps them as they were.
    QStringList symbols;
    for (const ComponentTableRow& row : table_.rows)
        symbols << row.symbol;
    if (symbols != measuredSymbols_) {
        symbols_.clear();
        for (const QString& symbol : symbols)
            symbols_.push_back(ResultCellPainter::symbolShape(font(), symbol, 1));
        measuredSymbols_ = std::move(symbols);
    }
    std::vector<int> hard;
    std::vector<int> soft;
    measureColumns(hard, soft);
    // The figures read whole first; the headers wrap, and only where the width cannot hold them
    // too are they cut and read in their tooltips.
    const int width = columnCount() * int(std::lround(table_.columnWidth));
    const int softNeed = std::accumulate(soft.begin(), soft.end(), 0);
    const std::vector<int> widths = shareWidth(width, softNeed <= width ? soft : hard);
    columnLeft_.assign(1, 0);
    for (int w : widths)
        columnLeft_.push_back(columnLeft_.back() + w);

    // A header wider than its column wraps there, and the unit makes two lines: the header row
    // grows with them. The same headers in columns of the same widths keep their height.
    if (widths != headerWidths_) {
        headerHeight_ = int(resultCellHeight);
        for (int c = 0; c < int(header_.size()); ++c) {
            const int textWidth = widths[std::size_t(c)] - cellPadding - headerSlack;
            headerHeight_ = std::max(headerHeight_, ResultCellPainter::wrappedHeight(metrics, header_[c], textWidth)
                                                        + 2 * wrappedTextMargin);
        }
        headerWidths_ = widths;
    }
    geometry_.assign(std::size_t(rowCount() + 1), std::nullopt);
    marks_.clear();
    const QSize mark = mark_->sizeHint();
    const QSize markLabel = mark_->markLabel()->sizeHint();
    for (int r = 0; r < rowCount(); ++r) {
        const QRect group = symbolGroup(r, symbols_[std::size_t(r)]);
        const QRect at(group.right() + 1 - mark.width(), group.y(), mark.width(), group.height());
        const QRect help = ResultCellPainter::place(at, mark, Qt::AlignVCenter);
        marks_.push_back(ResultCellPainter::place(help, markLabel, Qt::AlignLeft | Qt::AlignVCenter));
    }
    const QSize size(columnLeft_.back(), headerHeight_ + rowCount() * int(resultCellHeight));
    if (size != size_) {
        size_ = size;
        updateGeometry();
    }
    update();
}

void ComponentTableView::measureColumns(std::vector<int>& hard, std::vector<int>& soft)
{
    const QFontMetrics metrics(font());
    const int markWidth = mark_->sizeHint().width();
    hard.assign(std::size_t(columnCount()), 0);
    // Laying out every figure of a table of twenty zones at each edit made the page slow to follow
    // it. Where the font's digits are all as wide (as in the fonts of the desktop), a figure is as
    // wide as its shape, its digits written as zeros: the few shapes of the figures ("0.000",
    // "00.000", "-") are measured once and kept for the next edit, with the other texts. A kerned
    // pair of a figure may miss its shape by a pixel, which the figure's gap holds; a figure drawn
    // is measured itself, and its tooltip would tell were it cut.
    if (!tabularDigits_) {
        const QFontMetricsF digits(font());
        tabularDigits_ = true;
        for (char16_t d = u'1'; d <= u'9'; ++d)
            *tabularDigits_ = *tabularDigits_ && digits.horizontalAdvance(QChar(d)) == digits.horizontalAdvance(u'0');
    }
    QHash<QString, int> widths;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < cellCount(r); ++c) {
            int text = 0;
            if (c == symbolColumn) {
                const std::optional<SymbolShape>& symbol = symbols_[std::size_t(r)];
                text = (symbol ? symbol->size().width() : 0) + markWidth;
            } else {
                const QString shape = *tabularDigits_ ? shapeOf(cellText(r, c)) : cellText(r, c);
                const auto kept = textWidths_.constFind(shape);
                text = kept != textWidths_.cend() ? *kept : ResultCellPainter::labelSize(metrics, shape, false).width();
                widths.insert(shape, text);
            }
            hard[std::size_t(c)] = std::max(hard[std::size_t(c)], text + cellPadding + figureGap);
        }
    // What this table does not hold is forgotten: the texts kept are as many as a table holds.
    textWidths_ = std::move(widths);
    // The headers stay as they are from one edit to the next: measured once.
    if (measuredHeader_ != header_) {
        headerNeeds_.clear();
        for (const QString& text : header_)
            headerNeeds_.push_back(narrowestWrap(metrics, text) + cellPadding);
        measuredHeader_ = header_;
        headerWidths_.clear();
    }
    soft = hard;
    for (std::size_t c = 0; c < headerNeeds_.size(); ++c)
        soft[c] = std::max(soft[c], headerNeeds_[c]);
}

int ComponentTableView::columnCount() const
{
    int columns = cellCount(-1);
    for (int r = 0; r < rowCount(); ++r)
        columns = std::max(columns, cellCount(r));
    return columns;
}

int ComponentTableView::cellCount(int row) const
{
    return row < 0 ? int(header_.size()) : 2 + int(table_.rows[std::size_t(row)].values.size());
}

QStringList ComponentTableView::rowTexts(int row) const
{
    const ComponentTableRow& r = table_.rows[std::size_t(row)];
    return QStringList{r.damage, r.symbol} + r.values;
}

QString ComponentTableView::cellText(int row, int column) const
{
    if (row < 0)
        return header_[column];
    const ComponentTableRow& r = table_.rows[std::size_t(row)];
    return column == 0 ? r.damage : column == symbolColumn ? r.symbol : r.values[column - 2];
}

QRect ComponentTableView::cellRect(int row, int column) const
{
    const int top = row < 0 ? 0 : headerHeight_ + row * int(resultCellHeight);
    const int left = columnLeft_[std::size_t(column)];
    return {left, top, columnLeft_[std::size_t(column) + 1] - left, row < 0 ? headerHeight_ : int(resultCellHeight)};
}

QRect ComponentTableView::symbolGroup(int row, const std::optional<SymbolShape>& symbol) const
{
    const QSize size = symbol ? symbol->size() : QSize();
    const QSize mark = mark_->sizeHint();
    const QSize group(size.width() + mark.width(), std::max(size.height(), mark.height()));
    return ResultCellPainter::place(cellRect(row, symbolColumn).adjusted(cellPadding, 0, 0, 0), group, Qt::AlignCenter);
}

const ComponentTableView::Geometry& ComponentTableView::geometryOf(int row) const
{
    std::optional<Geometry>& cached = geometry_[std::size_t(row + 1)];
    if (cached)
        return *cached;
    Geometry g;
    const QFontMetrics metrics(font());
    for (int column = 0; column < cellCount(row); ++column) {
        const QRect room = cellRect(row, column).adjusted(cellPadding, 0, 0, 0);
        const QString text = cellText(row, column);
        QRect label;
        bool cut = false;
        if (row < 0) {
            label = ResultCellPainter::placeWrapped(room, metrics, text, Qt::AlignCenter);
            cut = ResultCellPainter::cuts(metrics, text, label, true);
        } else if (column == symbolColumn) {
            // The symbol and its question mark side by side, centred in the cell.
            const std::optional<SymbolShape>& symbol = symbols_[std::size_t(row)];
            const QRect group = symbolGroup(row, symbol);
            const QSize size = symbol ? symbol->size() : QSize();
            label = ResultCellPainter::place(QRect(group.topLeft(), QSize(size.width(), group.height())), size,
                                             Qt::AlignVCenter);
        } else {
            // A text on one line is cut where it is wider than its label.
            const QSize size = ResultCellPainter::labelSize(metrics, text, false);
            label = ResultCellPainter::place(room, size, Qt::AlignCenter);
            cut = size.width() > label.width();
        }
        g.labels.push_back(label);
        g.cut.push_back(cut);
    }
    cached = std::move(g);
    return *cached;
}

QString ComponentTableView::cellToolTip(int row, int column) const
{
    // A cell keeps its size whatever its text: a text cut at the edge is whole in the tooltip.
    return geometryOf(row).cut[std::size_t(column)] ? cellText(row, column) : QString();
}

QStringList ComponentTableView::shownTexts() const
{
    QStringList texts = header_;
    for (int r = 0; r < rowCount(); ++r)
        texts += rowTexts(r);
    return texts;
}

void ComponentTableView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    ResultCellPainter cells(painter, font());
    const QRect exposed = event->rect();
    for (int row = -1; row < rowCount(); ++row) {
        const QRect first = cellRect(row, 0);
        if (first.bottom() < exposed.top() || first.top() > exposed.bottom())
            continue;
        // White behind the cells of the row, as wide as they are.
        cells.white(QRect(first.topLeft(), QSize(columnLeft_[std::size_t(cellCount(row))], first.height())));
        const Geometry& g = geometryOf(row);
        for (int column = 0; column < cellCount(row); ++column) {
            cells.frame(cellRect(row, column), ResultCellPainter::Edge::GrayInside, false);
            const QRect& label = g.labels[std::size_t(column)];
            if (row < 0)
                cells.text(label, header_[column], Qt::AlignCenter | Qt::TextWordWrap);
            else if (column != symbolColumn)
                cells.text(label, cellText(row, column), Qt::AlignLeft | Qt::AlignVCenter);
            else {
                if (const std::optional<SymbolShape>& symbol = symbols_[std::size_t(row)])
                    cells.symbol(label, *symbol);
                cells.pixmap(marks_[std::size_t(row)], mark_->markLabel()->pixmap());
            }
        }
    }
}

bool ComponentTableView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    // Only the question mark explains the symbol.
    for (int row = 0; row < rowCount(); ++row)
        if (marks_[std::size_t(row)].contains(at)) {
            ResultCellPainter::answerToolTip(this, event, marks_[std::size_t(row)], helpText(row));
            return true;
        }
    for (int row = -1; row < rowCount(); ++row)
        for (int column = 0; column < cellCount(row); ++column)
            if (cellRect(row, column).contains(at)) {
                ResultCellPainter::answerToolTip(this, event, cellRect(row, column), cellToolTip(row, column));
                return true;
            }
    ResultCellPainter::answerToolTip(this, event, {}, {});
    return true;
}

void ComponentTableView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measuredHeader_.clear();
        measuredSymbols_.clear();
        textWidths_.clear();
        tabularDigits_.reset();
        layOut();
    }
}

} // namespace tavix
