// The full update of a project's cases, as the result page runs it every time it is built: five
// cases of 10 zones and 10 lines each, every risk assessed, so all four tables are recomputed.
#include "benchSupport.h"

using namespace tavix;

namespace {

void BM_MakeUpdateFiveCases(benchmark::State& state)
{
    std::vector<std::shared_ptr<RiskObject>> project;
    for (int c = 0; c < 5; ++c)
        project.push_back(bench::makeAssessedCase(10, 10));
    for (auto _ : state) {
        for (const auto& risk : project)
            benchmark::DoNotOptimize(risk->makeUpdate());
    }
}
BENCHMARK(BM_MakeUpdateFiveCases)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithPrivateSettings(argc, argv);
}
