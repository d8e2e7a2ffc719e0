// Writing and reading back a project-sized keyed archive: five cases of 10 zones and 10 lines
// each, stored as the project stores them ("cases" and "case_0" .. "case_4"); five cases of 250
// zones and 250 lines read back (which is also what a save asks before it writes); that project
// and crafted files at the largest size read, each read in a process of its own.
#include "benchSupport.h"

#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "document/lpsProject.h"
#include "risk_model/riskArchive.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/resource.h>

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

// ---- Whole project files read in a process of their own ---------------------------------------
// The first reading of a process takes its memory fresh from the system; a later one reuses the
// heap. Each file is read in a new process of this benchmark (TAVIX_ARCHIVE_BENCH_READ names it),
// twice over, which tells the CPU time of each reading and the peak of memory above what the
// process held before it.

constexpr const char* readFileVariable = "TAVIX_ARCHIVE_BENCH_READ";

long statusKiB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').front().toLong();
    return 0;
}

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// In the child: reads the file twice as a window opens it and prints
// "<first CPU ms> <second CPU ms> <peak KiB above the start> <whether read>".
int readInChild(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    const long before = statusKiB("VmRSS:");
    double cpu[2] = {};
    bool read = false;
    for (double& spent : cpu) {
        const double start = cpuMs();
        const ProjectReading reading = readProject(bytes, RepairTelling::quiet);
        spent = cpuMs() - start;
        read = reading.project != nullptr;
    }
    std::fprintf(stdout, "%.1f %.1f %ld %d\n", cpu[0], cpu[1], statusKiB("VmHWM:") - before, read ? 1 : 0);
    return 0;
}

// Reads `bytes` in a new process; the counters give CPU times (ms), the peak (MiB and bytes a byte
// of file) and whether a project came of it.
void readInProcess(benchmark::State& state, const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read.lps"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    QList<QByteArray> figures;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(readFileVariable), path);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForFinished(600'000) || child.exitCode() != 0) {
            state.SkipWithError("the reading process failed");
            return;
        }
        figures = child.readAllStandardOutput().trimmed().split(' ');
    }
    if (figures.size() != 4)
        return;
    state.counters["bytes"] = double(bytes.size());
    state.counters["cpuFirstMs"] = figures[0].toDouble();
    state.counters["cpuAgainMs"] = figures[1].toDouble();
    state.counters["peakMiB"] = figures[2].toDouble() / 1024;
    state.counters["peakPerByte"] = figures[2].toDouble() * 1024 / double(bytes.size());
    state.counters["read"] = figures[3].toDouble();
}

// The program's own project of 5 cases x 250 zones x 250 lines, as a save writes it.
void BM_ReadOwnFileInAProcessOfItsOwn(benchmark::State& state)
{
    auto project = std::make_shared<LpsProject>();
    std::vector<RiskObjectPtr> cases;
    for (int c = 0; c < 5; ++c)
        cases.push_back(makeCase(c, 250, 250));
    project->setRsk(cases);
    readInProcess(state, project->archivedData());
}
BENCHMARK(BM_ReadOwnFileInAProcessOfItsOwn)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Crafted files at the largest size read ----------------------------------------------------
// A binary property list written byte by byte (references and offsets of 4 bytes), for shapes no
// writer of ours makes and libplist would take gigabytes to build.
class RawArchive {
public:
    RawArchive() { objects_.push_back(string("$null")); }

    int string(const std::string& text)
    {
        if (const auto hit = strings_.find(text); hit != strings_.end())
            return hit->second;
        std::string bytes = marker(0x5, text.size()) + text;
        return strings_[text] = add(std::move(bytes));
    }
    int uid(std::uint32_t value)
    {
        if (const auto hit = uids_.find(value); hit != uids_.end())
            return hit->second;
        return uids_[value] = add(std::string(1, char(0x83)) + be(value));
    }
    int integer(std::int64_t value)
    {
        std::string bytes(1, char(0x13));
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes.push_back(char((std::uint64_t(value) >> shift) & 0xFF));
        return add(std::move(bytes));
    }
    int data(std::size_t size) { return add(marker(0x4, size) + std::string(size, 'p')); }
    int dict(const std::vector<std::pair<std::string, int>>& entries)
    {
        std::vector<int> keys;
        for (const auto& entry : entries)
            keys.push_back(string(entry.first));
        std::string bytes = marker(0xD, entries.size());
        for (const int key : keys)
            bytes += be(std::uint32_t(key));
        for (const auto& entry : entries)
            bytes += be(std::uint32_t(entry.second));
        return add(std::move(bytes));
    }
    int array(const std::vector<int>& refs)
    {
        std::string bytes = marker(0xA, refs.size());
        bytes.reserve(bytes.size() + 4 * refs.size());
        for (const int ref : refs)
            bytes += be(std::uint32_t(ref));
        return add(std::move(bytes));
    }
    // An object of the archive's table, by UID.
    std::uint32_t object(int ref)
    {
        objects_.push_back(ref);
        return std::uint32_t(objects_.size() - 1);
    }
    std::uint32_t classRecord(const char* name)
    {
        return object(dict({{"$classname", string(name)}, {"$classes", array({string(name), string("NSObject")})}}));
    }
    std::uint32_t list(const std::vector<std::uint32_t>& uids)
    {
        if (!arrayClass_)
            arrayClass_ = classRecord("NSArray");
        std::vector<int> refs;
        refs.reserve(uids.size());
        for (const std::uint32_t u : uids)
            refs.push_back(uid(u));
        return object(dict({{"NS.objects", array(refs)}, {"$class", uid(arrayClass_)}}));
    }
    // The bytes written so far, with their offsets and places in the table.
    std::size_t size() const { return 8 + body_.size() + 4 * offsets_.size() + 4 * objects_.size() + 32; }

    QByteArray bytes(std::uint32_t root)
    {
        const int top = dict({{"$version", integer(100000)},
                              {"$archiver", string("NSKeyedArchiver")},
                              {"$top", dict({{"root", uid(root)}})},
                              {"$objects", array(objects_)}});
        std::string out = "bplist00" + body_;
        const std::size_t table = out.size();
        for (const std::uint32_t offset : offsets_)
            out += be(offset + 8);
        out += std::string(6, '\0');
        out.push_back(4);
        out.push_back(4);
        for (const std::uint64_t field : {std::uint64_t(offsets_.size()), std::uint64_t(top), std::uint64_t(table)})
            for (int shift = 56; shift >= 0; shift -= 8)
                out.push_back(char((field >> shift) & 0xFF));
        return QByteArray(out.data(), qsizetype(out.size()));
    }

private:
    static std::string be(std::uint32_t v)
    {
        return {char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
    }
    static std::string marker(unsigned type, std::size_t count)
    {
        if (count < 15)
            return std::string(1, char((type << 4) | count));
        return std::string(1, char((type << 4) | 0xF)) + char(0x12) + be(std::uint32_t(count));
    }
    int add(std::string bytes)
    {
        offsets_.push_back(std::uint32_t(body_.size()));
        body_ += bytes;
        return int(offsets_.size() - 1);
    }

    std::string body_;
    std::vector<std::uint32_t> offsets_;
    std::vector<int> objects_; // refs of "$objects"
    std::map<std::string, int> strings_;
    std::map<std::uint32_t, int> uids_;
    std::uint32_t arrayClass_ = 0;
};

constexpr std::size_t largestFile = std::size_t(KeyedUnarchiver::maxFileSize) - (64 << 10);

// A key or a name of a crafted file: `prefix` and a number, in plain digits whatever the locale.
std::string numbered(const char* prefix, std::size_t n)
{
    return prefix + QByteArray::number(qulonglong(n)).toStdString();
}

// A project of the given cases, each from `makeCase` while the file stays within the largest size.
QByteArray craftedProject(RawArchive& raw, const std::vector<std::uint32_t>& cases)
{
    std::vector<std::pair<std::string, int>> keys{{"$class", raw.uid(raw.classRecord("Tavix_Tools.LpsProject"))},
                                                  {"cases", raw.integer(std::int64_t(cases.size()))}};
    for (std::size_t i = 0; i < cases.size(); ++i)
        keys.emplace_back(numbered("case_", i), raw.uid(cases[i]));
    return raw.bytes(raw.object(raw.dict(keys)));
}

// Cases whose zones lists hold 100,000 zones each, every zone holding only its class.
QByteArray zonesOfOnlyTheirClass(std::size_t padding)
{
    RawArchive raw;
    const int caseClass = raw.uid(raw.classRecord("Tavix_Tools.RiskObject"));
    const int zoneClass = raw.uid(raw.classRecord("Tavix_Tools.RiskZone"));
    if (padding)
        raw.object(raw.data(padding));
    std::vector<std::uint32_t> cases;
    while (raw.size() + 100'000 < largestFile) {
        std::vector<std::uint32_t> zones;
        // The zones list adds a reference of 13 bytes a zone.
        while (zones.size() < 100'000 && raw.size() + 13 * (zones.size() + 1) + 1'000 < largestFile)
            zones.push_back(raw.object(raw.dict({{"$class", zoneClass}})));
        cases.push_back(raw.object(raw.dict({{"$class", caseClass}, {"zones", raw.uid(raw.list(zones))}})));
    }
    return craftedProject(raw, cases);
}

// One case of 100,000 lines and as many zones as fit (7,416 once), every zone's per-line lists
// one shared list of 100,000 choices.
QByteArray zonesSharingTheirPerLineLists()
{
    RawArchive raw;
    const int caseClass = raw.uid(raw.classRecord("Tavix_Tools.RiskObject"));
    const int zoneClass = raw.uid(raw.classRecord("Tavix_Tools.RiskZone"));
    const int lineClass = raw.uid(raw.classRecord("Tavix_Tools.RiskLine"));
    std::vector<std::uint32_t> lines;
    for (int j = 0; j < 100'000; ++j)
        lines.push_back(raw.object(raw.dict({{"$class", lineClass}, {"name", raw.string(numbered("l", j))}})));
    const std::uint32_t zero = raw.object(raw.integer(0));
    const std::uint32_t perLine = raw.list(std::vector<std::uint32_t>(100'000, zero));
    std::vector<std::uint32_t> zones;
    while (raw.size() + 13 * (zones.size() + 1) + 1'000 < largestFile && zones.size() < 100'000)
        zones.push_back(raw.object(raw.dict({{"$class", zoneClass},
                                             {"name", raw.string(numbered("z", zones.size()))},
                                             {"pspd", raw.uid(perLine)},
                                             {"ks3", raw.uid(perLine)}})));
    return craftedProject(raw, {raw.object(raw.dict({{"$class", caseClass},
                                                     {"lines", raw.uid(raw.list(lines))},
                                                     {"zones", raw.uid(raw.list(zones))}}))});
}

// Cases of 100 lines and as many zones of their own per-line lists as fit (64,794 zones once), every
// zone and line holding every key our writer writes.
QByteArray zonesOfAHundredLines()
{
    RawArchive raw;
    const int caseClass = raw.uid(raw.classRecord("Tavix_Tools.RiskObject"));
    const int zoneClass = raw.uid(raw.classRecord("Tavix_Tools.RiskZone"));
    const int lineClass = raw.uid(raw.classRecord("Tavix_Tools.RiskLine"));
    const std::uint32_t zero = raw.object(raw.integer(0));
    const int zeroValue = raw.integer(0);
    std::vector<std::uint32_t> cases;
    while (raw.size() + 100'000 < largestFile) {
        std::vector<std::uint32_t> lines;
        for (int j = 0; j < 100; ++j) {
            std::vector<std::pair<std::string, int>> keys{{"$class", lineClass},
                                                          {"name", raw.string(numbered("l", j))}};
            for (const char* key : {"LL", "LRs", "dimensionLdj", "dimensionWdj", "dimensionHdj", "djBuilding", "Cdj",
                                    "customAdj", "Ct", "Ci", "Cldx", "Clix", "Uw"})
                keys.emplace_back(key, zeroValue);
            lines.push_back(raw.object(raw.dict(keys)));
        }
        std::vector<std::uint32_t> zones;
        while (zones.size() < 100'000 && raw.size() + 13 * (zones.size() + 1) + 3'000 < largestFile) {
            // A zone as our writer writes one, every value 0.
            std::vector<std::pair<std::string, int>> keys{{"$class", zoneClass},
                                                          {"name", raw.string(numbered("z", zones.size()))},
                                                          {"pspd",
                                                           raw.uid(raw.list(std::vector<std::uint32_t>(100, zero)))},
                                                          {"ks3",
                                                           raw.uid(raw.list(std::vector<std::uint32_t>(100, zero)))}};
            for (const char* key : {"nz",  "tz", "nzL2", "isLPZ0", "ca", "cb",  "cc",   "cs",   "cz",   "Ptu",
                                    "Pta", "rt", "rf",   "hz",     "rp", "Ks2", "LfL1", "LoL1", "LfL2", "LoL2"})
                keys.emplace_back(key, zeroValue);
            zones.push_back(raw.object(raw.dict(keys)));
        }
        cases.push_back(raw.object(raw.dict(
            {{"$class", caseClass}, {"lines", raw.uid(raw.list(lines))}, {"zones", raw.uid(raw.list(zones))}})));
    }
    return craftedProject(raw, cases);
}

void BM_ReadCraftedInAProcessOfItsOwn(benchmark::State& state)
{
    QByteArray bytes;
    switch (state.range(0)) {
    case 0: bytes = zonesOfOnlyTheirClass(0); break;
    case 1: bytes = zonesSharingTheirPerLineLists(); break;
    case 2: bytes = zonesOfAHundredLines(); break;
    case 3: bytes = zonesOfOnlyTheirClass(largestFile / 2); break;
    }
    state.SetLabel(std::array{"zones of only their class", "zones sharing per-line lists", "zones of 100 lines",
                              "half padding, zones of only their class"}[std::size_t(state.range(0))]);
    readInProcess(state, bytes);
}
BENCHMARK(BM_ReadCraftedInAProcessOfItsOwn)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (const char* path = std::getenv(readFileVariable)) {
        QCoreApplication app(argc, argv);
        setApplicationIdentity();
        QTemporaryDir settings;
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        return readInChild(path);
    }
    return bench::runWithPrivateSettings(argc, argv);
}
