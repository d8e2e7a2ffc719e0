// The mesh tool's scene on the graph: the building box, the conductors and the holders that a
// rebuild lays out, where they stand and what they share.
#include "mesh_tool/meshAssets.h"
#include "mesh_tool/meshFlatSceneObjects.h"
#include "support/vectors.h"

#include <gtest/gtest.h>

#include <numbers>
#include <set>

using namespace tavix;
using test::expectNear;

namespace {

constexpr float halfPi = std::numbers::pi_v<float> / 2;

int countNamed(const MeshFlatSceneObjects& m, const char* name)
{
    int n = 0;
    for (const auto& e : m.elements())
        n += e->name() == QLatin1String(name);
    return n;
}

// Conductors lying along one axis: a cylinder's own axis is y; the Euler angles turn it.
struct ConductorKinds {
    int down = 0, across = 0, along = 0;
};

ConductorKinds kinds(const MeshFlatSceneObjects& m)
{
    ConductorKinds k;
    for (const auto& c : m.conductors()) {
        const QVector3D e = c->eulerAngles();
        if (e == QVector3D())
            ++k.down;
        else if (e == QVector3D(0, 0, halfPi))
            ++k.across;
        else if (e == QVector3D(halfPi, 0, 0))
            ++k.along;
    }
    return k;
}

std::unique_ptr<MeshFlatSceneObjects> rebuilt(double L, double W, double H, LpsLevel level)
{
    auto m = std::make_unique<MeshFlatSceneObjects>();
    m->setBuildingLength(L);
    m->setBuildingWidth(W);
    m->setBuildingHeight(H);
    m->setLpsClass(level);
    m->setBuildingSize();
    return m;
}

} // namespace

TEST(MeshAsset, FlatBuildingHasTheBuildingFirstAndBothCones)
{
    auto scene = loadMeshSceneAsset("flatBuilding.scn");
    ASSERT_TRUE(scene);
    ASSERT_FALSE(scene->rootNode()->childNodes().empty());
    EXPECT_TRUE(scene->rootNode()->childNodes().front()->geometry()) << "the building is the first child";
    EXPECT_TRUE(scene->rootNode()->childNodeWithName("cone1", true));
    EXPECT_TRUE(scene->rootNode()->childNodeWithName("cone2", true));
    EXPECT_FALSE(loadMeshSceneAsset("nothing.scn"));
}

TEST(MeshScene, InitialBuildingAsLaidOut)
{
    MeshFlatSceneObjects m;
    const auto& root = m.scene()->rootNode();
    ASSERT_EQ(m.buildingNode(), root->childNodes().front());

    // The building: a light-grey box of 50 x 15 x 50 m whose top, the roof, is at 15001 mm.
    const auto* box = std::get_if<BoxShape>(&m.buildingNode()->geometry()->shape());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->width, 50000);
    EXPECT_EQ(box->height, 15000);
    EXPECT_EQ(box->length, 50000);
    EXPECT_EQ(m.buildingNode()->position(), QVector3D(0, 7501, 0));
    EXPECT_EQ(m.buildingNode()->geometry()->firstMaterial()->multiply(), QColor(170, 170, 170));

    // 12 down-conductors (8 on the walls along the length, 4 across) and 4 + 4 roof lines.
    ASSERT_EQ(m.conductors().size(), 20u);
    const ConductorKinds k = kinds(m);
    EXPECT_EQ(k.down, 12);
    EXPECT_EQ(k.across, 4);
    EXPECT_EQ(k.along, 4);
    EXPECT_EQ(countNamed(m, "HXR37"), 216) << "54 on each of the four edge lines";
    EXPECT_EQ(countNamed(m, "HXR35"), 216) << "54 on each of the four inner lines";
    EXPECT_EQ(countNamed(m, "HXR31"), 192) << "16 on each of the 12 down-conductors";
    EXPECT_EQ(m.elements().size(), 624u);

    // Every conductor and holder is a child of the root; the prototypes are not in the scene.
    for (const auto& n : m.conductors())
        EXPECT_EQ(n->parent(), root.get());
    for (const auto& n : m.elements())
        EXPECT_EQ(n->parent(), root.get());
    for (const auto& p : {m.xr35Node(), m.xr37Node(), m.xr31Node()})
        EXPECT_EQ(p->parent(), nullptr);

    // The first roof line across the width: at the -z wall, 99 mm above the roof, 50.2 m long.
    const auto& firstAcross = m.conductors()[12];
    expectNear(firstAcross->position(), QVector3D(0, 15100, -25000), 0.01f);
    const auto* line = std::get_if<CylinderShape>(&firstAcross->geometry()->shape());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->radius, 12);
    EXPECT_EQ(line->height, 50200);
    EXPECT_EQ(firstAcross->geometry()->firstMaterial()->diffuse(), QColor(255, 59, 48));

    // Its first holder: half of the 926 mm spacing in from the wall, standing on the roof.
    const auto& firstRoofHolder = m.elements()[192];
    EXPECT_EQ(firstRoofHolder->name(), "HXR37");
    expectNear(firstRoofHolder->position(), QVector3D(-25000 + 463, 15056, -25000), 0.01f);
}

TEST(MeshScene, DownConductorsStandOutsideTheWallsWithTheirHolders)
{
    MeshFlatSceneObjects m;
    // The first down-conductor pair, at the -z corner: 100 mm outside the walls along the length,
    // from the ground to the roof lines (15.1 m).
    const auto& first = m.conductors()[0];
    expectNear(first->position(), QVector3D(25100, 7550, -25000), 0.01f);
    expectNear(m.conductors()[1]->position(), QVector3D(-25100, 7550, -25000), 0.01f);
    const auto* down = std::get_if<CylinderShape>(&first->geometry()->shape());
    ASSERT_TRUE(down);
    EXPECT_EQ(down->height, 15100);

    // Its holders: 45 mm outside the wall, every 926 mm from half a spacing up, turned flat.
    const auto& h0 = m.elements()[0];
    EXPECT_EQ(h0->name(), "HXR31");
    expectNear(h0->position(), QVector3D(25045, 463, -25000), 0.01f);
    expectNear(m.elements()[1]->position(), QVector3D(-25045, 463, -25000), 0.01f);
    expectNear(m.elements()[2]->position(), QVector3D(25045, 463 + 926, -25000), 0.01f);
    expectNear(h0->eulerAngles(), QVector3D(0, 0, halfPi), 0.01f);

    // The walls across the width carry the inner down-conductors, 100 mm outside, their holders
    // 55 mm outside the wall face and turned a quarter about x as well.
    const auto& across = m.conductors()[8];
    expectNear(across->position(), QVector3D(-25000 + 16667, 7550, 25100), 0.01f);
    expectNear(m.conductors()[9]->position(), QVector3D(-25000 + 16667, 7550, -25100), 0.01f);
    const auto& hw = m.elements()[8 * 16];
    expectNear(hw->position(), QVector3D(-25000 + 16667, 463, 25055), 0.01f);
    expectNear(hw->eulerAngles(), QVector3D(halfPi, 0, halfPi), 0.01f);

    // Roof holders on lines along the length are turned a quarter about y.
    const auto& alongHolder = m.elements().back();
    EXPECT_EQ(alongHolder->name(), "HXR37");
    expectNear(alongHolder->eulerAngles(), QVector3D(0, halfPi, 0), 0.01f);
}

TEST(MeshScene, GeometriesAreSharedPerKindAndHoldersShareTheirPrototypes)
{
    auto m = rebuilt(100, 50, 20, LpsLevel::LPS1);
    ASSERT_EQ(m->conductors().size(), 62u) << "the largest layout: 30 down-conductors and 21 + 11 roof lines";
    std::set<const Geometry*> conductorGeometries, holderGeometries;
    for (const auto& c : m->conductors())
        conductorGeometries.insert(c->geometry().get());
    for (const auto& e : m->elements())
        holderGeometries.insert(e->geometry().get());
    EXPECT_EQ(conductorGeometries.size(), 3u) << "down-conductor, line across, line along";
    EXPECT_EQ(holderGeometries,
              (std::set<const Geometry*>{m->xr35Node()->geometry().get(), m->xr37Node()->geometry().get()}))
        << "HXR31 is a turned HXR37";
    EXPECT_GT(m->elements().size(), 3000u);
}

struct LayoutCase {
    const char* what;
    double L, W, H;
    LpsLevel level;
    int down, across, along, hxr35, hxr37, hxr31;
};

TEST(MeshScene, LayoutFollowsTheInputs)
{
    // Holders drawn: floor(W / spacing) + 1 per line across, floor(L / spacing) + 1 per line
    // along, floor(H / spacing) per down-conductor.
    const LayoutCase cases[] = {
        // A width within one down-conductor distance: only the four corner down-conductors and
        // those of the walls along the length (10 / 20 -> 1 interval; 50 / 20 -> 3).
        {"10 m wide", 50, 10, 15, LpsLevel::LPS4, 8, 4, 2, 2 * 11, 2 * 54 + 2 * 11, 8 * 16},
        // One cell along the length: both lines across are edge lines, HXR37 only.
        {"5 m long", 5, 50, 15, LpsLevel::LPS4, 2 * 2 + 2 * 2, 2, 4, 2 * 6, 2 * 54 + 2 * 6, 8 * 17},
        // LPS I on the initial building: 11 lines each way, 0.834 m spacing.
        {"LPS I", 50, 50, 15, LpsLevel::LPS1, 2 * 6 + 2 * 4, 11, 11, 18 * 60, 4 * 60, 20 * 17},
        // A spacing of exactly 0.7 m: 21 / 0.7 = 30 spacings on a line, 10.5 / 0.7 = 15 on a wall.
        {"0.7 m spacing", 21, 21, 10.5, LpsLevel::LPS1, 2 * 4 + 2 * 2, 6, 6, 8 * 31, 4 * 31, 12 * 15},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = rebuilt(c.L, c.W, c.H, c.level);
        const ConductorKinds k = kinds(*m);
        EXPECT_EQ(k.down, c.down);
        EXPECT_EQ(k.across, c.across);
        EXPECT_EQ(k.along, c.along);
        EXPECT_EQ(countNamed(*m, "HXR35"), c.hxr35);
        EXPECT_EQ(countNamed(*m, "HXR37"), c.hxr37);
        EXPECT_EQ(countNamed(*m, "HXR31"), c.hxr31);
    }
}

TEST(MeshScene, ARebuildReplacesEveryConductorAndHolder)
{
    MeshFlatSceneObjects m;
    const auto& root = m.scene()->rootNode();
    const std::size_t assetNodes = root->childNodes().size() - m.conductors().size() - m.elements().size();
    auto oldConductors = m.conductors();
    auto oldElements = m.elements();

    m.setLpsClass(LpsLevel::LPS1);
    m.setBuildingSize();
    for (const auto& n : oldConductors)
        EXPECT_EQ(n->parent(), nullptr);
    for (const auto& n : oldElements)
        EXPECT_EQ(n->parent(), nullptr);
    EXPECT_EQ(kinds(m).across, 11);
    EXPECT_EQ(kinds(m).along, 11);
    EXPECT_EQ(root->childNodes().size(), assetNodes + m.conductors().size() + m.elements().size());

    const std::size_t once = root->childNodes().size();
    m.setBuildingSize();
    EXPECT_EQ(root->childNodes().size(), once) << "a second rebuild with the same inputs adds nothing";
    EXPECT_EQ(root->childNodes().front(), m.buildingNode()) << "the building stays first";
}

TEST(MeshScene, APassedSceneIsUsedAndAnEmptyOneGetsABuilding)
{
    auto own = std::make_shared<Scene>();
    auto building = SceneNode::make("mine");
    own->rootNode()->addChildNode(building);
    MeshFlatSceneObjects m(own, 2);
    EXPECT_EQ(m.scene(), own);
    EXPECT_EQ(m.buildingNode(), building);
    EXPECT_EQ(m.conductors().size(), 20u);

    MeshFlatSceneObjects bare(std::make_shared<Scene>());
    ASSERT_TRUE(bare.buildingNode());
    EXPECT_EQ(bare.scene()->rootNode()->childNodes().front(), bare.buildingNode());
}
