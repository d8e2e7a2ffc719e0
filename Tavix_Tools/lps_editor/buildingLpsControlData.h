#pragma once
// The editor state of the LPS layout editor: the building editor's state plus the selected row of
// the element list. Here blockFilter holds the block chosen in the page's block list (none: all
// blocks), and the registered controller is the LPS 3D view's (each 3D view rebuilds its own).

#include "building_editor/buildingBlockControlData.h"

#include <optional>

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

} // namespace tavix
