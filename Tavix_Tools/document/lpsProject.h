#pragma once
// The project a file stores: its name and identity, a building model and the list of risk cases,
// and the reading and writing of its file.
//
// The file is a keyed archive whose root is the project, with the keys, in this order: "name",
// "projectId", "projectCreated", "building", "cases" (the number n of cases) and "case_0" ..
// "case_{n-1}" (the index in decimal, no leading zeros).

#include "platform/archiveDate.h"
#include "platform/fileRepairs.h"
#include "platform/observable.h"
#include "platform/workProgress.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class BuildingObject;
class KeyedArchiver;
class KeyedUnarchiver;
class RiskObject;

using RiskObjectPtr = std::shared_ptr<RiskObject>;

class LpsProject : public Observable {
    Q_OBJECT
public:
    // Empty name, a new identifier, now as the creation date, no file, the sample building and one
    // new case.
    LpsProject();
    ~LpsProject() override;

    const QUuid& id() const { return id_; }

    // The most cases a project holds: the basic case and four variants.
    static constexpr std::size_t maxCases = 5;

    const QString& name() const { return name_; }
    void setName(QString v) { publish(name_, std::move(v)); }
    const QUuid& projectId() const { return projectId_; }
    void setProjectId(QUuid v) { publish(projectId_, v); }
    // Kept as the file stores it, so that opening and saving again writes the same seconds.
    const ArchiveDate& projectCreated() const { return projectCreated_; }
    void setProjectCreated(ArchiveDate v) { publish(projectCreated_, v); }
    const std::optional<QString>& filePath() const { return filePath_; }
    void setFilePath(std::optional<QString> v) { publish(filePath_, std::move(v)); }
    // The project owns one building for its life; opening a file fills it in place.
    BuildingObject& building() const { return *building_; }
    // The cases; index 0 is the basic case. Never empty while the pages use it.
    const std::vector<RiskObjectPtr>& rsk() const { return rsk_; }
    // How many of the cases its file holds the project read lacks (left out, or beyond the most a
    // project gives): a save over that file removes them from it. 0 for a project not read.
    std::size_t casesLeftOut() const { return casesRead_.inFile - casesRead_.read; }
    void setRsk(std::vector<RiskObjectPtr> v) { publish(rsk_, std::move(v)); }

    // What the reading of its file took of the file's cases: the case keys within the stored
    // count (`inFile`) and the cases read from them (`read`, 0 where the project keeps a new case
    // instead); both 0 for a project not read from a file.
    struct CasesRead {
        std::size_t inFile = 0;
        std::size_t read = 0;
    };
    const CasesRead& casesRead() const { return casesRead_; }

    // Keyed archiving of the project.
    static constexpr const char* archiveClassName = "LpsProject";
    void encode(KeyedArchiver& coder) const;
    static std::shared_ptr<LpsProject> decode(KeyedUnarchiver& coder);

    // The bytes of the file for this project.
    // `progress` is told how far the writing has come.
    QByteArray archivedData(const WorkProgress& progress = {}) const;

    // Writes the project to the file (through a temporary file: a failed write leaves the old file
    // whole) and remembers the path; false with errorText on failure.
    bool saveProject(const QString& path, QString* errorText = nullptr);
    // Reads the project of the file into this one: name, identifier, creation date, cases (the
    // stored objects themselves) and building (its name and blocks). On any failure nothing changes.
    bool loadProject(const QString& path, QString* errorText = nullptr);

private:
    QUuid id_ = QUuid::createUuid();
    QString name_;
    QUuid projectId_ = QUuid::createUuid();
    ArchiveDate projectCreated_ = ArchiveDate::now();
    std::optional<QString> filePath_;
    std::shared_ptr<BuildingObject> building_;
    std::vector<RiskObjectPtr> rsk_;
    CasesRead casesRead_;
};

// What reading a file gave: a project and what the reading repaired in it, or why there is none.
struct ProjectReading {
    std::shared_ptr<LpsProject> project;
    FileRepairs repairs;
    // Empty when project is set; else the key of the whole message for the user, the file as %1,
    // so that the sentence and its reason come from one lookup in one language.
    QString errorKey;
    // The user cancelled the reading: no project, and nothing to tell (no error, no repair).
    bool cancelled = false;
};

// Writes the project's archive to the file through a temporary file that replaces it only when
// complete: a failed write leaves the old file whole. False with the reason on failure, in the
// system's language as the console tells it.
bool writeProjectFile(const LpsProject& project, const QString& path, QString* errorText = nullptr);

// Reads a project file's bytes: a keyed archive whose root is a project. Bytes that are no keyed
// archive, or whose root is no project, give the error (and a line "ERROR: ..." on stderr, as
// every repair has one), unless the reading is `quiet`: bytes only judged, never the file's. The
// console's lines name `file`, the file read, unless it is empty. `progress` is told how far the
// reading has come; where it answers false the reading stops and gives no project, cancelled.
ProjectReading readProject(const QByteArray& bytes, RepairTelling telling = RepairTelling::console,
                           const QString& file = {}, const WorkProgress& progress = {});

} // namespace tavix
