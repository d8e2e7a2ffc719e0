// Showing the result page after an Ng edit on the general form of a 5-case project (10 zones and 20
// lines a case, and 20 zones and 50 lines, every risk assessed; the arguments), as a user does it:
// edit, then choose the page; the time runs
// from the navigation (which has every case recompute) until the event loop has shown and painted
// the page in the window. Beside it, in the same window,
// the yardstick: a plain QTableWidget with as many cells as the page's tables hold, filled and shown.
// A third figure takes the page left open with every group open: an edit shown in place.
#include "benchSupport.h"

#include "app/sidebarHandler.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "forms/formDoubleParam.h"
#include "results/componentTable.h"
#include "results/resultTables.h"
#include "results/resultsView.h"
#include "risk_forms/generalView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace tavix;

namespace {

constexpr int caseCount = 5;
constexpr int generalTag = 10;
constexpr int resultsTag = 14;

// A window of the project whose page area shows the general form; a page chosen in the sidebar takes
// its place there, as the window's content does it.
struct Window {
    DocumentController controller;
    QWidget window;
    QVBoxLayout* area = nullptr;
    SidebarHandler* general = nullptr;

    explicit Window(const benchmark::State& size)
    {
        const int zoneCount = int(size.range(0));
        const int lineCount = int(size.range(1));
        std::vector<RiskObjectPtr> cases;
        for (int c = 0; c < caseCount; ++c)
            cases.push_back(bench::makeAssessedCase(zoneCount, lineCount));
        controller.project().setRsk(cases);
        window.resize(1400, 900);
        area = new QVBoxLayout(&window);
        general = new SidebarHandler(controller, generalTag);
        area->addWidget(general);
        window.show();
        QApplication::processEvents();
    }

    // The page of a tag shown where the general form was, with every event it sets off handled.
    SidebarHandler* showPage(int tag)
    {
        general->hide();
        auto* page = new SidebarHandler(controller, tag);
        area->addWidget(page);
        QApplication::processEvents();
        return page;
    }

    // Back to the general form.
    void leave(QWidget* page)
    {
        delete page;
        general->show();
        QApplication::processEvents();
    }

    // As typed: a field left without typing writes nothing.
    void editNg(int i)
    {
        QLineEdit* ng = general->findChild<GeneralView*>()->ngField()->field();
        ng->setText(i % 2 ? QStringLiteral("2.5") : QStringLiteral("4"));
        ng->setModified(true);
        emit ng->editingFinished();
        QApplication::processEvents();
    }
};

// The cells of every table of the page for the shown case: four a row of the input-data and
// computed-value tables, header and rows of each component table.
int pageCells(RiskObject& rsk)
{
    int cells = 0;
    for (const ResultTableItems& items : {resultSourceTable(rsk), resultSourceLines(rsk), resultSourceZones(rsk),
                                          resultCalcBasicAd(rsk), resultCalcBasicNd(rsk)})
        for (const ResultTableItem& item : items)
            cells += item.kind == ResultTableItem::Kind::Row ? 4 : 0;
    for (RiskLoses loss : assessedLosses(&rsk)) {
        const ComponentTable table = componentTable(rsk, loss);
        cells += int(table.header.size() * (table.rows.size() + 1));
    }
    return cells;
}

void BM_ResultPageShownAfterNgEdit(benchmark::State& state)
{
    Window w(state);
    if (!w.general->findChild<GeneralView*>()) {
        state.SkipWithError("no general form");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.editNg(i++);
        state.ResumeTiming();
        SidebarHandler* page = w.showPage(resultsTag);
        state.PauseTiming();
        if (!page->findChild<ResultsView*>())
            state.SkipWithError("no result page");
        w.leave(page);
        state.ResumeTiming();
    }
    state.counters["cells"] = pageCells(*w.controller.project().rsk()[0]);
}
BENCHMARK(BM_ResultPageShownAfterNgEdit)->Args({10, 20})->Args({20, 50})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The page stays shown with its four groups open while the case changes under it.
void BM_OpenResultPageFollowsNgEdit(benchmark::State& state)
{
    Window w(state);
    SidebarHandler* handler = w.showPage(resultsTag);
    auto* page = handler->findChild<ResultsView*>();
    if (!page) {
        state.SkipWithError("no result page");
        return;
    }
    for (CollapsibleGroup* group :
         {page->sourceGroup(), page->linesGroup(), page->zonesGroup(), page->calculatedGroup()})
        group->setOpen(true);
    QApplication::processEvents();
    RiskObject& shown = *w.controller.project().rsk()[0];
    int i = 0;
    for (auto _ : state) {
        const double ng = i++ % 2 ? 2.5 : 4.0;
        w.controller.editCase(&shown, [&] {
            RiskParamPtr param = shown.Ng();
            param->setRawDouble(ng);
            shown.setNg(param);
        });
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenResultPageFollowsNgEdit)->Args({10, 20})->Args({20, 50})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The yardstick: as many cells in one plain table, filled and shown where the page would be.
void BM_PlainTableOfAsManyCellsShown(benchmark::State& state)
{
    Window w(state);
    const int cells = pageCells(*w.controller.project().rsk()[0]);
    constexpr int columns = 4;
    const int rows = (cells + columns - 1) / columns;
    int i = 0;
    for (auto _ : state) {
        w.general->hide();
        auto* table = new QTableWidget(rows, columns);
        const QString text = i++ % 2 ? QStringLiteral("0.123") : QStringLiteral("4.567");
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                table->setItem(r, c, new QTableWidgetItem(text));
        w.area->addWidget(table);
        QApplication::processEvents();
        state.PauseTiming();
        w.leave(table);
        state.ResumeTiming();
    }
    state.counters["cells"] = cells;
}
BENCHMARK(BM_PlainTableOfAsManyCellsShown)->Args({10, 20})->Args({20, 50})->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::runWithPrivateSettings<QApplication>(argc, argv);
}
