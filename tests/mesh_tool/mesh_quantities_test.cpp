// The quantities of the mesh method, worked out by hand from the formulas for a few buildings.
#include "mesh_tool/meshFlatSceneObjects.h"

#include <gtest/gtest.h>

using namespace tavix;

namespace {

struct QuantityCase {
    const char* what;
    double L, W, H;
    LpsLevel level;
    std::int64_t wmNL, wmNW, dcNL, dcNW;
    double wmSL, wmSW, dcSL, dcSW;
    double hLH, hWH, hV;
    std::int64_t hxr35, hxr37, hxr31, welmo, ytek;
};

// Every value below was computed with pencil and paper from the formulas; the spacings are
// exact millimetres.
// clang-format off
const QuantityCase cases[] = {
    // 50/3 = 16.667; 16.667 / ceil(17.667) = 0.92594 -> 0.926; 54 holders per roof line, 17 per wall.
    {"initial 50 x 50 x 15 LPS IV", 50, 50, 15, LpsLevel::LPS4, 3, 3, 3, 3, 16.667, 16.667, 16.667, 16.667, 0.926, 0.926, 0.926, 216, 216, 204, 600, 30},
    // 5 / 6 = 0.8333 -> 0.834; 120 per line along, 24 across, 12 up a wall.
    {"100 x 20 x 10 LPS I", 100, 20, 10, LpsLevel::LPS1, 20, 4, 10, 2, 5.0, 5.0, 10.0, 10.0, 0.834, 0.834, 0.834, 816, 288, 288, 1210, 131},
    // 13.333 / 15 -> 0.889 along and up the walls, 10 / 11 -> 0.91 across.
    {"40 x 20 x 12.5 LPS III", 40, 20, 12.5, LpsLevel::LPS3, 3, 2, 3, 2, 13.333, 10.0, 13.333, 10.0, 0.889, 0.91, 0.889, 89, 134, 150, 347, 24},
    // Swapped: the wall spacing follows the cell along the length (0.91), 14 holders per wall.
    {"20 x 40 x 12.5 LPS III", 20, 40, 12.5, LpsLevel::LPS3, 2, 3, 2, 3, 10.0, 13.333, 10.0, 13.333, 0.91, 0.889, 0.91, 89, 134, 140, 347, 24},
    // One cell and one interval each way: no inner lines, four corner down-conductors.
    {"5 x 5 x 5 LPS IV", 5, 5, 5, LpsLevel::LPS4, 1, 1, 1, 1, 5.0, 5.0, 5.0, 5.0, 0.834, 0.834, 0.834, 0, 24, 24, 48, 10},
    // A side that is a whole multiple of the mesh size: 4 cells of 5 m, not 5.
    {"20 x 20 x 5 LPS I", 20, 20, 5, LpsLevel::LPS1, 4, 4, 2, 2, 5.0, 5.0, 10.0, 10.0, 0.834, 0.834, 0.834, 144, 96, 48, 258, 35},
    // 21 / 5 = 4.2 and 4.2 / 6 = 0.7 exactly on paper (700.0000000000001 mm in doubles): the
    // spacing is 0.7, the lines take 21 / 0.7 = 30 holders and the walls 10.5 / 0.7 = 15.
    {"21 x 21 x 10.5 LPS I", 21, 21, 10.5, LpsLevel::LPS1, 5, 5, 3, 3, 4.2, 4.2, 7.0, 7.0, 0.7, 0.7, 0.7, 240, 120, 180, 408, 50},
    // LPS II: 30 / 3 = 10 m cells, 10 / 11 -> 0.91; ceil(30 / 0.91) = 33, ceil(7.5 / 0.91) = 9.
    {"30 x 30 x 7.5 LPS II", 30, 30, 7.5, LpsLevel::LPS2, 3, 3, 3, 3, 10.0, 10.0, 10.0, 10.0, 0.91, 0.91, 0.91, 132, 132, 108, 356, 30},
};
// clang-format on

} // namespace

TEST(MeshQuantities, FollowTheFormulasForEachBuilding)
{
    for (const QuantityCase& c : cases) {
        SCOPED_TRACE(c.what);
        MeshFlatSceneObjects m;
        m.setBuildingLength(c.L);
        m.setBuildingWidth(c.W);
        m.setBuildingHeight(c.H);
        m.setLpsClass(c.level);
        EXPECT_EQ(m.wmNumberLength(), c.wmNL);
        EXPECT_EQ(m.wmNumberWidth(), c.wmNW);
        EXPECT_EQ(m.dcNumberLength(), c.dcNL);
        EXPECT_EQ(m.dcNumberWidth(), c.dcNW);
        EXPECT_DOUBLE_EQ(m.wmSizeLength(), c.wmSL);
        EXPECT_DOUBLE_EQ(m.wmSizeWidth(), c.wmSW);
        EXPECT_DOUBLE_EQ(m.dcSizeLength(), c.dcSL);
        EXPECT_DOUBLE_EQ(m.dcSizeWidth(), c.dcSW);
        EXPECT_DOUBLE_EQ(m.holderDistanceLH(), c.hLH);
        EXPECT_DOUBLE_EQ(m.holderDistanceWH(), c.hWH);
        EXPECT_DOUBLE_EQ(m.holderDistanceV(), c.hV);
        EXPECT_EQ(m.hxr35Count(), c.hxr35);
        EXPECT_EQ(m.hxr37Count(), c.hxr37);
        EXPECT_EQ(m.hxr31Count(), c.hxr31);
        EXPECT_EQ(m.welmoCount(), c.welmo);
        EXPECT_EQ(m.ytekCount(), c.ytek);
    }
}

TEST(MeshQuantities, StartFromTheDefaultsAndFollowAnInputWithoutARebuild)
{
    MeshFlatSceneObjects m;
    EXPECT_EQ(m.buildingLength(), 50);
    EXPECT_EQ(m.buildingWidth(), 50);
    EXPECT_EQ(m.buildingHeight(), 15);
    EXPECT_EQ(m.lpsClass(), LpsLevel::LPS4);
    EXPECT_FALSE(m.id().isNull());
    EXPECT_NE(m.id(), MeshFlatSceneObjects().id());

    const auto conductors = m.conductors();
    m.setLpsClass(LpsLevel::LPS1);
    EXPECT_EQ(m.wmNumberLength(), 10);
    EXPECT_DOUBLE_EQ(m.wmSizeWidth(), 5.0);
    EXPECT_EQ(m.conductors(), conductors) << "the scene waits for setBuildingSize()";
}

TEST(MeshQuantities, EveryInputAssignmentIsAnnounced)
{
    MeshFlatSceneObjects m;
    int announced = 0;
    QObject::connect(&m, &Observable::changed, [&] { ++announced; });
    m.setBuildingLength(60);
    m.setBuildingWidth(40);
    m.setBuildingHeight(10);
    m.setLpsClass(LpsLevel::LPS2);
    m.setLpsClass(LpsLevel::LPS2);
    EXPECT_EQ(announced, 5) << "one announcement per assignment, an equal value included";
}
