/*
 * Builds the 3D view: a SceneView filling the widget, driven by a BuildingViewController that is
 * either passed in or made for the document's building and state, and owned by the widget either
 * way. The controller is registered in the state, builds its first scene and follows the
 * document's edits.
 */
#include "building_editor/buildingView.h"

#include "building_editor/buildingBlockControlData.h"
#include "building_editor/buildingViewController.h"
#include "building_model/buildingObject.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "scene/sceneView.h"

#include <QVBoxLayout>

namespace tavix {

BuildingView::BuildingView(DocumentController& document, BuildingBlockControlData& controlData, QWidget* parent,
                           BuildingViewController* controller)
    : QWidget(parent)
    , controller_(controller ? controller : new BuildingViewController(document.project().building(), controlData))
    , sceneView_(new SceneView(this))
{
    setObjectName(QStringLiteral("buildingView"));
    controller_->setParent(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sceneView_);
    sceneView_->setBackgroundColor(BuildingViewController::backgroundColor());
    // Connected before viewDidLoad(), whose addCameraAndLight() emits sceneReplaced, so the first
    // scene already reaches the scene view.
    connect(controller_, &BuildingViewController::sceneReplaced, this,
            [this] { sceneView_->setScene(controller_->scene()); });
    controlData.setController(controller_);
    controller_->viewDidLoad();
    controller_->follow(document);
}

} // namespace tavix
