/*
 * Builds the LPS plan canvas as a plain building plan canvas on the given document and state, and
 * sets its object name.
 */
#include "lps_editor/buildingLpsCanvasView.h"

namespace tavix {

BuildingLpsCanvasView::BuildingLpsCanvasView(DocumentController& document, BuildingBlockControlData& selection,
                                             QWidget* parent)
    : BuildingCanvasView(document, selection, parent)
{
    setObjectName(QStringLiteral("buildingLpsCanvas"));
}

} // namespace tavix
