/*
 * Tests the scene graph built from SceneNode. It covers adding, moving, replacing and finding
 * children, cloning, and how scale, rotation, pivot and position combine into local and world
 * transforms. It also covers lookAt for cameras and change tracking, where the scene and the
 * global SceneChangeHub keep revision counters and the hub signals once per event-loop turn.
 * Finally it covers flattenScene, which turns the tree into world-placed drawables, lights, a
 * camera and bounds, and planDrawing, which groups those drawables for instanced drawing. The
 * tests build small trees in code and compare results within float tolerances through expectNear.
 */
#include "scene/flatScene.h"
#include "scene/scene.h"
#include "scene/sceneChangeHub.h"
#include "support/vectors.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace tavix;
using test::expectNear;

namespace {
constexpr float pi = std::numbers::pi_v<float>;

// Collects only the names of the direct children, in list order.
QStringList names(const SceneNode& n)
{
    QStringList out;
    for (const auto& c : n.childNodes())
        out << c->name();
    return out;
}
} // namespace

TEST(SceneTree, AddRemoveReparentAndFind)
{
    auto root = SceneNode::make("root");
    auto a = SceneNode::make("a");
    auto b = SceneNode::make("b");
    // Two nodes share the name "x" at different depths, so the search order can be told apart.
    auto deep = SceneNode::make("x");
    auto later = SceneNode::make("x");
    root->addChildNode(a);
    root->addChildNode(b);
    a->addChildNode(deep);
    root->addChildNode(later);
    EXPECT_EQ(names(*root), (QStringList{"a", "b", "x"}));

    // Depth first in child order: the "x" under the first child comes before the later sibling.
    EXPECT_EQ(root->childNodeWithName("x", true), deep);
    // Without recursion only the direct children are looked at, so the later sibling is found.
    EXPECT_EQ(root->childNodeWithName("x", false), later);
    EXPECT_EQ(root->childNodeWithName("root", true), nullptr) << "the node itself is not searched";
    EXPECT_EQ(root->childNodeWithName("none", true), nullptr);

    // Adding a node that has a parent moves it, to the end of its new parent's list.
    b->addChildNode(deep);
    EXPECT_TRUE(a->childNodes().empty());
    EXPECT_EQ(deep->parent(), b.get());

    // Removing the first match repeatedly empties the tree of that name (the views' rebuild loop).
    while (auto n = root->childNodeWithName("x", true))
        n->removeFromParentNode();
    EXPECT_EQ(names(*root), (QStringList{"a", "b"}));
    EXPECT_TRUE(b->childNodes().empty());
    EXPECT_EQ(deep->parent(), nullptr);
    deep->removeFromParentNode(); // without a parent: nothing happens

    // A replacement takes the place of the node it replaces; one that had a parent leaves it.
    auto c = SceneNode::make("c");
    root->addChildNode(c);
    auto fresh = SceneNode::make("a2");
    b->addChildNode(fresh);
    // fresh is taken out of b first, then set at a's index 0; a loses its parent.
    root->replaceChildNode(a, fresh);
    EXPECT_EQ(names(*root), (QStringList{"a2", "b", "c"}));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(fresh->parent(), root.get());
    EXPECT_TRUE(b->childNodes().empty());
    // b already sits at index 1. Moving it into c's place takes it out of its old slot, so two
    // children remain, not three.
    root->replaceChildNode(c, b); // a sibling moves into the place
    EXPECT_EQ(names(*root), (QStringList{"a2", "b"}));
    // a was replaced earlier and is no longer a child of root.
    root->replaceChildNode(a, c); // a node that is no child: nothing happens
    EXPECT_EQ(names(*root), (QStringList{"a2", "b"}));
    EXPECT_EQ(c->parent(), nullptr);
}

TEST(SceneTree, CloneCopiesTransformsAndSharesGeometryAndMaterial)
{
    auto proto = SceneNode::make("holder", Geometry::box(10, 20, 30));
    proto->setEulerAngles(QVector3D(0, 0, pi / 2));
    proto->setScale(QVector3D(2, 2, 2));
    proto->setHidden(true);
    auto part = SceneNode::make("foot", Geometry::cylinder(1, 5));
    part->setPosition(QVector3D(0, -3, 0));
    proto->addChildNode(part);

    // The clone comes back parentless even though the prototype could have had a parent; it is a
    // new root.
    auto copy = proto->clone();
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->name(), "holder");
    EXPECT_EQ(copy->geometry(), proto->geometry()) << "geometry shared";
    EXPECT_EQ(copy->geometry()->firstMaterial(), proto->geometry()->firstMaterial()) << "material shared";
    EXPECT_EQ(copy->eulerAngles(), proto->eulerAngles());
    EXPECT_EQ(copy->scale(), proto->scale());
    EXPECT_TRUE(copy->isHidden());
    ASSERT_EQ(copy->childNodes().size(), 1u);
    const auto& copiedPart = copy->childNodes().front();
    // The child list holds shared pointers, so a different pointer shows a new node, while its
    // geometry pointer stays the same.
    EXPECT_NE(copiedPart, part) << "the subtree is copied, not moved";
    EXPECT_EQ(copiedPart->parent(), copy.get());
    EXPECT_EQ(copiedPart->geometry(), part->geometry());
    EXPECT_EQ(copiedPart->position(), part->position());
    EXPECT_EQ(part->parent(), proto.get());

    // Later changes of the prototype's transform leave the clone; its material shows in both.
    proto->setEulerAngles(QVector3D(pi / 2, 0, pi / 2));
    // The clone holds its own copy of the transform values, so changes to the prototype do not
    // reach it.
    EXPECT_EQ(copy->eulerAngles(), QVector3D(0, 0, pi / 2));
    proto->geometry()->firstMaterial()->setDiffuse(Qt::red);
    // Geometry and material are shared pointers, so a change through one node shows through the
    // other.
    EXPECT_EQ(copy->geometry()->firstMaterial()->diffuse(), QColor(Qt::red));
}

TEST(SceneTransforms, EulerAnglesTurnRollThenYawThenPitch)
{
    struct Case {
        QVector3D euler, in, out;
    } cases[] = {
        {{0, 0, pi / 2}, {1, 0, 0}, {0, 1, 0}},      // roll alone
        {{0, pi / 2, 0}, {1, 0, 0}, {0, 0, -1}},     // yaw alone
        {{pi / 2, 0, 0}, {0, 1, 0}, {0, 0, 1}},      // pitch alone
        {{0, pi / 2, pi / 2}, {1, 0, 0}, {0, 1, 0}}, // roll first: yaw then leaves y alone
        {{pi / 2, 0, pi / 2}, {1, 0, 0}, {0, 0, 1}}, // roll first, pitch last
        {{pi / 2, pi / 2, 0}, {0, 1, 0}, {0, 0, 1}}, // yaw before pitch
    };
    // With only angles set, the local transform is a pure rotation, and mapVector ignores any
    // translation anyway. For example, yaw by pi/2 turns x onto -z, as in a right-handed turn
    // about y.
    for (const auto& c : cases) {
        auto n = SceneNode::make();
        n->setEulerAngles(c.euler);
        expectNear(n->localTransform().mapVector(c.in), c.out, 1e-5f);
    }
}

// The matrices are compared rather than the angles, because different angle triples can give the
// same rotation. The cases with yaw at plus or minus pi/2 are the gimbal-lock ones, where roll and
// pitch cannot be told apart.
TEST(SceneTransforms, EulerAnglesOfInvertsTheRotation)
{
    const QVector3D angles[] = {
        {0.3f, -0.7f, 2.1f}, {0, pi / 2, 0.4f}, {1.1f, -pi / 2, 0}, {-2.5f, 0.2f, -0.1f}, {0, 0, pi},
    };
    for (const QVector3D& a : angles) {
        const QMatrix4x4 r = eulerRotation(a);
        const QMatrix4x4 back = eulerRotation(eulerAnglesOf(r));
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(back.constData()[i], r.constData()[i], 1e-5f) << a.x() << " " << a.y() << " " << a.z();
    }
}

TEST(SceneTransforms, PivotIsTakenOutBeforeScaleRotationAndPosition)
{
    auto parent = SceneNode::make();
    parent->setPosition(QVector3D(100, 0, 0));
    auto n = SceneNode::make();
    parent->addChildNode(n);
    QMatrix4x4 pivot;
    pivot.translate(1, 0, 0);
    n->setPivot(pivot);
    n->setScale(QVector3D(2, 3, 4));
    n->setEulerAngles(QVector3D(0, 0, pi / 2));
    n->setPosition(QVector3D(0, 10, 0));
    // (2, 1, 1) - pivot = (1, 1, 1); scaled (2, 3, 4); rolled (-3, 2, 4); placed (97, 12, 4).
    expectNear(n->worldTransform().map(QVector3D(2, 1, 1)), QVector3D(97, 12, 4));
    // The origin minus the pivot is (-1,0,0). Scaled it becomes (-2,0,0), rolled (0,-2,0), placed
    // at (0,10,0) it is (0,8,0), and the parent moves it by 100 along x.
    expectNear(n->worldPosition(), QVector3D(100, 8, 0), 1e-4f, "the node's origin sits at -pivot");
}

TEST(SceneTransforms, BlockPlacedAtItsPlanCornerSpansItsPlanRectangle)
{
    // A block at plan (2, 3) of 4 m length, 5 m width and 6 m height: plan x runs along the
    // scene's z, plan y along its -x, the pivot brings the body's corner and base to the position.
    const double L = 4, W = 5, H = 6, X = 2, Y = 3;
    auto root = SceneNode::make();
    // The box is W along x, H along y and L along z, centred on its own origin.
    auto block = SceneNode::make("BuildingBlock", Geometry::box(W, H, L));
    // Plan (X, Y) maps to scene (-Y, 0, X).
    block->setPosition(QVector3D(float(-Y), 0, float(X)));
    QMatrix4x4 pivot;
    pivot.translate(float(W / 2), float(-H / 2), float(-L / 2));
    block->setPivot(pivot);
    root->addChildNode(block);
    // The box spans x -2.5..2.5, y -3..3 and z -2..2. Minus the pivot that becomes x -5..0, y 0..6
    // and z 0..4, and plus the position (-3, 0, 2) the corners land at (-8,0,2) and (-3,6,6).
    const auto box = block->worldBounds(true);
    ASSERT_TRUE(box.has_value());
    expectNear(box->first, QVector3D(-8, 0, 2), 1e-5f, "minimum corner");
    expectNear(box->second, QVector3D(-3, 6, 6), 1e-5f, "maximum corner");

    // Turned by 90 degrees about y, the block still stands on the ground with its corner at the
    // position and now runs along +x from it, its width along +z.
    block->setEulerAngles(QVector3D(0, pi / 2, 0));
    // Yaw by pi/2 maps local (x, z) to (z, -x). The box, already shifted by the pivot, goes from x
    // 0..4 and z 0..5 to x -3..1 and z 2..7 once the position is added.
    const auto turned = block->worldBounds(true);
    expectNear(turned->first, QVector3D(-3, 0, 2), 1e-5f, "turned minimum");
    expectNear(turned->second, QVector3D(1, 6, 7), 1e-5f, "turned maximum");
}

TEST(SceneCamera, LookAtPointsTheMinusZAxisAtTheTarget)
{
    struct Case {
        const char* what;
        QVector3D eye, target, up, wantUp;
    } cases[] = {
        {"level", {0, 0, 10}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}},
        {"from above at an angle", {10, 10, 0}, {0, 0, 0}, {0, 1, 0}, QVector3D(-1, 1, 0).normalized()},
        {"straight down, plan x up the picture", {-7.5f, 55, 11.7f}, {-7.5f, 0, 11.7f}, {0, 0, 1}, {0, 0, 1}},
        {"straight down, plan y up the picture", {0, 30, 0}, {0, 0, 0}, {-1, 0, 0}, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        auto cam = SceneNode::make();
        cam->setCamera(std::make_shared<Camera>());
        cam->setPosition(c.eye);
        cam->lookAt(c.target, c.up);
        const QMatrix4x4 w = cam->worldTransform();
        // A camera looks along its local -z, so that axis in world space must point from the eye
        // to the target. For the eye at (10,10,0), the given up (0,1,0) made perpendicular to the
        // view direction becomes (-1,1,0)/√2.
        expectNear(w.mapVector(QVector3D(0, 0, -1)), (c.target - c.eye).normalized(), 1e-5f, c.what);
        expectNear(w.mapVector(QVector3D(0, 1, 0)), c.wantUp, 1e-5f, c.what);
        // lookAt only turns the node and leaves its position as it was set.
        expectNear(cam->position(), c.eye, 1e-6f, c.what);
    }
}

TEST(SceneCamera, LookAtAlongTheUpVectorStaysDefinedAndEyeOnTargetChangesNothing)
{
    // Straight down with the world's up axis as up: the node keeps a definite orientation (its
    // former -z becomes the picture's up after the roll of pi), not NaN angles.
    auto cam = SceneNode::make();
    cam->setPosition(QVector3D(-7.675f, 55.75f, 11.7f));
    cam->setEulerAngles(QVector3D(0, 0, pi));
    // The view direction is parallel to the given up, so no up direction can be derived from it.
    // The node must still end up with finite angles and look straight down.
    cam->lookAt(QVector3D(-7.675f, 0, 11.7f), QVector3D(0, 1, 0));
    const QVector3D e = cam->eulerAngles();
    EXPECT_FALSE(std::isnan(e.x()) || std::isnan(e.y()) || std::isnan(e.z()));
    const QMatrix4x4 w = cam->worldTransform();
    expectNear(w.mapVector(QVector3D(0, 0, -1)), QVector3D(0, -1, 0), 1e-5f, "looks down");
    expectNear(w.mapVector(QVector3D(0, 1, 0)), QVector3D(0, 0, -1), 1e-5f, "former -z is up");

    const QVector3D before(0.1f, 0.2f, 0.3f);
    cam->setEulerAngles(before);
    // When the eye is on the target there is no direction to face, so the angles stay exactly as
    // they were, which the exact equality checks.
    cam->lookAt(cam->position(), QVector3D(0, 1, 0));
    EXPECT_EQ(cam->eulerAngles(), before);

    // Under a turned parent the world direction is still right.
    auto parent = SceneNode::make();
    parent->setEulerAngles(QVector3D(0.4f, 1.0f, -0.3f));
    parent->setPosition(QVector3D(5, 5, 5));
    auto child = SceneNode::make();
    parent->addChildNode(child);
    child->setPosition(QVector3D(1, 2, 3));
    const QVector3D target(-4, 0, 2);
    // The target is given in world coordinates, so the child's local angles must undo the parent's
    // rotation.
    child->lookAt(target, QVector3D(0, 1, 0));
    const QMatrix4x4 cw = child->worldTransform();
    expectNear(cw.mapVector(QVector3D(0, 0, -1)), (target - child->worldPosition()).normalized(), 1e-5f);
    // With no roll, the right-hand axis stays horizontal: its world y component is zero.
    EXPECT_NEAR(cw.mapVector(QVector3D(1, 0, 0)).y(), 0, 1e-5f) << "no roll: the x axis stays level";
}

TEST(SceneChanges, EveryChangeInsideTheTreeRaisesTheRevisionAndSignalsOncePerTurn)
{
    Scene scene;
    auto a = SceneNode::make("a");
    auto b = SceneNode::make("b", Geometry::box(1, 1, 1));
    auto loose = SceneNode::make("loose");

    // The hub is a single instance shared by every scene.
    QSignalSpy spy(&SceneChangeHub::instance(), &SceneChangeHub::changed);
    // Delivers any notice already pending, so the count below starts from this test's own changes.
    QCoreApplication::processEvents();
    spy.clear();

    struct Step {
        const char* what;
        std::function<void()> act;
        bool changesScene;
    } steps[] = {
        {"add", [&] { scene.rootNode()->addChildNode(a); }, true},
        {"add below", [&] { a->addChildNode(b); }, true},
        {"move deep", [&] { b->setPosition(QVector3D(1, 2, 3)); }, true},
        {"hide deep", [&] { b->setHidden(true); }, true},
        {"turn", [&] { a->setEulerAngles(QVector3D(0, 1, 0)); }, true},
        {"node outside", [&] { loose->setPosition(QVector3D(1, 1, 1)); }, false},
        {"remove", [&] { b->removeFromParentNode(); }, true},
        {"change removed", [&] { b->setHidden(false); }, false},
    };
    for (const auto& s : steps) {
        // The scene's revision moves only for changes inside its tree. The hub's revision moves
        // for every change, even to a loose node or one that was removed.
        const auto before = scene.revision();
        const auto global = SceneChangeHub::revision();
        s.act();
        EXPECT_EQ(scene.revision() != before, s.changesScene) << s.what;
        EXPECT_GT(SceneChangeHub::revision(), global) << s.what;
    }
    // A material keeps its own revision, which moves when its transparency is set.
    const auto matRev = b->geometry()->firstMaterial()->revision();
    b->geometry()->firstMaterial()->setTransparency(0.5);
    EXPECT_GT(b->geometry()->firstMaterial()->revision(), matRev);

    // None of these changes signals at once. They are gathered and told in a single signal on the
    // next event-loop turn.
    EXPECT_EQ(spy.count(), 0) << "told from the event loop, not at each change";
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
}

TEST(SceneFlattening, WorldTransformsHiddenSubtreesLightsAndCamera)
{
    Scene scene;
    auto group = SceneNode::make("group");
    group->setPosition(QVector3D(10, 0, 0));
    auto box = SceneNode::make("box", Geometry::box(2, 2, 2));
    box->setPosition(QVector3D(0, 5, 0));
    group->addChildNode(box);
    auto hiddenGroup = SceneNode::make("hidden");
    hiddenGroup->setHidden(true);
    auto underHidden = SceneNode::make("under", Geometry::box(1, 1, 1));
    hiddenGroup->addChildNode(underHidden);
    auto light = SceneNode::make("light");
    light->setLight(std::make_shared<Light>());
    light->setPosition(QVector3D(0, 0, 7));
    group->addChildNode(light);
    auto cam1 = SceneNode::make("cam1");
    // The zFar of 5000 is what picks cam1 out later, as the first camera in tree order.
    cam1->setCamera(std::make_shared<Camera>(Camera{1, 5000, 60}));
    auto cam2 = SceneNode::make("cam2");
    cam2->setCamera(std::make_shared<Camera>());
    scene.rootNode()->addChildNode(group);
    scene.rootNode()->addChildNode(hiddenGroup);
    scene.rootNode()->addChildNode(cam1);
    scene.rootNode()->addChildNode(cam2);

    const FlatScene flat = flattenScene(*scene.rootNode());
    // The group, light and cameras have no geometry, and the box under the hidden node is skipped
    // with its hidden parent.
    ASSERT_EQ(flat.drawables.size(), 1u) << "nothing under a hidden node is drawn";
    EXPECT_EQ(flat.drawables[0].node, box.get());
    // The group's (10,0,0) plus the box's (0,5,0).
    expectNear(flat.drawables[0].world.map(QVector3D()), QVector3D(10, 5, 0));
    ASSERT_EQ(flat.lights.size(), 1u);
    expectNear(flat.lights[0].position, QVector3D(10, 0, 7));
    ASSERT_TRUE(flat.camera.has_value());
    EXPECT_EQ(flat.camera->camera.zFar, 5000) << "the first camera of the tree";
    ASSERT_TRUE(flat.bounds.has_value());
    // The 2×2×2 box centred at (10,5,0) gives (9,4,-1) to (11,6,1). The light and the cameras do
    // not widen the bounds.
    expectNear(flat.bounds->first, QVector3D(9, 4, -1));
    expectNear(flat.bounds->second, QVector3D(11, 6, 1));
}

TEST(SceneFlattening, SharedOpaqueGeometryIsInstancedTheRestDrawnSingly)
{
    Scene scene;
    auto holder = SceneNode::make("holder", Geometry::box(1, 1, 1));
    auto cone = SceneNode::make("cone", Geometry::cone(0, 1, 2));
    cone->geometry()->firstMaterial()->setTransparency(0.3);
    auto invisible = SceneNode::make("invisible", Geometry::box(1, 1, 1));
    invisible->geometry()->firstMaterial()->setTransparency(0);
    auto line = Geometry::cylinder(0.1, 10);
    auto otherMaterial = Geometry::cylinder(0.1, 10);

    auto add = [&](std::shared_ptr<SceneNode> n, float x) {
        n->setPosition(QVector3D(x, 0, 0));
        scene.rootNode()->addChildNode(n);
        return n;
    };
    add(holder->clone(), 0);                                   // 0: group A
    add(SceneNode::make("single", Geometry::box(3, 3, 3)), 1); // 1: single
    add(cone->clone(), 2);                                     // 2: translucent, shared
    add(holder->clone(), 3);                                   // 3: group A
    add(cone->clone(), 4);                                     // 4: translucent, shared
    add(SceneNode::make("l1", line), 5);                       // 5: group B
    add(SceneNode::make("l2", line), 6);                       // 6: group B
    add(holder->clone(), 7);                                   // 7: group A
    add(SceneNode::make("l3", otherMaterial), 8);              // 8: an equal shape of its own: single
    add(invisible->clone(), 9);                                // 9: transparency 0: not drawn
    add(invisible->clone(), 10);                               // 10: transparency 0: not drawn

    const FlatScene flat = flattenScene(*scene.rootNode());
    // The nodes with transparency 0 are still in the flat list. Leaving them out of the draw
    // happens only in the plan.
    ASSERT_EQ(flat.drawables.size(), 11u);
    const DrawPlan plan = planDrawing(flat);
    // Groups are lists of drawable indices in order of first appearance. Clones share one geometry
    // object, and the cones, though shared, are translucent and so drawn one by one.
    EXPECT_EQ(plan.instanced, (std::vector<std::vector<std::size_t>>{{0, 3, 7}, {5, 6}}));
    EXPECT_EQ(plan.singles, (std::vector<std::size_t>{1, 2, 4, 8}));

    // Recolouring one clone's shared material keeps the group: the material is one object.
    holder->geometry()->firstMaterial()->setDiffuse(Qt::green);
    // The group is kept because the clones still hold the same geometry object, and the recolour
    // only changed its material.
    EXPECT_EQ(planDrawing(flattenScene(*scene.rootNode())).instanced.size(), 2u);
}
