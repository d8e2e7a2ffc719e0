/*
 * Paints the building plan: the canvas repaints on every change of the building or the shared
 * editor state and draws, for its current size, the figures planDrawing computes, each filled or
 * outlined.
 */
#include "building_editor/buildingCanvas.h"

#include "building_editor/buildingControlData.h"
#include "building_editor/planDrawing.h"
#include "building_model/buildingModel.h"

#include <QPainter>
#include <QPainterPath>

namespace tavix {

BuildingCanvasView::BuildingCanvasView(BuildingObject& building, BuildingBlockControlData& selection, QWidget* parent)
    : QWidget(parent)
    , building_(&building)
    , selection_(&selection)
{
    setObjectName(QStringLiteral("buildingCanvas"));
    // Only the first canvas of a state stays registered; this one still repaints by itself through
    // the connections below.
    selection.registerView(this);
    connect(&building, &BuildingObject::changed, this, qOverload<>(&QWidget::update));
    connect(&selection, &BuildingBlockControlData::changed, this, qOverload<>(&QWidget::update));
}

void BuildingCanvasView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Without a building or a state the canvas stays plain white.
    if (!building_ || !selection_)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const PlanDrawing drawing = planDrawing(*building_, *selection_, QSizeF(size()));
    for (const PlanFigure& f : drawing.figures) {
        QPainterPath path;
        path.addRoundedRect(f.rect, f.cornerRadius, f.cornerRadius);
        if (f.filled) {
            p.fillPath(path, f.color);
        } else {
            QPen pen(f.color, f.lineWidth);
            p.strokePath(path, pen);
        }
    }
}

} // namespace tavix
