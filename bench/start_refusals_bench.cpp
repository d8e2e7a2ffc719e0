// Telling what later starts refused: requests that only refuse (as many refusals as a start sends,
// each as long as it may travel) pile up while a dialog waits; once it has closed, the running
// copy tells them in its error box. The time runs from the first turn of the program's loop after
// they were taken until every one is told and the box shows them: the window answers nothing
// meanwhile. The argument is the number of requests.
#include "benchSupport.h"

#include "app/errorNotice.h"
#include "app/launchQueue.h"
#include "app/process_edge/startRequest.h"

#include <QApplication>
#include <QMessageBox>

using namespace tavix;

namespace {

void BM_RefusalsToldOnceTheDialogHasClosed(benchmark::State& state)
{
    StartRequest refusing;
    const QString line(4096, 'm');
    refusing.refusals = QList<StartRequest::Refusal>(StartRequest::maxRefusals,
                                                     StartRequest::fittedRefusal(StartRequest::Refusal{line, line}));
    for (auto _ : state) {
        state.PauseTiming();
        LaunchQueue queue;
        for (qsizetype i = 0; i < state.range(0); ++i)
            queue.add(refusing);
        state.ResumeTiming();
        while (queue.waiting() > 0)
            QApplication::processEvents();
        // The box as it shows once the loop has turned again.
        QApplication::processEvents();
        state.PauseTiming();
        if (QMessageBox* box = ErrorNotice::instance().box())
            box->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RefusalsToldOnceTheDialogHasClosed)->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::runWithPrivateSettings<QApplication>(argc, argv);
}
