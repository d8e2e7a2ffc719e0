#pragma once
// The editor state of the LPS layout editor and the scene of its 3D view.
//
// BuildingLpsControlData is the building editor's state plus the selected row of the element list.
// In this editor blockFilter holds the block chosen in the page's block list (none: all blocks),
// and the registered controller is the LPS 3D view's (each 3D view rebuilds its own).
//
// BuildingLpsViewController builds the building's scene like the building editor's view, but puts
// in only the block chosen by blockFilter (the camera and the lights still frame every block), and
// adds a fixed bar above the building.

#include "building_editor/buildingBlockControlData.h"
#include "building_editor/buildingViewController.h"

#include <QVector3D>

namespace tavix {

class BuildingLpsControlData : public BuildingBlockControlData {
    Q_OBJECT
public:
    explicit BuildingLpsControlData(QObject* parent = nullptr);

    // Index of the selected row of the element list; none: no row selected.
    std::optional<int> lineSelector() const { return lineSelector_; }
    void setLineSelector(std::optional<int> v) { publish(lineSelector_, v); }

private:
    std::optional<int> lineSelector_;
};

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
