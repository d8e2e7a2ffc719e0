/*
 * Constructs the LPS plan canvas over a building and an editor state, and sets its object name.
 */
#include "lps_editor/lpsCanvas.h"

namespace tavix {

BuildingLpsCanvasView::BuildingLpsCanvasView(BuildingObject& building, BuildingBlockControlData& selection,
                                             QWidget* parent)
    : BuildingCanvasView(building, selection, parent)
{
    setObjectName(QStringLiteral("buildingLpsCanvas"));
}

} // namespace tavix
