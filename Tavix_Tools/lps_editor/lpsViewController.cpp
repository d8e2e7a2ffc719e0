#include "lps_editor/lpsViewController.h"

#include "building_model/buildingModel.h"

#include <QMatrix4x4>
#include <algorithm>
#include <cmath>

namespace tavix {

BuildingLpsControlData::BuildingLpsControlData(QObject* parent)
    : BuildingBlockControlData(parent)
{
}

void BuildingLpsViewController::addCustomGeometry()
{
    if (!scene_ || !building_ || !controlData_)
        return;
    const auto& blocks = building_->blocks();
    const std::optional<int> filter = controlData_->blockFilter();
    double maxH = 0, maxX = 0, maxY = 0;
    double minX = blocks.empty() ? 0 : blocks.front()->positionX();
    double minY = blocks.empty() ? 0 : blocks.front()->positionY();
    for (int i = 0; i < int(blocks.size()); ++i) {
        const BuildingBlock& block = *blocks[std::size_t(i)];
        const double L = block.length(), W = block.width(), H = block.height();
        const double X = block.positionX(), Y = block.positionY();
        // Every block counts for the camera and the lights, shown or not: choosing a block keeps
        // the view where it was.
        maxH = std::max(maxH, H);
        maxX = std::max(maxX, X + L);
        maxY = std::max(maxY, Y + W);
        minX = std::min(minX, X);
        minY = std::min(minY, Y);
        if (filter && *filter != i)
            continue;

        auto node = block.create3dNode();
        if (controlData_->isSelected(i) && node->geometry() && node->geometry()->firstMaterial())
            node->geometry()->firstMaterial()->setDiffuse(selectedColor());
        node->setName(blockNodeName());
        node->setPosition(QVector3D(float(-Y), node->position().y(), float(X)));
        const QVector3D euler = node->eulerAngles();
        node->setEulerAngles(QVector3D(euler.x(), float(block.rotation()), euler.z()));
        // The node's origin is the block's plan position on the ground, as in the building
        // editor's view: the corner of a rectangular block, the centre of a round one.
        QMatrix4x4 pivot;
        if (block.isRound())
            pivot.translate(0, float(-H / 2), 0);
        else
            pivot.translate(float(W / 2), float(-H / 2), float(-L / 2));
        node->setPivot(pivot);
        scene_->rootNode()->addChildNode(node);
    }

    cameraNode_->setPosition(QVector3D(float(-maxY / 2), float(maxX + maxY + maxH), float(maxX / 2)));
    // Straight down with scene +x (plan -y) up in the image, like the building editor's view.
    cameraNode_->setEulerAngles(QVector3D(0, 0, float(M_PI)));
    cameraNode_->lookAt(QVector3D(float(-maxY / 2), 0, float(maxX / 2)), QVector3D(1, 0, 0));

    addLight(QVector3D(float(-minX - 2 * maxY), float(2 * maxH), float(-minY - 2 * maxX)));
    addLight(QVector3D(float(minX + 5 * maxY), float(2 * maxH), float(minY + 5 * maxX)));

    BoxShape bar;
    bar.width = 0.5;
    bar.height = 0.3;
    bar.length = 15;
    bar.chamferRadius = 0;
    testBar_ = SceneNode::make({}, std::make_shared<Geometry>(bar));
    testBar_->setPosition(testBarPosition());
    scene_->rootNode()->addChildNode(testBar_);
}

void BuildingLpsViewController::updateCustomGeometry()
{
    if (testBar_) {
        testBar_->removeFromParentNode();
        testBar_.reset();
    }
    BuildingViewController::updateCustomGeometry();
}

} // namespace tavix
