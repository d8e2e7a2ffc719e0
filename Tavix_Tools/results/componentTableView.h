#pragma once
// A risk component table (R1..R4) of the result page drawn by one widget: its header and its rows
// of cells, each row's symbol with the question mark that explains it in its tooltip. Its columns
// share the table's width equally, but a column whose figures (a total of five digits before the
// point) or header need more takes what they need from the others. Given a new table it keeps
// itself and only measures and draws again.

#include "results/componentTable.h"
#include "results/resultCellPainter.h"

#include <QHash>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class HelpText;

class ComponentTableView : public QWidget {
    Q_OBJECT
public:
    explicit ComponentTableView(QWidget* parent = nullptr);
    ~ComponentTableView() override;

    void setTable(ComponentTable table);

    // The header's texts as they read: the unit under the headers of the columns of values.
    const QStringList& headerTexts() const { return header_; }
    int rowCount() const { return int(table_.rows.size()); }
    // The texts of a body row: damage, symbol, values.
    QStringList rowTexts(int row) const;
    // The question mark of a body row's symbol and the help its tooltip gives.
    QRect helpMarkRect(int row) const { return marks_[std::size_t(row)]; }
    QString helpText(int row) const { return table_.rows[std::size_t(row)].description; }
    // A cell in the widget's coordinates; row -1 is the header.
    QRect cellRect(int row, int column) const;
    // The tooltip of a text cell (row -1 the header): its whole text where the cell cannot show
    // it, else empty.
    QString cellToolTip(int row, int column) const;
    // Every text as it reads: the header, then each row.
    QStringList shownTexts() const;

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layOut();
    // The width each column needs to show its texts whole: its figures (hard), and its figures and
    // header (soft, the header on as many lines as it takes).
    void measureColumns(std::vector<int>& hard, std::vector<int>& soft);
    int columnCount() const;
    int cellCount(int row) const;
    QString cellText(int row, int column) const;
    // Where the texts of a row's cells lie (for the symbol cell, the symbol) and whether each is cut
    // there, measured when the row is first drawn or asked for.
    struct Geometry {
        std::vector<QRect> labels;
        std::vector<bool> cut;
    };
    const Geometry& geometryOf(int row) const;
    QRect symbolGroup(int row, const std::optional<SymbolShape>& symbol) const;

    ComponentTable table_;
    mutable std::vector<std::optional<Geometry>> geometry_; // the header first
    std::vector<std::optional<SymbolShape>> symbols_;       // of the body rows
    QStringList measuredSymbols_;                           // the symbols whose shapes symbols_ holds
    QStringList header_;
    // The question mark is drawn as the forms' help text draws it: one, never shown, gives its
    // picture and size.
    std::unique_ptr<HelpText> mark_;
    std::vector<QRect> marks_;
    QStringList measuredHeader_;   // the header whose needs headerNeeds_ holds
    std::vector<int> headerNeeds_; // the width each header needs to wrap whole
    std::vector<int> columnLeft_;  // the left edge of every column, then the right edge of the last
    int headerHeight_ = 0;
    std::vector<int> headerWidths_; // the widths of the columns headerHeight_ was measured at
    QSize size_;
    // The width on one line of the texts of the body cells, a figure's by its shape, as the last
    // measure found them; and whether the font's digits are all as wide (unknown before).
    QHash<QString, int> textWidths_;
    std::optional<bool> tabularDigits_;
};

} // namespace tavix
