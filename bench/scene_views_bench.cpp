// The 3D views as the user meets them. Needs a display of 1600 x 1000:
//
//     xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/scene_views_bench
//
// - BM_MeshPageDrag: a document window of 1600 x 1000 on the mesh tool's page at LPS I (5 x 5 m mesh
//   on the 50 x 50 m roof: 1,660 holders and the conductors, 1,702 drawn instances); a left drag of 60 mouse moves 16
//   ms apart over the view, posted to the window as the display would deliver them. fps is the frames painted on screen
//   per second of wall time, from the first move to the last frame painted; rendersPerPaint the frames the scene drew
//   for each painted one.
// - BM_ResidentMemory: resident memory of a process (a fresh one per run) showing 1, 2 and 4 views
//   of 1000 x 800, each in a window of its own, all on the same scene.
// - BM_FirstFrameOfALaterView: from making a view while another is shown to its first frame.
#include "benchSupport.h"
#include "residentMemory.h"

#include "app/ContentView.h"
#include "app/DocumentWindow.h"
#include "app/sidebarHandler.h"
#include "mesh_tool/meshFlatSceneObjects.h"
#include "mesh_tool/flatMeshView.h"
#include "mesh_tool/meshSceneView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

using namespace tavix;

namespace {

constexpr int memoryViewCounts[] = {1, 2, 4};

// Runs the event loop until the view has drawn a frame since `since` frames (ten seconds at most).
bool waitForFrames(const int& drawn, int since)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (drawn > since)
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return drawn > since;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Notes the moments at which a widget is painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(const QElapsedTimer& clock)
        : clock_(clock)
    {
    }
    std::vector<qint64> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints.push_back(clock_.nsecsElapsed());
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

// Times the frames of a scene's window, from the start of a frame to its end.
class FrameTimer : public QObject {
    Q_OBJECT
public:
    explicit FrameTimer(QWindow* sceneWindow)
    {
        connect(sceneWindow, SIGNAL(beforeFrameBegin()), this, SLOT(begin()));
        connect(sceneWindow, SIGNAL(afterFrameEnd()), this, SLOT(end()));
    }
    double totalMs = 0;
    int frames = 0;

private slots:
    void begin() { clock_.start(); }
    void end()
    {
        totalMs += double(clock_.nsecsElapsed()) / 1e6;
        ++frames;
    }

private:
    QElapsedTimer clock_;
};

void BM_MeshPageDrag(benchmark::State& state)
{
    prepareApplication(*qApp);
    std::unique_ptr<DocumentWindow> window(DocumentWindow::openWindow());
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->move(0, 0);
    window->resize(1600, 1000);
    ContentView* content = window->contentView();
    QTreeWidget* list = content->sidebarList();
    list->setCurrentItem(content->itemForTag(53));
    runFor(50);
    auto* page = window->findChild<FlatMeshView*>();
    if (!page) {
        state.SkipWithError("the mesh page did not open");
        return;
    }
    SceneView* view = page->sceneView();
    int drawn = 0;
    QObject::connect(view, &SceneView::frameDrawn, [&] { ++drawn; });
    int cameraMoves = 0;
    QObject::connect(view, &SceneView::viewChanged, [&] { ++cameraMoves; });
    page->viewModel().chooseClass(0);
    if (!waitForFrames(drawn, 0)) {
        state.SkipWithError("no frame");
        return;
    }
    runFor(500);
    state.counters["holders"] = double(page->viewModel().model().elements().size());
    state.counters["instances"] = double(view->stats().instances);

    // Where the drag starts: the middle of the view's visible part, clear of its panels.
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("pageScroll"));
    const QWidget* viewport = scroll ? scroll->viewport() : view;
    const QRect visible = QRect(view->mapFrom(viewport, QPoint(0, 0)), viewport->size()) & view->rect();
    const QPoint startInView(visible.center().x(), visible.top() + visible.height() * 2 / 3);
    QWidget* surface = view->childAt(startInView);
    const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    PaintLog log(clock);
    surface->installEventFilter(&log);
    FrameTimer frameTimes(view->quickWindow());
    QWindow* handle = window->windowHandle();
    const auto post = [&](QEvent::Type type, QPoint inView, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF local = view->mapTo(window.get(), inView);
        QCoreApplication::postEvent(handle, new QMouseEvent(type, local, local, handle->mapToGlobal(local), button,
                                                            buttons, Qt::NoModifier));
    };

    double fpsSum = 0, rendersPerPaintSum = 0, movesSum = 0, paintsSum = 0;
    int direction = 1;
    for (auto _ : state) {
        log.paints.clear();
        const int drawnBefore = drawn;
        const int movesBefore = cameraMoves;
        post(QEvent::MouseButtonPress, startInView, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        const qint64 firstMove = clock.nsecsElapsed() + 16'000'000;
        for (int i = 1; i <= 60; ++i) {
            const QPoint at = startInView + QPoint(direction * 5 * i, 0);
            QTimer::singleShot(16 * i, Qt::PreciseTimer,
                               [&, at] { post(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); });
        }
        const QPoint end = startInView + QPoint(direction * 300, 0);
        QTimer::singleShot(16 * 61, Qt::PreciseTimer,
                           [&, end] { post(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton); });
        runFor(16 * 61 + 400);
        direction = -direction;

        int paints = 0;
        qint64 last = firstMove;
        for (qint64 t : log.paints)
            if (t >= firstMove) {
                ++paints;
                last = t;
            }
        const double seconds = double(last - firstMove) / 1e9;
        state.SetIterationTime(seconds);
        fpsSum += seconds > 0 ? paints / seconds : 0;
        rendersPerPaintSum += paints > 0 ? double(drawn - drawnBefore) / paints : 0;
        movesSum += cameraMoves - movesBefore;
        paintsSum += paints;
    }
    surface->removeEventFilter(&log);
    const double n = double(state.iterations());
    state.counters["fps"] = fpsSum / n;
    state.counters["rendersPerPaint"] = rendersPerPaintSum / n;
    state.counters["paints"] = paintsSum / n;
    state.counters["cameraMoves"] = movesSum / n;
    state.counters["msPerFrameDrawn"] = frameTimes.frames > 0 ? frameTimes.totalMs / frameTimes.frames : 0;
    window->close();
}
BENCHMARK(BM_MeshPageDrag)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The largest of the mesh page's scenes at LPS I, shared by every view of the memory figures.
std::shared_ptr<MeshFlatSceneObjects> lpsOneMeshModel()
{
    auto model = std::make_shared<MeshFlatSceneObjects>();
    model->setLpsClass(LpsLevel::LPS1);
    model->setBuildingSize();
    return model;
}

std::unique_ptr<SceneView> shownView(const std::shared_ptr<Scene>& scene)
{
    auto view = std::make_unique<SceneView>();
    int drawn = 0;
    QObject::connect(view.get(), &SceneView::frameDrawn, [&] { ++drawn; });
    view->resize(1000, 800);
    view->setScene(scene);
    view->show();
    waitForFrames(drawn, 0);
    QObject::disconnect(view.get(), &SceneView::frameDrawn, nullptr, nullptr);
    return view;
}

// In a process of its own: prints the resident memory before the first view and with each count.
int residentMemoryChild()
{
    const auto model = lpsOneMeshModel();
    std::vector<std::unique_ptr<SceneView>> views;
    const auto report = [](int count) {
        const QByteArray line = QByteArray::number(count) + ' ' + QByteArray::number(qlonglong(bench::residentKiB()))
                                + '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    };
    report(0);
    for (int count : memoryViewCounts) {
        while (int(views.size()) < count)
            views.push_back(shownView(model->scene()));
        runFor(300);
        report(count);
    }
    std::fflush(stdout);
    return 0;
}

void BM_ResidentMemory(benchmark::State& state)
{
    std::map<int, double> mib;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--resident-memory-child")});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() == 2)
                mib[f[0].toInt()] += f[1].toDouble() / 1024;
        }
    }
    const double n = double(state.iterations());
    state.counters["noViewMiB"] = mib[0] / n;
    for (int count : memoryViewCounts)
        state.counters[(QByteArray::number(count) + "viewsMiB").toStdString()] = mib[count] / n;
    state.counters["perExtraViewMiB"] = (mib[4] - mib[1]) / 3 / n;
}
BENCHMARK(BM_ResidentMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FirstFrameOfALaterView(benchmark::State& state)
{
    const auto model = lpsOneMeshModel();
    const auto first = shownView(model->scene());
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto later = std::make_unique<SceneView>();
        int drawn = 0;
        QObject::connect(later.get(), &SceneView::frameDrawn, [&] { ++drawn; });
        later->resize(1000, 800);
        later->setScene(model->scene());
        later->show();
        waitForFrames(drawn, 0);
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        later.reset();
        runFor(100);
    }
}
BENCHMARK(BM_FirstFrameOfALaterView)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--resident-memory-child") == 0) {
        QApplication app(argc, argv);
        return residentMemoryChild();
    }
    return bench::runWithPrivateSettings<QApplication>(argc, argv);
}

#include "scene_views_bench.moc"
