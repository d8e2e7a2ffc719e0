#pragma once
// What the protection-angle tools' models have in common: the scene they draw into, the rods with
// their stands, bases and cones, and the inputs both tools take (class, rod height, box size and
// distance). Each tool adds its own results and decides how setRodHeight() and setBoxDistance()
// rebuild its scene.
//
// Inputs are written with the write...() setters, which recompute nothing. Inputs are metres and
// degrees, the scene millimetres.

#include "platform/observable.h"
#include "scene/scene.h"
#include "tool_parts/lpsLevel.h"

#include <memory>
#include <vector>

namespace tavix {

class AngleToolSceneObjects : public Observable {
    Q_OBJECT
public:
    using NodeList = std::vector<std::shared_ptr<SceneNode>>;

    const std::shared_ptr<Scene>& scene() const { return scene_; }
    const NodeList& tripodNodes() const { return tripodNodes_; }
    const NodeList& aloneNodes() const { return aloneNodes_; }
    const NodeList& rodNodes() const { return rodNodes_; }
    const NodeList& coneNodes() const { return coneNodes_; }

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

    // Recomputes the results from the inputs and updates the scene's nodes in place.
    virtual void setRodHeight() = 0;
    // Rebuilds and places the box or boxes, then setRodHeight().
    virtual void setBoxDistance() = 0;

protected:
    AngleToolSceneObjects(std::shared_ptr<Scene> scene, QObject* parent);

    // The number of rods a tool draws for a requested number: above 4 becomes 2, below 1 becomes
    // 1, 3 becomes 2.
    static int rodCount(int rodNumber);

    std::shared_ptr<Scene> scene_;
    NodeList tripodNodes_;
    NodeList aloneNodes_;
    NodeList rodNodes_;
    NodeList coneNodes_;
    LpsLevel lpsClass_ = LpsLevel::LPS4;
    double rodHeight_ = 3.5;
    double boxLength_ = 3.0;
    double boxWidth_ = 2.0;
    double boxHeight_ = 2.6;
    double boxDistance_ = 2.0;
};

} // namespace tavix
