/*
 * Computes, for one rod on the edge of a flat roof, the two protection-angle cones and whether
 * each test box lies inside its cone, and keeps the scene's building, box, rod and cone nodes in
 * step with the inputs. The constructor takes the building from the scene's first root child, adds
 * both boxes and the rods, finds the two cone nodes by name, then calls setBoxDistance().
 * setBoxDistance() rebuilds and places the boxes and ends in setRodHeight(). setRodHeight()
 * rebuilds the building, publishes the angles and radii, colours the boxes from isProtected1() and
 * isProtected2(), and places the rods and cones. Any change of input must be followed by
 * setBoxDistance() for the results to follow it.
 */
#include "angle_tools/angleFlatSceneObjects.h"

#include "angle_tools/angleTexts.h"
#include "platform/angles.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "tool_parts/toolAssets.h"

#include <cmath>

namespace tavix {

AngleFlatSceneObjects::AngleFlatSceneObjects(std::shared_ptr<Scene> scene, int rodNumber, QObject* parent)
    : AngleToolSceneObjects(scene ? std::move(scene) : makeFlatBuildingScene(), parent)
{
    const int n = rodCount(rodNumber);

    const auto& root = scene_->rootNode();
    // The building must be the root's first child at this point, before the boxes and rods are
    // added.
    Q_ASSERT(!root->childNodes().empty());
    buildingNode_ = root->childNodes().front();

    // One provisional geometry for both; setBoxDistance() gives each a box of its own.
    auto box = Geometry::box(boxWidth_ * 1000, boxHeight_ * 1000, boxLength_ * 1000);
    boxNode1_ = SceneNode::make({}, box);
    boxNode2_ = SceneNode::make({}, box);
    root->addChildNode(boxNode1_);
    root->addChildNode(boxNode2_);

    for (int k = 0; k < n; ++k) {
        root->addChildNode(SceneNode::make({}, Geometry::cylinder(21, rodHeight_ * 1000)));
        rodNodes_.push_back(root->childNodes().back());
    }
    for (const char* name : {"cone2", "cone1"}) {
        auto cone = root->childNodeWithName(QString::fromLatin1(name), true);
        // The asset is built in code together with this model: a missing cone is a program fault.
        Q_ASSERT(cone);
        coneNodes_.push_back(cone);
    }
    setBoxDistance();
}

double AngleFlatSceneObjects::maxRadius() const
{
    // Measures from the rod to the far corner of a box: along z the box starts boxDistance from
    // the rod and runs boxLength, and across it reaches half the box width. Distance 3, length 4
    // and width 6 give √(7² + 3²) ≈ 7.62 m.
    const double along = boxDistance_ + boxLength_;
    const double across = boxWidth_ / 2;
    return std::sqrt(along * along + across * across);
}

bool AngleFlatSceneObjects::isProtected1() const
{
    const double needed = maxRadius();
    printText(Console::out, plainNumberText(heightRadius1_) + '\n' + plainNumberText(needed) + '\n');
    // Equality counts as protected.
    return heightRadius1_ >= needed;
}

bool AngleFlatSceneObjects::isProtected2() const
{
    return heightRadius2_ >= maxRadius();
}

std::array<double, 3> AngleFlatSceneObjects::calcRodPosition(int) const
{
    // The index is ignored, so every rod is placed at the same point; y is the rod's centre, half
    // its height above the roof.
    return {0, buildingHeight_ + rodHeight_ / 2, -buildingLength_ / 2};
}

void AngleFlatSceneObjects::setRodHeight()
{
    const double r = rodHeight_;
    const double H = buildingHeight_;
    const double R = double(lpsClass_.sphereSize());

    auto building = Geometry::box(buildingWidth_ * 1000, H * 1000, buildingLength_ * 1000, 0);
    building->firstMaterial()->setMultiply(QColor(170, 170, 170));
    buildingNode_->setGeometry(building);
    // The building is raised by half its height plus 1 mm.
    buildingNode_->setPosition(QVector3D(0, float(H * 1000 / 2 + 1), 0));

    // Rods shorter than 3 m get the thinner 10 mm cylinder radius.
    const double rodRadius = r < 3 ? 10 : 21;
    // The protection angle method reaches up to the sphere radius: a taller rod tip is given the
    // angle, and the cone, of a tip at the sphere radius.
    double h2 = r + H;
    // With a sphere radius of 45, a building of 15 and a rod of 40, h2 = 55 is capped to 45, so
    // angle 2 and its cone come from a 45 m tip.
    if (h2 > R)
        h2 = R;

    publish(protectionAngle1_, flooredAngle(lpsClass_.angle(r)));
    publish(protectionAngle2_, flooredAngle(lpsClass_.angle(h2)));
    const double t1 = std::tan(asRadians(protectionAngle1_));
    const double t2 = std::tan(asRadians(protectionAngle2_));
    publish(bottomRadius1_, flooredRadius(r * t1));
    publish(bottomRadius2_, flooredRadius(h2 * t2));
    // Box 1 stands on the roof, so its top is boxHeight below the tip's height r above the roof; a
    // box taller than the rod gives a negative radius here.
    publish(heightRadius1_, flooredRadius((r - boxHeight_) * t1));
    // Measured on the same cone as bottomRadius2 (apex at h2): with the uncapped tip height the
    // radius at the box top came out larger than the radius at the ground, and a box outside the
    // drawn cone counted as protected.
    publish(heightRadius2_, flooredRadius((h2 - boxHeight_) * t2));

    // isProtected1() reads the radii published just above, so it must run after them; it also
    // prints its diagnostic on every recomputation.
    const QColor colour1 = isProtected1() ? toolColors::green() : toolColors::red();
    const QColor colour2 = isProtected2() ? toolColors::green() : toolColors::red();
    boxNode1_->geometry()->firstMaterial()->setDiffuse(colour1);
    boxNode2_->geometry()->firstMaterial()->setDiffuse(colour2);

    for (std::size_t i = 0; i < rodNodes_.size(); ++i) {
        const auto [x, y, z] = calcRodPosition(int(i));
        rodNodes_[i]->setPosition(QVector3D(float(x * 1000), float(y * 1000), float(z * 1000)));
        rodNodes_[i]->setGeometry(Geometry::cylinder(rodRadius, r * 1000));

        const auto& cone1 = coneNodes_[0];
        cone1->setHidden(false);
        cone1->setScale(QVector3D(float(bottomRadius1_ / 54.175 * 1000), float(bottomRadius1_ / 54.048 * 1000),
                                  float(r * 1000 / 56.36)));
        cone1->setPosition(QVector3D(float(x * 1000 + bottomRadius1_ * 1000 + 45), float(y * 1000 - r / 2 * 1000),
                                     float(z * 1000 - 150)));

        const auto& cone2 = coneNodes_[1];
        // Cone 2 is hidden when the building rises above the sphere radius.
        cone2->setHidden(H > R);
        cone2->setScale(QVector3D(float(bottomRadius2_ / 54.175 * 1000), float(bottomRadius2_ / 54.048 * 1000),
                                  float(h2 * 1000 / 56.36)));
        cone2->setPosition(
            QVector3D(float(x * 1000 - bottomRadius2_ * 1000), 1, float(-buildingLength_ * 1000 / 2 + 225)));
    }
}

void AngleFlatSceneObjects::setBoxDistance()
{
    const double L = buildingLength_;
    // Two separate geometries, so setting one box's colour leaves the other's material unchanged.
    auto box1 = Geometry::box(boxWidth_ * 1000, boxHeight_ * 1000, boxLength_ * 1000, 0);
    auto box2 = Geometry::box(boxWidth_ * 1000, boxHeight_ * 1000, boxLength_ * 1000, 0);
    boxNode1_->setGeometry(box1);
    boxNode2_->setGeometry(box2);
    // Box 1 sits on the roof with its near face boxDistance inside the rod's edge at -L/2; box 2
    // sits on the ground the same distance outside that edge, beyond the wall.
    boxNode1_->setPosition(QVector3D(0, float(boxHeight_ / 2 * 1000 + buildingHeight_ * 1000),
                                     float(-L / 2 * 1000 + boxDistance_ * 1000 + boxLength_ * 1000 / 2)));
    boxNode2_->setPosition(
        QVector3D(0, float(boxHeight_ * 1000 / 2), float(-L / 2 * 1000 - boxDistance_ * 1000 - boxLength_ * 1000 / 2)));
    setRodHeight();
}

} // namespace tavix
