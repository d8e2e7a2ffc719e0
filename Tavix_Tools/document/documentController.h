#pragma once
// The one object of a document window below its widgets: the document (project and window state),
// the file it is bound to and the modified flag, the one listener to every object of the document
// and the one path of every user edit. Pages, view-models and controls are made with it.
//
// How changes travel. The controller hears each case once (a case speaks for its zones and lines),
// the building once (it speaks for its blocks), the project and the window state, and tells what
// changed as typed signals that name the object and the fields. A user's edit goes through
// editCase() or editBuilding(): the fields the edit writes are gathered while it runs, the case is
// updated and renewed, and the edit is told once, naming every field it wrote (Td entered names Ng
// as well). A change made outside an edit call (a file read into a building, a test) is told at
// once, field by field. Any change of the file's content sets the modified flag; a save clears it.

#include "document/documentFile.h"
#include "document/editedFields.h"
#include "platform/fileAccess.h"
#include "platform/interruptedSave.h"
#include "platform/workProgress.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class BuildingBlock;
class LpsDoc;
class LpsProject;
class RiskObject;
class UADocState;

using CaseAccessor = std::function<RiskObject*()>;

class DocumentController : public QObject {
    Q_OBJECT
public:
    // A new document: the sample building and one new case, no file, not modified.
    explicit DocumentController(QObject* parent = nullptr);
    ~DocumentController() override;

    LpsDoc& doc() const { return *doc_; }
    LpsProject& project() const;
    UADocState& docState() const;

    // The document's file: its path, stamp, read-only state, lock and the copy of a save cut short.
    // A document may be read-only: its file is one this process may not write, or one that
    // another holds. Its own file is then never written; Save As to another file binds that file,
    // which makes the document writable again.
    DocumentFile& file() { return file_; }
    const DocumentFile& file() const { return file_; }
    bool isModified() const { return modified_; }
    // The name a window shows: the file's name, or the text for a document without a file.
    QString displayName() const;

    using Outcome = DocumentFile::Outcome;

    // Reads the file into this document and binds it. A file that holds no readable project
    // changes nothing and binds nothing: a later save can never overwrite it with another project.
    // Only a regular file is read: a folder, a pipe or a device is refused at once.
    // `progress`, on every road that reads or writes the file, is told how far the reading or the
    // writing has come; a reading it answers false stops, changes nothing and binds nothing
    // (cancelled).
    Outcome open(const QString& path, const WorkProgress& progress = {});
    // Writes to the bound file; fails when there is none or the document is read-only.
    Outcome save();
    // The window's Save, with its questions (DocumentFile::save).
    Outcome save(const DocumentFile::SaveQuestions& questions, const WorkProgress& progress = {});
    // Writes to the path and binds the document to it. A failed write leaves the old file whole.
    Outcome saveAs(const QString& path, const DocumentFile::SaveAsQuestions& questions = {},
                   const WorkProgress& progress = {});
    // Opens the file as a window does (DocumentFile::openToEdit).
    Outcome openToEdit(const QString& path, const DocumentAccess::AskHeld& askHeld,
                       const DocumentFile::AskInterruptedSave& askInterrupted = {}, const WorkProgress& progress = {});

    // Marks the document changed (or not) from outside.
    void setModified(bool modified);

    // The case the pages show: currentCase clamped into the project's cases; none only when the
    // project holds no case.
    RiskObject* shownCase() const;
    // Its index in the project's cases; none only when the project holds no case.
    std::optional<int> shownCaseIndex() const;
    // The same, asked afresh at each call.
    CaseAccessor shownCaseAccessor() const;

    // What an edit of a case asks of the case once it is written: `full`, the update without
    // recomputation and a fresh someId, which the pages that show risks follow (any input of the
    // risks, the default); `updateOnly`, the update alone (the free text of a parameter, which no
    // risk reads); `none`, nothing (the name of a zone or a line).
    enum class Renewal { full, updateOnly, none };

    // The one path of a user's edit of a case: runs `write`, keeps the per-line lists of every zone
    // in step with the lines, renews the case as `renewal` says and tells the edit once by
    // caseEdited(), naming every field written. It marks the document only when the case's content
    // in the file changed: an edit that writes the stored values again is told but marks nothing.
    // An edit made while another one runs only writes: what it writes of the object of the running
    // edit is told with that edit; what it writes of any other case, block or building is told at
    // once, field by field, as a change outside an edit is, and that other case is not renewed.
    void editCase(RiskObject* rsk, const std::function<void()>& write, Renewal renewal = Renewal::full);
    // The same for the building: `block` is the block written, or none for the building itself
    // (its list of blocks); told once by buildingEdited(), and once more for each other block that
    // holds the roof the edit wrote.
    void editBuilding(BuildingBlock* block, const std::function<void()>& write);

signals:
    void modifiedChanged(bool modified);
    // The project's own fields or its list of cases changed, or the project object was replaced.
    void projectChanged();
    // The project object was replaced (a file read into the document); told after the signals that
    // follow from it, and while the file is still being read: what was built for the old project is
    // built anew.
    void projectReplaced();
    // A case, one of its zones or one of its lines changed: once per user edit, naming the fields.
    void caseEdited(tavix::RiskObject* rsk, const tavix::EditedFields& fields);
    // A block (`block`) or the building itself (none: its name or its list of blocks) changed. A
    // roof held by several blocks (a file may give them one) changes each of them: the change is
    // told for each block that holds it, naming that block's roof.
    void buildingEdited(tavix::BuildingBlock* block, const tavix::EditedFields& fields);
    // The window's state changed (page, current case, selections).
    void docStateChanged();
    // The case the pages show is another object now (another index, or the case list changed).
    void shownCaseChanged();

private:
    // Reads a file's bytes into the document (LpsDoc::read).
    DocumentFile::ReadAnswer readBytes(const QByteArray& bytes, const QString& file, const WorkProgress& progress);
    // After a file was read: the document matches it.
    void opened(const Outcome& outcome);
    // After a save: a document whose project the file holds is not modified.
    Outcome saved(const Outcome& outcome);
    // Hears the project shown now: its own fields, its building, and each of its cases.
    void followProject();
    // Hears every case of the project not heard yet, and lets go of those no longer in it.
    void followCases();
    void heardCase(RiskObject* rsk, FieldKey field);
    void heardBuilding(BuildingBlock* block, FieldKey field);
    // Tells a change of the building: for the block changed, then for every other block that holds
    // the roof it wrote.
    void tellBuildingEdit(BuildingBlock* block, const EditedFields& fields);
    // The object a building edit is recorded against: the block, or the building itself.
    QObject* buildingPart(BuildingBlock* block) const;
    // Adds the field to the edit running now when it writes `object`; false when none does.
    bool recorded(QObject* object, FieldKey field);
    // Runs `write` as the edit of `object` and gives the fields it wrote.
    EditedFields record(QObject* object, const std::function<void()>& write);
    void followShownCase();
    // Sets the modified flag for a change of the file's content; false (and nothing set) while a
    // file is being read.
    bool contentChanged();

    // What the edit running now has written.
    struct Recording {
        QObject* object = nullptr;
        EditedFields fields;
    };

    std::unique_ptr<LpsDoc> doc_;
    DocumentFile file_;
    bool modified_ = false;
    bool loading_ = false;
    std::optional<Recording> recording_;
    const RiskObject* shownCase_ = nullptr;
    std::vector<QMetaObject::Connection> projectConnections_;
    struct HeardCase {
        QPointer<RiskObject> rsk;
        QMetaObject::Connection connection;
    };
    std::vector<HeardCase> cases_;
};

} // namespace tavix
