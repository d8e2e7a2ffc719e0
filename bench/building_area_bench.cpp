// Collection areas of the bench buildings at the finest settings of the dimension panel (Ad at
// precision 20, Am at precision 10): our count against an exact vector union of the same zones
// (the zones as polygons with 256 segments per quarter circle, united and measured by GEOS), both
// timed in the same run, alternately, so that the load of the machine falls on both alike. The
// figures are medians over the iterations; ratio is ours / GEOS. peak_heap_MB is the most heap
// that one of our computations held at once.
#include "building_model/planRaster.h"
#include "building_model/buildingObject.h"
#include "support/bench_buildings.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <geos_c.h>
#include <malloc.h>
#include <new>
#include <numbers>
#include <vector>

namespace {

// heapNow is the summed malloc_usable_size of live blocks that came through the replaced operator
// new below, and heapPeak is the highest value heapNow has reached since compare or measure last
// set it to heapNow.
std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

// The usable size is counted rather than the requested one, so a block can count for more bytes
// than were asked for. The loop raises heapPeak only while it is still below now: a failed
// compare_exchange_weak reloads peak, and the loop stops once heapPeak holds a value at least as
// high. A null pointer passes through uncounted.
void* tracked(void* p)
{
    if (p) {
        const std::size_t now = heapNow += malloc_usable_size(p);
        std::size_t peak = heapPeak.load();
        while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {}
    }
    return p;
}

void release(void* p)
{
    // The size has to be read before the block is freed, and null is ignored so that deleting a
    // null pointer leaves the count alone.
    if (p) {
        heapNow -= malloc_usable_size(p);
        std::free(p);
    }
}

} // namespace

// A zero-byte request is turned into a one-byte block so that a null pointer from malloc can only
// mean failure, which then throws std::bad_alloc.
void* operator new(std::size_t n)
{
    if (void* p = tracked(std::malloc(n ? n : 1)))
        return p;
    throw std::bad_alloc();
}
// The array form forwards to the scalar one, so each allocation is counted once.
void* operator new[](std::size_t n)
{
    return ::operator new(n);
}
// The nothrow forms return null on failure instead of throwing, and null is left uncounted by
// tracked.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return tracked(std::malloc(n ? n : 1));
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    return tracked(std::malloc(n ? n : 1));
}
// Every delete form frees with std::free to pair with the std::malloc used by new. The sized forms
// ignore their size, because release reads the block's own usable size.
void operator delete(void* p) noexcept
{
    release(p);
}
void operator delete[](void* p) noexcept
{
    release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    release(p);
}

namespace {

using namespace tavix;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// v is taken by value, so sorting it leaves the caller's list as it was. For example, {3, 1, 2}
// gives 2 and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5; an empty list gives 0.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The zones of one computation as GEOS polygons in metres, ready to be united.
class GeosZones {
public:
    // Each rounded corner gets 257 points, so a rounded zone's ring has 4 × 257 + 1 = 1029 points.
    static constexpr int segmentsPerQuarter = 256;

    // The polygons are built once, here, outside any timing, so the GEOS side of a run times only
    // the union and its area. The collection takes ownership of the polygons.
    GeosZones(const PlanRaster& raster, double precision)
        : ctx_(GEOS_init_r())
    {
        GEOSContext_setErrorMessageHandler_r(
            ctx_, [](const char* message, void*) { std::fprintf(stderr, "GEOS: %s\n", message); }, nullptr);
        std::vector<GEOSGeometry*> polygons;
        for (const RoundedRectZone& z : raster.zones)
            polygons.push_back(polygon(z, precision));
        collection_ = GEOSGeom_createCollection_r(ctx_, GEOS_MULTIPOLYGON, polygons.data(),
                                                  static_cast<unsigned>(polygons.size()));
    }
    // Geometries belong to the context, so the collection has to be destroyed before the context
    // is finished.
    ~GeosZones()
    {
        GEOSGeom_destroy_r(ctx_, collection_);
        GEOS_finish_r(ctx_);
    }
    // A copy would destroy the same collection and context twice.
    GeosZones(const GeosZones&) = delete;
    GeosZones& operator=(const GeosZones&) = delete;

    // The area of the union, m2.
    double unitedArea() const
    {
        // The union is built anew on each call so that every timed call does the whole union. area
        // stays -1 when the union fails.
        GEOSGeometry* united = GEOSUnaryUnion_r(ctx_, collection_);
        double area = -1;
        if (united) {
            GEOSArea_r(ctx_, united, &area);
            GEOSGeom_destroy_r(ctx_, united);
        }
        return area;
    }

private:
    // Raster coordinates are divided by precision to give metres. min/max put the corners in
    // order, and the radius is clamped to between 0 and half the shorter side. For example, x
    // 0–40, y 0–20, radius 30 at precision 20 gives x 0–2, y 0–1 and r = min(1.5, 0.5) = 0.5.
    GEOSGeometry* polygon(const RoundedRectZone& z, double precision) const
    {
        const double x0 = std::min(z.x0, z.x1) / precision, x1 = std::max(z.x0, z.x1) / precision;
        const double y0 = std::min(z.y0, z.y1) / precision, y1 = std::max(z.y0, z.y1) / precision;
        const double r = std::clamp(z.radius / precision, 0.0, std::min(x1 - x0, y1 - y0) / 2);
        // Corner centres that never pass each other by a rounding error: a ring whose side runs
        // back by an ulp crosses itself, and the union refuses it.
        const double cx0 = x0 + r, cx1 = std::max(cx0, x1 - r);
        const double cy0 = y0 + r, cy1 = std::max(cy0, y1 - r);
        std::vector<double> xy;
        // The corners run counterclockwise from the bottom-right, each arc sweeping 90 degrees
        // from its start angle. The straight sides are the segments between one arc's last point
        // and the next arc's first point. With r = 0 each corner gives a single point, the plain
        // rectangle's corner.
        const struct {
            double cx, cy, start;
        } corners[] = {{cx1, cy0, -90}, {cx1, cy1, 0}, {cx0, cy1, 90}, {cx0, cy0, 180}};
        for (const auto& c : corners) {
            const int steps = r > 0 ? segmentsPerQuarter : 0;
            for (int i = 0; i <= steps; ++i) {
                // At i = 256 the angle is start + 90, the next corner's start angle, taken about
                // the next corner's centre.
                const double a = (c.start + 90.0 * i / segmentsPerQuarter) * std::numbers::pi / 180;
                xy.push_back(c.cx + r * std::cos(a));
                xy.push_back(c.cy + r * std::sin(a));
            }
        }
        // Repeating the first point closes the ring, as a linear ring requires.
        xy.push_back(xy[0]);
        xy.push_back(xy[1]);
        // The point count is xy.size() / 2 pairs, with no Z and no M. The sequence goes to the
        // ring, and the ring to the polygon, which has no holes.
        GEOSCoordSequence* seq = GEOSCoordSeq_copyFromBuffer_r(ctx_, xy.data(), static_cast<unsigned>(xy.size() / 2), 0,
                                                               0);
        return GEOSGeom_createPolygon_r(ctx_, GEOSGeom_createLinearRing_r(ctx_, seq), nullptr, 0);
    }

    GEOSContextHandle_t ctx_;
    GEOSGeometry* collection_ = nullptr;
};

void compare(benchmark::State& state, const BuildingObject& building, AreaType type, double precision)
{
    // The raster is built once, outside the timing, and serves only to give GEOS the same zones;
    // calcArea is timed as a whole.
    const std::optional<PlanRaster> raster = planRaster(building, type, precision);
    if (!raster) {
        state.SkipWithError("no plan raster");
        return;
    }
    const GeosZones geos(*raster, precision);
    std::vector<double> ours, theirs;
    std::size_t peak = 0;
    double area = 0, geosArea = 0;
    for (auto _ : state) {
        // Resetting heapPeak to the live heap makes heapPeak - base the most this one call held on
        // top of what was already live. peak keeps the largest of these over the iterations.
        const std::size_t base = heapNow.load();
        heapPeak = base;
        const Clock::time_point start = Clock::now();
        const std::optional<double> result = building.calcArea(type, precision);
        ours.push_back(msSince(start));
        peak = std::max(peak, heapPeak.load() - base);
        // -1 stands for no result, matching the value unitedArea returns when the union fails.
        area = result.value_or(-1);
        benchmark::DoNotOptimize(result);

        const Clock::time_point geosStart = Clock::now();
        geosArea = geos.unitedArea();
        theirs.push_back(msSince(geosStart));
    }
    state.counters["area_m2"] = area;
    state.counters["geos_area_m2"] = geosArea;
    state.counters["ours_ms"] = median(ours);
    state.counters["geos_ms"] = median(theirs);
    // A ratio above 1 means our count took longer than GEOS.
    state.counters["ratio"] = median(ours) / median(theirs);
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

// Ours alone, for a building too large to unite in a benchmark run.
void measure(benchmark::State& state, const BuildingObject& building, AreaType type, double precision)
{
    // The same timing and heap measure as the first half of compare's loop.
    std::vector<double> ours;
    std::size_t peak = 0;
    double area = 0;
    for (auto _ : state) {
        const std::size_t base = heapNow.load();
        heapPeak = base;
        const Clock::time_point start = Clock::now();
        const std::optional<double> result = building.calcArea(type, precision);
        ours.push_back(msSince(start));
        peak = std::max(peak, heapPeak.load() - base);
        area = result.value_or(-1);
        benchmark::DoNotOptimize(result);
    }
    state.counters["area_m2"] = area;
    state.counters["ours_ms"] = median(ours);
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

// The sample building is a default-built BuildingObject; each pair of cases uses precision 20 for
// Ad and 10 for Am.
void SampleAd(benchmark::State& state)
{
    compare(state, BuildingObject(), AreaType::Ad, 20);
}
void SampleAm(benchmark::State& state)
{
    compare(state, BuildingObject(), AreaType::Am, 10);
}
void HundredBlocksAd(benchmark::State& state)
{
    compare(state, *bench::hundredBlocks(), AreaType::Ad, 20);
}
void HundredBlocksAm(benchmark::State& state)
{
    compare(state, *bench::hundredBlocks(), AreaType::Am, 10);
}
void ThousandBlocksAd(benchmark::State& state)
{
    compare(state, *bench::thousandBlocks(), AreaType::Ad, 20);
}
void ThousandBlocksAm(benchmark::State& state)
{
    compare(state, *bench::thousandBlocks(), AreaType::Am, 10);
}
void TenThousandBlocksAd(benchmark::State& state)
{
    measure(state, *bench::tenThousandBlocks(), AreaType::Ad, 20);
}
void TenThousandBlocksAm(benchmark::State& state)
{
    measure(state, *bench::tenThousandBlocks(), AreaType::Am, 10);
}

} // namespace

// Fixed iteration counts, fewer as the buildings grow: the medians are over 15, 7 or 3 runs.
BENCHMARK(SampleAd)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(SampleAm)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(HundredBlocksAd)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(HundredBlocksAm)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(ThousandBlocksAd)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(ThousandBlocksAm)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(TenThousandBlocksAd)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TenThousandBlocksAm)->Unit(benchmark::kMillisecond)->Iterations(3);

// The library's own main, with no application object and no private settings.
BENCHMARK_MAIN();
