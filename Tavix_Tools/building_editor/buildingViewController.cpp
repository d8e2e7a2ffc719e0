#include "building_editor/buildingViewController.h"

#include "building_editor/buildingBlockControlData.h"
#include "building_model/buildingObject.h"
#include "document/documentController.h"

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

QColor BuildingViewController::backgroundColor()
{
    return QColor(128, 128, 128);
}
QColor BuildingViewController::selectedColor()
{
    return QColor(52, 199, 89);
}
QString BuildingViewController::blockNodeName()
{
    return QStringLiteral("BuildingBlock");
}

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

bool BuildingViewController::showsBlock(int) const
{
    return true;
}

std::shared_ptr<SceneNode> BuildingViewController::placedBlockNode(const BuildingBlock& block, int index) const
{
    const double H = block.height(), W = block.width(), L = block.length();
    auto node = block.create3dNode();
    if (controlData_ && controlData_->isSelected(index) && node->geometry() && node->geometry()->firstMaterial())
        node->geometry()->firstMaterial()->setDiffuse(selectedColor());
    node->setName(blockNodeName());
    node->setPosition(QVector3D(float(-block.positionY()), node->position().y(), float(block.positionX())));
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
    return node;
}

void BuildingViewController::frameBlocks()
{
    const auto& blocks = building_->blocks();
    double maxH = 0, maxX = 0, maxY = 0;
    double minX = blocks.empty() ? 0 : blocks.front()->positionX();
    double minY = blocks.empty() ? 0 : blocks.front()->positionY();
    for (const auto& b : blocks) {
        // The extents that place the camera and the lights use the walls' box alone.
        maxH = std::max(maxH, b->height());
        maxX = std::max(maxX, b->positionX() + b->length());
        maxY = std::max(maxY, b->positionY() + b->width());
        minX = std::min(minX, b->positionX());
        minY = std::min(minY, b->positionY());
    }
    cameraNode_->setPosition(QVector3D(float(-maxY / 2), float(maxX + maxY + maxH), float(maxX / 2)));
    // The aim is straight down, which leaves the camera's turn about its view open. Taking scene
    // +x (plan -y) as the image's up shows the plan as the plan canvas draws it: plan x to the
    // right, plan y downwards; and every build aims the camera the same way.
    cameraNode_->setEulerAngles(QVector3D(0, 0, float(M_PI)));
    cameraNode_->lookAt(QVector3D(float(-maxY / 2), 0, float(maxX / 2)), QVector3D(1, 0, 0));

    const QVector3D places[] = {QVector3D(float(-minX - 2 * maxY), float(2 * maxH), float(-minY - 2 * maxX)),
                                QVector3D(float(minX + 5 * maxY), float(2 * maxH), float(minY + 5 * maxX))};
    if (lights_.size() == 2) {
        for (std::size_t i = 0; i < 2; ++i)
            lights_[i]->setPosition(places[i]);
        return;
    }
    for (const QVector3D& place : places)
        addLight(place);
}

void BuildingViewController::addCustomGeometry()
{
    if (!scene_ || !building_ || !controlData_)
        return;
    const auto& blocks = building_->blocks();
    for (int i = 0; i < int(blocks.size()); ++i) {
        if (!showsBlock(i))
            continue;
        auto node = placedBlockNode(*blocks[std::size_t(i)], i);
        scene_->rootNode()->addChildNode(node);
        blockNodes_.emplace_back(blocks[std::size_t(i)].get(), node);
    }
    frameBlocks();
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
    blockNodes_.clear();
    addCustomGeometry();
    emit contentRebuilt();
}

void BuildingViewController::updateBlock(const BuildingBlock* block)
{
    if (!scene_ || !building_ || !controlData_)
        return;
    const auto& blocks = building_->blocks();
    const auto at = std::find_if(blocks.begin(), blocks.end(), [block](const auto& b) { return b.get() == block; });
    if (at == blocks.end())
        return;
    // A block the scene does not show still counts for the frame. The new node takes the old one's
    // place: appended at the end it would be drawn after its neighbours, and faces in one plane
    // would show otherwise than in a scene built afresh.
    for (auto& [shown, node] : blockNodes_) {
        if (shown != block)
            continue;
        auto rebuilt = placedBlockNode(*block, int(at - blocks.begin()));
        scene_->rootNode()->replaceChildNode(node, rebuilt);
        node = rebuilt;
        emit blockRebuilt();
    }
    frameBlocks();
}

void BuildingViewController::follow(DocumentController& document)
{
    connect(&document, &DocumentController::buildingEdited, this,
            [this](BuildingBlock* block, const EditedFields& fields) {
                if (!block) {
                    updateCustomGeometry();
                    return;
                }
                const auto& keys = fields.keys();
                if (std::any_of(keys.begin(), keys.end(), [block](FieldKey key) { return block->changesDrawing(key); }))
                    updateBlock(block);
            });
    connect(controlData_, &Observable::fieldChanged, this, [this](FieldKey field) {
        if (controlData_->changesDrawing(field))
            updateCustomGeometry();
    });
}

} // namespace tavix
