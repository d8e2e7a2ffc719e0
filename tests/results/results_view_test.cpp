// The result page's widgets: row cells, component rows, the page's groups, width and sections, the
// navigation's tag 14, and a picture of the page in Russian under the build folder.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "app/sidebarHandler.h"
#include "case_analysis/caseComparisonView.h"
#include "document/uaDocState.h"
#include "platform/settings.h"
#include "results/resultsView.h"
#include "support/risk_cases.h"
#include "support/test_support.h"
#include "support/tool_tips.h"
#include "zones_lines/zoneParamPanel.h"
#include "zones_lines/zonesView.h"

#include <QDir>
#include <QHelpEvent>
#include <QPointer>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace tavix;
using test::L;
using test::toolTipRead;

namespace {

class ResultsViewTest : public test::RussianTextsTest {};

bool visibleOnPage(const QWidget* w)
{
    return w->isVisibleTo(w->window());
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Everything a page shows, as text: every cell of every table in sight (in an open group) with its
// place and its tooltip, the headings of the risk sections and the comparison of the cases.
QStringList shownOn(const ResultsView& page)
{
    QStringList shown{QString::number(page.tableWidth())};
    for (const ResultTableView* table :
         {page.sourceTable(), page.linesTable(), page.zonesTable(), page.areasTable(), page.eventsTable()}) {
        if (!table->isVisibleTo(&page))
            continue;
        shown << QStringLiteral("table") << table->shownTexts();
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                shown << rectText(table->cellRect(r, c)) << table->cellToolTip(r, c);
    }
    shown << page.sectionHeadings();
    for (const ComponentTableView* table :
         {page.riskTable(RiskLoses::L1), page.riskTable(RiskLoses::L2), page.riskTable(RiskLoses::L3),
          page.riskTable(RiskLoses::L4), page.costTable()}) {
        if (!table->isVisibleTo(&page))
            continue;
        shown << QStringLiteral("risk table") << table->shownTexts();
        for (int r = -1; r < table->rowCount(); ++r) {
            const int cells = r < 0 ? int(table->headerTexts().size()) : int(table->rowTexts(r).size());
            for (int c = 0; c < cells; ++c)
                shown << rectText(table->cellRect(r, c)) << table->cellToolTip(r, c);
            if (r >= 0)
                shown << table->helpText(r) << rectText(table->helpMarkRect(r));
        }
    }
    shown << page.comparison()->shownLines();
    return shown;
}

std::vector<CollapsibleGroup*> groupsOf(const ResultsView& page)
{
    return {page.sourceGroup(), page.linesGroup(), page.zonesGroup(), page.calculatedGroup()};
}

// What a page of the document shows when it is built afresh, at the same size and with the same
// groups open.
QStringList shownFresh(DocumentController& doc, const ResultsView& like)
{
    ResultsView fresh(doc);
    fresh.resize(like.size());
    fresh.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    for (std::size_t g = 0; g < 4; ++g)
        groupsOf(fresh)[g]->setOpen(groupsOf(like)[g]->isOpen());
    QApplication::processEvents();
    return shownOn(fresh);
}

} // namespace

TEST_F(ResultsViewTest, RowCellsSpanTheWidth)
{
    ResultDataTable row;
    row.name = "name";
    row.comment = "comment";
    row.symbol = "Cd_2";
    row.value = "0.5000";
    for (auto [width, shared] : {std::pair{700, 225}, {1100, 425}}) {
        ResultTableView view;
        view.setItems({ResultTableItem::of(row)}, width);
        const int widths[] = {shared, shared, 100, 150};
        int left = 0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(view.cellRect(0, i), QRect(left, 0, widths[i], 30));
            left += widths[i];
        }
    }
    ResultTableView view;
    view.setItems({ResultTableItem::of(row)}, 700);
    EXPECT_EQ(view.rowTexts(0), QStringList({"name", "comment", "Cd_2", "0.5000"}));
    const auto symbol = view.symbolOf(0);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->head, "C");
    EXPECT_EQ(symbol->tail, "d_2");

    row.symbol.clear();
    ResultTableView empty;
    empty.setItems({ResultTableItem::of(row)}, 700);
    EXPECT_FALSE(empty.symbolOf(0));
    EXPECT_EQ(empty.cellRect(0, 2).width(), 100) << "an empty symbol keeps its cell";
}

// The cells keep the row's width; a name or comment longer than its cell wraps and the row grows to
// show it whole. Only a text that still cannot fit (a word wider than the cell) is cut, and its
// tooltip holds it whole; a text that fits carries none.
TEST_F(ResultsViewTest, ALongTextWrapsInItsCellAndOnlyWhatCannotFitHasATooltip)
{
    const QString longText = QString::fromUtf8(
        "Уравнивание потенциалов на вводе линий (УЗИП) и экранирование проводки");
    const QString oneWord = QString::fromUtf8("Уравнивание_потенциалов_на_вводе_линий_(УЗИП)_и_экранирование_проводки");
    const struct {
        QString name;
        QString comment;
        bool grows;
        bool commentCut;
    } cases[] = {
        {"Ks1", longText, true, false},
        {QString::fromUtf8("Уравнивание потенциалов на вводе линий (УЗИП) и экранирование"), "—", true, false},
        {"name", "comment", false, false},
        {"name", oneWord, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comment.toStdString());
        ResultDataTable row;
        row.name = c.name;
        row.comment = c.comment;
        row.symbol = "PEB";
        row.value = "0.0100";
        ResultTableView view;
        view.setItems({ResultTableItem::of(row)}, 700);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.grab(); // drawn once, as the user sees it
        // The name and comment share their room after their texts; the row keeps its width.
        EXPECT_EQ(view.cellRect(0, 0).width() + view.cellRect(0, 1).width(), 450);
        EXPECT_EQ(view.cellRect(0, 0).height() > 30, c.grows);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view.cellRect(0, i).height(), view.cellRect(0, 0).height()) << "one height for the whole row";
        EXPECT_EQ(view.cellToolTip(0, 0), QString());
        EXPECT_EQ(view.cellToolTip(0, 1), c.commentCut ? row.comment : QString());
        EXPECT_EQ(view.cellToolTip(0, 3), QString());
        // What the user sees on hovering the comment.
        const QPoint at = view.cellRect(0, 1).center();
        QHelpEvent hover(QEvent::ToolTip, at, view.mapToGlobal(at));
        QApplication::sendEvent(&view, &hover);
        EXPECT_EQ(toolTipRead(), c.commentCut ? row.comment : QString());
        QToolTip::hideText();
    }
}

TEST_F(ResultsViewTest, ComponentRowsShowTheirCells)
{
    ComponentTable table;
    table.columnWidth = 220;
    table.header = QStringList({"D", "C", "Z1", "Z2", "T"});
    table.rows.push_back({"Total", "CL", L("risk.Cl"), {"-", "0.320", "0.320"}});
    ComponentTableView view;
    view.setTable(table);
    EXPECT_EQ(view.rowTexts(0), QStringList({"Total", "CL", "-", "0.320", "0.320"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view.cellRect(0, i), QRect(220 * i, 30, 220, 30));
    EXPECT_EQ(view.helpText(0), L("risk.Cl"));
    const QRect mark = view.helpMarkRect(0);
    EXPECT_TRUE(view.cellRect(0, 1).contains(mark)) << "the mark is in the symbol's cell";
    // Hovering the mark shows the help of the component; the rest of the cell shows none.
    QHelpEvent onMark(QEvent::ToolTip, mark.center(), view.mapToGlobal(mark.center()));
    QApplication::sendEvent(&view, &onMark);
    EXPECT_EQ(toolTipRead(), L("risk.Cl"));
    QToolTip::hideText();
    const QPoint beside(view.cellRect(0, 1).left() + 2, mark.center().y());
    QHelpEvent offMark(QEvent::ToolTip, beside, view.mapToGlobal(beside));
    QApplication::sendEvent(&view, &offMark);
    EXPECT_FALSE(offMark.isAccepted()) << "no tooltip beside the mark";

    table.rows[0] = {"Total", "R4", L("risk.R4"), {"-", "0.100", "0.100"}};
    view.setTable(table);
    EXPECT_EQ(view.helpText(0), L("risk.R4"));
}

// A figure wider than an equal share of the table (a total of five digits before the point) widens
// its column, the others share what is left and the table keeps its width; where the figures need
// more than the width, the table grows instead of cutting one. The header gives way first. A table
// kept from one edit to the next (which keeps what it measured) lays out each as a new one does,
// in a larger font too.
TEST_F(ResultsViewTest, ComponentColumnsTakeTheWidthTheirFiguresNeed)
{
    // clang-format off
    const struct { double columnWidth; QString total; double fontScale; bool keepsWidth; } cases[] = {
        {220, "0.320",     1, true},
        {60,  "21767.149", 1, true},
        {20,  "21767.149", 1, false},
        {60,  "0.320",     1, true},
        {60,  "21767.149", 2, false},
        {60,  "1.0e-04",   1, true},
    };
    // clang-format on
    ComponentTableView kept;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columnWidth);
        SCOPED_TRACE(c.total.toStdString());
        SCOPED_TRACE(c.fontScale);
        ComponentTable table;
        table.columnWidth = c.columnWidth;
        table.header = QStringList({"D", "C", "Z1", "Z2", "T"});
        table.rows.push_back({"D1", "Rb", L("risk.ComponentRb"), {"0.100", "0.220", c.total}});
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * c.fontScale);
        ComponentTableView fresh;
        for (ComponentTableView* view : {&fresh, &kept}) {
            view->setFont(font);
            view->setTable(table);
            EXPECT_EQ(view->sizeHint().width() == 5 * int(c.columnWidth), c.keepsWidth) << view->sizeHint().width();
            EXPECT_EQ(view->cellRect(0, 4).right() + 1, view->sizeHint().width()) << "the columns fill the table";
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(view->cellToolTip(0, i), QString()) << view->rowTexts(0)[i].toStdString() << " reads whole";
            if (c.keepsWidth) {
                EXPECT_NEAR(view->cellRect(0, 2).width(), view->cellRect(0, 3).width(), 1)
                    << "the others share the rest";
            }
        }
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(kept.cellRect(-1, i), fresh.cellRect(-1, i)) << "the table kept lays out as a new one";
            EXPECT_EQ(kept.cellRect(0, i), fresh.cellRect(0, i)) << "the table kept lays out as a new one";
        }
        EXPECT_EQ(kept.helpMarkRect(0), fresh.helpMarkRect(0));
    }
}

// A line's name that looks like markup reads in the tooltip of a cut cell as it was typed, and the
// program's words after it stay: Qt takes a tooltip for rich text where it might be, and "<b>" or
// "&lt;" in a name made it so ("для линии '<b>Ввод</b><!--" lost the rest of its text).
TEST_F(ResultsViewTest, ATooltipReadsANameAsTypedNeverAsMarkup)
{
    // Each name holds a word wider than any cell, so that the texts holding it are cut.
    const QString word = QString::fromUtf8("Кабельный_ввод_").repeated(6);
    // clang-format off
    const QString names[] = {
        QString::fromUtf8("<b>Ввод</b><!-- ") + word,
        QString::fromUtf8("&lt;Ввод&gt; &amp;  ") + word,
        QString::fromUtf8("<br>Ввод <i>") + word,
    };
    // clang-format on
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        DocumentController doc;
        RiskObject& basic = *doc.project().rsk()[0];
        ASSERT_FALSE(basic.lines().empty());
        basic.lines()[0]->setName(name);
        ResultsView page(doc);
        page.resize(1200, 900);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        for (CollapsibleGroup* group : groupsOf(page))
            group->setOpen(true);
        QApplication::processEvents();

        int named = 0;
        for (ResultTableView* table :
             {page.sourceTable(), page.linesTable(), page.zonesTable(), page.areasTable(), page.eventsTable()}) {
            if (!table->isVisibleTo(&page))
                continue;
            table->grab(); // drawn once, as the user sees it
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < 4; ++c) {
                    const QString whole = table->cellToolTip(r, c);
                    if (whole.isEmpty())
                        continue;
                    SCOPED_TRACE(whole.toStdString());
                    const QPoint at = table->cellRect(r, c).center();
                    QHelpEvent hover(QEvent::ToolTip, at, table->mapToGlobal(at));
                    QApplication::sendEvent(table, &hover);
                    EXPECT_EQ(toolTipRead(), whole);
                    QToolTip::hideText();
                    named += whole.contains(name) ? 1 : 0;
                }
        }
        EXPECT_GT(named, 0) << "texts holding the name are cut and read in their tooltips";
    }
}

// The cells are black on white with their edges whatever the window's colours: gray inside the name
// cells and the cells of the risk tables, black on the edge of the others.
TEST_F(ResultsViewTest, CellsAreWhiteWithTheirEdgesOnADarkWindow)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, Qt::white);
    ResultDataTable row;
    row.name = "name";
    row.comment = "comment";
    row.symbol = "Cd";
    row.value = "0.5000";
    ResultTableView rows;
    rows.setPalette(dark);
    rows.setItems({ResultTableItem::of(row)}, 700);
    ComponentTable table;
    table.columnWidth = 150;
    table.header = QStringList({"D", "C", "Z1", "T"});
    table.rows.push_back({"D1", "Ra", L("risk.ComponentRa"), {"0.100", "0.100"}});
    ComponentTableView risks;
    risks.setPalette(dark);
    risks.setTable(table);
    const QColor white(Qt::white), gray(Qt::gray), black(Qt::black);
    const auto pixel = [](QWidget& w, QPoint at) { return w.grab().toImage().pixelColor(at); };
    const auto rightOf = [](const QRect& cell) { return QPoint(cell.right() - 2, cell.top() + 3); };
    // clang-format off
    const struct { QWidget* view; QRect cell; QColor edge; } cells[] = {
        {&rows,  rows.cellRect(0, 0),  gray},
        {&rows,  rows.cellRect(0, 1),  black},
        {&rows,  rows.cellRect(0, 3),  black},
        {&risks, risks.cellRect(-1, 2), gray},
        {&risks, risks.cellRect(0, 0),  gray},
        {&risks, risks.cellRect(0, 3),  gray},
    };
    // clang-format on
    for (const auto& c : cells) {
        SCOPED_TRACE(rectText(c.cell).toStdString());
        EXPECT_EQ(pixel(*c.view, rightOf(c.cell)), white) << "a white cell";
        EXPECT_EQ(pixel(*c.view, QPoint(c.cell.left(), c.cell.center().y())), c.edge) << "its edge";
    }
}

TEST_F(ResultsViewTest, PageGroupsWidthAndSections)
{
    DocumentController doc;
    RiskObject& basic = *doc.project().rsk()[0];
    ResultsView page(doc);
    page.resize(749, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(page.tableWidth(), 800);
    page.calculatedGroup()->setOpen(true);
    QApplication::processEvents();
    EXPECT_TRUE(page.scrollArea()->horizontalScrollBar()->isVisible())
        << "800 wide tables in a narrower page scroll sideways";
    page.calculatedGroup()->setOpen(false);

    // First display: the four groups closed, the R1 heading and table visible.
    for (CollapsibleGroup* group : {page.sourceGroup(), page.linesGroup(), page.zonesGroup(), page.calculatedGroup()}) {
        EXPECT_FALSE(group->isOpen());
        EXPECT_FALSE(visibleOnPage(group->bodyWidget()));
    }
    EXPECT_EQ(page.sourceGroup()->button()->text(), L("result.sourceData"));
    EXPECT_EQ(page.calculatedGroup()->button()->text(), L("result.calculated"));
    EXPECT_EQ(page.sectionHeadings(), QStringList({L("result.tableR1") + " - " + L("case.basicCase")}));
    EXPECT_TRUE(page.riskTable(RiskLoses::L1)->headerTexts().contains("Z2\n" + L("result.riskUnit")));
    EXPECT_FALSE(basic.riskR1().back().values.empty()) << "the R1 table has the case computed";

    // A wider page makes every table anew with the new width; the groups keep their state.
    page.zonesGroup()->setOpen(true);
    page.resize(1050, 700);
    QApplication::processEvents();
    EXPECT_EQ(page.tableWidth(), 1000);
    EXPECT_TRUE(page.zonesGroup()->isOpen());
    EXPECT_FALSE(page.sourceGroup()->isOpen());
    ASSERT_GT(page.zonesTable()->rowCount(), 0);
    EXPECT_EQ(page.zonesTable()->cellRect(0, 3).right() + 1, 1000) << "the rows span the new width";
    EXPECT_EQ(page.riskTable(RiskLoses::L1)->cellRect(-1, 0).width(), 200);

    // The switches of R2..R4 decide the sections; R1 stays even when its own switch is off.
    basic.Rt1()->setBoolField(false);
    basic.Rt4()->setBoolField(true);
    basic.setSomeId(QUuid::createUuid());
    EXPECT_EQ(page.sectionHeadings(), QStringList({L("result.tableR1") + " - " + L("case.basicCase"),
                                                   L("result.tableR4") + " - " + L("case.basicCase")}));
    EXPECT_FALSE(basic.riskR4().back().values.empty());
}

// Every figure of the risk sections stands under headers that name its unit, in both languages:
// the risks under ×10⁻⁵, the yearly cost C_L in the unit its values are typed in on a zone's L4 tab,
// per year, so that a cost of 90.166 is never read as 90.166 × 10⁻⁵, nor 0.004 billion as 0.004.
// The fields' unit follows the system (its word for a billion, its currency): the test runs again
// under a system that speaks Russian and one that speaks Ukrainian, where the fields name a currency.
TEST_F(ResultsViewTest, EveryFigureStandsUnderItsOwnUnit)
{
    const struct {
        const char* language;
        const char* perYear;
    } languages[] = {{"ru", "/год"}, {"uk", "/рік"}};
    for (const auto& [language, perYear] : languages) {
        SCOPED_TRACE(language);
        settings::setString("language", language);
        DocumentController doc;
        doc.project().rsk()[0]->Rt4()->setBoolField(true);
        doc.project().rsk()[0]->setRt4(doc.project().rsk()[0]->Rt4());
        // The unit as the zone's L4 tab shows it beside every value field.
        ZonesView zones(doc);
        const ZoneLossTabs* loss = zones.panel()->lossTabs();
        ASSERT_FALSE(loss->unitLabels().isEmpty());
        const QString scale = loss->unitLabels()[0]->text();
        const QString currency = loss->currencyLabels()[0]->text();
        EXPECT_FALSE(scale.isEmpty());
        const QString fieldsUnit = currency.isEmpty() ? scale : scale + " " + currency;

        ResultsView page(doc);
        page.resize(1200, 900);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        int costRows = 0;
        for (const ComponentTableView* table : page.sectionsWidget()->findChildren<ComponentTableView*>()) {
            if (!table->isVisibleTo(&page))
                continue;
            for (int r = 0; r < table->rowCount(); ++r) {
                const QStringList cells = table->rowTexts(r);
                const bool cost = cells[1] == "CL";
                costRows += cost ? 1 : 0;
                const QString unit = cost ? fieldsUnit + QString::fromUtf8(perYear) : QString::fromUtf8("×10⁻⁵");
                for (int c = 2; c < table->headerTexts().size(); ++c)
                    EXPECT_TRUE(table->headerTexts()[c].endsWith("\n" + unit))
                        << cells[1].toStdString() << " under " << table->headerTexts()[c].toStdString() << ", not "
                        << unit.toStdString();
            }
        }
        EXPECT_EQ(costRows, 1);
    }
}

TEST_F(ResultsViewTest, HeadingNamesTheVariant)
{
    DocumentController doc;
    std::vector<RiskObjectPtr> cases;
    for (int i = 0; i < 4; ++i)
        cases.push_back(std::make_shared<RiskObject>());
    doc.project().setRsk(cases);
    doc.docState().setCurrentCase(3);
    ResultsView page(doc);
    page.show();
    EXPECT_EQ(page.sectionHeadings(), QStringList({L("result.tableR1") + " - " + L("case.caseTitle") + " c)"}));
}

TEST_F(ResultsViewTest, NavigationOpensTheResultPage)
{
    DocumentController doc;
    auto variant = std::make_shared<RiskObject>();
    doc.project().setRsk({doc.project().rsk()[0], variant});
    doc.docState().setCurrentCase(1);
    SidebarHandler handler(doc, 14);
    EXPECT_TRUE(qobject_cast<ResultsView*>(handler.page()));
    EXPECT_FALSE(doc.project().rsk()[0]->riskR1().back().values.empty()) << "every case is computed";
    EXPECT_FALSE(variant->riskR1().back().values.empty());
}

// A page that follows edits while it is shown keeps its tables and shows, after each edit, exactly
// what a page built afresh for the document shows. Edits that keep a table's shape change its texts
// only: the table keeps its question marks.
TEST_F(ResultsViewTest, AfterEveryEditThePageShowsWhatAFreshPageShows)
{
    DocumentController doc;
    RiskObject& basic = *doc.project().rsk()[0];
    test::addVariant(doc.project());
    basic.Rt2()->setBoolField(true);
    ResultsView page(doc);
    page.resize(1200, 900);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    for (CollapsibleGroup* group : {page.sourceGroup(), page.zonesGroup(), page.calculatedGroup()})
        group->setOpen(true);
    QApplication::processEvents();

    const auto edit = [&](RiskObject& rsk, const std::function<void()>& write) { doc.editCase(&rsk, write); };
    const auto setNg = [&](double ng) {
        edit(basic, [&] {
            RiskParamPtr p = basic.Ng();
            p->setRawDouble(ng);
            basic.setNg(p);
        });
    };
    const struct {
        const char* what;
        std::function<void()> change;
        bool sameShape;
    } edits[] = {
        // clang-format off
        {"Ng",                        [&] { setNg(7.5); },                                                      true},
        {"a zone added",              [&] { edit(basic, [&] { test::addZone(basic, "Z new"); }); },            false},
        {"a line renamed",            [&] { edit(basic, [&] { basic.lines()[0]->setName("Renamed line"); }); }, true},
        {"a line added",              [&] { edit(basic, [&] { test::addLine(basic, "Line 3"); }); },           false},
        {"R3 on, R2 off",             [&] { edit(basic, [&] { basic.Rt3()->setBoolField(true);
                                                              basic.Rt2()->setBoolField(false); }); },         false},
        {"the lines group opened",    [&] { page.linesGroup()->setOpen(true); },                                true},
        {"all lines removed",         [&] { edit(basic, [&] { test::removeAllLines(basic); }); },              false},
        {"the variant shown",         [&] { doc.docState().setCurrentCase(1); },                                false},
        {"a wider page",              [&] { page.resize(1500, 900); },                                          false},
        {"the zones group closed",    [&] { page.zonesGroup()->setOpen(false); },                               true},
        {"the variant's Ng",          [&] { edit(*doc.project().rsk()[1], [&] {
                                                RiskObject& v = *doc.project().rsk()[1];
                                                RiskParamPtr p = v.Ng();
                                                p->setRawDouble(1.5);
                                                v.setNg(p); }); },                                              true},
        // clang-format on
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        const QPointer<ComponentTableView> r1 = page.riskTable(RiskLoses::L1);
        const QStringList before = shownOn(page);
        e.change();
        QApplication::processEvents();
        const QStringList after = shownOn(page);
        EXPECT_EQ(after, shownFresh(doc, page));
        if (e.sameShape) {
            EXPECT_EQ(page.riskTable(RiskLoses::L1), r1.data()) << "the table keeps its widget";
        }
        EXPECT_NE(after, before) << "the edit shows";
    }
}

// A page out of sight does no work for an edit, nor does a closed group: each is brought up to date
// when it is shown.
TEST_F(ResultsViewTest, WhatIsOutOfSightIsFilledWhenShown)
{
    DocumentController doc;
    RiskObject& basic = *doc.project().rsk()[0];
    ResultsView page(doc);
    page.resize(1200, 900);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.zonesGroup()->setOpen(true);
    QApplication::processEvents();
    EXPECT_EQ(page.sourceTable()->rowCount(), 0) << "a closed group's table waits";
    ASSERT_GT(page.zonesTable()->rowCount(), 0);

    page.hide();
    const QStringList hidden = shownOn(page);
    doc.editCase(&basic, [&] {
        RiskParamPtr p = basic.Ng();
        p->setRawDouble(9);
        basic.setNg(p);
        test::addZone(basic, "Z new");
    });
    QApplication::processEvents();
    EXPECT_EQ(shownOn(page), hidden) << "nothing done while out of sight";

    page.show();
    QApplication::processEvents();
    EXPECT_EQ(shownOn(page), shownFresh(doc, page));
    EXPECT_EQ(page.sourceTable()->rowCount(), 0);
    page.sourceGroup()->setOpen(true);
    QApplication::processEvents();
    EXPECT_GT(page.sourceTable()->rowCount(), 0);
    EXPECT_EQ(shownOn(page), shownFresh(doc, page));
}

TEST_F(ResultsViewTest, PictureOfTheResultPage)
{
    DocumentController doc;
    RiskObject& basic = *doc.project().rsk()[0];
    basic.Rt2()->setBoolField(true);
    basic.Pb()->setIndex(3);
    basic.lines()[0]->setDjBuilding(BuildingConfig::simpleFlat);
    basic.lines()[0]->dimensionLdj()->setRawDouble(20);
    basic.lines()[0]->dimensionWdj()->setRawDouble(15);
    basic.lines()[0]->dimensionHdj()->setRawDouble(8);
    auto variant = std::make_shared<RiskObject>();
    variant->Pb()->setIndex(4);
    variant->zones()[0]->Ks3()[1]->setIndex(1);
    doc.project().setRsk({doc.project().rsk()[0], variant});
    ResultsView page(doc);
    page.resize(1300, 2600);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.sourceGroup()->setOpen(true);
    page.linesGroup()->setOpen(true);
    page.calculatedGroup()->setOpen(true);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(TAVIX_BUILD_DIR "/screenshots"));
    const QPixmap shot = page.grab();
    EXPECT_TRUE(shot.save(QStringLiteral(TAVIX_BUILD_DIR "/screenshots/results-page-ru.png")));
    // The symbols and values of the lines at their real size.
    EXPECT_TRUE(
        shot.copy(500, 150, 800, 500).save(QStringLiteral(TAVIX_BUILD_DIR "/screenshots/results-page-detail-ru.png")));
}
