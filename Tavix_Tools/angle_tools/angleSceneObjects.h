#pragma once
// The model of the protection-angle tool for one or two free-standing air-termination rods beside
// a box: its inputs (class, rod height, box size and distance), the protection angle and protected
// radii, whether the box is protected, and the tool's scene (rods in tripod stands or on small
// bases, one translucent protection cone per rod, the box black when protected, red when not).
//
// Inputs are written with the write...() setters, which recompute nothing; the page then calls
// setRodHeight() (after the class or the rod height) or setBoxDistance() (after the box), which
// rebuild the results and change the scene's nodes in place. Inputs are metres and degrees, the
// scene millimetres.

#include "angle_tools/angleToolSceneObjects.h"

#include <array>

namespace tavix {

// z of rod 1, and the distance of a stand's rod holder from the stand's origin along its +z (mm).
inline constexpr double angleScenePodCenter = 1010;
// Taken off the rod height in the provisional rod of a new model (mm).
inline constexpr double angleScenePodHeight = 140;
// Height of the base under a rod: every rod starts this far above the ground (mm).
inline constexpr double angleScenePBHeight = 110;

class AngleSceneObjects : public AngleToolSceneObjects {
    Q_OBJECT
public:
    // Draws into `scene`, or into a new rod-tool backdrop when none is given. rodNumber above 4
    // becomes 2, below 1 becomes 1, 3 becomes 2.
    explicit AngleSceneObjects(std::shared_ptr<Scene> scene = {}, int rodNumber = 1, QObject* parent = nullptr);

    const std::shared_ptr<SceneNode>& boxNode() const { return boxNode_; }
    // The stand-and-base scene the prototypes come from.
    const std::shared_ptr<Scene>& elements() const { return elements_; }

    // Protection angle, floored to 0.1 degree.
    double protectionAngle() const { return protectionAngle_; }
    // Protected radius at ground level, floored to the centimetre.
    double bottomRadius() const { return bottomRadius_; }
    // Protected radius at the height of the box's roof, floored to the centimetre; negative when
    // the rod is lower than the box.
    double heightRadius() const { return heightRadius_; }
    // The radius the box needs: to its far corners (one rod) or to the corners of its middle
    // cross-section (two rods), in metres, not rounded.
    double maxRadius() const;
    // heightRadius reaches maxRadius (equality counts; false when either is NaN).
    bool isProtected() const;

    // Centre of rod `rodIndex`'s cylinder (mm): rod 1 at z = 1010, rod 2 beyond the box at the
    // same distance from it as rod 1.
    std::array<double, 3> calcRodPosition(int rodIndex) const;

    // Recomputes the angle and both radii from the class, the rod height and the box height,
    // recolours the box and rebuilds every rod, stand, base and cone.
    void setRodHeight() override;
    // Rebuilds and places the box, then setRodHeight().
    void setBoxDistance() override;

private:
    std::shared_ptr<SceneNode> boxNode_;
    double bottomRadius_ = 0;
    double heightRadius_ = 0;
    double protectionAngle_ = 0;
    std::shared_ptr<Scene> elements_;
};

} // namespace tavix
