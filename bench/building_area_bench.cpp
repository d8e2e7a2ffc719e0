// Collection areas of the sample building and of a building of 100 blocks at the finest settings
// of the dimension panel (Ad at precision 20, Am at precision 10), with the peak heap memory that
// one computation takes.
#include "building_model/buildingModel.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> heapNow {0};
std::atomic<std::size_t> heapPeak {0};

void* tracked(void* p)
{
    if (p) {
        const std::size_t now = heapNow += malloc_usable_size(p);
        std::size_t peak = heapPeak.load();
        while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) { }
    }
    return p;
}

void release(void* p)
{
    if (p) {
        heapNow -= malloc_usable_size(p);
        std::free(p);
    }
}

} // namespace

void* operator new(std::size_t n)
{
    if (void* p = tracked(std::malloc(n ? n : 1)))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return tracked(std::malloc(n ? n : 1)); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return tracked(std::malloc(n ? n : 1)); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

using namespace tavix;

// A fixed pseudo-random sequence, the same on every machine.
class Sequence {
public:
    double next(double low, double high)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    std::uint64_t state_ = 0x5eed;
};

// 100 blocks over 300 m x 300 m: flat and gabled roofs, some round blocks, heights 3..40 m.
std::unique_ptr<BuildingObject> hundredBlocks()
{
    auto building = BuildingObject::empty();
    Sequence seq;
    for (int i = 0; i < 100; ++i) {
        const double height = seq.next(3, 40);
        std::shared_ptr<BuildingBlock> block;
        if (i % 7 == 0) {
            auto roof = std::make_shared<BuildingRoof>(i % 2 ? seq.next(1, 4) : 0);
            block = BuildingBlock::round(QStringLiteral("Block"), seq.next(2, 8), height, roof);
            block->setPosition(seq.next(10, 290), seq.next(10, 290));
        } else {
            const double length = seq.next(5, 40), width = seq.next(5, 25);
            auto roof = std::make_shared<BuildingRoof>(i % 2 ? seq.next(1, 6) : 0);
            block = BuildingBlock::rectangular(QStringLiteral("Block"), length, width, height, roof);
            block->setRoofRotate90(i % 3 == 0);
            block->setPosition(seq.next(0, 300 - length), seq.next(0, 300 - width));
        }
        building->addBlock(block);
    }
    return building;
}

void measure(benchmark::State& state, const BuildingObject& building, AreaType type, double precision)
{
    std::size_t peak = 0;
    double area = 0;
    for (auto _ : state) {
        const std::size_t base = heapNow.load();
        heapPeak = base;
        const std::optional<double> result = building.calcArea(type, precision);
        peak = std::max(peak, heapPeak.load() - base);
        area = result.value_or(-1);
        benchmark::DoNotOptimize(result);
    }
    state.counters["area_m2"] = area;
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

void SampleAd(benchmark::State& state)
{
    BuildingObject sample;
    measure(state, sample, AreaType::Ad, 20);
}
void SampleAm(benchmark::State& state)
{
    BuildingObject sample;
    measure(state, sample, AreaType::Am, 10);
}
void HundredBlocksAd(benchmark::State& state)
{
    measure(state, *hundredBlocks(), AreaType::Ad, 20);
}
void HundredBlocksAm(benchmark::State& state)
{
    measure(state, *hundredBlocks(), AreaType::Am, 10);
}

} // namespace

BENCHMARK(SampleAd)->Unit(benchmark::kMillisecond);
BENCHMARK(SampleAm)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredBlocksAd)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredBlocksAm)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
