#include "document/lpsDoc.h"

#include "building_model/buildingObject.h"
#include "document/uaDocState.h"

namespace tavix {

LpsDoc::LpsDoc(QObject* parent)
    : LpsDoc(std::make_shared<LpsProject>(), parent)
{
}

LpsDoc::LpsDoc(std::shared_ptr<LpsProject> project, QObject* parent)
    : Observable(parent)
    , project_(std::move(project))
    , docState_(std::make_unique<UADocState>())
{
}

void LpsDoc::setProject(std::shared_ptr<LpsProject> project)
{
    project_ = std::move(project);
    emit replaced();
    emit changed();
}

DocumentFile::ReadAnswer LpsDoc::read(const QByteArray& bytes, const QString& file, const WorkProgress& progress)
{
    const ProjectReading reading = readProject(bytes, RepairTelling::console, file, progress);
    if (reading.cancelled)
        return DocumentFile::ReadAnswer::cancelledByUser();
    if (!reading.project)
        return DocumentFile::ReadAnswer(reading.errorKey);
    repairs_ = reading.repairs;
    const LpsProject& stored = *reading.project;
    const LpsProject::CasesRead& cases = stored.casesRead();
    casesLeftOut_ = {stored.casesLeftOut(), cases.inFile > 0 && cases.read == 0};
    // The document keeps its own project object and fills it in place; the stored identity (name,
    // identifier, creation date) travels on, so that saving again writes what was read.
    project_->setName(stored.name());
    project_->setProjectId(stored.projectId());
    project_->setProjectCreated(stored.projectCreated());
    // The stored cases were made by this reading and belong to nobody else: they are taken as they
    // are, with every field the file held.
    project_->setRsk(stored.rsk());
    project_->building().copyBuilding(stored.building());
    // An opened window starts on the general form of the basic case, with nothing selected that
    // belonged to another project.
    UADocState& state = *docState_;
    state.setCurrentView(10);
    state.setCurrentCase(0);
    state.setZoneSelection(0);
    state.setZoneSelectionTemp(-1);
    state.setLineSelection(0);
    state.setLineSelectionTemp(-1);
    return {};
}

} // namespace tavix
