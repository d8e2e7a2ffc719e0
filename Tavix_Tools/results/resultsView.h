#pragma once
// The result page: its collapsible groups of tables and its risk sections. The tables are drawn by
// ResultTableView and ComponentTableView; what they show comes from the tables (resultTables.h),
// component tables (componentTable.h) and page model (resultsPageModel.h), and the page holds no
// rule of its own.

#include "results/componentTableView.h"
#include "results/resultTableView.h"
#include "results/resultsPageModel.h"

#include <QWidget>
#include <functional>
#include <vector>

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

// A group with a disclosure button: starts closed and keeps its state while it lives. What it holds
// is out of sight while it is closed: a change of its content fills it at once only while it is
// open, otherwise when it opens.
class CollapsibleGroup : public QWidget {
    Q_OBJECT
public:
    explicit CollapsibleGroup(const QString& label, QWidget* parent = nullptr);
    bool isOpen() const;
    void setOpen(bool open);
    // How the content is filled; the group is filled when it next opens or changes while open.
    void setFill(std::function<void()> fill);
    const std::function<void()>& fill() const { return fill_; }
    // What the content shows changed.
    void contentChanged();
    QToolButton* button() const { return button_; }
    // The content, filled by the page.
    QVBoxLayout* body() const { return body_; }
    QWidget* bodyWidget() const { return bodyWidget_; }

private:
    QToolButton* button_;
    QWidget* bodyWidget_;
    QVBoxLayout* body_;
    std::function<void()> fill_;
    bool stale_ = false;
};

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
    // The tables of the groups: the structure, the lines, the zones, and the areas and events of the
    // computed values. A table in a closed group is filled when the group opens.
    ResultTableView* sourceTable() const { return sourceTable_; }
    ResultTableView* linesTable() const { return linesTable_; }
    ResultTableView* zonesTable() const { return zonesTable_; }
    ResultTableView* areasTable() const { return areasTable_; }
    ResultTableView* eventsTable() const { return eventsTable_; }
    // The component table of a risk's section; shown with its section only.
    ComponentTableView* riskTable(RiskLoses loss) const { return section(loss).table; }
    // The yearly cost of the R4 section, under the R4 table in a table of its own unit.
    ComponentTableView* costTable() const { return costTable_; }
    // The headings of the risk sections shown, as they read.
    QStringList sectionHeadings() const;
    // The widget that holds the risk sections and the comparison of the cases (made when the page is
    // first shown).
    QWidget* sectionsWidget() const { return sectionsWidget_; }
    CaseComparisonView* comparison() const { return comparison_; }

    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The items of a risk section, made once and shown while the case assesses the risk.
    struct Section {
        QWidget* heading = nullptr;
        QLabel* text = nullptr;
        HelpText* help = nullptr;
        QLabel* caseText = nullptr;
        ComponentTableView* table = nullptr;
    };
    const Section& section(RiskLoses loss) const { return sections_[std::size_t(loss)]; }
    // A table of a group, filled from the shown case at the table width while the group is open.
    ResultTableView* addGroupTable(CollapsibleGroup* group, std::function<ResultTableItems(const RiskObject&)> items);
    // Puts the sections of these risks into the column, in order, and hides the others.
    void showSections(const std::vector<RiskLoses>& losses);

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
    ResultTableView* sourceTable_;
    ResultTableView* linesTable_;
    ResultTableView* zonesTable_;
    ResultTableView* areasTable_;
    ResultTableView* eventsTable_;
    QWidget* sectionsWidget_;
    ComponentTableView* costTable_;
    QVBoxLayout* sectionsColumn_;
    Section sections_[4];
    std::vector<RiskLoses> shownSections_;
    CaseComparisonView* comparison_ = nullptr;
};

} // namespace tavix
