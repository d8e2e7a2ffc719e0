#pragma once
// The plan canvas: a hand-drawn widget that paints what planDrawing() lists for its size: the zones
// first, as one picture (planZoneImage.h) kept between repaints, then every outline over them, so
// that an outline keeps its colour wherever the zones of other blocks lie. It only draws; blocks
// are chosen in the page's list, not on the plan.
//
// Every canvas follows its document's building and its editor state by itself: whenever a block
// or the building is edited, or the state changes what is drawn, it redraws. The first canvas
// made for a state is also registered there (the state's view), which takes no part in the
// redrawing: a second canvas of the same state is never stale.
// A canvas stays bound to the building and state it was made with.

#include "building_editor/planZoneImage.h"

#include <QPointer>
#include <QWidget>

namespace tavix {

class BuildingObject;
class BuildingBlockControlData;
class DocumentController;

class BuildingCanvasView : public QWidget {
    Q_OBJECT
public:
    BuildingCanvasView(DocumentController& document, BuildingBlockControlData& selection, QWidget* parent = nullptr);

    BuildingObject* building() const { return building_; }
    BuildingBlockControlData* selection() const { return selection_; }

    QSize sizeHint() const override { return {400, 300}; }
    QSize minimumSizeHint() const override { return {50, 50}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<BuildingObject> building_;
    QPointer<BuildingBlockControlData> selection_;
    PlanZoneImage zones_;
};

} // namespace tavix
