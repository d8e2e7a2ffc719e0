#pragma once
// The 3D scene of the building: one node per block, made by the block itself (walls and roof),
// named "BuildingBlock", placed at the block's plan position and turned by its rotation, the
// selected block's walls green; a camera straight above the building and two omni lights.
//
// Axes: one scene unit is one metre, y points up, and a plan point (x, y) at height z lies at the
// scene point (-y, z, x).
//
// The controller holds the scene graph only; it follows the document's edits: the node of a block
// whose drawing an edit changed is built anew in its place, the whole content when the list of
// blocks or the drawn editor state changes.
// The widget that shows it (buildingView.h) only shows its scene. The LPS layout editor derives from it: it
// shows one chosen block and adds a bar; the placing of the blocks, the camera and the lights are
// the same code for both.

#include "building_model/buildingObject.h"
#include "scene/scene.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

namespace tavix {

class BuildingBlockControlData;
class DocumentController;

class BuildingViewController : public QObject {
    Q_OBJECT
public:
    BuildingViewController(BuildingObject& building, BuildingBlockControlData& controlData, QObject* parent = nullptr);

    BuildingObject& building() const { return *building_; }
    BuildingBlockControlData& controlData() const { return *controlData_; }
    const std::shared_ptr<SceneNode>& cameraNode() const { return cameraNode_; }
    // The scene shown; none until the view is loaded.
    const std::shared_ptr<Scene>& scene() const { return scene_; }
    // The background of the 3D view: standard gray (50 % white).
    static QColor backgroundColor();

    // Sets up the scene and builds its content: addCameraAndLight(), then addCustomGeometry().
    void viewDidLoad();

    // An omni light at a scene position, added to the scene's root (nothing without a scene).
    virtual void addLight(QVector3D position);
    // A new empty scene holding the camera (far clipping 100000 m); no light.
    virtual void addCameraAndLight();
    // The block nodes, the camera's place and aim, the two lights.
    virtual void addCustomGeometry();
    // Removes every node named "BuildingBlock" and the lights of the last build, then builds the
    // content again.
    virtual void updateCustomGeometry();
    // Builds the node of this block alone anew (its fields changed), in the place of its old node
    // among the scene's nodes, and frames the camera and the lights over the blocks again; for a
    // block the scene does not show, only the camera and the lights are placed again.
    void updateBlock(const BuildingBlock* block);
    // From now on, an edit of a block that changes how it is drawn builds its node anew (the
    // document tells the edit of a shared roof for every block that holds it), an edit of the
    // building (its list of blocks) and a change of the editor state that is drawn the whole
    // content. An edit that changes no drawing (a name) rebuilds nothing.
    void follow(DocumentController& document);

    // The green of the selected block's walls.
    static QColor selectedColor();
    // The name of a block node.
    static QString blockNodeName();

signals:
    // A new scene was set up (the view shows it from now on).
    void sceneReplaced();
    // updateCustomGeometry() has built the scene's content anew.
    void contentRebuilt();
    // updateBlock() has built the node of one block anew.
    void blockRebuilt();

protected:
    // Whether the block at `index` stands in the scene: every block here.
    virtual bool showsBlock(int index) const;
    // The node of a block, named, placed at the block's plan position and turned by its rotation,
    // green while it is selected.
    std::shared_ptr<SceneNode> placedBlockNode(const BuildingBlock& block, int index) const;
    // The camera straight above the blocks and the two lights, placed for every block, shown or
    // not: choosing a block in the LPS editor keeps the view where it was.
    void frameBlocks();

    QPointer<BuildingObject> building_;
    QPointer<BuildingBlockControlData> controlData_;
    std::shared_ptr<SceneNode> cameraNode_ = SceneNode::make();
    std::shared_ptr<Scene> scene_;
    // The lights added by the builds since the scene was set up. A rebuild takes them away before
    // it adds its own two, so the scene never holds more than the two of the latest build.
    std::vector<std::shared_ptr<SceneNode>> lights_;
    // The node of each block shown, by block.
    std::vector<std::pair<const BuildingBlock*, std::shared_ptr<SceneNode>>> blockNodes_;
};

} // namespace tavix
