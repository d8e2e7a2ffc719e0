// The mesh tool's rebuild on its largest scene (a 100 x 50 x 20 m building with LPS class I:
// 62 conductors and about 3,300 holders), on the graph alone and handed to a shown view.
// Run under a display (xvfb-run, QT_QPA_PLATFORM=xcb) for the view figure.
#include "mesh_tool/meshFlatSceneObjects.h"
#include "mesh_tool/flatMeshView.h"
#include "mesh_tool/meshSceneView.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace tavix;

namespace {

void makeLargest(MeshFlatSceneObjects& m)
{
    m.setBuildingLength(100);
    m.setBuildingWidth(50);
    m.setBuildingHeight(20);
    m.setLpsClass(LpsLevel::LPS1);
    m.setBuildingSize();
}

void BM_MeshRebuild(benchmark::State& state)
{
    MeshFlatSceneObjects m;
    makeLargest(m);
    for (auto _ : state) {
        m.setBuildingSize();
        benchmark::DoNotOptimize(m.scene()->revision());
    }
    state.counters["conductors"] = double(m.conductors().size());
    state.counters["holders"] = double(m.elements().size());
}
BENCHMARK(BM_MeshRebuild)->Unit(benchmark::kMillisecond);

// The rebuild a stepper click causes on the shown page: the graph rebuilt and the view's models
// brought up to date (before Quick 3D renders the frame).
void BM_MeshRebuildOnPage(benchmark::State& state)
{
    auto model = std::make_shared<MeshFlatSceneObjects>();
    makeLargest(*model);
    FlatMeshView page(model);
    page.resize(1000, 1000);
    {
        QEventLoop loop;
        QObject::connect(page.sceneView(), &SceneView::frameDrawn, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        page.show();
        loop.exec();
    }
    for (auto _ : state) {
        model->setBuildingSize();
        page.sceneView()->sync();
    }
    QCoreApplication::processEvents();
    state.counters["instances"] = page.sceneView()->stats().instances;
    state.counters["instancedModels"] = page.sceneView()->stats().instancedModels;
    state.counters["plainModels"] = page.sceneView()->stats().plainModels;
}
BENCHMARK(BM_MeshRebuildOnPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
