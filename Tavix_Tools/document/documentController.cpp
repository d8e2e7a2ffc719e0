/*
 * Owns the LpsDoc and turns the signals of its project, building and cases into the document's
 * own: projectChanged, caseEdited, buildingEdited, shownCaseChanged and modifiedChanged. Edits
 * made through editCase() and editBuilding() run inside record(), which collects the fields the
 * edited object reports so they are told once, all together. Changes heard outside a recording are
 * told one field at a time. While a file is read, loading_ keeps the modified flag and the
 * per-field signals quiet, and readBytes() then announces the whole project once. Opening and
 * saving go through file_, and a written outcome clears the modified flag.
 */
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
#include "platform/interruptedSave.h"

#include <QFileInfo>
#include <QUuid>
#include <algorithm>

namespace tavix {

namespace {

void resizeList(RiskZone& zone, bool pspd, std::size_t count)
{
    // Works on a copy and returns early when the length is already right, so a list in step is
    // never set again.
    std::vector<RiskParamPtr> list = pspd ? zone.Pspd() : zone.Ks3();
    if (list.size() == count)
        return;
    if (list.size() > count)
        list.resize(count);
    // For example, with 3 lines and a list of 1, two new default entries are appended; with a list
    // of 5, the last two are cut off.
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
        // Null zones are skipped.
        if (!zone)
            continue;
        resizeList(*zone, true, lines);
        resizeList(*zone, false, lines);
    }
}

} // namespace

DocumentController::DocumentController(QObject* parent)
    : QObject(parent)
    , doc_(std::make_unique<LpsDoc>())
{
    // A change of the document state can move the current index to another case, so the shown case
    // is checked after the signal.
    connect(&doc_->docState(), &Observable::changed, this, [this] {
        emit docStateChanged();
        followShownCase();
    });
    connect(doc_.get(), &LpsDoc::replaced, this, [this] {
        // The new project is wired up before anything is announced. The project is marked as
        // changed unless a file is being read, and projectReplaced comes last.
        followProject();
        if (contentChanged())
            emit projectChanged();
        followShownCase();
        emit projectReplaced();
    });
    followProject();
    // The first shown case is noted without a signal, so the first real change can be told.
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
    // Untitled until the file has a path.
    if (file_.path())
        return QFileInfo(*file_.path()).fileName();
    return localizedString("app.untitled");
}

void DocumentController::setModified(bool modified)
{
    // modifiedChanged is emitted only when the flag really changes.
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
    // The accessor looks the case up each time it is called, so it follows the shown case; it
    // captures this and must not outlive the controller.
    return [this] { return shownCase(); };
}

bool DocumentController::contentChanged()
{
    // During a read nothing counts as a change, so the signals that depend on this stay quiet.
    if (loading_)
        return false;
    setModified(true);
    return true;
}

void DocumentController::followShownCase()
{
    const RiskObject* now = shownCase();
    // Only the pointer is compared; edits inside the same case do not count as a change of case.
    if (now == shownCase_)
        return;
    shownCase_ = now;
    emit shownCaseChanged();
}

void DocumentController::followProject()
{
    // The connections to the old project are cut first, since the project may have been replaced.
    for (const QMetaObject::Connection& c : projectConnections_)
        disconnect(c);
    projectConnections_.clear();
    LpsProject& project = doc_->project();
    projectConnections_.push_back(connect(&project, &Observable::fieldChanged, this, [this](FieldKey field) {
        // A change of the case list rewires the cases before the project change is told, so an
        // added case is heard from then on.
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
    // Cases that are gone from the list, or already deleted, so that the QPointer is null, are
    // disconnected and dropped.
    std::erase_if(cases_, [&cases](HeardCase& heard) {
        const bool kept = heard.rsk && std::any_of(cases.begin(), cases.end(), [&](const RiskObjectPtr& c) {
                              return c.get() == heard.rsk.data();
                          });
        if (!kept)
            disconnect(heard.connection);
        return !kept;
    });
    // Only cases that are not yet heard are connected, so each case has a single connection.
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
    // A null block stands for the building as a whole.
    return block ? static_cast<QObject*>(block) : static_cast<QObject*>(&doc_->project().building());
}

bool DocumentController::recorded(QObject* object, FieldKey field)
{
    // Only fields of the recorded object are swallowed; changes to other objects during a
    // recording are still told at once.
    if (!recording_ || recording_->object != object)
        return false;
    recording_->fields.add(field);
    return true;
}

EditedFields DocumentController::record(QObject* object, const std::function<void()>& write)
{
    // While recording_ is set, nested edits run their writes directly, and their fields join this
    // recording.
    recording_ = Recording{object, {}};
    write();
    EditedFields fields = std::move(recording_->fields);
    recording_.reset();
    return fields;
}

void DocumentController::heardCase(RiskObject* rsk, FieldKey field)
{
    // A recorded field is told later by editCase() with all the others.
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
    // When a block's roof changes, every block sharing that roof is told of a change to its own
    // roof field.
    if (!block || !fields.names(fieldKey(block->roof())))
        return;
    for (BuildingBlock* other : doc_->project().building().blocksSharingRoofWith(*block))
        emit buildingEdited(other, EditedFields{fieldKey(other->roof())});
}

void DocumentController::editCase(RiskObject* rsk, const std::function<void()>& write, Renewal renewal)
{
    // With a null case, or inside another recording, the write just runs, and any outer recording
    // collects its fields.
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
        // Zones are brought in step with the lines inside the recording, so the list changes this
        // causes join the fields.
        keepLinesInStep(*rsk);
        // Renewal none only writes; any other renewal also calls update(false), and full renewal
        // also gives the case a new id.
        if (renewal != Renewal::none)
            rsk->update(false);
        if (renewal == Renewal::full)
            rsk->setSomeId(QUuid::createUuid());
    });
    if (loading_)
        return;
    // The document is marked only when the archived bytes differ, yet caseEdited is always emitted
    // so that the pages show the values again.
    if (KeyedArchiver::archivedData(*rsk) != before)
        setModified(true);
    emit caseEdited(rsk, fields);
}

void DocumentController::editBuilding(BuildingBlock* block, const std::function<void()>& write)
{
    // A nested edit runs directly, like in editCase().
    if (recording_) {
        write();
        return;
    }
    const EditedFields fields = record(buildingPart(block), write);
    // Unlike editCase(), a building edit marks the document on every call, without comparing
    // bytes.
    if (contentChanged())
        tellBuildingEdit(block, fields);
}

DocumentFile::ReadAnswer DocumentController::readBytes(const QByteArray& bytes, const QString& file,
                                                       const WorkProgress& progress)
{
    loading_ = true;
    const DocumentFile::ReadAnswer answer = doc_->read(bytes, file, progress);
    loading_ = false;
    // After the read, one projectChanged and one buildingEdited, with a null block and no fields,
    // tell the pages to show everything again.
    emit projectChanged();
    emit buildingEdited(nullptr, EditedFields{});
    return answer;
}

void DocumentController::opened(const Outcome& outcome)
{
    // An outcome that was not written leaves the modified flag as it was.
    if (!outcome.written())
        return;
    setModified(false);
    // The file is flagged as repaired when the read made any repairs.
    file_.setRepaired(!doc_->repairs().isEmpty());
}

DocumentController::Outcome DocumentController::open(const QString& path, const WorkProgress& progress)
{
    const Outcome outcome = file_.open(path, [&](const QByteArray& bytes) { return readBytes(bytes, path, progress); });
    opened(outcome);
    return outcome;
}

DocumentController::Outcome DocumentController::openToEdit(const QString& path, const DocumentAccess::AskHeld& askHeld,
                                                           const DocumentFile::AskInterruptedSave& askInterrupted,
                                                           const WorkProgress& progress)
{
    const Outcome outcome = file_.openToEdit(path, askHeld, askInterrupted,
                                             [&](const QByteArray& bytes) { return readBytes(bytes, path, progress); });
    opened(outcome);
    return outcome;
}

DocumentController::Outcome DocumentController::save()
{
    // Archives without progress and without questions.
    return saved(file_.save([this] { return doc_->project().archivedData(); }));
}

DocumentController::Outcome DocumentController::save(const DocumentFile::SaveQuestions& questions,
                                                     const WorkProgress& progress)
{
    return saved(file_.save([&] { return doc_->project().archivedData(progress); }, questions));
}

DocumentController::Outcome DocumentController::saveAs(const QString& path,
                                                       const DocumentFile::SaveAsQuestions& questions,
                                                       const WorkProgress& progress)
{
    return saved(file_.saveAs(
        path, [&] { return doc_->project().archivedData(progress); }, questions));
}

DocumentController::Outcome DocumentController::saved(const Outcome& outcome)
{
    // Only a written file clears the modified flag; a failed or cancelled save leaves the edits
    // marked.
    if (outcome.written())
        setModified(false);
    return outcome;
}

} // namespace tavix
