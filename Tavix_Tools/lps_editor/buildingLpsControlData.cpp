/*
 * Constructs the LPS editor state; the element row selector starts empty.
 */
#include "lps_editor/buildingLpsControlData.h"

namespace tavix {

BuildingLpsControlData::BuildingLpsControlData(QObject* parent)
    : BuildingBlockControlData(parent)
{
}

} // namespace tavix
