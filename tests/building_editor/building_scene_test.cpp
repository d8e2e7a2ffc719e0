/*
 * Tests for BuildingViewController, which turns a BuildingObject into a scene: one camera node,
 * two lights, and one node per block named "BuildingBlock". A small holder builds the controller
 * over a building and a BuildingBlockControlData, loads the view, and offers lookups for nodes by
 * name and for light positions. The tests pin how plan coordinates map into scene coordinates:
 * plan x runs along scene z, plan y along negative scene x, and height along scene y. They also
 * check camera and light placement, selection colours, and that updateCustomGeometry and
 * updateBlock rebuild the block nodes while the rest of the scene stays in place. A subclass case
 * shows that overriding addCustomGeometry replaces the block content without breaking the rebuild.
 */
#include "building_editor/buildingBlockControlData.h"
#include "building_editor/buildingViewController.h"
#include "scene/blockNode.h"
#include "support/building_fixtures.h"
#include "support/vectors.h"

#include <gtest/gtest.h>

using namespace tavix;
using namespace tavix::test;

namespace {

// Members are initialised in declaration order, so the building and the state already exist when
// the controller is constructed from them.
struct Built {
    std::unique_ptr<BuildingObject> building;
    BuildingBlockControlData state;
    std::unique_ptr<BuildingViewController> controller;

    explicit Built(std::unique_ptr<BuildingObject> b)
        : building(std::move(b))
        , controller(std::make_unique<BuildingViewController>(*building, state))
    {
        // The scene, camera and lights exist only after viewDidLoad, so every lookup below depends
        // on this call.
        controller->viewDidLoad();
    }
    // Only direct children of the root node are searched; nodes nested under a block, such as its
    // roof, are not returned.
    std::vector<std::shared_ptr<SceneNode>> named(const QString& name) const
    {
        std::vector<std::shared_ptr<SceneNode>> out;
        for (const auto& n : controller->scene()->rootNode()->childNodes())
            if (n->name() == name)
                out.push_back(n);
        return out;
    }
    // Any root child that carries a light is counted, and its world position is collected in scene
    // order.
    std::vector<QVector3D> lights() const
    {
        std::vector<QVector3D> out;
        for (const auto& n : controller->scene()->rootNode()->childNodes())
            if (n->light())
                out.push_back(n->worldPosition());
        return out;
    }
};

} // namespace

TEST(BuildingScene, CameraAndLightsFollowThePlanExtents)
{
    // The block is 10 long, 20 wide and 5 high, standing at the plan origin.
    Built b(buildingOf({rectBlock({10, 20, 5})}));
    const auto& camera = b.controller->cameraNode();
    ASSERT_TRUE(camera->camera());
    EXPECT_EQ(camera->camera()->zFar, 100000);
    // The plan centre (5, 10) maps to scene x -10 and z 5, so the camera sits over the middle of
    // the block.
    expectNear(camera->worldPosition(), {-10, 35, 5});
    const QMatrix4x4 w = camera->worldTransform();
    // Straight down, with plan x to the right of the image and plan y downwards, as on the plan.
    expectNear(w.mapVector({0, 0, -1}), {0, -1, 0});
    // Plan x, which is scene z, appears as image x, and plan y, which is negative scene x, appears
    // as image y pointing down.
    expectNear(w.mapVector({1, 0, 0}), {0, 0, 1});
    expectNear(w.mapVector({0, 1, 0}), {1, 0, 0});
    const auto lights = b.lights();
    ASSERT_EQ(lights.size(), 2u);
    // Both light positions are exact values derived from this block's extents; any change to how
    // lights are placed breaks these checks.
    expectNear(lights[0], {-40, 10, -20});
    expectNear(lights[1], {100, 10, 50});
    // The camera is the first child of the root, ahead of the lights and the blocks.
    EXPECT_EQ(b.controller->scene()->rootNode()->childNodes().front(), camera);
}

TEST(BuildingScene, ABlockStandsAtItsPlanPlace)
{
    Built b(buildingOf({rectBlock({10, 20, 5, 3, 4})}));
    const auto blocks = b.named("BuildingBlock");
    ASSERT_EQ(blocks.size(), 1u);
    // Plan position (3, 4) maps to scene (-4, 0, 3).
    expectNear(blocks[0]->position(), {-4, 0, 3});
    const auto bounds = blocks[0]->worldBounds(false);
    ASSERT_TRUE(bounds);
    // Length 10 spans scene z from 3 to 13, width 20 spans scene x from -24 to -4, and height 5
    // spans scene y from 0 to 5.
    expectNear(bounds->first, {-24, 0, 3});
    expectNear(bounds->second, {-4, 5, 13});
}

TEST(BuildingScene, RotationTurnsABlockAboutItsPlanPosition)
{
    struct Case {
        const char* what;
        std::shared_ptr<BuildingBlock> block;
        QVector3D pointAtPosition; // node-local point that lies on the block's plan position
    };
    auto rect = rectBlock({10, 20, 5, 3, 4});
    // A round block of radius 3 and height 12, placed at plan (15, 7).
    auto round = BuildingBlock::round(QStringLiteral("Tower"), 3, 12);
    round->setPosition(15, 7);
    const Case cases[] = {
        {"rectangular: its corner", rect, QVector3D(10, -2.5f, -5)},
        {"round: its axis", round, QVector3D(0, -6, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A quarter turn; the node must carry it as a y Euler angle and pivot about the block's
        // plan position.
        c.block->setRotation(M_PI / 2);
        Built b(buildingOf({c.block}));
        const auto node = b.named("BuildingBlock").at(0);
        EXPECT_NEAR(node->eulerAngles().y(), M_PI / 2, 1e-6);
        // Same plan-to-scene mapping as for an unturned block: scene x is -plan y and scene z is
        // plan x.
        const QVector3D place(float(-c.block->positionY()), 0, float(c.block->positionX()));
        expectNear(node->worldTransform().map(c.pointAtPosition), place);
    }
    // Turned by a quarter, the rectangular block's length runs along scene x instead of z.
    Built b(buildingOf({rect}));
    const auto bounds = b.named("BuildingBlock").at(0)->worldBounds(false);
    // Without the turn the extents were 20 along x and 10 along z, so the swap shows the rotation
    // reached the node's geometry.
    EXPECT_NEAR(bounds->second.x() - bounds->first.x(), 10, 1e-4);
    EXPECT_NEAR(bounds->second.z() - bounds->first.z(), 20, 1e-4);
}

TEST(BuildingScene, TheSelectedBlockHasGreenWallsAndItsOwnRoof)
{
    Built b(buildingOf({rectBlock({10, 20, 5, 0, 0, 2}), rectBlock({8, 8, 4, 20, 0, 2})}));
    // Selecting the second block, then the first, then nothing; each pass must recolour only the
    // selected block's walls.
    const std::vector<std::optional<int>> selections = {1, 0, std::nullopt};
    for (const auto& sel : selections) {
        SCOPED_TRACE(sel.value_or(-1));
        b.state.setSelector(sel);
        // Changing the selector does not rebuild the scene by itself in this test, so the geometry
        // is refreshed explicitly.
        b.controller->updateCustomGeometry();
        const auto blocks = b.named("BuildingBlock");
        ASSERT_EQ(blocks.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const auto& node = blocks[std::size_t(i)];
            EXPECT_EQ(node->geometry()->firstMaterial()->diffuse(),
                      sel == i ? BuildingViewController::selectedColor() : QColor(255, 255, 255))
                << i;
            ASSERT_FALSE(node->childNodes().empty());
            // The first child of a block node is its roof, and it keeps the roof colour whether or
            // not the block is selected.
            EXPECT_EQ(node->childNodes()[0]->geometry()->firstMaterial()->diffuse(), roofBrown()) << i;
        }
    }
}

TEST(BuildingScene, RebuildsHoldOneNodePerBlockAndTwoLights)
{
    auto building = numberedBuilding(2);
    Built b(std::move(building));
    // The edits add a block, change a height, remove a block, and then do nothing, so the no-op
    // rebuild checks that nothing is duplicated.
    const std::vector<std::function<void()>> edits = {
        [&] {
            b.building->addBlock(rectBlock({2, 2, 2}));
        },
        [&] { b.building->blocks()[0]->setHeight(30); },
        [&] { b.building->removeBlockAtIndex(1); },
        [] {},
    };
    for (std::size_t step = 0; step < edits.size(); ++step) {
        SCOPED_TRACE(step);
        edits[step]();
        // After each edit the rebuild must leave exactly one node per block and still exactly two
        // lights.
        b.controller->updateCustomGeometry();
        EXPECT_EQ(b.named("BuildingBlock").size(), b.building->blocks().size());
        EXPECT_EQ(b.lights().size(), 2u);
    }
    // The new height reached the scene.
    const auto bounds = b.named("BuildingBlock").at(0)->worldBounds(false);
    // Scene y is height, so the top of block 0 rises to the new height of 30.
    EXPECT_NEAR(bounds->second.y(), 30, 1e-4);
}

// A block's node built anew takes the place of its old node among the scene's nodes: the order
// decides how faces in one plane are drawn, and a fresh scene has the blocks in list order.
TEST(BuildingScene, ARebuiltBlockNodeKeepsItsPlace)
{
    Built b(numberedBuilding(3));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The full child list is kept so every other node can be compared by identity after the
        // rebuild.
        const auto before = b.controller->scene()->rootNode()->childNodes();
        const auto old = b.named("BuildingBlock").at(std::size_t(i));
        BuildingBlock& block = *b.building->blocks()[std::size_t(i)];
        block.setHeight(block.height() + 1);
        // Rebuilds only this block's node; every other child must stay the same object at the same
        // index.
        b.controller->updateBlock(&block);
        const auto after = b.controller->scene()->rootNode()->childNodes();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t k = 0; k < after.size(); ++k) {
            if (before[k] != old) {
                EXPECT_EQ(after[k].get(), before[k].get()) << k;
                continue;
            }
            EXPECT_NE(after[k].get(), old.get()) << "built anew";
            EXPECT_EQ(after[k]->name(), "BuildingBlock");
            EXPECT_NEAR(after[k]->worldBounds(false)->second.y(), block.height(), 1e-4);
        }
    }
}

TEST(BuildingScene, AnEmptyBuildingHasCameraAndLightsAtTheOrigin)
{
    // With no blocks, the camera and both lights fall back to the origin.
    Built b(BuildingObject::empty());
    EXPECT_TRUE(b.named("BuildingBlock").empty());
    expectNear(b.controller->cameraNode()->worldPosition(), {0, 0, 0});
    const auto lights = b.lights();
    ASSERT_EQ(lights.size(), 2u);
    for (const auto& p : lights)
        expectNear(p, {0, 0, 0});
    // The camera plus the two lights, and no block nodes.
    EXPECT_EQ(b.controller->scene()->rootNode()->childNodes().size(), 3u);
}

TEST(BuildingScene, ASubclassReplacesTheContentAndKeepsTheRebuild)
{
    // The LPS layout editor brings its own content over the same scene set-up.
    class Marker : public BuildingViewController {
    public:
        using BuildingViewController::BuildingViewController;
        void addCustomGeometry() override
        {
            // Adds one node carrying the block node name, so the test can count how many survive
            // the rebuild.
            scene_->rootNode()->addChildNode(SceneNode::make(blockNodeName()));
            ++builds;
        }
        int builds = 0;
    };
    auto building = numberedBuilding(3);
    BuildingBlockControlData state;
    Marker m(*building, state);
    m.viewDidLoad();
    m.updateCustomGeometry();
    // One build comes from viewDidLoad and one from updateCustomGeometry.
    EXPECT_EQ(m.builds, 2);
    int markers = 0;
    for (const auto& n : m.scene()->rootNode()->childNodes())
        markers += n->name() == "BuildingBlock";
    // Only one marker remains, so the rebuild removed the nodes the first build added before
    // adding new ones.
    EXPECT_EQ(markers, 1);
    EXPECT_TRUE(m.cameraNode()->camera());
}
