// One length entered for a block in the building editor's property panel, until the editor's 3D view
// has drawn the new frame: the time, and what the entry cost the scene (block nodes built anew, whole
// rebuilds of the scene's content, frames drawn). Run under a display (xvfb-run, QT_QPA_PLATFORM=xcb).
#include "benchSupport.h"

#include "building_editor/blockPropertiesView.h"
#include "building_editor/buildingEditorView.h"
#include "building_editor/buildingView.h"
#include "building_editor/buildingViewController.h"
#include "document/documentController.h"
#include "scene/sceneView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

using namespace tavix;

namespace {

void BM_BlockLengthToFrameDrawn(benchmark::State& state)
{
    DocumentController document; // the sample building of four blocks
    BuildingEditorView page(document);
    page.resize(1400, 900);
    page.show();
    BuildingView* view = page.view3d();
    BlockPropertiesView* panel = page.properties();
    if (!view || !panel) {
        state.SkipWithError("no 3D view or panel");
        return;
    }
    int frames = 0;
    int blockNodes = 0;
    int contentRebuilds = 0;
    QObject::connect(view->sceneView(), &SceneView::frameDrawn, [&] { ++frames; });
    QObject::connect(view->controller(), &BuildingViewController::blockRebuilt, [&] { ++blockNodes; });
    QObject::connect(view->controller(), &BuildingViewController::contentRebuilt, [&] { ++contentRebuilds; });
    // The first frames of the page, before anything is measured.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);

    QLineEdit* length = panel->field(BlockPropertiesModel::Field::length);
    int i = 0;
    std::int64_t entries = 0;
    frames = blockNodes = contentRebuilds = 0;
    for (auto _ : state) {
        const int framesBefore = frames;
        length->setText(i++ % 2 ? QStringLiteral("24") : QStringLiteral("25"));
        length->setModified(true);
        emit length->editingFinished();
        QElapsedTimer waited;
        waited.start();
        while (frames == framesBefore && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        ++entries;
    }
    state.counters["block nodes built per entry"] = double(blockNodes) / double(entries);
    state.counters["whole rebuilds per entry"] = double(contentRebuilds) / double(entries);
    state.counters["frames per entry"] = double(frames) / double(entries);
}
BENCHMARK(BM_BlockLengthToFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithPrivateSettings<QApplication>(argc, argv);
}
