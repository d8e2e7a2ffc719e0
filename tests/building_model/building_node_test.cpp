// A block's 3D node reads the block's own fields and roof, through the roof rules of the model.
#include "building_model/buildingObject.h"
#include "support/building_fixtures.h"
#include "scene/sceneNode.h"

#include <gtest/gtest.h>
#include <optional>

using namespace tavix;

TEST(BuildingBlockNode, ReadsTheBlockAndItsRoof)
{
    auto gabledRoof = std::make_shared<BuildingRoof>(3.0);
    gabledRoof->setType(BuildingRoofType::gabled);
    auto block = BuildingBlock::rectangular("A", 20, 10, 6, gabledRoof);
    block->setPosition(40, 50);
    block->setRotation(1.0);

    auto node = block->create3dNode();
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->name().isEmpty());
    EXPECT_EQ(node->position(), QVector3D(0, 0, 0)) << "placed by the views, not by the block";
    const auto* box = std::get_if<BoxShape>(&node->geometry()->shape());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width, 10);
    EXPECT_EQ(box->height, 6);
    EXPECT_EQ(box->length, 20);
    ASSERT_EQ(node->childNodes().size(), 1u);
    EXPECT_EQ(node->childNodes().front()->position(), QVector3D(-5, 3, -10));
    const auto* mesh = std::get_if<TriangleMeshShape>(&node->childNodes().front()->geometry()->shape());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertices[1], QVector3D(5, 3, 0)) << "ridge in the middle of the width";

    // A roof whose height drops to 0 reads flat: no roof child, whatever type it stored.
    block->roof()->gableHeight = 0;
    EXPECT_TRUE(block->create3dNode()->childNodes().empty());

    auto round = BuildingBlock::round("R", 3, 17, std::make_shared<BuildingRoof>(2.0));
    auto cyl = round->create3dNode();
    ASSERT_NE(std::get_if<CylinderShape>(&cyl->geometry()->shape()), nullptr);
    ASSERT_EQ(cyl->childNodes().size(), 1u);
    EXPECT_NE(std::get_if<ConeShape>(&cyl->childNodes().front()->geometry()->shape()), nullptr);
    EXPECT_EQ(cyl->childNodes().front()->position(), QVector3D(0, 9.5f, 0));
}

// A round block draws the roof its collection area counts: a cone of its roof height, whatever type
// a file or the former editor stored (a typed height on a round block kept a flat type); a roof of
// no height draws and counts nothing. Radius 6 m, walls 20 m, roof 8 m: A_D 26,343 m² with the cone,
// 14,334 m² without.
TEST(BuildingBlockNode, ARoundBlockDrawsTheRoofItsAreaCounts)
{
    struct Case {
        BuildingRoofType stored;
        double roof;
        bool cone;
        double ad;
    };
    // clang-format off
    const Case cases[] = {
        {BuildingRoofType::flat,    8, true,  26343},
        {BuildingRoofType::cone,    8, true,  26343},
        {BuildingRoofType::gabled,  8, true,  26343},
        {BuildingRoofType::pyramid, 8, true,  26343},
        {BuildingRoofType::cone,    0, false, 14334},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stored));
        auto tower = BuildingBlock::round("T", 6, 20);
        tower->roof()->gableHeight = c.roof;
        tower->roof()->setType(c.stored);
        const auto node = tower->create3dNode();
        ASSERT_EQ(node->childNodes().size(), c.cone ? 1u : 0u);
        if (c.cone) {
            const auto* cone = std::get_if<ConeShape>(&node->childNodes().front()->geometry()->shape());
            ASSERT_NE(cone, nullptr);
            EXPECT_EQ(cone->bottomRadius, 6);
            EXPECT_EQ(cone->height, 8);
        }
        const auto area = test::buildingOf({tower})->calcArea(AreaType::Ad, 3);
        ASSERT_TRUE(area);
        EXPECT_NEAR(*area, c.ad, 0.005 * c.ad);
    }
}

// A pyramid draws the roof its collection area counts: its two ridge vertices meet at the apex,
// where the area grows its zone of 3 (H + g). Block 20 x 10 m, walls 6 m, roof 4 m: A_D 2,828 m²
// with the apex in the middle, 2,935 m² with it 6 m along the length, 2,298 m² without a roof.
TEST(BuildingBlockNode, APyramidDrawsTheApexItsAreaCounts)
{
    struct Case {
        const char* what;
        double roof;
        double offsetL1;
        std::optional<QVector3D> apex; // in the roof node's frame; none: no roof drawn
        double ad;
    };
    // clang-format off
    const Case cases[] = {
        {"apex in the middle",    4, 0, QVector3D(5, 4, 10), 2828},
        {"apex along the length", 4, 6, QVector3D(5, 4, 6),  2935},
        {"no height",             0, 0, std::nullopt,        2298},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto roof = std::make_shared<BuildingRoof>(c.roof);
        roof->setType(BuildingRoofType::pyramid);
        roof->offsetL1 = c.offsetL1;
        auto block = BuildingBlock::rectangular("P", 20, 10, 6, roof);
        const auto node = block->create3dNode();
        ASSERT_EQ(node->childNodes().size(), c.apex ? 1u : 0u);
        if (c.apex) {
            const auto* mesh = std::get_if<TriangleMeshShape>(&node->childNodes().front()->geometry()->shape());
            ASSERT_NE(mesh, nullptr);
            EXPECT_EQ(mesh->vertices[1], *c.apex);
            EXPECT_EQ(mesh->vertices[4], *c.apex);
        }
        const auto area = test::buildingOf({block})->calcArea(AreaType::Ad, 3);
        ASSERT_TRUE(area);
        EXPECT_NEAR(*area, c.ad, 0.005 * c.ad);
    }
}

// The drawn ridge stands where the collection area counts it: its two ends, carried from the roof
// node into plan metres as the building views place a block (the body centred, scene x = -plan y,
// scene z = plan x), are ridge()'s start and end, at the roof's height above the walls. Turned or
// not, centred or not. Block 20 x 10 m at the origin, walls 6 m, roof 4 m.
TEST(BuildingBlockNode, TheDrawnRidgeIsTheRidgeTheAreaCounts)
{
    struct Case {
        const char* what;
        BuildingRoofType type;
        bool turned;
        double offsetL1, offsetL2, offsetW;
    };
    // clang-format off
    const Case cases[] = {
        {"gabled, centred",                BuildingRoofType::gabled,  false, 0,  0,  5},
        {"gabled, off the middle",         BuildingRoofType::gabled,  false, 2,  4,  3},
        {"gabled turned, centred",         BuildingRoofType::gabled,  true,  2,  2,  10},
        {"gabled turned, off the middle",  BuildingRoofType::gabled,  true,  2,  4,  3},
        {"pyramid, centred",               BuildingRoofType::pyramid, false, 10, 10, 5},
        {"pyramid, off the middle",        BuildingRoofType::pyramid, false, 6,  14, 3},
        {"pyramid turned, centred",        BuildingRoofType::pyramid, true,  5,  5,  10},
        {"pyramid turned, off the middle", BuildingRoofType::pyramid, true,  3,  7,  6},
    };
    // clang-format on
    const double L = 20, W = 10, H = 6, g = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto roof = std::make_shared<BuildingRoof>(g);
        roof->setType(c.type);
        roof->offsetL1 = c.offsetL1;
        roof->offsetL2 = c.offsetL2;
        roof->offsetW = c.offsetW;
        auto block = BuildingBlock::rectangular("R", L, W, H, roof);
        block->setRoofRotate90(c.turned);
        const std::optional<QLineF> ridge = block->ridge();
        ASSERT_TRUE(ridge);

        const auto node = block->create3dNode();
        ASSERT_EQ(node->childNodes().size(), 1u);
        const auto& roofNode = node->childNodes().front();
        const auto* mesh = std::get_if<TriangleMeshShape>(&roofNode->geometry()->shape());
        ASSERT_NE(mesh, nullptr);
        // The body node is the root here, so the roof's world frame is the body's.
        const auto drawnEnd = [&](int vertex) {
            const QVector3D p = roofNode->worldTransform().map(mesh->vertices[std::size_t(vertex)]);
            return QVector3D(float(p.z() + L / 2), float(W / 2 - p.x()), float(p.y() + H / 2));
        };
        const QVector3D start = drawnEnd(1), end = drawnEnd(4);
        EXPECT_NEAR(start.x(), ridge->x1(), 1e-4);
        EXPECT_NEAR(start.y(), ridge->y1(), 1e-4);
        EXPECT_NEAR(end.x(), ridge->x2(), 1e-4);
        EXPECT_NEAR(end.y(), ridge->y2(), 1e-4);
        EXPECT_NEAR(start.z(), H + block->roofHeight(), 1e-4);
        EXPECT_NEAR(end.z(), H + block->roofHeight(), 1e-4);
    }
}
