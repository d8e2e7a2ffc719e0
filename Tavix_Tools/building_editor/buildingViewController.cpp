#include "building_editor/buildingViewController.h"

#include "building_editor/buildingControlData.h"
#include "building_model/buildingModel.h"

#include <QMatrix4x4>
#include <algorithm>
#include <cmath>

namespace tavix {

BuildingViewController::BuildingViewController(BuildingObject& building, BuildingBlockControlData& controlData,
                                               QObject* parent)
    : QObject(parent)
    , building_(&building)
    , controlData_(&controlData)
{
}

QColor BuildingViewController::backgroundColor() { return QColor(128, 128, 128); }
QColor BuildingViewController::selectedColor() { return QColor(52, 199, 89); }
QString BuildingViewController::blockNodeName() { return QStringLiteral("BuildingBlock"); }

void BuildingViewController::viewDidLoad()
{
    addCameraAndLight();
    addCustomGeometry();
}

void BuildingViewController::addLight(QVector3D position)
{
    if (!scene_)
        return;
    auto node = SceneNode::make();
    node->setLight(std::make_shared<Light>());
    node->setPosition(position);
    scene_->rootNode()->addChildNode(node);
    lights_.push_back(node);
}

void BuildingViewController::addCameraAndLight()
{
    scene_ = std::make_shared<Scene>();
    lights_.clear();
    Camera camera;
    camera.zFar = 100000;
    cameraNode_->setCamera(std::make_shared<Camera>(camera));
    scene_->rootNode()->addChildNode(cameraNode_);
    emit sceneReplaced();
}

void BuildingViewController::addCustomGeometry()
{
    if (!scene_ || !building_ || !controlData_)
        return;
    const auto& blocks = building_->blocks();
    double maxH = 0, maxX = 0, maxY = 0;
    double minX = blocks.empty() ? 0 : blocks.front()->positionX();
    double minY = blocks.empty() ? 0 : blocks.front()->positionY();
    for (int i = 0; i < int(blocks.size()); ++i) {
        const BuildingBlock& block = *blocks[std::size_t(i)];
        const double L = block.length(), W = block.width(), H = block.height();
        const double X = block.positionX(), Y = block.positionY();
        // The extents that place the camera and the lights use the walls' box alone.
        maxH = std::max(maxH, H);
        maxX = std::max(maxX, X + L);
        maxY = std::max(maxY, Y + W);
        minX = std::min(minX, X);
        minY = std::min(minY, Y);

        auto node = block.create3dNode();
        if (controlData_->isSelected(i) && node->geometry() && node->geometry()->firstMaterial())
            node->geometry()->firstMaterial()->setDiffuse(selectedColor());
        node->setName(blockNodeName());
        node->setPosition(QVector3D(float(-Y), node->position().y(), float(X)));
        const QVector3D euler = node->eulerAngles();
        node->setEulerAngles(QVector3D(euler.x(), float(block.rotation()), euler.z()));
        // The node's origin becomes the block's plan position on the ground, the point it turns
        // about: the corner of a rectangular block, the centre of a round one (where the plan and
        // the collection areas put it).
        QMatrix4x4 pivot;
        if (block.isRound())
            pivot.translate(0, float(-H / 2), 0);
        else
            pivot.translate(float(W / 2), float(-H / 2), float(-L / 2));
        node->setPivot(pivot);
        scene_->rootNode()->addChildNode(node);
    }

    cameraNode_->setPosition(QVector3D(float(-maxY / 2), float(maxX + maxY + maxH), float(maxX / 2)));
    // The aim is straight down, which leaves the camera's turn about its view open. Taking scene
    // +x (plan -y) as the image's up shows the plan as the plan canvas draws it: plan x to the
    // right, plan y downwards; and every build aims the camera the same way.
    cameraNode_->setEulerAngles(QVector3D(0, 0, float(M_PI)));
    cameraNode_->lookAt(QVector3D(float(-maxY / 2), 0, float(maxX / 2)), QVector3D(1, 0, 0));

    addLight(QVector3D(float(-minX - 2 * maxY), float(2 * maxH), float(-minY - 2 * maxX)));
    addLight(QVector3D(float(minX + 5 * maxY), float(2 * maxH), float(minY + 5 * maxX)));
}

void BuildingViewController::updateCustomGeometry()
{
    if (scene_) {
        while (auto node = scene_->rootNode()->childNodeWithName(blockNodeName(), true))
            node->removeFromParentNode();
        for (const auto& light : lights_)
            light->removeFromParentNode();
    }
    lights_.clear();
    addCustomGeometry();
    emit contentRebuilt();
}

} // namespace tavix
