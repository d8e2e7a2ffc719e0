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

std::shared_ptr<LpsProject> LpsProject::decode(KeyedUnarchiver& coder)
{
    auto project = std::make_shared<LpsProject>();
    // A key of the project given twice, or holding a NUL, names no one value: what it names is not
    // taken. A case key costs its case and "cases" every case (which of them the project holds is
    // then in doubt), each told among the case's lines; any other keeps its default, told here.
    const QString casesKey = QStringLiteral("cases");
    const std::vector<KeyedUnarchiver::BadKey> badKeys = coder.takeBadKeys();
    const auto badKey = [&](const QString& key) { return KeyedUnarchiver::badKeyNamed(badKeys, key); };
    for (const KeyedUnarchiver::BadKey& bad : badKeys) {
        const QString key = QString::fromStdString(bad.asRead);
        if (key != casesKey && !caseIndexOf(key))
            reportRepair(coder, key, KeyedUnarchiver::badKeyText(bad));
    }
    const KeyedUnarchiver::BadKey* const casesInDoubt = badKey(casesKey);
    const bool countable = coder.containsKey(casesKey) && !coder.holdsNoNumber(casesKey);
    const std::int64_t count = casesInDoubt ? std::numeric_limits<std::int64_t>::max()
                               : countable  ? coder.decodeInteger(casesKey)
                                            : 0;
    // A project without cases stays new, whatever else the file holds.
    if (count < 1) {
        reportRepair(coder, casesKey,
                     !coder.containsKey(casesKey) ? systemLocalizedString("reader.project.casesMissing")
                     : countable                  ? systemLocalizedString("reader.project.casesNotCount").arg(count)
                                                  : systemLocalizedString("reader.project.casesNoNumber"));
        return project;
    }
    const QString nameKey = QStringLiteral("name");
    if (!badKey(nameKey)) {
        if (coder.holdsNoString(nameKey))
            reportRepair(coder, nameKey, systemLocalizedString("reader.project.noName"));
        project->name_ = coder.decodeName(nameKey).value_or(QString());
    }
    // A date or an identifier holding a bad key tells it itself.
    const QString idKey = QStringLiteral("projectId");
    if (!badKey(idKey)) {
        const std::uint64_t told = coder.unusableCount();
        if (const auto stored = coder.decodeUuid(idKey))
            project->projectId_ = *stored;
        else if (coder.containsKey(idKey) && coder.unusableCount() == told)
            reportRepair(coder, idKey, systemLocalizedString("reader.project.noIdentifier"));
    }
    const QString createdKey = QStringLiteral("projectCreated");
    if (!badKey(createdKey)) {
        const std::uint64_t told = coder.unusableCount();
        if (const auto stored = coder.decodeArchiveDate(createdKey))
            project->projectCreated_ = *stored;
        else if (coder.containsKey(createdKey) && coder.unusableCount() == told)
            reportRepair(coder, createdKey, systemLocalizedString("reader.project.noDate"));
    }
    const QString buildingKey = QStringLiteral("building");
    if (!badKey(buildingKey)) {
        if (const auto stored = coder.decodeObject<BuildingObject>(buildingKey))
            project->building_->copyBuilding(*stored);
        else if (coder.containsKey(buildingKey) && !coder.failed())
            reportRepair(coder, buildingKey, systemLocalizedString("reader.project.noBuilding"));
    }

    // The cases are found among the keys the file holds, in index order, never by counting up to
    // the stored count: a count of 2^62 must not keep the reader busy. Indices at or above the
    // count are not the project's. The keys are walked once; only the cases taken are looked up.
    std::map<std::int64_t, QString> present;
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
    if (!casesInDoubt && std::uint64_t(count) > present.size())
        reportRepair(coder, casesKey,
                     systemLocalizedString("reader.project.keysMissing").arg(count).arg(present.size()).arg(count - 1));
    project->casesRead_.inFile = present.size();
    // The case list holds five cases in all; a window with more would not fit the screen, and
    // hundreds of them end the program.
    if (present.size() > maxCases) {
        const auto first = std::next(present.begin(), std::ptrdiff_t(maxCases));
        reportRepair(coder, casesKey,
                     systemLocalizedString("reader.project.tooManyCases")
                         .arg(systemLocalizedString("reader.count.cases", qint64(present.size())),
                              QString::number(maxCases), isolatedText(first->second)));
        present.erase(first, present.end());
    }
    std::vector<RiskObjectPtr> cases;
    std::map<const RiskObject*, QString> firstKeyOf; // of each stored case, the first key naming it
    int place = 0;
    for (const auto& [index, key] : present) {
        ++place;
        // The lines of the case wait until it is known whether the window shows it: a kept case
        // is named by the label the window gives it, one left out by its place in the file and
        // its stored name, in words no label of a shown case reads as.
        KeyedUnarchiver::HeldCase held(coder);
        const auto leftOutWords = [&] {
            const auto name = coder.heldCaseName();
            return name ? systemLocalizedString("reader.whose.caseInFile")
                              .arg(place)
                              .arg(QChar(0x00AB) + isolatedText(*name) + QChar(0x00BB))
                        : systemLocalizedString("reader.whose.caseInFileUnnamed").arg(place);
        };
        if (const KeyedUnarchiver::BadKey* bad = casesInDoubt ? casesInDoubt : badKey(key)) {
            const QString who = coder.whose();
            coder.markUnusable();
            coder.repair(QStringLiteral("%1, %2: %3")
                             .arg(who, QString::fromStdString(bad->asRead), KeyedUnarchiver::badKeyText(*bad)));
            coder.tellLeftOut(systemLocalizedString("reader.risk.caseLeftOut").arg(who));
            held.release(leftOutWords());
            continue;
        }
        auto stored = coder.decodeObject<RiskObject>(key);
        if (!stored) {
            if (!coder.failed() && !coder.holdsObjectOf<RiskObject>(key)) // a case's reader says why itself
                reportRepair(coder, key, systemLocalizedString("reader.project.noCase"));
            held.release(leftOutWords());
            continue;
        }
        // Two keys may name one stored case (our writer never does): each key gets a case of its
        // own, so that renaming one does not rename the other.
        const auto [first, isFirst] = firstKeyOf.emplace(stored.get(), key);
        const std::uint64_t cost = caseCopyCost(*stored);
        if (auto owned = coder.own(std::move(stored), cost, copiedCase)) {
            if (!isFirst)
                reportRepair(coder, key, systemLocalizedString("reader.project.caseCopied").arg(first->second));
            held.release(caseTitle(int(cases.size()), TextLookup::systemLanguage));
            cases.push_back(std::move(owned));
        } else {
            if (!coder.failed())
                reportRepair(coder, key, systemLocalizedString("reader.project.caseAgain"));
            held.release(leftOutWords());
        }
    }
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
