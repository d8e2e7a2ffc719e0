#pragma once
// The LPS plan canvas: the building's plan as the building editor draws it (outlines, the selected
// block green, and with the Ad switch on the Ad zones and the ridge zones). Like every plan canvas
// it redraws by itself on every change of its building or editor state; the first canvas made for
// a state is the one registered there, and a second one does not take over. No page places it.

#include "building_editor/buildingCanvasView.h"
#include "building_editor/buildingBlockControlData.h"
#include "building_model/buildingObject.h"

namespace tavix {

class BuildingLpsCanvasView : public BuildingCanvasView {
    Q_OBJECT
public:
    BuildingLpsCanvasView(DocumentController& document, BuildingBlockControlData& selection, QWidget* parent = nullptr);
};

} // namespace tavix
