/*
 * Checks makeBlockNode, which builds an unnamed scene node at the origin with a centred box or
 * cylinder body. A gabled or pyramid roof becomes one child holding a six-vertex triangle-mesh
 * prism, and a cone roof becomes a cone child. A flat roof or a roof of zero height adds no child.
 * Roofs are brown and double-sided, the body keeps the default white material, and each call
 * builds its own geometry and materials. A roof is placed at (-W/2, H/2, -L/2) with mesh vertices
 * measured from that corner.
 */
#include "scene/blockNode.h"
#include "support/vectors.h"

#include <gtest/gtest.h>

using namespace tavix;
using test::expectNear;

namespace {

// Only length, width and height are set; every other field keeps the BlockNodeValues default.
BlockNodeValues rectangular(double L, double W, double H)
{
    BlockNodeValues b;
    b.length = L;
    b.width = W;
    b.height = H;
    return b;
}

void expectBrownDoubleSided(const SceneNode& roof)
{
    ASSERT_TRUE(roof.geometry());
    const auto& m = roof.geometry()->firstMaterial();
    // The roof brown is the colour (0.6, 0.4, 0.2) with full alpha.
    EXPECT_EQ(m->diffuse(), QColor::fromRgbF(0.6f, 0.4f, 0.2f, 1.f));
    EXPECT_TRUE(m->isDoubleSided());
}
} // namespace

TEST(BlockNode, BodyIsACentredBoxOrCylinderAtTheOriginWithoutName)
{
    const BlockNodeValues flat = rectangular(20, 10, 6);
    auto node = makeBlockNode(flat);
    ASSERT_TRUE(node->geometry());
    const auto* box = std::get_if<BoxShape>(&node->geometry()->shape());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width, 10);
    EXPECT_EQ(box->height, 6);
    EXPECT_EQ(box->length, 20);
    EXPECT_EQ(box->chamferRadius, 0);
    EXPECT_TRUE(node->childNodes().empty());
    EXPECT_TRUE(node->name().isEmpty());
    EXPECT_EQ(node->position(), QVector3D());
    EXPECT_EQ(node->eulerAngles(), QVector3D());
    EXPECT_EQ(node->geometry()->firstMaterial()->diffuse(), QColor(255, 255, 255)) << "default material";
    // Bounds start at half of each size, (-10/2, -6/2, -20/2), so width runs along x, height along
    // y and length along z.
    expectNear(node->geometry()->boundsMin(), QVector3D(-5, -3, -10), 1e-5f, "centred");

    BlockNodeValues round;
    round.radius = 3;
    round.height = 17;
    auto cyl = makeBlockNode(round);
    const auto* c = std::get_if<CylinderShape>(&cyl->geometry()->shape());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->radius, 3);
    EXPECT_EQ(c->height, 17);
    EXPECT_TRUE(cyl->childNodes().empty());
}

TEST(BlockNode, GabledRoofPrism)
{
    // Nine triangles over the six prism vertices, the same in every case.
    const std::vector<std::uint16_t> indices = {0, 1, 2, 0, 5, 3, 0, 2, 5, 0, 3, 4, 4, 1,
                                                0, 0, 2, 4, 5, 4, 3, 2, 1, 4, 2, 4, 5};
    struct Case {
        const char* what;
        BlockNodeValues block;
        QVector3D roofPosition;
        std::vector<QVector3D> vertices;
    };
    // g is the ridge height, l1 and l2 are how far the ridge ends stand in, and w sets the ridge
    // across the roof; turned runs the ridge along the width.
    auto gabled = [](double L, double W, double H, double g, double l1, double l2, double w, bool turned) {
        BlockNodeValues b = rectangular(L, W, H);
        b.roofType = BlockRoofKind::gabled;
        b.gableHeight = g;
        b.offsetL1 = l1;
        b.offsetL2 = l2;
        b.offsetW = w;
        b.roofRotate90 = turned;
        return b;
    };
    // A pyramid is the prism whose ridge ends meet at the apex.
    auto pyramid = [&](double L, double W, double H, double g, double l1, double l2, double w) {
        BlockNodeValues b = gabled(L, W, H, g, l1, l2, w, false);
        b.roofType = BlockRoofKind::pyramid;
        return b;
    };
    const Case cases[] = {
        {"ridge along the length",
         gabled(20, 10, 6, 3, 0, 0, 5, false),
         {-5, 3, -10},
         {{0, 0, 0}, {5, 3, 0}, {10, 0, 0}, {0, 0, 20}, {5, 3, 20}, {10, 0, 20}}},
        {"ridge along the width",
         gabled(20, 10, 6, 3, 0, 0, 10, true),
         {-5, 3, -10},
         {{10, 0, 0}, {10, 3, 10}, {10, 0, 20}, {0, 0, 0}, {0, 3, 10}, {0, 0, 20}}},
        {"hipped ends along the length",
         gabled(20, 10, 6, 3, 2, 4, 3, false),
         {-5, 3, -10},
         {{0, 0, 0}, {7, 3, 2}, {10, 0, 0}, {0, 0, 20}, {7, 3, 16}, {10, 0, 20}}},
        {"hipped ends along the width",
         gabled(20, 10, 6, 3, 2, 4, 3, true),
         {-5, 3, -10},
         {{10, 0, 0}, {8, 3, 17}, {10, 0, 20}, {0, 0, 0}, {4, 3, 17}, {0, 0, 20}}},
        {"sample block B",
         gabled(10.1, 8.425, 8, 3, 0, 0, 4.2125, true),
         {-4.2125f, 4, -5.05f},
         {{8.425f, 0, 0}, {8.425f, 3, 5.8875f}, {8.425f, 0, 10.1f}, {0, 0, 0}, {0, 3, 5.8875f}, {0, 0, 10.1f}}},
        {"pyramid",
         pyramid(20, 10, 6, 3, 10, 10, 5),
         {-5, 3, -10},
         {{0, 0, 0}, {5, 3, 10}, {10, 0, 0}, {0, 0, 20}, {5, 3, 10}, {10, 0, 20}}},
    };
    for (const Case& c : cases) {
        auto node = makeBlockNode(c.block);
        // The roof is the node's only child.
        ASSERT_EQ(node->childNodes().size(), 1u) << c.what;
        const auto& roof = node->childNodes().front();
        expectNear(roof->position(), c.roofPosition, 1e-5f, std::string(c.what) + ": roof position");
        const auto* mesh = std::get_if<TriangleMeshShape>(&roof->geometry()->shape());
        ASSERT_NE(mesh, nullptr) << c.what;
        ASSERT_EQ(mesh->vertices.size(), 6u) << c.what;
        for (std::size_t i = 0; i < 6; ++i)
            expectNear(mesh->vertices[i], c.vertices[i], 1e-5f, std::string(c.what) + ": vertex " + std::to_string(i));
        EXPECT_EQ(mesh->indices, indices) << c.what;
        expectBrownDoubleSided(*roof);
    }
}

TEST(BlockNode, ConeRoofAndRoofsWithoutBody)
{
    BlockNodeValues round;
    round.radius = 3;
    round.height = 17;
    round.gableHeight = 2;
    round.roofType = BlockRoofKind::cone;
    auto node = makeBlockNode(round);
    ASSERT_EQ(node->childNodes().size(), 1u);
    const auto& roof = node->childNodes().front();
    const auto* cone = std::get_if<ConeShape>(&roof->geometry()->shape());
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->topRadius, 0);
    EXPECT_EQ(cone->bottomRadius, 3);
    EXPECT_EQ(cone->height, 2);
    // y is 17 / 2 + 2 / 2 = 9.5, so the cone's base rests on the top of the walls.
    expectNear(roof->position(), QVector3D(0, 9.5f, 0), 1e-5f, "cone base on the walls");
    expectBrownDoubleSided(*roof);

    struct NoRoof {
        const char* what;
        BlockRoofKind kind;
        double gableHeight;
    } none[] = {
        {"flat", BlockRoofKind::flat, 3},
        {"pyramid of no height", BlockRoofKind::pyramid, 0},
        {"gabled of no height", BlockRoofKind::gabled, 0},
        {"cone of no height", BlockRoofKind::cone, 0},
    };
    // A flat roof adds nothing even with a gable height, and the other kinds add nothing at height
    // 0.
    for (const auto& c : none) {
        BlockNodeValues b = rectangular(20, 10, 6);
        b.roofType = c.kind;
        b.gableHeight = c.gableHeight;
        EXPECT_TRUE(makeBlockNode(b)->childNodes().empty()) << c.what;
    }
}

TEST(BlockNode, RoofKindsOnTheOtherShapeAndNothingShared)
{
    // A cone takes the block's radius: on a rectangular block it has no extent.
    BlockNodeValues rect = rectangular(20, 10, 6);
    rect.roofType = BlockRoofKind::cone;
    rect.gableHeight = 2;
    auto coneOnBox = makeBlockNode(rect);
    ASSERT_EQ(coneOnBox->childNodes().size(), 1u);
    EXPECT_EQ(std::get<ConeShape>(coneOnBox->childNodes().front()->geometry()->shape()).bottomRadius, 0);

    // A gabled roof on a round block is a prism of its length by width (1 by 1) on the top.
    BlockNodeValues round;
    round.radius = 3;
    round.height = 17;
    round.roofType = BlockRoofKind::gabled;
    round.gableHeight = 2;
    round.offsetW = 0.5;
    auto prismOnCylinder = makeBlockNode(round);
    ASSERT_EQ(prismOnCylinder->childNodes().size(), 1u);
    // (-1 / 2, 17 / 2, -1 / 2): the same corner placement as a box, using the default length and
    // width of 1.
    expectNear(prismOnCylinder->childNodes().front()->position(), QVector3D(-0.5f, 8.5f, -0.5f), 1e-5f, "prism");

    // Every call builds its own geometry and materials, and the body's colour is not the roof's.
    rect.roofType = BlockRoofKind::gabled;
    auto a = makeBlockNode(rect);
    auto b = makeBlockNode(rect);
    // Two calls with equal input still give distinct geometry objects.
    EXPECT_NE(a->geometry(), b->geometry());
    EXPECT_NE(a->childNodes().front()->geometry()->firstMaterial(),
              b->childNodes().front()->geometry()->firstMaterial());
    a->geometry()->firstMaterial()->setDiffuse(Qt::green);
    // Recolouring the body leaves the roof at roofBrown, so the two do not share a material.
    EXPECT_EQ(a->childNodes().front()->geometry()->firstMaterial()->diffuse(), roofBrown());
    // Node b stays at the default white, since a's material is its own.
    EXPECT_EQ(b->geometry()->firstMaterial()->diffuse(), QColor(255, 255, 255));
}
