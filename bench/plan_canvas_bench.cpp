// The building editor's plan canvas repainted as a splitter drag repaints it: the canvas one pixel
// wider or narrower than at the last repaint (its width walks up 64 pixels and back, so that the
// offsets take every half-pixel phase and the scale changes now and then), and repainted after an
// edit of a block. Both with the Ad zones shown and without; the ratio benchmark times the two alike
// in one run, alternately, so that the load of the machine falls on both, and reports the mean of
// each and their ratio. Runs offscreen.
#include "benchSupport.h"

#include "building_editor/buildingBlockControlData.h"
#include "building_editor/buildingCanvasView.h"
#include "building_model/buildingObject.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "support/bench_buildings.h"

#include <QApplication>
#include <chrono>
#include <memory>

using namespace tavix;

namespace {

std::unique_ptr<BuildingObject> benchBuilding(int blocks)
{
    // About a thousand blocks per square kilometre, as the area benchmark spreads them.
    return bench::spreadBlocks(blocks, blocks == 200 ? 450 : 1000, 0x200b10c);
}

// A canvas placed in a window as the editor page places it, the plan of the given building.
struct Plan {
    DocumentController document;
    BuildingBlockControlData state;
    QWidget window;
    BuildingCanvasView* canvas = nullptr;
    int step = 0;

    Plan(int blocks, bool zones)
    {
        document.project().building().copyBuilding(*benchBuilding(blocks));
        state.setShowAd(zones);
        window.resize(1400, 900);
        canvas = new BuildingCanvasView(document, state, &window);
        canvas->setGeometry(0, 0, 900, 700);
        window.show();
        QApplication::processEvents();
        canvas->repaint();
    }

    // One pixel wider or narrower than before, then painted at once.
    void dragged()
    {
        const int phase = step++ % 128;
        const int width = 900 + (phase < 64 ? phase : 128 - phase);
        canvas->resize(width, 700);
        canvas->repaint();
    }

    // One block's walls one metre higher or lower, then painted at once.
    void edited()
    {
        BuildingBlock& block = *document.project().building().blocks()[10];
        const double height = block.height() + (step++ % 2 ? -1 : 1);
        document.editBuilding(&block, [&] { block.setHeight(height); });
        canvas->repaint();
    }
};

void BM_PlanRepaintAfterResize(benchmark::State& state)
{
    Plan plan(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        plan.dragged();
}
BENCHMARK(BM_PlanRepaintAfterResize)
    ->ArgNames({"blocks", "zones"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_PlanRepaintAfterEdit(benchmark::State& state)
{
    Plan plan(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        plan.edited();
}
BENCHMARK(BM_PlanRepaintAfterEdit)
    ->ArgNames({"blocks", "zones"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Unit(benchmark::kMillisecond);

// The goal's figure: a repaint after a one-pixel resize with the zones over the same without them.
void BM_PlanRepaintZonesOverNone(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Plan with(int(state.range(0)), true);
    Plan without(int(state.range(0)), false);
    Clock::duration withTime{}, withoutTime{};
    std::int64_t repaints = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        with.dragged();
        const auto t1 = Clock::now();
        without.dragged();
        const auto t2 = Clock::now();
        withTime += t1 - t0;
        withoutTime += t2 - t1;
        ++repaints;
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / double(repaints);
    };
    state.counters["with_zones_ms"] = ms(withTime);
    state.counters["without_ms"] = ms(withoutTime);
    state.counters["ratio"] = ms(withTime) / ms(withoutTime);
}
BENCHMARK(BM_PlanRepaintZonesOverNone)->ArgName("blocks")->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::runWithPrivateSettings<QApplication>(argc, argv);
}
