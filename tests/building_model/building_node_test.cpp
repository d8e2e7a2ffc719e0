// A block's 3D node reads the block's own fields and roof, through the roof rules of the model.
#include "building_model/buildingObject.h"
#include "scene/sceneNode.h"

#include <gtest/gtest.h>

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
