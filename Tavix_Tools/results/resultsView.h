#pragma once
// The widgets of the result page: framed cells, the four-cell result row, the rows of the
// component tables, the collapsible groups and the page itself. They draw what the tables
// (resultTables.h), rows (resultDataTable.h), component tables (componentTable.h) and page model
// (resultsPageModel.h) give and hold no rule of their own.

#include "forms/clearLayout.h"
#include "results/componentTable.h"
#include "results/resultDataTable.h"
#include "results/resultTableItem.h"
#include "results/resultsPageModel.h"

#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace tavix {

class ShownRefresh;

class CaseComparisonView;
class HelpText;
class LpsProject;
class UADocState;

// A cell of fixed size: its content with the given padding and alignment, an optional white
// background, black text, and an outline of width 1, drawn inside the frame or centred on its edge.
class FramedCell : public QWidget {
    Q_OBJECT
public:
    enum class Edge { GrayInside, BlackOnEdge };
    FramedCell(QWidget* content, QSizeF size, QMargins padding, Qt::Alignment alignment, Edge edge,
               bool whiteBackground, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    // The label of a text cell; null for other content.
    QLabel* label() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* content_;
    Edge edge_;
    bool white_;
};

// One row of the input-data and computed-value tables: name, comment, symbol, value. A name or
// comment longer than its cell wraps, and the row grows to show it whole.
class ResultRowView : public QWidget {
    Q_OBJECT
public:
    explicit ResultRowView(const ResultDataTable& row, double width = 1100, QWidget* parent = nullptr);
    ResultRowView(const ResultDataTable& row, const ResultRowWidths& widths, QWidget* parent = nullptr);
    FramedCell* cell(int i) const { return cells_[i]; }

private:
    FramedCell* cells_[4] = {};
};

// The header row or one body row of a component table: cells of the column width, gray outlines.
class ComponentRowView : public QWidget {
    Q_OBJECT
public:
    // The header: texts only; the unit, where given, under the headers of the columns of values.
    ComponentRowView(const QStringList& header, double columnWidth, const QString& unit = {},
                     QWidget* parent = nullptr);
    // A body row: damage, symbol with its question mark, values.
    ComponentRowView(const ComponentTableRow& row, double columnWidth, QWidget* parent = nullptr);

    // The texts as they read, cell by cell (the symbol cell as its symbol text).
    QStringList cellTexts() const { return texts_; }
    HelpText* helpMark() const { return help_; }

private:
    FramedCell* addCell(QWidget* content, double columnWidth);
    QStringList texts_;
    HelpText* help_ = nullptr;
};

// A group with a disclosure button: starts closed and keeps its state while it lives.
class CollapsibleGroup : public QWidget {
    Q_OBJECT
public:
    explicit CollapsibleGroup(const QString& label, QWidget* parent = nullptr);
    bool isOpen() const;
    void setOpen(bool open);
    QToolButton* button() const { return button_; }
    // The content: cleared and refilled by the page.
    QVBoxLayout* body() const { return body_; }
    QWidget* bodyWidget() const { return bodyWidget_; }

private:
    QToolButton* button_;
    QWidget* bodyWidget_;
    QVBoxLayout* body_;
};

// Adds the items of an input-data or computed-value table to a column; the name and comment cells
// of its rows share their room after the texts of the table (resultRowWidths).
void addResultItems(QVBoxLayout* column, const ResultTableItems& items, double width);
// Adds the header and body rows of a component table to a column.
void addComponentTable(QVBoxLayout* column, const ComponentTable& table);
// Fonts of the page's titles.
QFont titleFont(const QFont& base);
QFont title3Font(const QFont& base);

// The result page of the current case (sidebar tag 14).
class ResultsView : public QWidget {
    Q_OBJECT
public:
    explicit ResultsView(DocumentController& document, QWidget* parent = nullptr);

    ResultsPageModel* model() const { return model_; }
    double tableWidth() const { return tableWidth_; }
    QScrollArea* scrollArea() const { return scroll_; }
    CollapsibleGroup* sourceGroup() const { return source_; }
    CollapsibleGroup* linesGroup() const { return lines_; }
    CollapsibleGroup* zonesGroup() const { return zones_; }
    CollapsibleGroup* calculatedGroup() const { return calculated_; }
    // The headings of the risk sections shown, as they read.
    QStringList sectionHeadings() const;
    // The widget that holds the risk sections and the comparison of the cases.
    QWidget* sectionsWidget() const { return sectionsWidget_; }
    CaseComparisonView* comparison() const;

    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DocumentController& document_;
    ResultsPageModel* model_;
    ShownRefresh* refreshWhenShown_;
    double tableWidth_ = 0;
    QScrollArea* scroll_;
    CollapsibleGroup* source_;
    CollapsibleGroup* lines_;
    CollapsibleGroup* zones_;
    CollapsibleGroup* calculated_;
    QLabel* calculatedHeading_;
    QWidget* sectionsWidget_;
    QVBoxLayout* sections_;
};

} // namespace tavix
