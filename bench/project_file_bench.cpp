// Opening and saving a project file: five cases of 10 zones and 10 service lines each and a
// building of 1,000 blocks, written to and read from a file as the document does it; and the lock
// a window holds on its file.
#include "benchSupport.h"
#include "document/documentController.h"
#include "document/documentLock.h"
#include "document/lpsDoc.h"
#include "building_model/buildingObject.h"
#include "risk_catalogue/riskData.h"
#include "risk_model/riskObject.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavix;

namespace {

RiskObjectPtr largeCase(int n)
{
    auto c = std::make_shared<RiskObject>();
    c->setName(QStringLiteral("Вариант %1").arg(n));
    std::vector<RiskLinePtr> lines;
    for (int i = 0; i < 10; ++i)
        lines.push_back(std::make_shared<RiskLine>(QStringLiteral("Линия %1").arg(i)));
    std::vector<RiskZonePtr> zones;
    for (int z = 0; z < 10; ++z) {
        std::vector<RiskParamPtr> pspd;
        std::vector<RiskParamPtr> ks3;
        for (int i = 0; i < 10; ++i) {
            pspd.push_back(std::make_shared<RiskParam>(paramPspd(), QString(), false, i % 3, std::nullopt));
            ks3.push_back(std::make_shared<RiskParam>(paramKs3(), QString(), false, i % 2, std::nullopt));
        }
        zones.push_back(std::make_shared<RiskZone>(QStringLiteral("Зона %1").arg(z), pspd, ks3));
    }
    c->setLines(lines);
    c->setZones(zones);
    return c;
}

void fill(LpsProject& project)
{
    std::vector<RiskObjectPtr> cases;
    for (int n = 0; n < 5; ++n)
        cases.push_back(largeCase(n));
    project.setRsk(cases);
    BuildingObject::BlockList blocks;
    for (int i = 0; i < 1000; ++i) {
        const double x = (i % 40) * 12.0;
        const double y = (i / 40) * 12.0;
        auto block = i % 5 == 0 ? BuildingBlock::round(QStringLiteral("r%1").arg(i), 4, 6 + i % 7)
                                : BuildingBlock::rectangular(QStringLiteral("b%1").arg(i), 10, 8, 5 + i % 9);
        block->setPositionX(x);
        block->setPositionY(y);
        blocks.push_back(block);
    }
    project.building().setBlocks(blocks);
}

void BM_SaveProject(benchmark::State& state)
{
    QTemporaryDir dir;
    DocumentController controller;
    fill(controller.doc().project());
    const QString path = dir.filePath("large.lps");
    for (auto _ : state) {
        if (!controller.saveAs(path).ok)
            state.SkipWithError("save failed");
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

void BM_OpenProject(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.lps");
    {
        DocumentController writer;
        fill(writer.doc().project());
        if (!writer.saveAs(path).ok) {
            state.SkipWithError("save failed");
            return;
        }
    }
    for (auto _ : state) {
        DocumentController controller;
        if (!controller.open(path).ok)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(controller.doc().project().rsk().size());
    }
}

// What a window adds to the opening of a file (and Save As to a new one): its lock taken beside it
// (written and synced to disk) and let go when it closes.
void BM_TakeAndReleaseLock(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.lps");
    DocumentLock lock;
    for (auto _ : state) {
        if (lock.take(path).result != DocumentLock::Attempt::Result::taken)
            state.SkipWithError("no lock");
        lock.release();
    }
}

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeAndReleaseLock)->Unit(benchmark::kMicrosecond);

} // namespace

// The lock's renewal is a timer of the process's application.
int main(int argc, char** argv)
{
    return bench::runWithPrivateSettings<QCoreApplication>(argc, argv);
}
