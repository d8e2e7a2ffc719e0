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
