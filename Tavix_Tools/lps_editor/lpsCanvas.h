#pragma once
// The LPS plan canvas: the building's plan as the building editor draws it (outlines, the selected
// block green, and with the Ad switch on the Ad zones and the ridge zones). The first canvas made
// for an editor state registers there and is the one redrawn on every change; a second canvas on
// the same state does not take over. No page places it yet.

#include "building_editor/buildingCanvas.h"
#include "building_editor/buildingControlData.h"
#include "building_model/buildingModel.h"

namespace tavix {

class BuildingLpsCanvasView : public BuildingCanvasView {
    Q_OBJECT
public:
    BuildingLpsCanvasView(BuildingObject& building, BuildingBlockControlData& selection, QWidget* parent = nullptr);
};

} // namespace tavix
