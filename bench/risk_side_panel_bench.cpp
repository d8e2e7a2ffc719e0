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

// The note under the bars that the same redraw writes, at its longest: every number of the five
// cases that a risk reads emptied, so every one is named.
void BM_SidePanelEmptiedInputsNoteFiveCases(benchmark::State& state)
{
    LpsProject project;
    std::vector<RiskObjectPtr> cases;
    for (int c = 0; c < 5; ++c) {
        RiskObjectPtr rsk = bench::makeAssessedCase(10, 10);
        for (const RiskParamPtr& p : {rsk->Ng(), rsk->dimensionL(), rsk->dimensionW(), rsk->dimensionH()})
            p->setRawDouble(std::nullopt);
        for (const RiskZonePtr& zone : rsk->zones()) {
            for (const RiskParamPtr& p : {zone->nz(), zone->tz(), zone->nzL2(), zone->cz(), zone->ca()})
                p->setRawDouble(std::nullopt);
        }
        for (const RiskLinePtr& line : rsk->lines())
            line->LL()->setRawDouble(std::nullopt);
        cases.push_back(rsk);
    }
    project.setRsk(cases);
    for (auto _ : state)
        benchmark::DoNotOptimize(emptiedInputsNote(emptiedInputs(project), int(cases.size())));
}
BENCHMARK(BM_SidePanelEmptiedInputsNoteFiveCases)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithPrivateSettings(argc, argv);
}
