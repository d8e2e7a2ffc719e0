// Opening and saving a project file: five cases of 10 zones and 10 service lines each and a
// building of 1,000 blocks, written to and read from a file as the document does it; and the lock
// a window holds on its file.
//
// BM_FirstOpen/<zones>/<lines> measures the first open of a process against a repeated one: five
// cases of that many zones and lines and 1,000 blocks. The first open builds the catalogue and
// takes its memory from the system, which no later open does, so each figure comes from a fresh
// process: the benchmark starts this program again with --first-open=<file>, which opens the file
// twice and prints the CPU time of each open and the resident memory that the opened project
// holds. Counters: first_ms, repeated_ms, ratio (first / repeated), project_MiB.
#include "benchSupport.h"
#include "document/documentController.h"
#include "document/documentLock.h"
#include "residentMemory.h"
#include "document/lpsDoc.h"
#include "building_model/buildingObject.h"
#include "platform/numbers.h"
#include "risk_catalogue/riskData.h"
#include "risk_model/riskObject.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <iostream>
#include <string_view>
#include <unistd.h>

using namespace tavix;

namespace {

RiskObjectPtr largeCase(int n, int zoneCount = 10, int lineCount = 10)
{
    auto c = std::make_shared<RiskObject>();
    c->setName(QStringLiteral("Вариант %1").arg(n));
    std::vector<RiskLinePtr> lines;
    for (int i = 0; i < lineCount; ++i)
        lines.push_back(std::make_shared<RiskLine>(QStringLiteral("Линия %1").arg(i)));
    std::vector<RiskZonePtr> zones;
    for (int z = 0; z < zoneCount; ++z) {
        std::vector<RiskParamPtr> pspd;
        std::vector<RiskParamPtr> ks3;
        for (int i = 0; i < lineCount; ++i) {
            pspd.push_back(std::make_shared<RiskParam>(paramPspd(), QString(), false, i % 3, std::nullopt));
            ks3.push_back(std::make_shared<RiskParam>(paramKs3(), QString(), false, i % 2, std::nullopt));
        }
        zones.push_back(std::make_shared<RiskZone>(QStringLiteral("Зона %1").arg(z), pspd, ks3));
    }
    c->setLines(lines);
    c->setZones(zones);
    return c;
}

void fill(LpsProject& project, int zoneCount = 10, int lineCount = 10)
{
    std::vector<RiskObjectPtr> cases;
    for (int n = 0; n < 5; ++n)
        cases.push_back(largeCase(n, zoneCount, lineCount));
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
        if (!controller.saveAs(path).ok())
            state.SkipWithError("save failed");
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

// Ctrl+S as the window does it: whether the file may be written and its lock is still the
// window's asked again, the file on disk compared with the one last written, then the save.
// With `names` 2 the file has a second name, so that the save writes in place (a copy first).
void BM_SaveProjectAsTheWindowDoes(benchmark::State& state)
{
    QTemporaryDir dir;
    DocumentController controller;
    controller.file().setClaims(true);
    fill(controller.doc().project());
    const QString path = dir.filePath("large.lps");
    if (!controller.saveAs(path).ok()) {
        state.SkipWithError("save failed");
        return;
    }
    const QByteArray otherName = QFile::encodeName(dir.filePath("other.lps"));
    if (state.range(0) == 2 && ::link(QFile::encodeName(path).constData(), otherName.constData()) != 0) {
        state.SkipWithError("no second name");
        return;
    }
    for (auto _ : state) {
        if (!controller.save(DocumentFile::SaveQuestions{}).ok())
            state.SkipWithError("save failed");
    }
}

void BM_OpenProject(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.lps");
    {
        DocumentController writer;
        fill(writer.doc().project());
        if (!writer.saveAs(path).ok()) {
            state.SkipWithError("save failed");
            return;
        }
    }
    for (auto _ : state) {
        DocumentController controller;
        if (!controller.open(path).ok())
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(controller.doc().project().rsk().size());
    }
}

double cpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The fresh process of BM_FirstOpen: opens the file twice; prints "first repeated KiB".
int openTwice(const QString& path)
{
    const long before = bench::residentKiB();
    double first = 0;
    double repeated = 0;
    long held = 0;
    {
        const double t0 = cpuMilliseconds();
        DocumentController controller;
        if (!controller.open(path).ok())
            return 1;
        first = cpuMilliseconds() - t0;
        held = bench::residentKiB() - before;
    }
    {
        const double t0 = cpuMilliseconds();
        DocumentController controller;
        if (!controller.open(path).ok())
            return 1;
        repeated = cpuMilliseconds() - t0;
    }
    std::cout << qPrintable(plainNumberText(first) + ' ' + plainNumberText(repeated) + ' ' + QString::number(held))
              << std::endl;
    return 0;
}

void BM_FirstOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.lps");
    {
        DocumentController writer;
        fill(writer.doc().project(), int(state.range(0)), int(state.range(1)));
        if (!writer.saveAs(path).ok()) {
            state.SkipWithError("save failed");
            return;
        }
    }
    double first = 0;
    double repeated = 0;
    double held = 0;
    for (auto _ : state) {
        QProcess fresh;
        fresh.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--first-open=") + path});
        if (!fresh.waitForFinished(-1) || fresh.exitCode() != 0) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        const QStringList figures = QString::fromLatin1(fresh.readAllStandardOutput().simplified()).split(' ');
        if (figures.size() != 3) {
            state.SkipWithError("the fresh process printed no figures");
            return;
        }
        first = readLeadingDouble(figures[0]);
        repeated = readLeadingDouble(figures[1]);
        held = readLeadingDouble(figures[2]);
        state.SetIterationTime(first / 1e3);
    }
    state.counters["first_ms"] = first;
    state.counters["repeated_ms"] = repeated;
    state.counters["ratio"] = repeated > 0 ? first / repeated : 0;
    state.counters["project_MiB"] = held / 1024;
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
BENCHMARK(BM_SaveProjectAsTheWindowDoes)->ArgName("names")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpen)->Args({10, 50})->Args({50, 200})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeAndReleaseLock)->Unit(benchmark::kMicrosecond);

} // namespace

// The lock's renewal is a timer of the process's application. A fresh process of BM_FirstOpen opens
// its file with nothing else started first, as the first window of the program does.
int main(int argc, char** argv)
{
    constexpr std::string_view flag = "--first-open=";
    if (argc == 2 && std::string_view(argv[1]).substr(0, flag.size()) == flag)
        return openTwice(QString::fromLocal8Bit(argv[1] + flag.size()));
    return bench::runWithPrivateSettings<QCoreApplication>(argc, argv);
}
