/*
 * Measures and draws the cells of a result table so that one widget can paint them as framed
 * labels would show. The static helpers work out a label's asked-for size, its wrapped height, its
 * place in a cell's room, whether its text is cut, and a symbol's head and subscript sizes. A view
 * uses them first to lay out its cells and later to answer tooltips. An instance wraps a QPainter
 * for one paint pass: its constructor saves the painter's state and sets the font, and its
 * destructor restores it. Between the two, text draws set a clip, which frame, white and pixmap
 * lift again before they draw.
 */
#include "results/resultCellPainter.h"

#include "forms/cutTextTips.h"
#include "forms/symbolParts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace tavix {

namespace {

// The height of the box of a symbol's subscript, and how far its text is lowered in it.
constexpr int subscriptBoxHeight = 20;
constexpr int subscriptDrop = 10;
// The subscript has a fixed point size and does not scale with the table's font.
constexpr double subscriptPointSize = 8;

// As wide as a label measures a text: room enough for any line.
constexpr int unbounded = 2000;

} // namespace

QSize ResultCellPainter::labelSize(const QFontMetrics& metrics, const QString& text, bool wrap)
{
    // On one line the unbounded box lets boundingRect report the text's natural width and height.
    if (!wrap)
        return metrics.boundingRect(0, 0, unbounded, unbounded, Qt::AlignLeft, text).size();
    // A wrapping label tries a width of about 80 characters, then half and a quarter of it while
    // its text stays short.
    const int w = metrics.averageCharWidth() * 80;
    // With an average character width of 7, w is 560. A text 400 wide on one line is under four
    // lines and wider than 280, so it is measured again at 280 and wraps there.
    QRect br = metrics.boundingRect(0, 0, w, unbounded, Qt::AlignLeft | Qt::TextWordWrap, text);
    if (br.height() < 4 * metrics.lineSpacing() && br.width() > w / 2)
        br = metrics.boundingRect(0, 0, w / 2, unbounded, Qt::AlignLeft | Qt::TextWordWrap, text);
    if (br.height() < 2 * metrics.lineSpacing() && br.width() > w / 4)
        br = metrics.boundingRect(0, 0, w / 4, unbounded, Qt::AlignLeft | Qt::TextWordWrap, text);
    return br.size();
}

int ResultCellPainter::wrappedHeight(const QFontMetrics& metrics, const QString& text, int width)
{
    return metrics.boundingRect(0, 0, width, unbounded, Qt::AlignLeft | Qt::TextWordWrap, text).height();
}

QRect ResultCellPainter::place(const QRect& room, QSize want, Qt::Alignment alignment)
{
    QSize s = room.size();
    // Only an axis that the alignment names shrinks to the wanted size; an axis with no flag fills
    // the room, as a layout stretches a widget.
    if (alignment & Qt::AlignHorizontal_Mask)
        s.setWidth(std::min(s.width(), want.width()));
    if (alignment & Qt::AlignVertical_Mask)
        s.setHeight(std::min(s.height(), want.height()));
    int x = room.x();
    int y = room.y();
    // With neither edge flag the content is centred: with AlignHCenter, want 40 in a room 100 wide
    // at x 10 gives x = 10 + 60/2 = 40.
    if (alignment & Qt::AlignRight)
        x += room.width() - s.width();
    else if (!(alignment & Qt::AlignLeft))
        x += (room.width() - s.width()) / 2;
    if (alignment & Qt::AlignBottom)
        y += room.height() - s.height();
    else if (!(alignment & Qt::AlignTop))
        y += (room.height() - s.height()) / 2;
    return {QPoint(x, y), s};
}

QRect ResultCellPainter::placeWrapped(const QRect& room, const QFontMetrics& metrics, const QString& text,
                                      Qt::Alignment alignment)
{
    // A wrapping label takes the height its text needs at the width it is given.
    const int width = alignment & Qt::AlignHorizontal_Mask
                          ? std::min(room.width(), labelSize(metrics, text, true).width())
                          : room.width();
    // Without a horizontal flag the label keeps the room's whole width, and its height is the
    // wrapped height at that width.
    return place(room, {width, wrappedHeight(metrics, text, width)}, alignment);
}

bool ResultCellPainter::cuts(const QFontMetrics& metrics, const QString& text, const QRect& label, bool wrap)
{
    if (text.isEmpty())
        return false;
    // The very tall box leaves the height free, so the result shows how many lines the text needs
    // at the label's width; a one-line label can only be cut by width.
    const QRect needed = metrics.boundingRect(QRect(0, 0, label.width(), 1 << 20), wrap ? Qt::TextWordWrap : 0, text);
    return needed.width() > label.width() || (wrap && needed.height() > label.height());
}

void ResultCellPainter::answerToolTip(QWidget* table, QEvent* event, const QRect& cell, const QString& tip)
{
    // An empty tip hides any tooltip still shown from another cell, and ignoring the event leaves
    // it unanswered.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return;
    }
    // Passing the cell's rect makes Qt hide the tip once the pointer leaves that cell, so the next
    // cell is asked again.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTip(tip), table, cell);
}

std::optional<SymbolShape> ResultCellPainter::symbolShape(const QFont& font, const QString& symbol, int symbolStyle)
{
    const std::optional<SymbolParts> parts = splitSymbol(symbol, symbolStyle);
    // When splitSymbol gives no parts there is no shape, and callers leave the symbol cell
    // undrawn.
    if (!parts)
        return std::nullopt;
    SymbolShape shape;
    shape.head = parts->head;
    shape.tail = parts->tail;
    shape.headFont = font;
    shape.tailFont = font;
    shape.tailFont.setPointSizeF(subscriptPointSize);
    shape.headSize = labelSize(QFontMetrics(shape.headFont), shape.head, false);
    const QSize tail = labelSize(QFontMetrics(shape.tailFont), shape.tail, false);
    // The subscript box is at least 20 high and at least 10 taller than its text, so the lowered
    // text fits: a text 12 high gets max(20, 22) = 22.
    shape.tailSize = QSize(tail.width(), std::max(subscriptBoxHeight, tail.height() + subscriptDrop));
    return shape;
}

ResultCellPainter::ResultCellPainter(QPainter& painter, const QFont& font)
    : painter_(painter)
    , font_(font)
{
    // The state is saved here and restored in the destructor, so every font, pen and clip change
    // made through this object ends with it.
    painter_.save();
    painter_.setFont(font_);
}

ResultCellPainter::~ResultCellPainter()
{
    painter_.restore();
}

void ResultCellPainter::useFont(const QFont& font)
{
    if (font != font_) {
        font_ = font;
        painter_.setFont(font_);
    }
}

void ResultCellPainter::unclip()
{
    // clipped_ records whether a label's clip is still set, so clipping is turned off only when it
    // is on.
    if (clipped_) {
        painter_.setClipping(false);
        clipped_ = false;
    }
}

void ResultCellPainter::white(const QRect& row)
{
    unclip();
    painter_.fillRect(row, Qt::white);
}

void ResultCellPainter::frame(const QRect& cell, Edge edge, bool white)
{
    unclip();
    const QRectF r(cell);
    if (white)
        painter_.fillRect(r, Qt::white);
    // Gray is drawn half a pixel in, so the 1-wide line lies inside the cell; black is drawn on
    // the cell's top and left edges and half a pixel in at the other two.
    if (edge == Edge::GrayInside) {
        painter_.setPen(QPen(Qt::gray, 1));
        painter_.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter_.setPen(QPen(Qt::black, 1));
        painter_.drawRect(r.adjusted(0, 0, -0.5, -0.5));
    }
}

void ResultCellPainter::text(const QRect& label, const QString& text, int flags)
{
    this->text(label, label, text, flags);
}

void ResultCellPainter::text(const QRect& label, const QRect& clip, const QString& text, int flags)
{
    if (text.isEmpty())
        return;
    // A label draws nothing past its own edges, not even the soft edge of a glyph.
    painter_.setClipRect(clip);
    // The flag is set so that the next frame, fill or pixmap lifts the clip first; otherwise they
    // would be cut to this label.
    clipped_ = true;
    painter_.setPen(Qt::black);
    painter_.drawText(label, flags | Qt::TextForceLeftToRight, text);
}

void ResultCellPainter::pixmap(const QRect& label, const QPixmap& pixmap)
{
    unclip();
    painter_.drawPixmap(label.topLeft(), pixmap);
}

void ResultCellPainter::symbol(const QRect& at, const SymbolShape& shape)
{
    // The head and the subscript are labels of their own inside the symbol's view.
    const QFont font = font_;
    // The head takes its own width at the symbol's left, centred in the symbol's height; the
    // subscript's box follows right of it.
    const QRect head = place(QRect(at.topLeft(), QSize(shape.headSize.width(), at.height())), shape.headSize,
                             Qt::AlignVCenter);
    useFont(shape.headFont);
    // Each part is clipped to its own box within `at`, so neither draws outside the symbol's rect.
    text(head, head & at, shape.head, Qt::AlignLeft | Qt::AlignVCenter);
    const QRect tail = place(QRect(QPoint(at.x() + shape.headSize.width(), at.y()),
                                   QSize(shape.tailSize.width(), at.height())),
                             shape.tailSize, Qt::AlignVCenter);
    useFont(shape.tailFont);
    // The subscript's box is lowered at its top by subscriptDrop, so its vertically centred text
    // sits below the head's.
    text(tail.adjusted(0, subscriptDrop, 0, 0), tail & at, shape.tail, Qt::AlignLeft | Qt::AlignVCenter);
    // The font in use before the symbol is set back, so the cells drawn after it use that font.
    useFont(font);
}

} // namespace tavix
