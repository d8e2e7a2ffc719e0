/*
 * Registers the first plan canvas only, and stores the 3D controller weakly, reading it back as
 * its own type.
 */
#include "building_editor/buildingBlockControlData.h"

#include "building_editor/buildingViewController.h"

namespace tavix {

BuildingBlockControlData::BuildingBlockControlData(QObject* parent)
    : Observable(parent)
{
}

bool BuildingBlockControlData::registerView(QObject* v)
{
    // A destroyed view empties the weak slot, so the next canvas then registers.
    if (view_)
        return false;
    setView(v);
    return true;
}

BuildingViewController* BuildingBlockControlData::controller() const
{
    return qobject_cast<BuildingViewController*>(controller_.data());
}

void BuildingBlockControlData::setController(BuildingViewController* v)
{
    publish(controller_, QPointer<QObject>(v));
}

} // namespace tavix
