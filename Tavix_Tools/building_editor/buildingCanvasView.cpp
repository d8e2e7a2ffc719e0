/*
 * Builds the plan canvas's repaint wiring and its painting: the constructor ties repaints to
 * building edits and to state changes that alter the drawing, and paintEvent asks planDrawing()
 * for the current size, lets the zone picture paint the zones, then strokes the unfilled figures
 * on top.
 */
#include "building_editor/buildingCanvasView.h"

#include "building_editor/buildingBlockControlData.h"
#include "building_editor/planDrawing.h"
#include "building_model/buildingObject.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"

#include <QPainter>
#include <QPainterPath>

namespace tavix {

BuildingCanvasView::BuildingCanvasView(DocumentController& document, BuildingBlockControlData& selection,
                                       QWidget* parent)
    : QWidget(parent)
    , building_(&document.project().building())
    , selection_(&selection)
{
    setObjectName(QStringLiteral("buildingCanvas"));
    selection.registerView(this);
    // Any building edit repaints, whatever block or fields it names; qOverload picks the
    // no-argument update() among QWidget's overloads.
    connect(&document, &DocumentController::buildingEdited, this, qOverload<>(&QWidget::update));
    connect(&selection, &Observable::fieldChanged, this, [this](FieldKey field) {
        if (selection_ && selection_->changesDrawing(field))
            update();
    });
}

void BuildingCanvasView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!building_ || !selection_)
        return;
    const PlanDrawing drawing = planDrawing(*building_, *selection_, QSizeF(size()));
    zones_.paint(p, drawing, QSizeF(size()));
    p.setRenderHint(QPainter::Antialiasing);
    for (const PlanFigure& f : drawing.figures) {
        // Filled figures were already painted by zones_; only outlines are stroked here, with
        // antialiasing turned on just before.
        if (f.filled)
            continue;
        QPainterPath path;
        path.addRoundedRect(f.rect, f.cornerRadius, f.cornerRadius);
        p.strokePath(path, QPen(f.color, f.lineWidth));
    }
}

} // namespace tavix
