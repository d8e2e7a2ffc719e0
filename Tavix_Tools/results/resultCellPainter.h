#pragma once
// How the cells of the result page's tables are drawn. One widget paints a whole table (a widget
// per cell made the page slow to show at real sizes), so a cell is drawn here exactly as a framed
// cell holding a label would show it: the label's size as it asks for it, its place as a box
// layout gives it, its text as the label draws it, and its tooltip when the text cannot show whole.

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <optional>

class QEvent;
class QPainter;
class QPixmap;
class QWidget;

namespace tavix {

// The symbol of a row as the forms draw it: the head in the table's font, the rest 8 points high
// and lowered, in a box at least 20 high (FormattedSymbolView).
struct SymbolShape {
    QString head;
    QString tail;
    QFont headFont;
    QFont tailFont;
    QSize headSize;
    QSize tailSize;
    QSize size() const { return {headSize.width() + tailSize.width(), std::max(headSize.height(), tailSize.height())}; }
};

class ResultCellPainter {
public:
    // The edge of a cell: gray inside the frame (the name cells and the risk tables) or black on it.
    enum class Edge { GrayInside, BlackOnEdge };

    // What a label of `text` asks for: one line, or a wrapping label's own choice of width.
    static QSize labelSize(const QFontMetrics& metrics, const QString& text, bool wrap);
    // The height a wrapping label of `text` needs at `width`.
    static int wrappedHeight(const QFontMetrics& metrics, const QString& text, int width);
    // Where a content asking for `want` (or, wrapping, for `wrapped` text) lies in `room` with
    // `alignment`, as a box layout places a widget.
    static QRect place(const QRect& room, QSize want, Qt::Alignment alignment);
    static QRect placeWrapped(const QRect& room, const QFontMetrics& metrics, const QString& text,
                              Qt::Alignment alignment);
    // Whether a label at `label` cuts its text (a wrapping one: a word wider than it, or lines
    // taller): then its tooltip names the text whole.
    static bool cuts(const QFontMetrics& metrics, const QString& text, const QRect& label, bool wrap);
    // Answers a tooltip event over a table: the whole text of the cell under the pointer where that
    // cell cuts it (`tip`, over `cell`, read as plain text, never as markup), else no tooltip.
    static void answerToolTip(QWidget* table, QEvent* event, const QRect& cell, const QString& tip);
    // The symbol's parts and sizes; none where nothing is drawn (an empty symbol).
    static std::optional<SymbolShape> symbolShape(const QFont& font, const QString& symbol, int symbolStyle);

    // Draws with `painter` in `font`; the painter's state is given back when it ends.
    ResultCellPainter(QPainter& painter, const QFont& font);
    ~ResultCellPainter();
    ResultCellPainter(const ResultCellPainter&) = delete;
    ResultCellPainter& operator=(const ResultCellPainter&) = delete;

    // White behind a row of cells.
    void white(const QRect& row);
    // The background (white where asked) and the edge of a cell.
    void frame(const QRect& cell, Edge edge, bool white);
    // A label's text in black at the label's rect, cut at its edges as a label cuts it; `flags` as
    // QPainter::drawText takes them (alignment and wrapping).
    void text(const QRect& label, const QString& text, int flags);
    // A picture at the rect of the label that shows it.
    void pixmap(const QRect& label, const QPixmap& pixmap);
    // The symbol in the rect its view has.
    void symbol(const QRect& at, const SymbolShape& shape);

private:
    void useFont(const QFont& font);
    void unclip();
    void text(const QRect& label, const QRect& clip, const QString& text, int flags);

    QPainter& painter_;
    QFont font_;
    bool clipped_ = false;
};

} // namespace tavix
