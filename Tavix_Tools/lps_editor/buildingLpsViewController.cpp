/*
 * Builds the LPS 3D scene on the building view's scene. Blocks pass through the block filter, a
 * fixed bar is added after the base geometry, and the bar is removed before each update.
 */
#include "lps_editor/buildingLpsViewController.h"

#include "building_editor/buildingBlockControlData.h"
#include "building_model/buildingObject.h"

namespace tavix {

bool BuildingLpsViewController::showsBlock(int index) const
{
    // Without an editor state there is no filter, so every block shows.
    const std::optional<int> filter = controlData_ ? controlData_->blockFilter() : std::nullopt;
    return !filter || *filter == index;
}

void BuildingLpsViewController::addCustomGeometry()
{
    if (!scene_ || !building_ || !controlData_)
        return;
    BuildingViewController::addCustomGeometry();
    testBar_ = SceneNode::make({}, Geometry::box(0.5, 0.3, 15));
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
