// Writing a project as a save writes it (LpsProject::archivedData), with the project growing in
// zones: the time a zone costs must stay the same whatever the project's size.
//
// BM_WriteProject/<cases>/<zones>: that many cases of that many zones and one line each, written
// again and again after a first write. Counters: bytes of the file, us_per_zone (the time of one
// write over the zones written), first_ms (the first write, whose memory came fresh from the
// system) and peak_MiB (what it added to the process's peak of resident memory).
#include "benchSupport.h"
#include "document/lpsProject.h"

#include <QFile>

#include <chrono>

namespace tavix {
namespace {

// The process's peak of resident memory, after it was set back to what it holds now.
long peakKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void BM_WriteProject(benchmark::State& state)
{
    const int cases = int(state.range(0));
    const int zones = int(state.range(1));
    LpsProject project;
    std::vector<RiskObjectPtr> list;
    for (int c = 0; c < cases; ++c)
        list.push_back(bench::makeAssessedCase(zones, 1));
    project.setRsk(list);
    // The first write of a process takes its memory from the system; the time is of later ones.
    resetPeak();
    const long before = peakKiB();
    const auto start = std::chrono::steady_clock::now();
    std::size_t bytes = std::size_t(project.archivedData().size());
    const double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long peak = peakKiB() - before;
    const auto loop = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const QByteArray data = project.archivedData();
        bytes = std::size_t(data.size());
        benchmark::DoNotOptimize(data.constData());
    }
    const double loopUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - loop).count();
    state.counters["bytes"] = double(bytes);
    state.counters["us_per_zone"] = loopUs / double(state.iterations()) / (double(cases) * zones);
    state.counters["peak_MiB"] = double(peak) / 1024;
    state.counters["first_ms"] = firstMs;
}
BENCHMARK(BM_WriteProject)
    ->ArgNames({"cases", "zones"})
    ->Args({1, 3000})
    ->Args({1, 30000})
    ->Args({5, 20000})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavix

int main(int argc, char** argv)
{
    return tavix::bench::runWithPrivateSettings(argc, argv);
}
