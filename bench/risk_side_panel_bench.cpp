// One redraw of the risk side panel: every bar computes its case's risk afresh (four loss types
// times five cases of 10 zones and 10 lines each, every risk assessed), as each edit in a form asks.
#include "benchSupport.h"

#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "risk_forms/riskSidePanelModel.h"

using namespace tavix;

namespace {

void BM_SidePanelBarsFiveCases(benchmark::State& state)
{
    LpsProject project;
    std::vector<RiskObjectPtr> cases;
    for (int c = 0; c < 5; ++c)
        cases.push_back(bench::makeAssessedCase(10, 10));
    project.setRsk(cases);
    for (auto _ : state)
        benchmark::DoNotOptimize(riskBarGroups(project));
}
BENCHMARK(BM_SidePanelBarsFiveCases)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithPrivateSettings(argc, argv);
}
