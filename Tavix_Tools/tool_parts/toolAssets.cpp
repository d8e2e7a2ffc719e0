#include "tool_parts/toolAssets.h"

#include <QQuaternion>

#include <cmath>
#include <numbers>

namespace tavix {

// The platform's system colours the tool pages were drawn with.
QColor toolColors::red()
{
    return QColor(255, 59, 48);
}
QColor toolColors::green()
{
    return QColor(52, 199, 89);
}
QColor toolColors::cyan()
{
    return QColor(0, 255, 255);
}
QColor toolColors::purple()
{
    return QColor(175, 82, 222);
}
QColor toolColors::grey()
{
    return QColor(142, 142, 147);
}

namespace {

std::shared_ptr<SceneNode> coloured(const QString& name, std::shared_ptr<Geometry> g, QColor c)
{
    g->firstMaterial()->setDiffuse(c);
    return SceneNode::make(name, std::move(g));
}

void addGround(Scene& scene, double size, QColor colour)
{
    // Its top lies 20 mm under y = 0, so that the cones' bases 1 mm above y = 0 show clean.
    auto ground = coloured(QStringLiteral("ground"), Geometry::box(size, 20, size), colour);
    ground->setPosition(QVector3D(0, -30, 0));
    scene.rootNode()->addChildNode(ground);
}

void addCamera(Scene& scene, QVector3D position, QVector3D target, double zNear, double zFar)
{
    auto camera = SceneNode::make(QStringLiteral("camera"));
    camera->setCamera(std::make_shared<Camera>(Camera{zNear, zFar, 50}));
    camera->setPosition(position);
    camera->lookAt(target, QVector3D(0, 1, 0));
    scene.rootNode()->addChildNode(camera);
}

void addLight(Scene& scene, QVector3D position, QColor colour = QColor(255, 255, 255))
{
    auto light = SceneNode::make(QStringLiteral("light"));
    light->setLight(std::make_shared<Light>(Light{colour}));
    light->setPosition(position);
    scene.rootNode()->addChildNode(light);
}

// A cylinder from `from` to `to`.
std::shared_ptr<SceneNode> strut(const QString& name, QVector3D from, QVector3D to, double radius,
                                 const std::shared_ptr<Material>& material)
{
    const QVector3D axis = to - from;
    auto g = Geometry::cylinder(radius, axis.length());
    g->setFirstMaterial(material);
    auto node = SceneNode::make(name, g);
    node->setPosition((from + to) / 2);
    const QQuaternion turn = QQuaternion::rotationTo(QVector3D(0, 1, 0), axis.normalized());
    QMatrix4x4 m;
    m.rotate(turn);
    node->setEulerAngles(eulerAnglesOf(m));
    return node;
}

// A translucent protection cone shape under a node of the authored cone frame (see the header).
// `lift` raises the base off the node's z = 0 plane (in the node's units): the roof cone's base is
// placed 1 mm under the roof's top face, where the two would flicker against each other.
std::shared_ptr<SceneNode> authoredCone(const QString& name, double axisSide, double lift, QColor colour)
{
    constexpr double baseX = 54.175, baseY = 54.048, height = 56.36;
    auto node = SceneNode::make(name);
    // Local z points up.
    node->setEulerAngles(QVector3D(float(-std::numbers::pi / 2), 0, 0));
    auto g = Geometry::cone(0, baseX, height);
    g->setRadialSegmentCount(120);
    auto m = g->firstMaterial();
    m->setDiffuse(colour);
    setProtectionConeLook(*m);
    auto shape = SceneNode::make(name + QStringLiteral(".shape"), g);
    // The cone geometry points along its own y: turn that to the node's z and squeeze its other
    // radius (its own z, the node's y) to baseY.
    shape->setEulerAngles(QVector3D(float(std::numbers::pi / 2), 0, 0));
    shape->setScale(QVector3D(1, 1, float(baseY / baseX)));
    shape->setPosition(QVector3D(float(axisSide * baseX), 0, float(height / 2 + lift)));
    node->addChildNode(shape);
    return node;
}

} // namespace

void setProtectionConeLook(Material& m)
{
    m.setLightingModel(LightingModel::lambert);
    m.setDoubleSided(true);
    m.setTransparency(0.3);
    m.setTransparencyMode(TransparencyMode::singleLayer);
    // Drawn over what lies behind without hiding it, and the inside seen through the outside.
    m.setWritesToDepthBuffer(false);
}

std::shared_ptr<Scene> makeRodToolBackdropScene()
{
    auto scene = std::make_shared<Scene>();
    addGround(*scene, 80000, QColor(86, 110, 70));
    // A paved patch around the rods and the box.
    auto patch = coloured(QStringLiteral("pad"), Geometry::box(6000, 20, 12000), QColor(128, 126, 118));
    patch->setPosition(QVector3D(0, -12, 4500));
    scene->rootNode()->addChildNode(patch);
    addCamera(*scene, QVector3D(23000, 13000, -12000), QVector3D(0, 1500, 4500), 200, 500000);
    addLight(*scene, QVector3D(20000, 30000, -20000));
    addLight(*scene, QVector3D(-25000, 18000, 30000), QColor(150, 150, 160));
    return scene;
}

std::shared_ptr<Scene> makeRodStandsScene()
{
    auto scene = std::make_shared<Scene>();
    constexpr float holderZ = 1010;
    auto metal = std::make_shared<Material>();
    metal->setDiffuse(QColor(96, 98, 104));

    auto stand = SceneNode::make(QStringLiteral("TRVB"));
    auto holderGeometry = Geometry::cylinder(35, 1000);
    holderGeometry->setFirstMaterial(metal);
    auto holder = SceneNode::make(QStringLiteral("holder"), holderGeometry);
    holder->setPosition(QVector3D(0, 110 + 500, holderZ));
    stand->addChildNode(holder);
    auto collarGeometry = Geometry::cylinder(60, 80);
    collarGeometry->setFirstMaterial(metal);
    auto collar = SceneNode::make(QStringLiteral("collar"), collarGeometry);
    collar->setPosition(QVector3D(0, 720, holderZ));
    stand->addChildNode(collar);
    const QVector3D top(0, 720, holderZ);
    for (int leg = 0; leg < 3; ++leg) {
        const double a = leg * 2 * std::numbers::pi / 3 + std::numbers::pi / 2;
        const QVector3D foot(float(900 * std::cos(a)), 0, holderZ + float(900 * std::sin(a)));
        stand->addChildNode(strut(QStringLiteral("leg"), top, foot + QVector3D(0, 20, 0), 16, metal));
        auto padGeometry = Geometry::cylinder(70, 20);
        padGeometry->setFirstMaterial(metal);
        auto pad = SceneNode::make(QStringLiteral("foot"), padGeometry);
        pad->setPosition(foot + QVector3D(0, 10, 0));
        stand->addChildNode(pad);
    }
    scene->rootNode()->addChildNode(stand);

    auto baseGeometry = Geometry::cylinder(180, 110);
    baseGeometry->setRadialSegmentCount(64);
    auto base = coloured(QStringLiteral("ZM48"), baseGeometry, QColor(156, 154, 146));
    base->setPosition(QVector3D(0, 55, holderZ));
    scene->rootNode()->addChildNode(base);
    return scene;
}

std::shared_ptr<Scene> makeFlatBuildingScene()
{
    auto scene = std::make_shared<Scene>();
    // The building comes first: the tools take the root's first child.
    auto building = SceneNode::make(QStringLiteral("building"), Geometry::box(50000, 15000, 50000));
    building->setPosition(QVector3D(0, 7501, 0));
    scene->rootNode()->addChildNode(building);
    addGround(*scene, 400000, QColor(86, 110, 70));
    scene->rootNode()->addChildNode(authoredCone(QStringLiteral("cone2"), -1, 0.1, toolColors::cyan()));
    scene->rootNode()->addChildNode(authoredCone(QStringLiteral("cone1"), +1, 0, toolColors::purple()));
    addCamera(*scene, QVector3D(-62000, 52000, -88000), QVector3D(0, 9000, -14000), 1000, 1000000);
    addLight(*scene, QVector3D(-60000, 90000, -80000));
    addLight(*scene, QVector3D(70000, 50000, 60000), QColor(150, 150, 160));
    return scene;
}

} // namespace tavix
