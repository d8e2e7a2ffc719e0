#pragma once
// The view model of the mesh-method tool: a rectangular flat-roof building (length along the
// scene's z axis, width along x, height) and an LPS class in; the roof mesh, the down-conductors,
// the holder spacings and the product counts out, and the 3D scene that shows them.
//
// The quantities are computed afresh at every read, so they follow the inputs at once; the scene
// follows only when setBuildingSize() is called (the page calls it after every change).
// Inputs are metres; the scene works in millimetres, y up, the ground at y = 0.

#include "mesh_tool/meshLpsClass.h"
#include "platform/observable.h"
#include "scene/scene.h"

#include <QUuid>

#include <cstdint>
#include <memory>
#include <vector>

namespace tavix {

class MeshFlatSceneObjects : public Observable {
    Q_OBJECT
public:
    // With no scene the tool's own asset "flatBuilding.scn" is loaded. rodNumber is accepted for
    // the navigation's sake and not used.
    explicit MeshFlatSceneObjects(std::shared_ptr<Scene> scene = nullptr, int rodNumber = 1, QObject* parent = nullptr);

    // Inputs (published).
    QUuid id() const { return id_; }
    double buildingLength() const { return buildingLength_; }
    void setBuildingLength(double metres) { publish(buildingLength_, metres); }
    double buildingWidth() const { return buildingWidth_; }
    void setBuildingWidth(double metres) { publish(buildingWidth_, metres); }
    double buildingHeight() const { return buildingHeight_; }
    void setBuildingHeight(double metres) { publish(buildingHeight_, metres); }
    LpsLevel lpsClass() const { return lpsClass_; }
    void setLpsClass(LpsLevel level) { publish(lpsClass_, level); }

    // The scene and what the model keeps of it.
    const std::shared_ptr<Scene>& scene() const { return scene_; }
    const std::shared_ptr<SceneNode>& buildingNode() const { return buildingNode_; }
    const std::vector<std::shared_ptr<SceneNode>>& conductors() const { return conductors_; }
    const std::vector<std::shared_ptr<SceneNode>>& elements() const { return elements_; }
    const std::shared_ptr<SceneNode>& xr35Node() const { return xr35Node_; }
    const std::shared_ptr<SceneNode>& xr37Node() const { return xr37Node_; }
    const std::shared_ptr<SceneNode>& xr31Node() const { return xr31Node_; }

    static constexpr int conductorRadius = 12;        // mm
    static constexpr double holderMaxDistanceH = 1.0; // m
    static constexpr double xr35H = 110;              // mm, height of the holder prototypes

    // Quantities (metres where they are lengths).
    std::int64_t wmNumberLength() const;
    std::int64_t wmNumberWidth() const;
    std::int64_t dcNumberLength() const;
    std::int64_t dcNumberWidth() const;
    double wmSizeLength() const;
    double wmSizeWidth() const;
    double dcSizeLength() const;
    double dcSizeWidth() const;
    double holderDistanceLH() const;
    double holderDistanceWH() const;
    double holderDistanceV() const;
    std::int64_t hxr35Count() const;
    std::int64_t hxr37Count() const;
    std::int64_t hxr31Count() const;
    std::int64_t welmoCount() const; // whole metres of wire
    std::int64_t ytekCount() const;

    // Rebuilds the building box and every conductor and holder for the current inputs.
    void setBuildingSize();

private:
    void drawDownConductors();
    void DrawMesh();
    void addConductor(const std::shared_ptr<Geometry>& g, QVector3D position, QVector3D euler);
    void addHolder(const std::shared_ptr<SceneNode>& prototype, QVector3D position);

    QUuid id_ = QUuid::createUuid();
    std::shared_ptr<Scene> scene_;
    double buildingLength_ = 50;
    double buildingWidth_ = 50;
    double buildingHeight_ = 15;
    std::shared_ptr<SceneNode> buildingNode_;
    LpsLevel lpsClass_ = LpsLevel::LPS4;
    std::vector<std::shared_ptr<SceneNode>> conductors_;
    std::vector<std::shared_ptr<SceneNode>> elements_;
    std::shared_ptr<SceneNode> xr35Node_;
    std::shared_ptr<SceneNode> xr37Node_;
    std::shared_ptr<SceneNode> xr31Node_;
};

} // namespace tavix
