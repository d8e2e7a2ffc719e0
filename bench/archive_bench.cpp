// Writing and reading back a project-sized keyed archive: five cases of 10 zones and 10 lines
// each, stored as the project stores them ("cases" and "case_0" .. "case_4"); what a save checks
// before it writes; and five cases of 250 zones and 250 lines read back.
#include "benchSupport.h"

#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "risk_model/riskArchive.h"

using namespace tavix;

namespace {

using bench::choice;

std::shared_ptr<RiskObject> makeCase(int number, int zoneCount, int lineCount)
{
    auto risk = std::make_shared<RiskObject>();
    risk->setName(QStringLiteral("Вариант %1").arg(number));
    std::vector<RiskLinePtr> lines;
    for (int j = 0; j < lineCount; ++j) {
        auto line = std::make_shared<RiskLine>(QStringLiteral("Линия %1").arg(j));
        line->Ci()->setIndex(j % 3);
        line->Uw()->setIndex(j % 5);
        line->LL()->setRawDouble(100.0 * (j % 100 + 1));
        lines.push_back(line);
    }
    std::vector<RiskZonePtr> zones;
    for (int i = 0; i < zoneCount; ++i) {
        std::vector<RiskParamPtr> pspd;
        std::vector<RiskParamPtr> ks3;
        for (int j = 0; j < lineCount; ++j) {
            pspd.push_back(choice(paramPspd(), (i + j) % 5));
            ks3.push_back(choice(paramKs3(), (i + j) % 4));
        }
        auto zone = std::make_shared<RiskZone>(QStringLiteral("Зона %1").arg(i), std::move(pspd), std::move(ks3));
        zone->nz()->setRawDouble(5 + i);
        zone->ca()->setRawDouble(100 * i);
        zones.push_back(zone);
    }
    risk->setLines(std::move(lines));
    risk->setZones(std::move(zones));
    return risk;
}

// The cases as the project file holds them, without the project's other keys.
struct Cases {
    static constexpr const char* archiveClassName = "LpsProject";
    std::vector<std::shared_ptr<RiskObject>> cases;

    void encode(KeyedArchiver& coder) const
    {
        coder.encodeInteger(QStringLiteral("cases"), static_cast<std::int64_t>(cases.size()));
        for (std::size_t i = 0; i < cases.size(); ++i)
            coder.encodeObject(QStringLiteral("case_%1").arg(i), cases[i]);
    }
    static std::shared_ptr<Cases> decode(KeyedUnarchiver& coder)
    {
        auto result = std::make_shared<Cases>();
        const std::int64_t count = coder.decodeInteger(QStringLiteral("cases"));
        for (std::int64_t i = 0; i < count && i < 100; ++i)
            if (auto c = coder.decodeObject<RiskObject>(QStringLiteral("case_%1").arg(i)))
                result->cases.push_back(std::move(c));
        return result;
    }
};

Cases project()
{
    Cases p;
    for (int c = 0; c < 5; ++c)
        p.cases.push_back(makeCase(c, 10, 10));
    return p;
}

void BM_WriteFiveCases(benchmark::State& state)
{
    const Cases p = project();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray data = KeyedArchiver::archivedData(p);
        bytes = static_cast<std::size_t>(data.size());
        benchmark::DoNotOptimize(data.constData());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteFiveCases)->Unit(benchmark::kMillisecond);

void BM_ReadFiveCases(benchmark::State& state)
{
    const QByteArray data = KeyedArchiver::archivedData(project());
    for (auto _ : state) {
        const auto result = KeyedUnarchiver::unarchive<Cases>(data);
        if (!result.root || result.root->cases.size() != 5)
            state.SkipWithError("the archive did not read back");
        benchmark::DoNotOptimize(result.root.get());
    }
}
BENCHMARK(BM_ReadFiveCases)->Unit(benchmark::kMillisecond);

// What a save asks of the written bytes before it writes them (KeyedUnarchiver::refusal()).
void BM_CheckBeforeSave(benchmark::State& state)
{
    const QByteArray data = KeyedArchiver::archivedData(project());
    for (auto _ : state) {
        const QString refusal = KeyedUnarchiver::refusal(data);
        if (!refusal.isEmpty())
            state.SkipWithError("the reader would refuse the archive");
        benchmark::DoNotOptimize(refusal.constData());
    }
}
BENCHMARK(BM_CheckBeforeSave)->Unit(benchmark::kMillisecond);

// Five cases of 250 zones and 250 lines: read whole within the budget its size gives.
Cases largeProject()
{
    Cases p;
    for (int c = 0; c < 5; ++c)
        p.cases.push_back(makeCase(c, 250, 250));
    return p;
}

void BM_ReadFiveLargeCases(benchmark::State& state)
{
    const QByteArray data = KeyedArchiver::archivedData(largeProject());
    for (auto _ : state) {
        const auto result = KeyedUnarchiver::unarchive<Cases>(data);
        if (!result.root || result.root->cases.size() != 5)
            state.SkipWithError("the archive did not read back");
        benchmark::DoNotOptimize(result.root.get());
    }
    state.counters["bytes"] = static_cast<double>(data.size());
}
BENCHMARK(BM_ReadFiveLargeCases)->Unit(benchmark::kMillisecond);

void BM_CheckLargeBeforeSave(benchmark::State& state)
{
    const QByteArray data = KeyedArchiver::archivedData(largeProject());
    for (auto _ : state)
        benchmark::DoNotOptimize(KeyedUnarchiver::refusal(data).constData());
}
BENCHMARK(BM_CheckLargeBeforeSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithPrivateSettings(argc, argv);
}
