// The flat-roof rod tool's model: both cones' numbers, the boxes' verdicts, the diagnostic lines
// and the scene (building, boxes, rod, and the asset's cones scaled onto the rod).
#include "platform/numbers.h"
#include "angle_tools/angleFlatSceneObjects.h"
#include "support/vectors.h"
#include "tool_parts/toolAssets.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tavix;
using test::expectNear;

namespace {

struct FlatInputs {
    LpsLevel level = LpsLevel::LPS4;
    double rod = 3.5, buildingHeight = 15, boxDistance = 2;
};

void apply(AngleFlatSceneObjects& m, const FlatInputs& in)
{
    m.writeLpsClass(in.level);
    m.writeRodHeight(in.rod);
    m.writeBuildingHeight(in.buildingHeight);
    m.writeBoxDistance(in.boxDistance);
    m.setBoxDistance();
}

} // namespace

TEST(FlatRoofToolModel, BothConesFollowClassRodAndBuilding)
{
    // By hand: angle 1 from the rod above the roof, angle 2 from the tip above the ground capped at
    // the sphere radius (h2); both rounded down to 0.1 degree, radii to the centimetre; the box
    // 3 x 2 m needs sqrt((distance + 3)^2 + 1) m.
    struct Case {
        FlatInputs in;
        double angle1, angle2, bottom1, bottom2, height1, height2;
        bool protected1, protected2, cone2Hidden;
    } const cases[] = {
        {{}, 75.2, 55.4, 13.24, 26.81, 3.4, 23.04, false, true, false},
        {{LpsLevel::LPS4, 2}, 78.8, 56.9, 10.1, 26.07, -3.04, 22.08, false, true, false},
        {{LpsLevel::LPS4, 1}, 78.8, 57.9, 5.05, 25.5, -8.09, 21.36, false, true, false},
        {{LpsLevel::LPS2, 10, 5}, 53.9, 45.2, 13.71, 15.1, 10.14, 12.48, true, true, false},
        {{LpsLevel::LPS3, 6, 12}, 67.5, 50.2, 14.48, 21.6, 8.2, 18.48, true, true, false},
        // The tip above the sphere radius: h2 = 20 m, and the radius at the box top is taken on
        // that same cone, (20 - 2.6) tan 23.2 = 7.45 m, below its 8.57 m at the ground.
        {{LpsLevel::LPS1, 3.5, 18}, 64.2, 23.2, 7.24, 8.57, 1.86, 7.45, false, true, false},
        // The roof itself above the sphere radius: the cone of angle 2 is hidden.
        {{LpsLevel::LPS1, 3.5, 25}, 64.2, 23.2, 7.24, 8.57, 1.86, 7.45, false, true, true},
        // A box 6 m away needs 9.06 m: beyond that cone.
        {{LpsLevel::LPS1, 3.5, 25, 6}, 64.2, 23.2, 7.24, 8.57, 1.86, 7.45, false, false, true},
    };
    for (const Case& c : cases) {
        AngleFlatSceneObjects m;
        testing::internal::CaptureStdout();
        apply(m, c.in);
        testing::internal::GetCapturedStdout();
        const std::string at = c.in.level.className().toStdString() + " rod " + plainNumberText(c.in.rod).toStdString()
                               + " building " + plainNumberText(c.in.buildingHeight).toStdString() + " distance "
                               + plainNumberText(c.in.boxDistance).toStdString();
        EXPECT_DOUBLE_EQ(m.protectionAngle1(), c.angle1) << at;
        EXPECT_DOUBLE_EQ(m.protectionAngle2(), c.angle2) << at;
        EXPECT_DOUBLE_EQ(m.bottomRadius1(), c.bottom1) << at;
        EXPECT_DOUBLE_EQ(m.bottomRadius2(), c.bottom2) << at;
        EXPECT_DOUBLE_EQ(m.heightRadius1(), c.height1) << at;
        EXPECT_DOUBLE_EQ(m.heightRadius2(), c.height2) << at;
        EXPECT_LE(m.heightRadius2(), m.bottomRadius2()) << at << ": a cone is narrower higher up";
        testing::internal::CaptureStdout();
        const bool protected1 = m.isProtected1();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(protected1, c.protected1) << at;
        EXPECT_EQ(m.isProtected2(), c.protected2) << at;
        const QColor green = toolColors::green(), red = toolColors::red();
        EXPECT_EQ(m.boxNode1()->geometry()->firstMaterial()->diffuse(), c.protected1 ? green : red) << at;
        EXPECT_EQ(m.boxNode2()->geometry()->firstMaterial()->diffuse(), c.protected2 ? green : red) << at;
        EXPECT_EQ(m.coneNodes()[1]->isHidden(), c.cone2Hidden) << at;
        EXPECT_FALSE(m.coneNodes()[0]->isHidden()) << at;
    }
}

TEST(FlatRoofToolModel, EveryRecomputationWritesTheDiagnosticLines)
{
    testing::internal::CaptureStdout();
    AngleFlatSceneObjects m;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "3.4\n5.0990195135927845\n");
    EXPECT_DOUBLE_EQ(m.maxRadius(), std::sqrt(26.0));

    // A whole number keeps ".0", a negative one its minus sign.
    m.writeRodHeight(2);
    m.writeBoxLength(3);
    m.writeBoxWidth(0);
    m.writeBoxDistance(5);
    testing::internal::CaptureStdout();
    m.setBoxDistance();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "-3.04\n8.0\n");
}

TEST(FlatRoofToolModel, ARadiusEqualToTheNeededOneProtectsAndInputsWaitForTheRebuild)
{
    // LPS IV, 5 m rod on the roof, 2.6 m box: 7.52 m at its top.
    AngleFlatSceneObjects m;
    m.writeRodHeight(5);
    m.writeBoxLength(0);
    m.writeBoxWidth(0);
    m.writeBoxDistance(7.52);
    EXPECT_DOUBLE_EQ(m.heightRadius1(), 3.4) << "nothing recomputed before the rebuild";
    testing::internal::CaptureStdout();
    m.setBoxDistance();
    testing::internal::GetCapturedStdout();
    ASSERT_DOUBLE_EQ(m.heightRadius1(), 7.52);
    EXPECT_EQ(m.maxRadius(), m.heightRadius1());
    EXPECT_EQ(m.boxNode1()->geometry()->firstMaterial()->diffuse(), toolColors::green());
}

TEST(FlatRoofToolModel, RodNumberAndRodPlace)
{
    const std::pair<int, std::size_t> cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 2}};
    for (auto [asked, made] : cases) {
        testing::internal::CaptureStdout();
        AngleFlatSceneObjects m(nullptr, asked);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(m.rodNodes().size(), made) << asked;
        EXPECT_EQ(m.coneNodes().size(), 2u);
        EXPECT_TRUE(m.tripodNodes().empty());
        EXPECT_TRUE(m.aloneNodes().empty());
        for (std::size_t i = 0; i < made; ++i) {
            EXPECT_EQ(m.calcRodPosition(int(i)), (std::array<double, 3>{0, 16.75, -25})) << asked;
            expectNear(m.rodNodes()[i]->position(), QVector3D(0, 16750, -25000), 0.01f, "rod");
        }
    }
}

TEST(FlatRoofToolScene, TheWorkedExampleScene)
{
    auto asset = makeFlatBuildingScene();
    const auto building = asset->rootNode()->childNodes().front();
    const std::size_t assetNodes = asset->rootNode()->childNodes().size();
    testing::internal::CaptureStdout();
    AngleFlatSceneObjects m(asset);
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(m.buildingNode(), building);
    const auto body = std::get<BoxShape>(building->geometry()->shape());
    EXPECT_DOUBLE_EQ(body.width, 50000);
    EXPECT_DOUBLE_EQ(body.height, 15000);
    EXPECT_DOUBLE_EQ(body.length, 50000);
    EXPECT_EQ(building->geometry()->firstMaterial()->multiply(), QColor(170, 170, 170));
    expectNear(building->position(), QVector3D(0, 7501, 0), 0.01f, "building");

    // Box 1, box 2 and the rod follow the asset's own nodes.
    const auto& children = asset->rootNode()->childNodes();
    ASSERT_EQ(children.size(), assetNodes + 3);
    EXPECT_EQ(children[assetNodes], m.boxNode1());
    EXPECT_EQ(children[assetNodes + 1], m.boxNode2());
    EXPECT_EQ(children[assetNodes + 2], m.rodNodes()[0]);
    EXPECT_NE(m.boxNode1()->geometry(), m.boxNode2()->geometry()) << "each box has its own";
    for (const auto& box : {m.boxNode1(), m.boxNode2()}) {
        const auto shape = std::get<BoxShape>(box->geometry()->shape());
        EXPECT_DOUBLE_EQ(shape.width, 2000);
        EXPECT_DOUBLE_EQ(shape.height, 2600);
        EXPECT_DOUBLE_EQ(shape.length, 3000);
    }
    expectNear(m.boxNode1()->position(), QVector3D(0, 16300, -21500), 0.01f, "box 1");
    expectNear(m.boxNode2()->position(), QVector3D(0, 1300, -28500), 0.01f, "box 2");
    const auto rod = std::get<CylinderShape>(m.rodNodes()[0]->geometry()->shape());
    EXPECT_DOUBLE_EQ(rod.radius, 21);
    EXPECT_DOUBLE_EQ(rod.height, 3500);

    // The cones are the asset's: "cone2" shows angle 1, "cone1" angle 2.
    EXPECT_EQ(m.coneNodes()[0]->name(), "cone2");
    EXPECT_EQ(m.coneNodes()[1]->name(), "cone1");
    expectNear(m.coneNodes()[0]->position(), QVector3D(13240 + 45, 15000, -25150), 0.01f, "cone 1");
    expectNear(m.coneNodes()[0]->scale(), QVector3D(244.393f, 244.967f, 62.100f), 0.001f, "cone 1 scale");
    expectNear(m.coneNodes()[1]->position(), QVector3D(-26810, 1, -24775), 0.01f, "cone 2");
    expectNear(m.coneNodes()[1]->scale(), QVector3D(494.877f, 496.040f, 328.246f), 0.001f, "cone 2 scale");
}

TEST(FlatRoofToolScene, TheAssetsConesStandOnTheRodWithTheComputedRadii)
{
    // The asset is authored so that the placement puts each cone round the rod's axis (within the
    // fixed offsets of 45, 150 and 225 mm of that placement), with its base radius and height.
    struct Case {
        FlatInputs in;
    } const cases[] = {{{}}, {{LpsLevel::LPS1, 10, 8}}, {{LpsLevel::LPS2, 1, 20}}};
    for (const Case& c : cases) {
        AngleFlatSceneObjects m;
        testing::internal::CaptureStdout();
        apply(m, c.in);
        testing::internal::GetCapturedStdout();
        const double H = c.in.buildingHeight * 1000, r = c.in.rod * 1000, z = -25000;
        const double h2 = std::min(c.in.rod + c.in.buildingHeight, double(c.in.level.sphereSize())) * 1000;
        struct Expected {
            double x, z, base, top, radius;
        } const expected[] = {
            {45, z - 150, H, H + r, m.bottomRadius1() * 1000},
            {0, z + 225, 1, 1 + h2, m.bottomRadius2() * 1000},
        };
        for (std::size_t k = 0; k < 2; ++k) {
            const auto bounds = m.coneNodes()[k]->worldBounds(true);
            ASSERT_TRUE(bounds);
            const auto [lo, hi] = *bounds;
            const Expected& e = expected[k];
            const std::string at = "cone " + std::to_string(k + 1) + " rod " + plainNumberText(c.in.rod).toStdString();
            const float tolerance = float(e.radius * 0.002 + 1);
            EXPECT_NEAR((lo.x() + hi.x()) / 2, e.x, tolerance) << at;
            EXPECT_NEAR((lo.z() + hi.z()) / 2, e.z, tolerance) << at;
            EXPECT_NEAR((hi.x() - lo.x()) / 2, e.radius, tolerance) << at;
            EXPECT_NEAR((hi.z() - lo.z()) / 2, e.radius, tolerance) << at;
            // The roof cone sits a few millimetres high, clear of the roof's face.
            const double lift = (e.top - e.base) * 0.002 + 1;
            EXPECT_NEAR(lo.y(), e.base, lift) << at;
            EXPECT_NEAR(hi.y(), e.top, lift) << at;
            // The apex, not the base, is up: a ray out from the axis meets the cone's surface at
            // the radius of its height.
            for (double frac : {0.1, 0.9}) {
                const float y = float(e.base + frac * (e.top - e.base));
                const auto hits = m.scene()->rootNode()->hitTestWithSegment(QVector3D(float(e.x), y, float(e.z)),
                                                                            QVector3D(float(e.x + 2 * e.radius), y,
                                                                                      float(e.z)));
                const SceneHit* hit = nullptr;
                for (const auto& h : hits)
                    if (!hit && h.node->parent() == m.coneNodes()[k].get())
                        hit = &h;
                ASSERT_TRUE(hit) << at;
                EXPECT_NEAR(hit->worldCoordinates.x() - e.x, e.radius * (1 - frac), e.radius * 0.02 + 1) << at;
            }
        }
    }
}
