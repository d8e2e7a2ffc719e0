// The scene layer on the mesh tool's largest scene (a 100 x 50 x 20 m building with LPS class I):
// 62 conductors (cylinders sharing one geometry per kind) and 3,300 clones of one holder.
// Run under a display (xvfb-run, QT_QPA_PLATFORM=xcb) for the view figures.
#include "residentMemory.h"
#include "scene/sceneView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <numbers>

using namespace tavix;

namespace {

constexpr int holderCount = 3300;
constexpr int conductorCount = 62;

struct MeshScene {
    std::shared_ptr<Scene> scene = std::make_shared<Scene>();
    std::shared_ptr<SceneNode> holder;
};

MeshScene makeBackdrop()
{
    MeshScene s;
    auto building = SceneNode::make("building", Geometry::box(50000, 20000, 100000));
    building->geometry()->firstMaterial()->setMultiply(QColor(170, 170, 170));
    building->setPosition(QVector3D(0, 10001, 0));
    s.scene->rootNode()->addChildNode(building);
    auto camera = SceneNode::make("camera");
    camera->setCamera(std::make_shared<Camera>(Camera{10, 1000000, 60}));
    camera->setPosition(QVector3D(90000, 80000, 150000));
    camera->lookAt(QVector3D(0, 10000, 0), QVector3D(0, 1, 0));
    s.scene->rootNode()->addChildNode(camera);
    for (QVector3D p : {QVector3D(-100000, 60000, -150000), QVector3D(100000, 60000, 150000)}) {
        auto light = SceneNode::make();
        light->setLight(std::make_shared<Light>());
        light->setPosition(p);
        s.scene->rootNode()->addChildNode(light);
    }
    s.holder = SceneNode::make("holder", Geometry::box(30, 55, 30));
    s.holder->geometry()->firstMaterial()->setDiffuse(QColor(90, 90, 90));
    return s;
}

// Removes the previous conductors and holders and adds them anew, as the mesh tool's rebuild does.
void rebuildContent(MeshScene& s)
{
    const auto& root = s.scene->rootNode();
    while (auto n = root->childNodeWithName("conductor", false))
        n->removeFromParentNode();
    while (auto n = root->childNodeWithName("holder", false))
        n->removeFromParentNode();
    auto roofLine = Geometry::cylinder(4, 100200);
    auto downLine = Geometry::cylinder(4, 20000);
    for (int i = 0; i < conductorCount; ++i) {
        const bool down = i >= 40;
        auto c = SceneNode::make("conductor", down ? downLine : roofLine);
        if (down) {
            c->setPosition(QVector3D(i % 2 ? 25100.f : -25100.f, 10000, -50000.f + 100000.f * float(i - 40) / 22));
        } else {
            c->setPosition(QVector3D(-25000.f + 50000.f * float(i) / 40, 20100, 0));
            c->setEulerAngles(QVector3D(std::numbers::pi_v<float> / 2, 0, 0));
        }
        root->addChildNode(c);
    }
    for (int i = 0; i < holderCount; ++i) {
        auto h = s.holder->clone();
        h->setPosition(QVector3D(-25000.f + float(i % 60) * 850, 20056, -50000.f + float(i / 60) * 1800));
        if (i % 3 == 0)
            h->setEulerAngles(QVector3D(0, std::numbers::pi_v<float> / 2, 0));
        root->addChildNode(h);
    }
}

// Counts the frames a view's window has finished since it was made.
class FrameCounter {
public:
    explicit FrameCounter(SceneView& view)
    {
        connection_ = QObject::connect(&view, &SceneView::frameDrawn, [this] {
            ++frames_;
            if (loop_)
                loop_->quit();
        });
    }
    ~FrameCounter() { QObject::disconnect(connection_); }
    // Runs the event loop until a frame has ended (or ten seconds have passed).
    void wait()
    {
        if (frames_ > 0)
            return;
        QEventLoop loop;
        loop_ = &loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        loop_ = nullptr;
    }

private:
    QMetaObject::Connection connection_;
    int frames_ = 0;
    QEventLoop* loop_ = nullptr;
};

void BM_BuildGraph(benchmark::State& state)
{
    MeshScene s = makeBackdrop();
    for (auto _ : state) {
        rebuildContent(s);
        benchmark::DoNotOptimize(s.scene->revision());
    }
}
BENCHMARK(BM_BuildGraph)->Unit(benchmark::kMillisecond);

// Building the graph and handing it to a view that shows it (the figure a rebuild costs on the
// main thread before Quick 3D renders).
void BM_BuildGraphAndFeedView(benchmark::State& state)
{
    MeshScene s = makeBackdrop();
    SceneView view;
    view.resize(1000, 800);
    view.setScene(s.scene);
    {
        FrameCounter first(view);
        view.show();
        first.wait();
    }
    rebuildContent(s);
    view.sync();
    QCoreApplication::processEvents();
    const long before = bench::residentKiB();
    for (auto _ : state) {
        rebuildContent(s);
        view.sync();
    }
    QCoreApplication::processEvents();
    state.counters["instancedModels"] = view.stats().instancedModels;
    state.counters["instances"] = view.stats().instances;
    state.counters["plainModels"] = view.stats().plainModels;
    state.counters["rssMiB"] = double(bench::residentKiB()) / 1024;
    state.counters["rssGrowthMiB"] = double(bench::residentKiB() - before) / 1024;
}
BENCHMARK(BM_BuildGraphAndFeedView)->Unit(benchmark::kMillisecond);

// From showing a new view of the built scene to the end of its first frame.
void BM_FirstFrame(benchmark::State& state)
{
    MeshScene s = makeBackdrop();
    rebuildContent(s);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        SceneView view;
        view.resize(1000, 800);
        view.setScene(s.scene);
        FrameCounter frames(view);
        view.show();
        frames.wait();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_FirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A rebuild of a shown view until its next frame has been drawn.
void BM_RebuildToFrame(benchmark::State& state)
{
    MeshScene s = makeBackdrop();
    rebuildContent(s);
    SceneView view;
    view.resize(1000, 800);
    view.setScene(s.scene);
    {
        FrameCounter first(view);
        view.show();
        first.wait();
    }
    int step = 0;
    const long before = bench::residentKiB();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        FrameCounter frames(view);
        // Something must differ, or no frame is drawn at all.
        s.holder->geometry()->firstMaterial()->setDiffuse(QColor(90 + (++step % 2), 90, 90));
        rebuildContent(s);
        view.sync();
        frames.wait();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    state.counters["rssMiB"] = double(bench::residentKiB()) / 1024;
    state.counters["rssGrowthMiB"] = double(bench::residentKiB() - before) / 1024;
}
BENCHMARK(BM_RebuildToFrame)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
