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

#include "lps_classes/lpsLevel.h"
#include "platform/observable.h"
#include "scene/sceneGraph.h"

#include <array>
#include <memory>
#include <vector>

namespace tavix {

// z of rod 1, and the distance of a stand's rod holder from the stand's origin along its +z (mm).
inline constexpr double angleScenePodCenter = 1010;
// Taken off the rod height in the provisional rod of a new model (mm).
inline constexpr double angleScenePodHeight = 140;
// Height of the base under a rod: every rod starts this far above the ground (mm).
inline constexpr double angleScenePBHeight = 110;

class AngleSceneObjects : public Observable {
    Q_OBJECT
public:
    using NodeList = std::vector<std::shared_ptr<SceneNode>>;

    // Draws into `scene`, or into a new rod-tool backdrop when none is given. rodNumber above 4
    // becomes 2, below 1 becomes 1, 3 becomes 2.
    explicit AngleSceneObjects(std::shared_ptr<Scene> scene = {}, int rodNumber = 1, QObject* parent = nullptr);

    const std::shared_ptr<Scene>& scene() const { return scene_; }
    const NodeList& tripodNodes() const { return tripodNodes_; }
    const NodeList& aloneNodes() const { return aloneNodes_; }
    const NodeList& rodNodes() const { return rodNodes_; }
    const NodeList& coneNodes() const { return coneNodes_; }
    const std::shared_ptr<SceneNode>& boxNode() const { return boxNode_; }
    // The stand-and-base scene the prototypes come from.
    const std::shared_ptr<Scene>& elements() const { return elements_; }

    LpsLevel lpsClass() const { return lpsClass_; }
    double rodHeight() const { return rodHeight_; }
    double boxLength() const { return boxLength_; }
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    double boxDistance() const { return boxDistance_; }
    void writeLpsClass(LpsLevel v) { publish(lpsClass_, v); }
    void writeRodHeight(double v) { publish(rodHeight_, v); }
    void writeBoxLength(double v) { publish(boxLength_, v); }
    void writeBoxWidth(double v) { publish(boxWidth_, v); }
    void writeBoxHeight(double v) { publish(boxHeight_, v); }
    void writeBoxDistance(double v) { publish(boxDistance_, v); }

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
    void setRodHeight();
    // Rebuilds and places the box, then setRodHeight().
    void setBoxDistance();

private:
    std::shared_ptr<Scene> scene_;
    NodeList tripodNodes_;
    NodeList aloneNodes_;
    double rodHeight_ = 3.5;
    NodeList rodNodes_;
    double boxLength_ = 3.0;
    double boxWidth_ = 2.0;
    double boxHeight_ = 2.6;
    double boxDistance_ = 2.0;
    std::shared_ptr<SceneNode> boxNode_;
    double bottomRadius_ = 0;
    double heightRadius_ = 0;
    double protectionAngle_ = 0;
    NodeList coneNodes_;
    LpsLevel lpsClass_ = LpsLevel::LPS4;
    std::shared_ptr<Scene> elements_;
};

} // namespace tavix
