#include "scene/blockNode.h"
#include "scene/sceneNode.h"
#include "support/vectors.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace tavix;
using test::expectNear;

TEST(SceneHitTest, SegmentFindsEveryCrossedSurfaceNearestFirst)
{
    // Two boxes along z and a hidden third one; the segment runs from z = 20 down to z = -20.
    auto root = SceneNode::make("root");
    auto front = SceneNode::make("front", Geometry::box(2, 2, 2));
    front->setPosition(QVector3D(0, 0, 5));
    auto back = SceneNode::make("back", Geometry::box(2, 2, 2));
    back->setPosition(QVector3D(0, 0, -5));
    auto hidden = SceneNode::make("hidden", Geometry::box(2, 2, 2));
    hidden->setHidden(true);
    root->addChildNode(front);
    root->addChildNode(back);
    root->addChildNode(hidden);

    struct Case {
        const char* what;
        HitTestOptions options;
        std::vector<std::pair<const char*, float>> hits; // node and world z
    };
    HitTestOptions visibleFrontFaces;
    visibleFrontFaces.includeHidden = false;
    visibleFrontFaces.backFaceCulling = true;
    HitTestOptions visibleAllFaces;
    visibleAllFaces.includeHidden = false;
    const Case cases[] = {
        {"all hits, hidden included, no culling",
         HitTestOptions{},
         {{"front", 6}, {"front", 4}, {"hidden", 1}, {"hidden", -1}, {"back", -4}, {"back", -6}}},
        {"visible only", visibleAllFaces, {{"front", 6}, {"front", 4}, {"back", -4}, {"back", -6}}},
        {"visible front faces", visibleFrontFaces, {{"front", 6}, {"back", -4}}},
    };
    for (const Case& c : cases) {
        const auto hits = root->hitTestWithSegment(QVector3D(0.3f, 0.2f, 20), QVector3D(0.3f, 0.2f, -20), c.options);
        ASSERT_EQ(hits.size(), c.hits.size()) << c.what;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].node->name(), c.hits[i].first) << c.what << " " << i;
            expectNear(hits[i].worldCoordinates, QVector3D(0.3f, 0.2f, c.hits[i].second), 1e-4f, c.what);
        }
    }
    EXPECT_TRUE(root->hitTestWithSegment(QVector3D(5, 0, 20), QVector3D(5, 0, -20)).empty()) << "passing beside";
    EXPECT_TRUE(root->hitTestWithSegment(QVector3D(0, 0, 20), QVector3D(0, 0, 8)).empty()) << "stopping short";
}

TEST(SceneHitTest, DoubleSidedFacesAreFoundFromBehindAndChildFramesAreHonoured)
{
    // From inside a single-sided box, culling finds nothing; a double-sided one shows its far face.
    auto box = SceneNode::make("box", Geometry::box(4, 4, 4));
    HitTestOptions culling;
    culling.backFaceCulling = true;
    EXPECT_TRUE(box->hitTestWithSegment(QVector3D(0, 0, 0), QVector3D(0, 0, -10), culling).empty());
    box->geometry()->firstMaterial()->setDoubleSided(true);
    ASSERT_EQ(box->hitTestWithSegment(QVector3D(0, 0, 0), QVector3D(0, 0, -10), culling).size(), 1u);

    // A clone under a turned, scaled and moved parent: world coordinates of the hit, the segment
    // given in the parent's own frame.
    auto parent = SceneNode::make("parent");
    parent->setPosition(QVector3D(100, 0, 0));
    parent->setEulerAngles(QVector3D(0, std::numbers::pi_v<float> / 2, 0));
    parent->setScale(QVector3D(2, 2, 2));
    auto child = box->clone();
    child->setPosition(QVector3D(0, 0, -10));
    parent->addChildNode(child);
    const auto hits = parent->hitTestWithSegment(QVector3D(0, 0, 0), QVector3D(0, 0, -20));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].node, child.get());
    // Local z = -8 in the parent's frame: scaled -16, turned onto x -16, moved to 84.
    expectNear(hits[0].worldCoordinates, QVector3D(84, 0, 0), 1e-4f, "near face");
    expectNear(hits[1].worldCoordinates, QVector3D(76, 0, 0), 1e-4f, "far face");
}

TEST(SceneHitTest, VerticalProbeMeetsTheRidgeOfAGabledRoof)
{
    // A probe straight down onto a block's roof finds the roof surface at the ridge height, and
    // halfway down each slope at half the gable height.
    BlockNodeValues b;
    b.length = 20;
    b.width = 10;
    b.height = 6;
    b.roofType = BlockRoofKind::gabled;
    b.gableHeight = 3;
    b.offsetW = 5;
    auto block = makeBlockNode(b);
    struct Probe {
        float x, wantY;
    } probes[] = {{0, 6}, {-2.5f, 4.5f}, {2.5f, 4.5f}};
    for (const auto& p : probes) {
        const auto hits = block->hitTestWithSegment(QVector3D(p.x, 12, 3), QVector3D(p.x, 0, 3));
        ASSERT_FALSE(hits.empty()) << p.x;
        expectNear(hits.front().worldCoordinates, QVector3D(p.x, p.wantY, 3), 1e-4f, "first hit on the roof");
        EXPECT_NE(hits.front().node, block.get()) << "the roof, a child of the body";
    }
}
