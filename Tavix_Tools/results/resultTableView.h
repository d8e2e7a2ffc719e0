#pragma once
// An input-data or computed-value table of the result page drawn by one widget: its titles and its
// rows of four framed cells (name, comment, symbol, value). Given new items it keeps itself and
// only measures again what changed, so that an edit shows at the speed of typing.

#include "results/resultCellPainter.h"
#include "results/resultTableItem.h"

#include <QWidget>
#include <vector>

namespace tavix {

// Fonts of the page's titles.
QFont titleFont(const QFont& base);
QFont title3Font(const QFont& base);

class ResultTableView : public QWidget {
    Q_OBJECT
public:
    explicit ResultTableView(QWidget* parent = nullptr);

    // Shows the items at the table width. The name and comment cells of the rows share their room
    // after the texts of the table (resultRowWidths); a name or comment longer than its cell wraps,
    // and the row grows to show it whole.
    void setItems(ResultTableItems items, double width);

    int rowCount() const { return int(rows_.size()); }
    // The texts of a row: name, comment, symbol, value.
    QStringList rowTexts(int row) const;
    // The symbol of a row as it is drawn, split into its head and subscript; none when empty.
    std::optional<SymbolShape> symbolOf(int row) const;
    // A cell (0 name, 1 comment, 2 symbol, 3 value) in the widget's coordinates.
    QRect cellRect(int row, int cell) const;
    // The tooltip of a cell: its whole text where the cell cannot show it, else empty.
    QString cellToolTip(int row, int cell) const;
    // Every text as it reads, top to bottom: the titles, and each row's four cells.
    QStringList shownTexts() const;

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the texts of a row's cells lie and whether each is cut there, measured when the row is
    // first drawn or asked for.
    struct Geometry {
        QRect labels[4];
        bool cut[4] = {};
        std::optional<SymbolShape> symbol;
    };
    // An item placed: its top and height; a row also keeps what measuring its texts gave.
    struct Placed {
        ResultTableItem item;
        int top = 0;
        int height = 0;
        double nameNeed = 0;
        double commentNeed = 0;
        mutable std::optional<Geometry> geometry;
    };
    void layOut();
    const Placed& row(int row) const { return placed_[rows_[std::size_t(row)]]; }
    const Geometry& geometryOf(const Placed& placed) const;
    QFont fontOf(const ResultTableItem& item) const;
    // The item at a point, or none.
    const Placed* itemAt(int y) const;

    std::vector<Placed> placed_;
    std::vector<std::size_t> rows_; // the indices of the rows among the placed items
    double width_ = 0;
    int cellWidths_[4] = {};
    int cellLefts_[4] = {};
    QSize size_;
};

} // namespace tavix
