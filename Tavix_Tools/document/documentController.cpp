#include "document/documentController.h"

#include "building_model/buildingObject.h"
#include "document/lpsDoc.h"
#include "document/shownCaseModel.h"
#include "document/uaDocState.h"
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/console.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"

#include <QFileInfo>
#include <QUuid>
#include <algorithm>

namespace tavix {

namespace {

void resizeList(RiskZone& zone, bool pspd, std::size_t count)
{
    std::vector<RiskParamPtr> list = pspd ? zone.Pspd() : zone.Ks3();
    if (list.size() == count)
        return;
    if (list.size() > count)
        list.resize(count);
    while (list.size() < count)
        list.push_back(newChoiceParam(pspd ? paramPspd() : paramKs3()));
    if (pspd)
        zone.setPspd(std::move(list));
    else
        zone.setKs3(std::move(list));
}

// Every zone of the case holds one PSPD and one KS3 entry per line, in line order: a list that is
// short gets default entries at its end, a list that is long loses its last entries.
void keepLinesInStep(RiskObject& rsk)
{
    const std::size_t lines = rsk.lines().size();
    for (const RiskZonePtr& zone : rsk.zones()) {
        if (!zone)
            continue;
        resizeList(*zone, true, lines);
        resizeList(*zone, false, lines);
    }
}

DocumentController::Outcome writeFailure(const FileAccess& cause)
{
    return {false,
            cause.sentence(textKey("document.saveFailed.cannotWrite"), textKey("document.saveFailed.notRegular")),
            {},
            cause};
}

} // namespace

DocumentController::DocumentController(QObject* parent)
    : QObject(parent)
    , doc_(std::make_unique<LpsDoc>())
{
    connect(&doc_->docState(), &Observable::changed, this, [this] {
        emit docStateChanged();
        followShownCase();
    });
    connect(doc_.get(), &LpsDoc::replaced, this, [this] {
        followProject();
        if (contentChanged())
            emit projectChanged();
        followShownCase();
        emit projectReplaced();
    });
    followProject();
    shownCase_ = shownCase();
}

DocumentController::~DocumentController() = default;

LpsProject& DocumentController::project() const
{
    return doc_->project();
}

UADocState& DocumentController::docState() const
{
    return doc_->docState();
}

QString DocumentController::displayName() const
{
    if (filePath_)
        return QFileInfo(*filePath_).fileName();
    return localizedString("app.untitled");
}

void DocumentController::setModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

RiskObject* DocumentController::shownCase() const
{
    return shownCaseOf(doc_->project(), doc_->docState());
}

std::optional<int> DocumentController::shownCaseIndex() const
{
    return tavix::shownCaseIndex(doc_->project(), doc_->docState());
}

CaseAccessor DocumentController::shownCaseAccessor() const
{
    return [this] { return shownCase(); };
}

bool DocumentController::contentChanged()
{
    if (loading_)
        return false;
    setModified(true);
    return true;
}

void DocumentController::followShownCase()
{
    const RiskObject* now = shownCase();
    if (now == shownCase_)
        return;
    shownCase_ = now;
    emit shownCaseChanged();
}

void DocumentController::followProject()
{
    for (const QMetaObject::Connection& c : projectConnections_)
        disconnect(c);
    projectConnections_.clear();
    LpsProject& project = doc_->project();
    projectConnections_.push_back(connect(&project, &Observable::fieldChanged, this, [this](FieldKey field) {
        if (field == fieldKey(doc_->project().rsk()))
            followCases();
        if (contentChanged())
            emit projectChanged();
        followShownCase();
    }));
    BuildingObject& building = project.building();
    projectConnections_.push_back(
        connect(&building, &Observable::fieldChanged, this, [this](FieldKey field) { heardBuilding(nullptr, field); }));
    projectConnections_.push_back(
        connect(&building, &BuildingObject::blockChanged, this, &DocumentController::heardBuilding));
    followCases();
}

void DocumentController::followCases()
{
    // Each case is heard once for as long as it belongs to the project; a case speaks for its
    // zones and lines, so nothing here follows those lists.
    const auto& cases = doc_->project().rsk();
    std::erase_if(cases_, [&cases](HeardCase& heard) {
        const bool kept = heard.rsk && std::any_of(cases.begin(), cases.end(), [&](const RiskObjectPtr& c) {
                              return c.get() == heard.rsk.data();
                          });
        if (!kept)
            disconnect(heard.connection);
        return !kept;
    });
    for (const RiskObjectPtr& c : cases) {
        RiskObject* rsk = c.get();
        const bool heard = std::any_of(cases_.begin(), cases_.end(),
                                       [rsk](const HeardCase& h) { return h.rsk == rsk; });
        if (!rsk || heard)
            continue;
        cases_.push_back({rsk, connect(rsk, &Observable::fieldChanged, this,
                                       [this, rsk](FieldKey field) { heardCase(rsk, field); })});
    }
}

QObject* DocumentController::buildingPart(BuildingBlock* block) const
{
    return block ? static_cast<QObject*>(block) : static_cast<QObject*>(&doc_->project().building());
}

bool DocumentController::recorded(QObject* object, FieldKey field)
{
    if (!recording_ || recording_->object != object)
        return false;
    recording_->fields.add(field);
    return true;
}

EditedFields DocumentController::record(QObject* object, const std::function<void()>& write)
{
    recording_ = Recording{object, {}};
    write();
    EditedFields fields = std::move(recording_->fields);
    recording_.reset();
    return fields;
}

void DocumentController::heardCase(RiskObject* rsk, FieldKey field)
{
    if (!recorded(rsk, field) && contentChanged())
        emit caseEdited(rsk, EditedFields{field});
}

void DocumentController::heardBuilding(BuildingBlock* block, FieldKey field)
{
    if (!recorded(buildingPart(block), field) && contentChanged())
        tellBuildingEdit(block, EditedFields{field});
}

void DocumentController::tellBuildingEdit(BuildingBlock* block, const EditedFields& fields)
{
    emit buildingEdited(block, fields);
    if (!block || !fields.names(fieldKey(block->roof())))
        return;
    for (BuildingBlock* other : doc_->project().building().blocksSharingRoofWith(*block))
        emit buildingEdited(other, EditedFields{fieldKey(other->roof())});
}

void DocumentController::editCase(RiskObject* rsk, const std::function<void()>& write, Renewal renewal)
{
    if (!rsk || recording_) {
        write();
        return;
    }
    // What a save would write of the case before the edit. Return on a field left as it was writes
    // the stored number again: the setter runs (Td derives Ng) and the pages show the values again,
    // but the file would hold the same bytes, and the document is not marked for that.
    const QByteArray before = KeyedArchiver::archivedData(*rsk);
    const EditedFields fields = record(rsk, [&] {
        write();
        keepLinesInStep(*rsk);
        if (renewal != Renewal::none)
            rsk->update(false);
        if (renewal == Renewal::full)
            rsk->setSomeId(QUuid::createUuid());
    });
    if (loading_)
        return;
    if (KeyedArchiver::archivedData(*rsk) != before)
        setModified(true);
    emit caseEdited(rsk, fields);
}

void DocumentController::editBuilding(BuildingBlock* block, const std::function<void()>& write)
{
    if (recording_) {
        write();
        return;
    }
    const EditedFields fields = record(buildingPart(block), write);
    if (contentChanged())
        tellBuildingEdit(block, fields);
}

// Failures are told in the system's language, as the menus are.
QString DocumentController::message(const Outcome& outcome, const QString& shownPath)
{
    if (!outcome.cause.ok())
        return failureText(outcome.errorKey, shownPath, outcome.cause, TextLookup::systemLanguage);
    return sentenceText(outcome.errorKey, shownPath, outcome.reason, TextLookup::systemLanguage);
}

void DocumentController::setReadOnly(bool readOnly, const QString& reason)
{
    const QString kept = readOnly ? reason : QString();
    if (readOnly_ == readOnly && readOnlyReason_ == kept)
        return;
    readOnly_ = readOnly;
    readOnlyReason_ = kept;
    emit readOnlyChanged();
}

DocumentController::DiskState DocumentController::diskState() const
{
    if (!filePath_ || !stamp_)
        return DiskState::unchanged;
    const std::optional<FileStamp> now = fileStamp(*filePath_);
    if (!now)
        return DiskState::gone;
    return *now == *stamp_ ? DiskState::unchanged : DiskState::changed;
}

DocumentController::Outcome DocumentController::open(const QString& givenPath)
{
    // The window's title and later saves need the file itself, wherever the process runs.
    const QString path = QFileInfo(givenPath).absoluteFilePath();
    // Never more than the reader takes: a huge file is no project, and must not fill the memory.
    const FileReading file = readRegularFile(path, KeyedUnarchiver::maxFileSize);
    if (!file.ok()) {
        printError(QStringLiteral("%1: %2").arg(path, file.reason()));
        return {false,
                file.sentence(textKey("document.openFailed.cannotRead"), textKey("document.openFailed.notRegular")),
                {},
                file};
    }
    loading_ = true;
    const std::optional<QString> error = doc_->read(file.bytes);
    loading_ = false;
    emit projectChanged();
    emit buildingEdited(nullptr, EditedFields{});
    if (error)
        return {false, *error, {}, {}};
    filePath_ = path;
    stamp_ = file.stamp;
    emit filePathChanged();
    setModified(false);
    // Said before the user edits: a file this process may not write is shown read-only.
    const FileAccess writable = checkWritable(path);
    setReadOnly(!writable.ok(), writable.reason(TextLookup::systemLanguage));
    return {true, {}, {}, {}};
}

DocumentController::Outcome DocumentController::openToEdit(const QString& givenPath,
                                                           const DocumentAccess::AskHeld& askHeld,
                                                           const AskInterruptedSave& askInterrupted)
{
    claimsFile_ = true;
    const QString path = QFileInfo(givenPath).absoluteFilePath();
    // What is no file to read is left to the reading, which tells why.
    std::optional<DocumentAccess::State> state;
    if (checkRegularFile(path, nullptr).ok()) {
        state = access_.claim(path, askHeld);
        if (!state)
            return {false, {}, {}, {}};
        // Only the writer of the file puts a copy back: no other save of it can be running now.
        if (state->writable) {
            if (const std::optional<Outcome> refused = offerInterruptedSave(path, askInterrupted)) {
                access_.release();
                return *refused;
            }
        }
    }
    const Outcome outcome = open(path);
    if (!outcome.ok) {
        access_.release();
        return outcome;
    }
    if (state) {
        lockNote_ = state->writable ? state->reason : QString();
        setReadOnly(!state->writable, state->reason);
    }
    return outcome;
}

std::optional<DocumentController::Outcome> DocumentController::offerInterruptedSave(const QString& path,
                                                                                    const AskInterruptedSave& ask)
{
    removeSaveLeftovers(path);
    const std::optional<InterruptedSave> left = findInterruptedSave(path);
    if (!left || !ask)
        return std::nullopt;
    switch (ask(path, left->copyPath)) {
    case InterruptedSaveChoice::openAsItIs: return std::nullopt;
    case InterruptedSaveChoice::cancel: return Outcome{false, {}, {}, {}};
    case InterruptedSaveChoice::restore: break;
    }
    const FileWriting restored = restoreInterruptedSave(path, *left);
    if (restored.ok())
        return std::nullopt;
    printError(QStringLiteral("%1: %2").arg(path, restored.reason()));
    return Outcome{false, QString::fromUtf8(textKey("document.interruptedSave.restoreFailed")), {}, restored};
}

void DocumentController::recheckAccess()
{
    if (!filePath_)
        return;
    if (!claimsFile_) {
        const FileAccess writable = checkWritable(*filePath_);
        setReadOnly(!writable.ok(), writable.reason(TextLookup::systemLanguage));
        return;
    }
    const DocumentAccess::State state = access_.recheck(*filePath_);
    lockNote_ = state.writable ? state.reason : QString();
    setReadOnly(!state.writable, state.reason);
}

const DocumentLock::Attempt& DocumentController::claimOther(const QString& path)
{
    return access_.claimOther(path);
}

void DocumentController::dropOther()
{
    access_.dropOther();
}

void DocumentController::releaseFile()
{
    access_.release();
}

DocumentController::Outcome DocumentController::save()
{
    if (!filePath_)
        return {false, QString::fromUtf8(textKey("document.saveFailed.noFile")), {}, {}};
    return saveAs(*filePath_);
}

DocumentController::Outcome DocumentController::mayWrite(const QString& path) const
{
    if (readOnly_ && filePath_ && isSameFile(*filePath_, path))
        return {false, QString::fromUtf8(textKey("document.saveFailed.readOnly")), readOnlyReason_, {}};
    const FileAccess writable = checkWritable(path);
    if (!writable.ok())
        return writeFailure(writable);
    return {true, {}, {}, {}};
}

DocumentController::Outcome DocumentController::saveAs(const QString& path)
{
    // A refused save writes nothing: the other file's lock, taken for it, goes again.
    const auto refuse = [this, &path](const Outcome& outcome) {
        access_.dropOther();
        printError(QStringLiteral("%1: %2").arg(path, outcome.cause.ok() ? consoleText(outcome.reason)
                                                                         : outcome.cause.reason()));
        return outcome;
    };
    if (Outcome refused = mayWrite(path); !refused.ok)
        return refuse(refused);
    // Another file is written only under its own lock; the document's own file under the lock it
    // holds, or without one where none can be made.
    const bool other = claimsFile_ && !(filePath_ && isSameFile(*filePath_, path));
    if (other && !access_.otherClaimed()) {
        const DocumentLock::Attempt& found = access_.claimOther(path);
        if (!access_.otherClaimed())
            return refuse({false,
                           QString::fromUtf8(textKey("document.saveFailed.held")),
                           DocumentAccess::lockReason(found, TextLookup::systemLanguage),
                           {}});
    }
    const FileWriting written = writeFileSafely(path, doc_->project().archivedData());
    if (!written.ok())
        return refuse(writeFailure(written));
    if (other)
        lockNote_ = access_.adoptOther().reason;
    stamp_ = written.stamp;
    if (filePath_ != path) {
        filePath_ = path;
        emit filePathChanged();
    }
    setReadOnly(false);
    setModified(false);
    return {true, {}, {}, {}};
}

} // namespace tavix
