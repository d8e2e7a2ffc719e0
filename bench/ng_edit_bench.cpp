// One Ng edit on the general form of a 5-case project while every risk page of the window is built
// (general form, lines, zones, case list, results): the time from the user ending the edit to the
// side panel repainted, that is until the event loop has run everything the edit set off.
#include "benchSupport.h"

#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "forms/formDoubleParam.h"
#include "app/sidebarHandler.h"
#include "risk_forms/generalView.h"
#include "risk_forms/riskSidePanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace tavix;

namespace {

void BM_NgEditToSidePanelPainted(benchmark::State& state)
{
    DocumentController controller;
    LpsDoc& doc = controller.doc();
    std::vector<RiskObjectPtr> cases;
    for (int c = 0; c < 5; ++c)
        cases.push_back(bench::makeAssessedCase(4, 3));
    doc.project().setRsk(cases);

    QWidget window;
    window.resize(1400, 900);
    auto* layout = new QVBoxLayout(&window);
    auto* stack = new QStackedWidget(&window);
    layout->addWidget(stack);
    SidebarHandler* general = nullptr;
    for (int tag : {10, 11, 12, 13, 14}) {
        auto* handler = new SidebarHandler(controller, tag, stack);
        stack->addWidget(handler);
        if (tag == 10)
            general = handler;
    }
    stack->setCurrentWidget(general);
    window.show();
    QApplication::processEvents();
    auto* form = general->findChild<GeneralView*>();
    if (!form) {
        state.SkipWithError("no general form");
        return;
    }
    QLineEdit* ng = form->ngField()->field();
    int i = 0;
    for (auto _ : state) {
        // As typed: a field left without typing writes nothing.
        ng->setText(i++ % 2 ? QStringLiteral("2.5") : QStringLiteral("4"));
        ng->setModified(true);
        emit ng->editingFinished();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_NgEditToSidePanelPainted)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::runWithPrivateSettings<QApplication>(argc, argv);
}
