/*
 * Builds and updates the scene of the one- or two-rod protection-angle model. The constructor adds
 * a box to the scene's root and, for each rod, a cloned stand, a cloned base, a rod cylinder and a
 * cone, keeping each node in its list by rod index. setBoxDistance() rebuilds and places the box,
 * then calls setRodHeight(). setRodHeight() recomputes the angle and radii, recolours the box and
 * resizes and places every rod's nodes, so the four node lists must stay the same length.
 */
#include "angle_tools/angleSceneObjects.h"

#include "angle_tools/angleTexts.h"
#include "platform/angles.h"
#include "tool_parts/toolAssets.h"

#include <cmath>
#include <numbers>

namespace tavix {

namespace {

// The multiply colour of each rod's cone, in rod order.
QColor coneColourOfRod(int index)
{
    // Index 0 is cyan and index 1 yellow; an index past the fourth wraps round, so index 4 is cyan
    // again.
    static const QColor colours[] = {QColor::fromRgbF(0, 1, 1), QColor::fromRgbF(1, 1, 0), QColor::fromRgbF(0, 1, 0),
                                     QColor::fromRgbF(0.6f, 0.4f, 0.2f)};
    return colours[std::size_t(index) % std::size(colours)];
}

std::shared_ptr<SceneNode> requiredNode(const Scene& scene, const QString& name)
{
    auto node = scene.rootNode()->childNodeWithName(name, true);
    // The assets are built in code together with this model: a missing prototype is a fault of the
    // program, not of the user's data.
    Q_ASSERT(node);
    return node;
}

} // namespace

AngleSceneObjects::AngleSceneObjects(std::shared_ptr<Scene> scene, int rodNumber, QObject* parent)
    : AngleToolSceneObjects(scene ? std::move(scene) : makeRodToolBackdropScene(), parent)
{
    const int n = rodCount(rodNumber);

    const auto& root = scene_->rootNode();
    auto box = SceneNode::make({}, Geometry::box(boxWidth_ * 1000, boxHeight_ * 1000, boxLength_ * 1000, 0.5));
    root->addChildNode(box);
    boxNode_ = box;

    elements_ = makeRodStandsScene();
    const auto standPrototype = requiredNode(*elements_, QStringLiteral("TRVB"));
    const auto basePrototype = requiredNode(*elements_, QStringLiteral("ZM48"));

    for (int k = 0; k < n; ++k) {
        root->addChildNode(standPrototype->clone());
        tripodNodes_.push_back(root->childNodes().back());
        root->addChildNode(basePrototype->clone());
        aloneNodes_.push_back(root->childNodes().back());
        const double radius = rodHeight_ < 3 ? 10 : 21;
        root->addChildNode(SceneNode::make({}, Geometry::cylinder(radius, rodHeight_ * 1000 - angleScenePodHeight)));
        rodNodes_.push_back(root->childNodes().back());
        root->addChildNode(SceneNode::make({}, Geometry::cone(1, bottomRadius_ * 1000, rodHeight_ * 1000)));
        coneNodes_.push_back(root->childNodes().back());
    }
    setBoxDistance();
    setRodHeight();
}

double AngleSceneObjects::maxRadius() const
{
    // Each of two rods covers the box up to its middle. With the defaults (distance 2, length 3,
    // width 2), one rod needs sqrt(5² + 1²) ≈ 5.10 m and two rods need sqrt(3.5² + 1²) ≈ 3.64 m.
    const double n = rodNodes_.empty() ? 1.0 : double(rodNodes_.size());
    const double along = boxDistance_ + boxLength_ / n;
    const double across = boxWidth_ / 2;
    return std::sqrt(along * along + across * across);
}

bool AngleSceneObjects::isProtected() const
{
    return heightRadius_ >= maxRadius();
}

std::array<double, 3> AngleSceneObjects::calcRodPosition(int rodIndex) const
{
    const std::size_t n = rodNodes_.size();
    // The cylinder runs from the top of the base at 110 mm to the rod's tip, so y is its midpoint:
    // a 3.5 m rod gives 110 + 3390 / 2 = 1805.
    const double y = angleScenePBHeight + (rodHeight_ * 1000 - angleScenePBHeight) / 2;
    double z = 0;
    // With the defaults, rod 2 lands at z = 1010 + 4000 + 3000 = 8010; any other index stays at z
    // = 0.
    if (n == 1 || (n == 2 && rodIndex == 0))
        z = angleScenePodCenter;
    else if (n == 2 && rodIndex == 1)
        z = angleScenePodCenter + 2 * boxDistance_ * 1000 + boxLength_ * 1000;
    return {0, y, z};
}

void AngleSceneObjects::setRodHeight()
{
    const bool isShort = rodHeight_ < 3;
    const double rodRadius = isShort ? 10 : 21;

    publish(protectionAngle_, flooredAngle(lpsClass_.angle(rodHeight_)));
    const double t = std::tan(asRadians(protectionAngle_));
    // With an angle of 45.0° (tan 1), a 3.5 m rod and the 2.6 m box give a bottomRadius of 3.50
    // and a heightRadius of 0.90.
    publish(bottomRadius_, flooredRadius(rodHeight_ * t));
    publish(heightRadius_, flooredRadius((rodHeight_ - boxHeight_) * t));

    // This comes after the radii, which isProtected() reads, and replaces the black that
    // setBoxDistance() gives a new box.
    boxNode_->geometry()->firstMaterial()->setDiffuse(isProtected() ? QColor(0, 0, 0) : toolColors::red());

    for (std::size_t i = 0; i < rodNodes_.size(); ++i) {
        const auto p = calcRodPosition(int(i));
        const auto& rod = rodNodes_[i];
        rod->setPosition(QVector3D(float(p[0]), float(p[1]), float(p[2])));
        rod->setGeometry(Geometry::cylinder(rodRadius, rodHeight_ * 1000 - angleScenePBHeight));

        const auto& base = aloneNodes_[i];
        const auto& stand = tripodNodes_[i];
        base->setHidden(!isShort);
        stand->setHidden(isShort);
        // Only the second rod's base and stand are moved; the first rod's keep the positions they
        // were cloned with.
        if (i == 1) {
            base->setPosition(QVector3D(base->position().x(), base->position().y(), float(p[2])));
            stand->setPosition(
                QVector3D(stand->position().x(), stand->position().y(), float(p[2] + angleScenePodCenter)));
            // Turned round, the stand's holder comes back onto the rod's axis.
            stand->setEulerAngles(
                QVector3D(stand->eulerAngles().x(), float(std::numbers::pi), stand->eulerAngles().z()));
        }

        auto cone = Geometry::cone(10, bottomRadius_ * 1000, rodHeight_ * 1000 - 2);
        cone->setRadialSegmentCount(120);
        cone->setHeightSegmentCount(1);
        const auto& m = cone->firstMaterial();
        setProtectionConeLook(*m);
        m->setMultiply(coneColourOfRod(int(i)));
        coneNodes_[i]->setGeometry(cone);
        coneNodes_[i]->setPosition(QVector3D(float(p[0]), float(rodHeight_ * 1000 / 2), float(p[2])));
    }
}

void AngleSceneObjects::setBoxDistance()
{
    auto box = Geometry::box(boxWidth_ * 1000, boxHeight_ * 1000, boxLength_ * 1000, 0);
    box->firstMaterial()->setDiffuse(QColor(0, 0, 0));
    boxNode_->setGeometry(box);
    // A y of half the height stands the box on the ground. With the defaults, its near face is at
    // z = 1020 + 2000 = 3020 and its centre at 4520.
    boxNode_->setPosition(QVector3D(0, float(boxHeight_ * 1000 / 2),
                                    float(angleScenePodCenter + 10 + boxDistance_ * 1000 + boxLength_ * 1000 / 2)));
    // This must come last, because rod 2's place and the box's colour depend on the new box.
    setRodHeight();
}

} // namespace tavix
