/*
 * Lays out and paints, in one widget, a result-page table of titles, subtitles, gaps and four-cell
 * rows. setItems measures each row's name and comment on one line and asks resultRowWidths for the
 * four cell widths. It then calls layOut, which stacks the items from top to bottom, makes each
 * row as tall as its wrapped texts and sets the widget's size hint. The label rects and cut flags
 * of a row are measured only when first needed, by geometryOf, and stored on the item; paintEvent,
 * the tooltip handler and cellToolTip all read that store. A font change rebuilds everything
 * through setItems at the width last given.
 */
#include "results/resultTableView.h"

#include "results/resultTables.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tavix {

namespace {

// A name or comment keeps 5 free at its left and 4 at its right; a text of several lines 5 above and
// below.
constexpr int textLeftPadding = 5;
constexpr int textRightPadding = 4;
constexpr int wrappedTextMargin = 5;
// Symbols keep 4 at their sides, values 4 all round.
constexpr int innerPadding = 4;
// A title keeps 4 above and below its text.
constexpr int titleMargin = 4;
// The default minimum length of a flexible gap between items.
constexpr int gapLength = 8;

// The width a text of a name or comment cell takes on one line, with the cell's padding.
double textNeed(const QFontMetrics& metrics, const QString& text)
{
    // A name 200 wide needs 200 + 5 + 4 + 1 = 210.
    return metrics.horizontalAdvance(text) + textLeftPadding + textRightPadding + 1;
}

bool sameTexts(const ResultTableItem& a, const ResultTableItem& b)
{
    // Only the kind, name and comment decide whether earlier measures can be reused, since the
    // needs and the row height come from those two texts alone.
    return a.kind == b.kind && a.row.name == b.row.name && a.row.comment == b.row.comment;
}

} // namespace

QFont titleFont(const QFont& base)
{
    QFont f = base;
    // 1.7 times the base size: 10 points becomes 17.
    f.setPointSizeF(base.pointSizeF() * 1.7);
    return f;
}

QFont title3Font(const QFont& base)
{
    QFont f = base;
    // 1.25 times the base size: 10 points becomes 12.5.
    f.setPointSizeF(base.pointSizeF() * 1.25);
    return f;
}

ResultTableView::ResultTableView(QWidget* parent)
    : QWidget(parent)
{
    // The height is fixed at the sum of the items' heights from layOut; the width hint is a
    // minimum.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void ResultTableView::setItems(ResultTableItems items, double width)
{
    std::vector<Placed> placed;
    placed.reserve(items.size());
    const QFontMetrics metrics(font());
    for (std::size_t i = 0; i < items.size(); ++i) {
        Placed p;
        p.item = std::move(items[i]);
        if (p.item.kind == ResultTableItem::Kind::Row) {
            // A text measured before at this place is not measured again.
            if (i < placed_.size() && sameTexts(placed_[i].item, p.item)) {
                p.nameNeed = placed_[i].nameNeed;
                p.commentNeed = placed_[i].commentNeed;
                // The kept height stands only if the cell widths turn out unchanged; otherwise it
                // is zeroed below.
                p.height = placed_[i].height;
            } else {
                p.nameNeed = textNeed(metrics, p.item.row.name);
                p.commentNeed = textNeed(metrics, p.item.row.comment);
            }
        }
        placed.push_back(std::move(p));
    }
    // The heights kept from before hold only for the same cells.
    std::vector<ResultTextNeed> needs;
    for (const Placed& p : placed)
        if (p.item.kind == ResultTableItem::Kind::Row)
            needs.push_back({p.nameNeed, p.commentNeed});
    // The needs go in row order, one per Row item; titles and spaces take no part in the widths.
    const ResultRowWidths w = resultRowWidths(width, needs);
    const int widths[4] = {int(std::lround(w.name)), int(std::lround(w.comment)), int(std::lround(w.symbol)),
                           int(std::lround(w.value))};
    // The widths are compared after rounding, so a width change too small to move any cell by a
    // pixel keeps the measured heights.
    const bool sameCells = std::equal(std::begin(widths), std::end(widths), std::begin(cellWidths_));
    if (!sameCells)
        for (Placed& p : placed)
            p.height = 0;
    std::copy(std::begin(widths), std::end(widths), std::begin(cellWidths_));
    // The width is kept so that a font change can lay the same items out again at it.
    width_ = width;
    placed_ = std::move(placed);
    layOut();
}

void ResultTableView::layOut()
{
    int left = 0;
    for (int i = 0; i < 4; ++i) {
        // Widths of 200, 250, 100 and 150 give lefts of 0, 200, 450 and 550, and a row width of
        // 700.
        cellLefts_[i] = left;
        left += cellWidths_[i];
    }
    const int rowWidth = left;
    const QFontMetrics metrics(font());
    rows_.clear();
    int top = 0;
    int widest = 0;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        Placed& p = placed_[i];
        p.top = top;
        switch (p.item.kind) {
        case ResultTableItem::Kind::Title:
        case ResultTableItem::Kind::Subtitle: {
            // Titles are measured on one line, and the widest of them can make the widget wider
            // than its rows.
            const QSize text = ResultCellPainter::labelSize(QFontMetrics(fontOf(p.item)), p.item.text, false);
            p.height = text.height() + 2 * titleMargin;
            widest = std::max(widest, text.width());
            break;
        }
        case ResultTableItem::Kind::Space: p.height = gapLength; break;
        case ResultTableItem::Kind::Row:
            rows_.push_back(i);
            widest = std::max(widest, rowWidth);
            // A height of zero marks a row that is not yet measured; a kept height skips the
            // wrapping measure.
            if (p.height == 0) {
                // One line keeps the row at its height; a wrapped text makes it as tall as the text needs.
                p.height = int(resultCellHeight);
                for (int c : {0, 1}) {
                    const QString& text = c == 0 ? p.item.row.name : p.item.row.comment;
                    // A comment cell 250 wide wraps its text at 241. If that text wraps to a
                    // height of 48, the row becomes max(30, 48 + 10) = 58.
                    const int textWidth = cellWidths_[c] - textLeftPadding - textRightPadding;
                    p.height = std::max(p.height, ResultCellPainter::wrappedHeight(metrics, text, textWidth)
                                                      + 2 * wrappedTextMargin);
                }
            }
            break;
        }
        top += p.height;
    }
    const QSize size(widest, top);
    // The geometry is told of a change only when the size really changes; the repaint is asked for
    // on every layout.
    if (size != size_) {
        size_ = size;
        updateGeometry();
    }
    update();
}

QFont ResultTableView::fontOf(const ResultTableItem& item) const
{
    switch (item.kind) {
    case ResultTableItem::Kind::Title: return titleFont(font());
    case ResultTableItem::Kind::Subtitle: return title3Font(font());
    default: return font();
    }
}

QStringList ResultTableView::rowTexts(int r) const
{
    // r is a row's position among the Row items only, not among all items.
    const ResultDataTable& d = row(r).item.row;
    return {d.name, d.comment, d.symbol, d.value};
}

std::optional<SymbolShape> ResultTableView::symbolOf(int r) const
{
    const ResultDataTable& d = row(r).item.row;
    return ResultCellPainter::symbolShape(font(), d.symbol, d.symbolStyle);
}

QRect ResultTableView::cellRect(int r, int cell) const
{
    const Placed& p = row(r);
    return {cellLefts_[cell], p.top, cellWidths_[cell], p.height};
}

const ResultTableView::Geometry& ResultTableView::geometryOf(const Placed& p) const
{
    if (p.geometry)
        return *p.geometry;
    Geometry g;
    const QFontMetrics metrics(font());
    const ResultDataTable& d = p.item.row;
    // A cell's frame spans the row's full height at that cell's left and width.
    const auto frame = [&](int cell) { return QRect(cellLefts_[cell], p.top, cellWidths_[cell], p.height); };
    for (int cell : {0, 1}) {
        const QString& text = cell == 0 ? d.name : d.comment;
        g.labels[cell] = ResultCellPainter::placeWrapped(frame(cell).adjusted(textLeftPadding, 0, -textRightPadding, 0),
                                                         metrics, text, Qt::AlignVCenter);
        g.cut[cell] = ResultCellPainter::cuts(metrics, text, g.labels[cell], true);
    }
    // The lowered subscript needs the cell's full height: the padding is kept at the sides only.
    g.symbol = ResultCellPainter::symbolShape(font(), d.symbol, d.symbolStyle);
    // Without a shape the symbol's label is left as it is, and paintEvent draws no symbol for the
    // row.
    if (g.symbol)
        g.labels[2] = ResultCellPainter::place(frame(2).adjusted(innerPadding, 0, -innerPadding, 0), g.symbol->size(),
                                               Qt::AlignCenter);
    // The value is padded 4 all round, centred, and tested for cutting on one line only.
    g.labels[3] = ResultCellPainter::place(frame(3).adjusted(innerPadding, innerPadding, -innerPadding, -innerPadding),
                                           ResultCellPainter::labelSize(metrics, d.value, false), Qt::AlignCenter);
    g.cut[3] = ResultCellPainter::cuts(metrics, d.value, g.labels[3], false);
    // The geometry is stored in the item, so later paints and tooltips reuse it; items built by
    // setItems start without any.
    p.geometry = std::move(g);
    return *p.geometry;
}

QString ResultTableView::cellToolTip(int r, int cell) const
{
    // A cell keeps its size whatever its text: a text cut at the edge is whole in the tooltip.
    return geometryOf(row(r)).cut[cell] ? rowTexts(r)[cell] : QString();
}

QStringList ResultTableView::shownTexts() const
{
    // The texts follow the items in order: a row gives name, comment, symbol and value, a title or
    // subtitle its text, and a space nothing.
    QStringList texts;
    for (const Placed& p : placed_) {
        if (p.item.kind == ResultTableItem::Kind::Row)
            texts << p.item.row.name << p.item.row.comment << p.item.row.symbol << p.item.row.value;
        else if (p.item.kind != ResultTableItem::Kind::Space)
            texts << p.item.text;
    }
    return texts;
}

const ResultTableView::Placed* ResultTableView::itemAt(int y) const
{
    // Items are stacked in order with no gaps, so upper_bound finds the first item whose bottom
    // lies below y. With items at 0–30 and 30–38, y = 30 finds the second; the check on top leaves
    // nothing for y above the first item.
    const auto it = std::upper_bound(placed_.begin(), placed_.end(), y,
                                     [](int at, const Placed& p) { return at < p.top + p.height; });
    return it != placed_.end() && it->top <= y ? &*it : nullptr;
}

void ResultTableView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    ResultCellPainter cells(painter, font());
    const QRect exposed = event->rect();
    // The same search starts at the first item reaching into the exposed area, and the loop stops
    // once an item starts below it.
    const auto first = std::upper_bound(placed_.begin(), placed_.end(), exposed.top(),
                                        [](int at, const Placed& p) { return at < p.top + p.height; });
    for (auto it = first; it != placed_.end() && it->top <= exposed.bottom(); ++it) {
        const Placed& p = *it;
        if (p.item.kind == ResultTableItem::Kind::Space)
            continue;
        if (p.item.kind != ResultTableItem::Kind::Row) {
            // Titles in the window's own text colour, as the page's other headings.
            painter.save();
            // A label drawn earlier in this pass may have left a clip on the painter. Saving and
            // restoring around the title puts it back, so the cell painter's own record of the
            // clip stays true.
            painter.setClipping(false);
            painter.setFont(fontOf(p.item));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRect(0, p.top + titleMargin, width(), p.height - 2 * titleMargin),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight, p.item.text);
            painter.restore();
            continue;
        }
        const ResultDataTable& d = p.item.row;
        const Geometry& g = geometryOf(p);
        // Only the name cell gets the gray inner edge; the other three are framed in black. Each
        // is filled white first.
        for (int c = 0; c < 4; ++c)
            cells.frame({cellLefts_[c], p.top, cellWidths_[c], p.height},
                        c == 0 ? ResultCellPainter::Edge::GrayInside : ResultCellPainter::Edge::BlackOnEdge, true);
        cells.text(g.labels[0], d.name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
        cells.text(g.labels[1], d.comment, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
        if (g.symbol)
            cells.symbol(g.labels[2], *g.symbol);
        cells.text(g.labels[3], d.value, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

bool ResultTableView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    const Placed* p = itemAt(at.y());
    if (p && p->item.kind == ResultTableItem::Kind::Row) {
        // The item's index in placed_ is looked up in rows_ to give the row number that cellRect
        // and cellToolTip take.
        const int r = int(std::find(rows_.begin(), rows_.end(), std::size_t(p - placed_.data())) - rows_.begin());
        // The first cell that contains the pointer answers. A point in no cell falls through and
        // hides any tooltip.
        for (int c = 0; c < 4; ++c)
            if (cellRect(r, c).contains(at)) {
                ResultCellPainter::answerToolTip(this, event, cellRect(r, c), cellToolTip(r, c));
                return true;
            }
    }
    // Outside every row the event is still taken as handled, with no tooltip shown.
    ResultCellPainter::answerToolTip(this, event, {}, {});
    return true;
}

void ResultTableView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Every text measures anew in the new font.
        ResultTableItems items;
        for (Placed& p : placed_)
            items.push_back(std::move(p.item));
        placed_.clear();
        // Clearing placed_ stops any measure from being reused, and zeroed widths can never equal
        // the new ones, so every row height is measured again in the new font.
        std::fill(std::begin(cellWidths_), std::end(cellWidths_), 0);
        setItems(std::move(items), width_);
    }
}

} // namespace tavix
