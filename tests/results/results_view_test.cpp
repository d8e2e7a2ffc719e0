// The result page's widgets: row cells, component rows, the page's groups, width and sections, the
// navigation's tag 14, and a picture of the page in Russian under the build folder.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "app/sidebarHandler.h"
#include "forms/formattedSymbolView.h"
#include "forms/helpText.h"
#include "results/resultsView.h"
#include "support/risk_cases.h"
#include "support/test_support.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavix;
using test::L;

namespace {

class ResultsViewTest : public test::RussianTextsTest {};

QStringList labelTexts(const QWidget* w)
{
    QStringList texts;
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

bool visibleOnPage(const QWidget* w)
{
    return w->isVisibleTo(w->window());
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
        ResultRowView view(row, width);
        const int widths[] = {shared, shared, 100, 150};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(view.cell(i)->width(), widths[i]);
            EXPECT_EQ(view.cell(i)->height(), 30);
        }
    }
    ResultRowView view(row, 700);
    EXPECT_EQ(view.cell(0)->label()->text(), "name");
    EXPECT_EQ(view.cell(3)->label()->text(), "0.5000");
    auto* symbol = qobject_cast<FormattedSymbolView*>(view.cell(2)->content());
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->headText(), "C");
    EXPECT_EQ(symbol->subscriptText(), "d_2");

    row.symbol.clear();
    ResultRowView empty(row, 700);
    EXPECT_EQ(empty.cell(2)->width(), 100) << "an empty symbol keeps its cell";
}

// The cells keep their widths; a name or comment longer than its cell wraps and the row grows to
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
        ResultRowView view(row, 700);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.grab(); // drawn once, as the user sees it
        EXPECT_EQ(view.cell(0)->width(), 225);
        EXPECT_EQ(view.cell(1)->width(), 225);
        EXPECT_EQ(view.cell(0)->height() > 30, c.grows);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view.cell(i)->height(), view.cell(0)->height()) << "one height for the whole row";
        for (int i : {0, 1}) {
            QLabel* label = view.cell(i)->label();
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "every line shows";
        }
        EXPECT_EQ(view.cell(0)->label()->toolTip(), QString());
        EXPECT_EQ(view.cell(1)->label()->toolTip(), c.commentCut ? row.comment : QString());
        EXPECT_EQ(view.cell(3)->label()->toolTip(), QString());
    }
}

TEST_F(ResultsViewTest, ComponentRowsShowTheirCells)
{
    ComponentTableRow row{"Total", "CL", L("risk.Cl"), {"-", "0.320", "0.320"}};
    ComponentRowView view(row, 220);
    EXPECT_EQ(view.cellTexts(), QStringList({"Total", "CL", "-", "0.320", "0.320"}));
    const auto cells = view.findChildren<FramedCell*>();
    ASSERT_EQ(cells.size(), 5);
    for (const FramedCell* cell : cells)
        EXPECT_EQ(cell->size(), QSize(220, 30));
    ASSERT_TRUE(view.helpMark());
    EXPECT_EQ(view.helpMark()->markLabel()->toolTip(), L("risk.Cl"));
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
    EXPECT_TRUE(labelTexts(page.sectionsWidget()).contains("Z2\n" + L("result.riskUnit")));
    EXPECT_FALSE(basic.riskR1().back().values.empty()) << "the R1 table has the case computed";

    // A wider page makes every table anew with the new width; the groups keep their state.
    page.zonesGroup()->setOpen(true);
    page.resize(1050, 700);
    QApplication::processEvents();
    EXPECT_EQ(page.tableWidth(), 1000);
    EXPECT_TRUE(page.zonesGroup()->isOpen());
    EXPECT_FALSE(page.sourceGroup()->isOpen());
    const auto rows = page.zonesGroup()->bodyWidget()->findChildren<ResultRowView*>();
    ASSERT_FALSE(rows.empty());
    int rowWidth = 0;
    for (int i = 0; i < 4; ++i)
        rowWidth += rows.front()->cell(i)->width();
    EXPECT_EQ(rowWidth, 1000) << "the rows span the new width";
    EXPECT_EQ(page.sectionsWidget()->findChildren<FramedCell*>().front()->width(), 200);

    // The switches of R2..R4 decide the sections; R1 stays even when its own switch is off.
    basic.Rt1()->setBoolField(false);
    basic.Rt4()->setBoolField(true);
    basic.setSomeId(QUuid::createUuid());
    EXPECT_EQ(page.sectionHeadings(), QStringList({L("result.tableR1") + " - " + L("case.basicCase"),
                                                   L("result.tableR4") + " - " + L("case.basicCase")}));
    EXPECT_FALSE(basic.riskR4().back().values.empty());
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
