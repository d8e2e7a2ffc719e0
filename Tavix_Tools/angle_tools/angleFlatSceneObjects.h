#pragma once
// The model of the protection-angle tool for one rod on the edge of a flat-roofed building. Two
// protection angles: angle 1 from the rod's height above the roof (protecting box 1, on the roof,
// inside the edge) and angle 2 from the rod tip's height above the ground (protecting box 2, on
// the ground outside the wall). Both boxes have one size and one distance from the rod along the
// building's length. The scene shows the building, the rod, both cones and both boxes, each box
// green when protected and red when not.
//
// Inputs are written with the write...() setters, which recompute nothing; the page then calls
// setBoxDistance(), which rebuilds everything. Inputs are metres and degrees, the scene
// millimetres, the origin at the centre of the building's footprint, the building's length along
// z, the rod on the roof edge at z = -length/2.

#include "angle_tools/angleToolSceneObjects.h"

#include <QUuid>

#include <array>

namespace tavix {

class AngleFlatSceneObjects : public AngleToolSceneObjects {
    Q_OBJECT
public:
    // Draws into `scene`, or into a new flat-building scene when none is given. rodNumber above 4
    // becomes 2, below 1 becomes 1, 3 becomes 2; every rod stands at the same place.
    explicit AngleFlatSceneObjects(std::shared_ptr<Scene> scene = {}, int rodNumber = 1, QObject* parent = nullptr);

    const QUuid& id() const { return id_; }
    const std::shared_ptr<SceneNode>& buildingNode() const { return buildingNode_; }
    const std::shared_ptr<SceneNode>& boxNode1() const { return boxNode1_; }
    const std::shared_ptr<SceneNode>& boxNode2() const { return boxNode2_; }
    // coneNodes(): entry 0 shows angle 1 (the asset's "cone2"), entry 1 angle 2 ("cone1").

    double buildingLength() const { return buildingLength_; }
    double buildingWidth() const { return buildingWidth_; }
    double buildingHeight() const { return buildingHeight_; }
    void writeBuildingLength(double v) { publish(buildingLength_, v); }
    void writeBuildingWidth(double v) { publish(buildingWidth_, v); }
    void writeBuildingHeight(double v) { publish(buildingHeight_, v); }

    // Angles floored to 0.1 degree, radii to the centimetre (towards minus infinity).
    double protectionAngle1() const { return protectionAngle1_; }
    double protectionAngle2() const { return protectionAngle2_; }
    double bottomRadius1() const { return bottomRadius1_; }
    double bottomRadius2() const { return bottomRadius2_; }
    double heightRadius1() const { return heightRadius1_; }
    double heightRadius2() const { return heightRadius2_; }

    // The horizontal distance from the rod to the farthest vertical edge of either box (m).
    double maxRadius() const;
    // Box 1 lies within cone 1. Also writes heightRadius1 and maxRadius to standard output, one
    // line each, as the diagnostic of every recomputation.
    bool isProtected1() const;
    // Box 2 lies within cone 2.
    bool isProtected2() const;

    // The centre of a rod (m): on the roof at the middle of the edge at -z, whatever the index.
    std::array<double, 3> calcRodPosition(int rodIndex) const;

    // Recomputes both angles, the radii and the colours, and updates the building, rods and cones.
    void setRodHeight() override;
    // Rebuilds and places both boxes, then setRodHeight().
    void setBoxDistance() override;

private:
    QUuid id_ = QUuid::createUuid();
    double buildingLength_ = 50;
    double buildingWidth_ = 50;
    double buildingHeight_ = 15;
    std::shared_ptr<SceneNode> buildingNode_;
    std::shared_ptr<SceneNode> boxNode1_;
    std::shared_ptr<SceneNode> boxNode2_;
    double bottomRadius1_ = 0;
    double bottomRadius2_ = 0;
    double heightRadius1_ = 0;
    double heightRadius2_ = 0;
    double protectionAngle1_ = 0;
    double protectionAngle2_ = 0;
};

} // namespace tavix
