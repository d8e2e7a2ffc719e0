/*
 * Tests of the LPS 3D scene controller built straight over a building and a
 * BuildingLpsControlData, with no widgets. LpsScene sets the block filter and selector on the
 * state first, then makes the controller and calls viewDidLoad, so the first build already sees
 * them. Its helpers sort the root nodes into block nodes (by name), lights, and the one unnamed
 * bar box. The tests check block placement, filtering, camera, light and bar positions, the
 * selection colour, repeated rebuilds, an empty building and a controller with no scene.
 */
#include "lps_editor/buildingLpsControlData.h"
#include "lps_editor/buildingLpsViewController.h"
#include "support/building_fixtures.h"
#include "support/vectors.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavix;
using namespace tavix::test;

namespace {

// building is declared first so it outlives the controller, which holds references to it and to
// state.
struct LpsScene {
    std::unique_ptr<BuildingObject> building;
    BuildingLpsControlData state;
    std::unique_ptr<BuildingLpsViewController> controller;

    explicit LpsScene(std::unique_ptr<BuildingObject> b, std::optional<int> filter = {},
                      std::optional<int> selector = {})
        : building(std::move(b))
    {
        state.setBlockFilter(filter);
        state.setSelector(selector);
        controller = std::make_unique<BuildingLpsViewController>(*building, state);
        controller->viewDidLoad();
    }
    // Each call returns a fresh copy of the root's child list, so the counts reflect the scene at
    // that moment.
    std::vector<std::shared_ptr<SceneNode>> roots() const { return controller->scene()->rootNode()->childNodes(); }
    std::vector<std::shared_ptr<SceneNode>> blocks() const
    {
        std::vector<std::shared_ptr<SceneNode>> out;
        for (const auto& n : roots())
            if (n->name() == "BuildingBlock")
                out.push_back(n);
        return out;
    }
    std::vector<QVector3D> lights() const
    {
        std::vector<QVector3D> out;
        for (const auto& n : roots())
            if (n->light())
                out.push_back(n->worldPosition());
        return out;
    }
    // Unnamed nodes of a 0.5 x 0.3 x 15 box.
    std::vector<std::shared_ptr<SceneNode>> bars() const
    {
        std::vector<std::shared_ptr<SceneNode>> out;
        for (const auto& n : roots())
            if (n->name().isEmpty() && n->geometry())
                if (auto* box = std::get_if<BoxShape>(&n->geometry()->shape());
                    box && box->width == 0.5 && box->height == 0.3 && box->length == 15)
                    out.push_back(n);
        return out;
    }
    // The plan x positions of the block nodes, which tell the blocks apart in these buildings.
    std::vector<float> blockPlanX() const
    {
        // Block nodes are taken in scene order, so the result also checks the order.
        std::vector<float> out;
        for (const auto& n : blocks())
            out.push_back(n->position().z());
        return out;
    }
};

} // namespace

TEST(BuildingLpsControlData, AddsTheElementRowToTheEditorState)
{
    BuildingLpsControlData state;
    // A new state has no line selector, selector, filter, ad flag or controller.
    EXPECT_FALSE(state.lineSelector());
    EXPECT_FALSE(state.selector());
    EXPECT_FALSE(state.blockFilter());
    EXPECT_FALSE(state.showAd());
    EXPECT_EQ(state.controller(), nullptr);
    // The spy listens on the base class's changed signal. One setLineSelector call emits it
    // exactly once.
    QSignalSpy spy(&state, &BuildingBlockControlData::changed);
    state.setLineSelector(3);
    EXPECT_EQ(state.lineSelector(), 3);
    EXPECT_EQ(spy.count(), 1);
}

TEST(LpsScene, ABlockStandsOnItsPlanCorner)
{
    // 4 m long, 5 m wide, 6 m high at plan (2, 3).
    LpsScene s(buildingOf({rectBlock({4, 5, 6, 2, 3})}));
    const auto blocks = s.blocks();
    ASSERT_EQ(blocks.size(), 1u);
    // Plan (2, 3) with length 4 along plan x gives scene z from 2 to 6. Width 5 along plan y gives
    // scene x from -8 to -3, and height gives y from 0 to 6.
    const auto bounds = blocks[0]->worldBounds(false);
    ASSERT_TRUE(bounds);
    expectNear(bounds->first, {-8, 0, 2});
    expectNear(bounds->second, {-3, 6, 6});
}

TEST(LpsScene, TheFilterKeepsOneBlockWhileTheCameraFramesAll)
{
    struct Case {
        std::optional<int> filter;
        std::vector<float> planX;
    };
    // Filters 7 and -1 name no block, so no block node is left. std::nullopt keeps all three.
    const Case cases[] = {{std::nullopt, {0, 20, 40}}, {1, {20}}, {0, {0}}, {7, {}}, {-1, {}}};
    for (const Case& c : cases) {
        // value_or(-99) labels the unfiltered case in the trace.
        SCOPED_TRACE(c.filter.value_or(-99));
        LpsScene s(numberedBuilding(3), c.filter);
        EXPECT_EQ(s.blockPlanX(), c.planX);
        // Blocks 10 x 10 x 5 at plan x 0, 20, 40: the camera frames all three.
        expectNear(s.controller->cameraNode()->worldPosition(), {-5, 65, 25});
        const auto lights = s.lights();
        ASSERT_EQ(lights.size(), 2u);
        expectNear(lights[0], {-20, 10, -100});
        expectNear(lights[1], {50, 10, 250});
        const auto bars = s.bars();
        ASSERT_EQ(bars.size(), 1u);
        expectNear(bars[0]->worldPosition(), {-5, 15, 12});
    }
}

TEST(LpsScene, OnlyTheSelectedBlockIsGreen)
{
    for (std::optional<int> selector : {std::optional<int>(), std::optional<int>(1)}) {
        LpsScene s(numberedBuilding(3), std::nullopt, selector);
        const auto blocks = s.blocks();
        ASSERT_EQ(blocks.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // A block takes selectedColor only when its index equals the selector. An empty
            // selector matches no index, so no block is green.
            const QColor diffuse = blocks[std::size_t(i)]->geometry()->firstMaterial()->diffuse();
            EXPECT_EQ(diffuse == BuildingViewController::selectedColor(), selector == i) << i;
        }
    }
}

TEST(LpsScene, RebuildsDoNotPileUpLightsOrBars)
{
    LpsScene s(numberedBuilding(3));
    for (int i = 0; i < 3; ++i)
        s.controller->updateCustomGeometry();
    EXPECT_EQ(s.blocks().size(), 3u);
    EXPECT_EQ(s.lights().size(), 2u);
    EXPECT_EQ(s.bars().size(), 1u);
    // Camera, three blocks, two lights, the bar.
    EXPECT_EQ(s.roots().size(), 7u);

    // A rebuild after choosing a block keeps that block only.
    s.state.setBlockFilter(2);
    s.controller->updateCustomGeometry();
    EXPECT_EQ(s.blockPlanX(), std::vector<float>{40});
    EXPECT_EQ(s.roots().size(), 5u);
}

TEST(LpsScene, ABuildingWithoutBlocks)
{
    LpsScene s(buildingOf({}));
    EXPECT_TRUE(s.blocks().empty());
    // With no blocks, the camera and both lights sit at the origin, yet both lights and the bar
    // are still added.
    expectNear(s.controller->cameraNode()->worldPosition(), {0, 0, 0});
    for (QVector3D light : s.lights())
        expectNear(light, {0, 0, 0});
    EXPECT_EQ(s.lights().size(), 2u);
    EXPECT_EQ(s.bars().size(), 1u);
}

TEST(LpsScene, NothingIsAddedWithoutAScene)
{
    auto building = numberedBuilding(2);
    BuildingLpsControlData state;
    // viewDidLoad is never called here, so the controller has no scene. Adding and updating
    // geometry must then do nothing and create none.
    BuildingLpsViewController controller(*building, state);
    controller.addCustomGeometry();
    controller.updateCustomGeometry();
    EXPECT_FALSE(controller.scene());
}
