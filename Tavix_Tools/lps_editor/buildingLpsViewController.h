#pragma once
// The scene of the LPS layout editor's 3D view: the building's scene as the building editor's view
// builds it, but with only the block chosen by blockFilter (the camera and the lights still frame
// every block), and a fixed bar above the building.

#include "building_editor/buildingViewController.h"

#include <QVector3D>
#include <memory>

namespace tavix {

class BuildingLpsViewController : public BuildingViewController {
    Q_OBJECT
public:
    using BuildingViewController::BuildingViewController;

    // The building's content, and the bar.
    void addCustomGeometry() override;
    // Also takes away the bar of the last build, so that a rebuild leaves one bar as it leaves
    // two lights.
    void updateCustomGeometry() override;

    // The bar: 0.5 m wide, 0.3 m high, 15 m long, at this scene position.
    static QVector3D testBarPosition() { return {-5, 15, 12}; }

protected:
    // The block chosen by blockFilter, or every block while none is.
    bool showsBlock(int index) const override;

private:
    std::shared_ptr<SceneNode> testBar_;
};

} // namespace tavix
