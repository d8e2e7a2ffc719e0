#include "document/lpsProject.h"

#include "building_model/buildingObject.h"
#include "document/caseNames.h"
#include "platform/fileAccess.h"
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/console.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "platform/carefulWriting.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <limits>
#include <map>

namespace tavix {

namespace {

const QString kCasePrefix = QStringLiteral("case_");
const QString kCasesKey = QStringLiteral("cases");

// The index of a key "case_<i>" with i in decimal without leading zeros, as the writer makes it.
std::optional<std::int64_t> caseIndexOf(const QString& key)
{
    if (!key.startsWith(kCasePrefix))
        return std::nullopt;
    const QStringView digits = QStringView(key).mid(kCasePrefix.size());
    if (digits.isEmpty() || (digits.size() > 1 && digits.front() == QLatin1Char('0')))
        return std::nullopt;
    std::int64_t value = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int digit = c.unicode() - '0';
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10)
            return std::nullopt; // beyond any count a file can hold
        value = value * 10 + digit;
    }
    return value;
}

// A value of the stored project that the reader could not take and replaced by its default.
void reportRepair(KeyedUnarchiver& coder, const QString& key, const QString& what)
{
    // The key can be one of the file's own (a case key beyond the count): set apart in the notice.
    coder.repair(systemLocalizedString("reader.project.line").arg(isolatedText(key), what));
}

// The project's name, identifier and creation date as the file gives them; none where the
// project keeps its own.
struct Identity {
    std::optional<QString> name;
    std::optional<QUuid> id;
    std::optional<ArchiveDate> created;
};

// The case keys within the stored count, by index.
using CaseKeys = std::map<std::int64_t, QString>;

// A value of the project as its lines name it, in the program's words, and what the project keeps
// where the file does not say it usably.
struct ProjectField {
    const char* key;
    const char* words;
    const char* taken;
};
constexpr ProjectField kFields[] = {
    {"name", textKey("reader.project.field.name"), textKey("reader.project.taken.name")},
    {"projectId", textKey("reader.project.field.projectId"), textKey("reader.project.taken.projectId")},
    {"projectCreated", textKey("reader.project.field.projectCreated"), textKey("reader.project.taken.projectCreated")},
    {"building", textKey("reader.project.field.building"), textKey("reader.project.taken.building")},
};

const ProjectField* fieldOf(const QString& key)
{
    for (const ProjectField& field : kFields)
        if (key == QLatin1String(field.key))
            return &field;
    return nullptr;
}

// "проект, дата создания": whose value a line tells.
QString projectWords(const ProjectField& field)
{
    return systemLocalizedString("reader.whose.project") + QStringLiteral(", ") + systemLocalizedString(field.words);
}

// The project's keys that name no one value; those that cost no case are told here.
std::vector<KeyedUnarchiver::BadKey> tellBadKeys(KeyedUnarchiver& coder)
{
    // A key of the project given twice, or holding a NUL, names no one value: what it names is not
    // taken. A case key costs its case and "cases" every case (which of them the project holds is
    // then in doubt), each told among the case's lines; any other keeps its default, told here
    // by what it holds, how many values the file gives it and what the project keeps instead.
    std::vector<KeyedUnarchiver::BadKey> badKeys = coder.takeBadKeys();
    for (const KeyedUnarchiver::BadKey& bad : badKeys) {
        const QString key = QString::fromStdString(bad.asRead);
        if (key == kCasesKey || caseIndexOf(key))
            continue;
        const ProjectField* field = fieldOf(key);
        if (!field) {
            coder.repair(systemLocalizedString("reader.whose.project") + QStringLiteral(": ")
                         + KeyedUnarchiver::badKeyText(bad));
            continue;
        }
        const QString what = bad.nul ? KeyedUnarchiver::badKeyText(bad)
                                     : systemLocalizedString("reader.project.keyTwice")
                                           .arg(systemLocalizedString("reader.count.values", qint64(bad.times)));
        coder.repair(QStringLiteral("%1: %2; %3").arg(projectWords(*field), what, systemLocalizedString(field->taken)));
    }
    return badKeys;
}

// The stored count of cases; none, told, where the file gives no count of one case or more.
std::optional<std::int64_t> caseCount(KeyedUnarchiver& coder, const KeyedUnarchiver::BadKey* casesInDoubt)
{
    // A count in doubt could be any: every case key is the project's, and each case is left out.
    if (casesInDoubt)
        return std::numeric_limits<std::int64_t>::max();
    const bool countable = coder.containsKey(kCasesKey) && !coder.holdsNoNumber(kCasesKey);
    const std::int64_t count = countable ? coder.decodeInteger(kCasesKey) : 0;
    if (count >= 1)
        return count;
    reportRepair(coder, kCasesKey,
                 !coder.containsKey(kCasesKey) ? systemLocalizedString("reader.project.casesMissing")
                 : countable                   ? systemLocalizedString("reader.project.casesNotCount").arg(count)
                                               : systemLocalizedString("reader.project.casesNoNumber"));
    return std::nullopt;
}

// The name, identifier and creation date the file gives; what it does not give usably is told.
Identity readIdentity(KeyedUnarchiver& coder, const std::vector<KeyedUnarchiver::BadKey>& badKeys)
{
    Identity identity;
    const auto badKey = [&](const QString& key) { return KeyedUnarchiver::badKeyNamed(badKeys, key); };
    const QString nameKey = QStringLiteral("name");
    if (!badKey(nameKey)) {
        if (coder.holdsNoString(nameKey))
            reportRepair(coder, nameKey, systemLocalizedString("reader.project.noName"));
        identity.name = coder.decodeName(nameKey).value_or(QString());
    }
    // A date or an identifier holding a bad key tells it itself, named as the project's.
    const QString idKey = QStringLiteral("projectId");
    if (!badKey(idKey)) {
        const std::uint64_t told = coder.unusableCount();
        const ProjectField& field = *fieldOf(idKey);
        const KeyedUnarchiver::Whose whose(coder, projectWords(field), systemLocalizedString(field.taken));
        if (const auto stored = coder.decodeUuid(idKey))
            identity.id = *stored;
        else if (coder.containsKey(idKey) && coder.unusableCount() == told)
            reportRepair(coder, idKey, systemLocalizedString("reader.project.noIdentifier"));
    }
    const QString createdKey = QStringLiteral("projectCreated");
    if (!badKey(createdKey)) {
        const std::uint64_t told = coder.unusableCount();
        const ProjectField& field = *fieldOf(createdKey);
        const KeyedUnarchiver::Whose whose(coder, projectWords(field), systemLocalizedString(field.taken));
        if (const auto stored = coder.decodeArchiveDate(createdKey))
            identity.created = *stored;
        else if (coder.containsKey(createdKey) && coder.unusableCount() == told)
            reportRepair(coder, createdKey, systemLocalizedString("reader.project.noDate"));
    }
    return identity;
}

// The stored building, filled into the project's own; where there is none the sample stays, told.
void readBuilding(KeyedUnarchiver& coder, const std::vector<KeyedUnarchiver::BadKey>& badKeys, BuildingObject& building)
{
    const QString buildingKey = QStringLiteral("building");
    if (KeyedUnarchiver::badKeyNamed(badKeys, buildingKey))
        return;
    if (const auto stored = coder.decodeObject<BuildingObject>(buildingKey))
        building.copyBuilding(*stored);
    else if (coder.containsKey(buildingKey) && !coder.failed())
        reportRepair(coder, buildingKey, systemLocalizedString("reader.project.noBuilding"));
}

// The case keys within the count; those beyond it, and those missing where the count is known,
// are told.
CaseKeys caseKeys(KeyedUnarchiver& coder, std::int64_t count, bool countKnown)
{
    // The cases are found among the keys the file holds, in index order, never by counting up to
    // the stored count: a count of 2^62 must not keep the reader busy. Indices at or above the
    // count are not the project's. The keys are walked once; only the cases taken are looked up.
    CaseKeys present;
    std::optional<QString> firstBeyond;
    std::size_t beyond = 0;
    for (const QString& key : coder.allKeys()) {
        const auto index = caseIndexOf(key);
        if (!index)
            continue;
        if (*index < count) {
            present.emplace(*index, key);
        } else {
            ++beyond;
            firstBeyond = firstBeyond ? std::min(*firstBeyond, key) : key;
        }
    }
    if (beyond == 1)
        reportRepair(coder, *firstBeyond,
                     systemLocalizedString("reader.project.caseBeyond")
                         .arg(systemLocalizedString("reader.count.ofCases", qint64(count))));
    else if (beyond > 1)
        reportRepair(coder, *firstBeyond,
                     systemLocalizedString("reader.project.casesBeyond")
                         .arg(systemLocalizedString("reader.count.caseKeys", qint64(beyond - 1)),
                              systemLocalizedString("reader.count.ofCases", qint64(count))));
    if (countKnown && std::uint64_t(count) > present.size())
        reportRepair(coder, kCasesKey,
                     systemLocalizedString("reader.project.keysMissing").arg(count).arg(present.size()).arg(count - 1));
    return present;
}

// Only the first `most` of the keys taken stay; the others are told.
void keepMostCases(KeyedUnarchiver& coder, CaseKeys& present, std::size_t most)
{
    // The case list holds five cases in all; a window with more would not fit the screen, and
    // hundreds of them end the program.
    if (present.size() <= most)
        return;
    const auto first = std::next(present.begin(), std::ptrdiff_t(most));
    reportRepair(coder, kCasesKey,
                 systemLocalizedString("reader.project.tooManyCases")
                     .arg(systemLocalizedString("reader.count.cases", qint64(present.size())), QString::number(most),
                          isolatedText(first->second)));
    present.erase(first, present.end());
}

// The words that name a case left out: its place in the file and its stored name, in words no
// label of a shown case reads as.
QString leftOutWords(const KeyedUnarchiver& coder, int place)
{
    const auto name = coder.heldCaseName();
    return name ? systemLocalizedString("reader.whose.caseInFile")
                      .arg(place)
                      .arg(QChar(0x00AB) + isolatedText(*name) + QChar(0x00BB))
                : systemLocalizedString("reader.whose.caseInFileUnnamed").arg(place);
}

// The case under `key`, at `place` in the file (from 1), as the project keeps it (`kept` cases
// before it), or none, told. `bad` is the bad key that costs it, if any; `firstKeyOf` the first
// key of each stored case read so far.
RiskObjectPtr readCase(KeyedUnarchiver& coder, const QString& key, int place, const KeyedUnarchiver::BadKey* bad,
                       std::size_t kept, std::map<const RiskObject*, QString>& firstKeyOf)
{
    // The lines of the case wait until it is known whether the window shows it: a kept case is
    // named by the label the window gives it, one left out by its place in the file.
    KeyedUnarchiver::HeldCase held(coder);
    const auto leftOut = [&]() -> RiskObjectPtr {
        held.release(leftOutWords(coder, place));
        return nullptr;
    };
    if (bad) {
        const QString who = coder.whose();
        coder.markUnusable();
        coder.repair(QStringLiteral("%1: %2").arg(who, KeyedUnarchiver::badKeyText(*bad)));
        coder.tellLeftOut(systemLocalizedString("reader.risk.caseLeftOut").arg(who));
        return leftOut();
    }
    auto stored = coder.decodeObject<RiskObject>(key);
    if (!stored) {
        if (!coder.failed() && !coder.holdsObjectOf<RiskObject>(key)) // a case's reader says why itself
            reportRepair(coder, key, systemLocalizedString("reader.project.noCase"));
        return leftOut();
    }
    // Two keys may name one stored case (our writer never does): each key gets a case of its own,
    // so that renaming one does not rename the other.
    const auto [first, isFirst] = firstKeyOf.emplace(stored.get(), key);
    const std::uint64_t cost = caseCopyCost(*stored);
    auto owned = coder.own(std::move(stored), cost, copiedCase);
    if (!owned) {
        if (!coder.failed())
            reportRepair(coder, key, systemLocalizedString("reader.project.caseAgain"));
        return leftOut();
    }
    if (!isFirst)
        reportRepair(coder, key, systemLocalizedString("reader.project.caseCopied").arg(first->second));
    held.release(caseTitle(int(kept), TextLookup::systemLanguage));
    return owned;
}

// The cases under the keys taken, in index order: those the project keeps.
std::vector<RiskObjectPtr> readCases(KeyedUnarchiver& coder, const CaseKeys& present,
                                     const std::vector<KeyedUnarchiver::BadKey>& badKeys,
                                     const KeyedUnarchiver::BadKey* casesInDoubt)
{
    std::vector<RiskObjectPtr> cases;
    std::map<const RiskObject*, QString> firstKeyOf;
    int place = 0;
    for (const auto& [index, key] : present) {
        const KeyedUnarchiver::BadKey* bad = casesInDoubt ? casesInDoubt : KeyedUnarchiver::badKeyNamed(badKeys, key);
        if (RiskObjectPtr read = readCase(coder, key, ++place, bad, cases.size(), firstKeyOf))
            cases.push_back(std::move(read));
    }
    return cases;
}

} // namespace

LpsProject::LpsProject()
    : building_(std::make_shared<BuildingObject>())
    , rsk_{std::make_shared<RiskObject>()}
{
}

LpsProject::~LpsProject() = default;

void LpsProject::encode(KeyedArchiver& coder) const
{
    coder.encodeString(QStringLiteral("name"), name_);
    coder.encodeUuid(QStringLiteral("projectId"), projectId_);
    coder.encodeDate(QStringLiteral("projectCreated"), projectCreated_);
    coder.encodeObject(QStringLiteral("building"), building_.get());
    coder.encodeInteger(QStringLiteral("cases"), static_cast<std::int64_t>(rsk_.size()));
    for (std::size_t i = 0; i < rsk_.size(); ++i)
        coder.encodeObject(kCasePrefix + QString::number(i), rsk_[i].get());
}

// Reading a project takes these steps, in order: the keys that name no one value, the count of
// cases (without which the file's content is not taken), the project's name, identifier and date,
// its building, the case keys within the count, and the cases themselves.
std::shared_ptr<LpsProject> LpsProject::decode(KeyedUnarchiver& coder)
{
    auto project = std::make_shared<LpsProject>();
    const std::vector<KeyedUnarchiver::BadKey> badKeys = tellBadKeys(coder);
    const KeyedUnarchiver::BadKey* const casesInDoubt = KeyedUnarchiver::badKeyNamed(badKeys, kCasesKey);
    const std::optional<std::int64_t> count = caseCount(coder, casesInDoubt);
    // A project without cases stays new, whatever else the file holds.
    if (!count)
        return project;
    const Identity identity = readIdentity(coder, badKeys);
    project->name_ = identity.name.value_or(project->name_);
    project->projectId_ = identity.id.value_or(project->projectId_);
    project->projectCreated_ = identity.created.value_or(project->projectCreated_);
    readBuilding(coder, badKeys, *project->building_);
    CaseKeys present = caseKeys(coder, *count, !casesInDoubt);
    project->casesRead_.inFile = present.size();
    keepMostCases(coder, present, maxCases);
    std::vector<RiskObjectPtr> cases = readCases(coder, present, badKeys, casesInDoubt);
    project->casesRead_.read = cases.size();
    // The pages need a case to show: a file none of whose cases can be read keeps the new one.
    if (!cases.empty())
        project->rsk_ = std::move(cases);
    else if (!coder.failed())
        coder.repair(systemLocalizedString("reader.project.noReadableCase"));
    return project;
}

QByteArray LpsProject::archivedData(const WorkProgress& progress) const
{
    return KeyedArchiver::archivedData(*this, progress);
}

bool writeProjectFile(const LpsProject& project, const QString& path, QString* errorText)
{
    const FileWriting written = writeFileSafely(path, project.archivedData());
    if (!written.ok() && errorText)
        *errorText = written.reason(TextLookup::systemLanguage);
    return written.ok();
}

ProjectReading readProject(const QByteArray& bytes, RepairTelling telling, const QString& file,
                           const WorkProgress& progress)
{
    const auto result = KeyedUnarchiver::unarchive<LpsProject>(bytes, telling, file, progress);
    const auto ofTheFile = [&file](const QString& line) {
        return file.isEmpty() ? line : QStringLiteral("%1: %2").arg(file, line);
    };
    const bool tell = telling == RepairTelling::console;
    ProjectReading reading;
    // A cancelled open is no failure of the file: nothing is printed, nothing is kept.
    if (result.cancelled) {
        reading.cancelled = true;
        return reading;
    }
    if (result.root) {
        reading.project = result.root;
        reading.repairs = result.repairs;
        return reading;
    }
    // The console gets the reader's own description; the user a sentence of the window's lookup.
    if (!result.ok()) {
        if (tell)
            printError(ofTheFile(result.error));
        reading.errorKey = QString::fromUtf8(textKey("document.openFailed.unreadable"));
    } else {
        reading.errorKey = QString::fromUtf8(textKey("document.openFailed.notAProject"));
        if (tell)
            printError(ofTheFile(systemLocalizedString("reader.project.rootNotProject")));
    }
    return reading;
}

bool LpsProject::saveProject(const QString& path, QString* errorText)
{
    setFilePath(path);
    QString error;
    if (!writeProjectFile(*this, path, &error)) {
        printError(error);
        if (errorText)
            *errorText = error;
        return false;
    }
    return true;
}

bool LpsProject::loadProject(const QString& path, QString* errorText)
{
    const FileReading file = readRegularFile(path, KeyedUnarchiver::maxFileSize);
    QString error;
    if (!file.ok()) {
        error = QStringLiteral("%1: %2").arg(path, file.reason(TextLookup::systemLanguage));
        printError(error);
    } else {
        const ProjectReading reading = readProject(file.bytes, RepairTelling::console, path);
        if (reading.project) {
            const LpsProject& stored = *reading.project;
            setName(stored.name());
            setProjectId(stored.projectId());
            setProjectCreated(stored.projectCreated());
            setFilePath(path);
            setRsk(stored.rsk());
            building_->copyBuilding(stored.building());
            return true;
        }
        error = localizedString(reading.errorKey).arg(path);
    }
    if (errorText)
        *errorText = error;
    return false;
}

} // namespace tavix
