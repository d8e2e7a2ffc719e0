// The rod tool's model: its numbers for classes and rod heights, and the scene it keeps in step.
#include "platform/numbers.h"
#include "angle_tools/angleSceneObjects.h"
#include "support/vectors.h"
#include "tool_parts/toolAssets.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tavix;
using test::expectNear;

namespace {

QVector3D v3(double x, double y, double z)
{
    return QVector3D(float(x), float(y), float(z));
}

} // namespace

TEST(RodToolModel, AnglesRadiiAndVerdictFollowClassRodAndBox)
{
    // Worked out by hand from the class angle (rounded down to 0.1 degree), the tangent and the
    // rounding of the radii down to the centimetre; maxRadius from the box's far corners (one
    // rod) or the corners of its middle cross-section (two rods).
    struct Case {
        LpsLevel level;
        double rod, boxHeight;
        int rods;
        double angle, bottom, height, needed;
        bool protectedBox;
    } const cases[] = {
        {LpsLevel::LPS4, 3.5, 2.6, 1, 75.2, 13.24, 3.4, 5.0990195135927845, false},
        {LpsLevel::LPS4, 3.5, 2.6, 2, 75.2, 13.24, 3.4, 3.640054944640259, false},
        {LpsLevel::LPS4, 5, 2.6, 1, 72.3, 15.66, 7.52, 5.0990195135927845, true},
        {LpsLevel::LPS4, 5, 2.6, 2, 72.3, 15.66, 7.52, 3.640054944640259, true},
        {LpsLevel::LPS4, 2, 2.6, 1, 78.8, 10.1, -3.04, 5.0990195135927845, false},
        {LpsLevel::LPS4, 1, 2.6, 1, 78.8, 5.05, -8.09, 5.0990195135927845, false},
        {LpsLevel::LPS4, 10, 2.6, 1, 64.8, 21.25, 15.72, 5.0990195135927845, true},
        {LpsLevel::LPS1, 10, 2.6, 1, 45.2, 10.07, 7.45, 5.0990195135927845, true},
        {LpsLevel::LPS1, 3, 2.6, 2, 66.1, 6.76, 0.9, 3.640054944640259, false},
        {LpsLevel::LPS2, 10, 2.6, 1, 53.9, 13.71, 10.14, 5.0990195135927845, true},
        {LpsLevel::LPS3, 7, 2.6, 1, 65.7, 15.5, 9.74, 5.0990195135927845, true},
    };
    for (const Case& c : cases) {
        AngleSceneObjects m(nullptr, c.rods);
        m.writeLpsClass(c.level);
        m.writeRodHeight(c.rod);
        m.writeBoxHeight(c.boxHeight);
        m.setBoxDistance();
        const std::string at = c.level.className().toStdString() + " rod " + plainNumberText(c.rod).toStdString()
                               + " rods " + QString::number(c.rods).toStdString();
        EXPECT_DOUBLE_EQ(m.protectionAngle(), c.angle) << at;
        EXPECT_DOUBLE_EQ(m.bottomRadius(), c.bottom) << at;
        EXPECT_DOUBLE_EQ(m.heightRadius(), c.height) << at;
        EXPECT_DOUBLE_EQ(m.maxRadius(), c.needed) << at;
        EXPECT_EQ(m.isProtected(), c.protectedBox) << at;
        EXPECT_EQ(m.boxNode()->geometry()->firstMaterial()->diffuse(),
                  c.protectedBox ? QColor(0, 0, 0) : toolColors::red())
            << at;
    }
}

TEST(RodToolModel, ARadiusEqualToTheNeededOneProtects)
{
    // LPS IV, 5 m rod, 2.6 m box: 7.52 m at the box's roof. A box of no length and width whose
    // near face lies 7.52 m away needs exactly that.
    AngleSceneObjects m;
    m.writeRodHeight(5);
    m.writeBoxLength(0);
    m.writeBoxWidth(0);
    m.writeBoxDistance(7.52);
    m.setBoxDistance();
    ASSERT_DOUBLE_EQ(m.heightRadius(), 7.52);
    EXPECT_EQ(m.maxRadius(), m.heightRadius());
    EXPECT_TRUE(m.isProtected());
    m.writeBoxDistance(7.53);
    m.setBoxDistance();
    EXPECT_FALSE(m.isProtected());
}

TEST(RodToolModel, RodNumberIsOneTwoOrFour)
{
    const std::pair<int, std::size_t> cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 2}, {40, 2}};
    for (auto [asked, made] : cases) {
        AngleSceneObjects m(nullptr, asked);
        EXPECT_EQ(m.rodNodes().size(), made) << asked;
        EXPECT_EQ(m.coneNodes().size(), made) << asked;
        EXPECT_EQ(m.tripodNodes().size(), made) << asked;
        EXPECT_EQ(m.aloneNodes().size(), made) << asked;
    }
}

TEST(RodToolModel, InputsWaitForTheRebuildAndTheBoxHeightMovesOnlyTheRadiusAtItsRoof)
{
    AngleSceneObjects m;
    QSignalSpy published(&m, &Observable::changed);
    m.writeBoxHeight(1.0);
    EXPECT_EQ(published.count(), 1);
    EXPECT_DOUBLE_EQ(m.heightRadius(), 3.4) << "stale until a rebuild";
    m.setBoxDistance();
    EXPECT_DOUBLE_EQ(m.protectionAngle(), 75.2);
    EXPECT_DOUBLE_EQ(m.bottomRadius(), 13.24);
    EXPECT_DOUBLE_EQ(m.heightRadius(), 9.46);
    EXPECT_TRUE(m.isProtected());
}

TEST(RodToolScene, TwoRodsStandEitherSideOfTheBox)
{
    auto backdrop = makeRodToolBackdropScene();
    const std::size_t backdropNodes = backdrop->rootNode()->childNodes().size();
    AngleSceneObjects m(backdrop, 2);
    const auto& root = m.scene()->rootNode();
    ASSERT_EQ(m.scene(), backdrop) << "draws into the scene it was given";

    // After the backdrop: the box, then per rod its stand, base, rod and cone.
    const auto& children = root->childNodes();
    ASSERT_EQ(children.size(), backdropNodes + 1 + 2 * 4);
    EXPECT_EQ(children[backdropNodes], m.boxNode());
    for (std::size_t k = 0; k < 2; ++k) {
        const std::size_t at = backdropNodes + 1 + 4 * k;
        EXPECT_EQ(children[at], m.tripodNodes()[k]);
        EXPECT_EQ(children[at + 1], m.aloneNodes()[k]);
        EXPECT_EQ(children[at + 2], m.rodNodes()[k]);
        EXPECT_EQ(children[at + 3], m.coneNodes()[k]);
        EXPECT_EQ(m.tripodNodes()[k]->name(), "TRVB");
        EXPECT_EQ(m.aloneNodes()[k]->name(), "ZM48");
    }

    // The default layout: rod 1 at z 1010, the box from 3020 to 6020, rod 2 at 8010.
    const auto box = std::get<BoxShape>(m.boxNode()->geometry()->shape());
    EXPECT_DOUBLE_EQ(box.width, 2000);
    EXPECT_DOUBLE_EQ(box.height, 2600);
    EXPECT_DOUBLE_EQ(box.length, 3000);
    EXPECT_DOUBLE_EQ(box.chamferRadius, 0);
    expectNear(m.boxNode()->position(), v3(0, 1300, 4520), 0.01f, "box");
    const double rodCentre = 110 + (3500 - 110) / 2.0;
    expectNear(m.rodNodes()[0]->position(), v3(0, rodCentre, 1010), 0.01f, "rod 1");
    expectNear(m.rodNodes()[1]->position(), v3(0, rodCentre, 8010), 0.01f, "rod 2");
    for (std::size_t k = 0; k < 2; ++k) {
        const auto rod = std::get<CylinderShape>(m.rodNodes()[k]->geometry()->shape());
        EXPECT_DOUBLE_EQ(rod.radius, 21);
        EXPECT_DOUBLE_EQ(rod.height, 3390);
        const auto cone = std::get<ConeShape>(m.coneNodes()[k]->geometry()->shape());
        EXPECT_DOUBLE_EQ(cone.topRadius, 10);
        EXPECT_DOUBLE_EQ(cone.bottomRadius, 13240);
        EXPECT_DOUBLE_EQ(cone.height, 3498);
        EXPECT_EQ(cone.radialSegmentCount, 120);
        EXPECT_EQ(cone.heightSegmentCount, 1);
        expectNear(m.coneNodes()[k]->position(), v3(0, 1750, k == 0 ? 1010 : 8010), 0.01f, "cone");
        const auto& glass = *m.coneNodes()[k]->geometry()->firstMaterial();
        EXPECT_DOUBLE_EQ(glass.transparency(), 0.3);
        EXPECT_TRUE(glass.isDoubleSided());
        EXPECT_FALSE(glass.writesToDepthBuffer());
        EXPECT_EQ(glass.lightingModel(), LightingModel::lambert);
        EXPECT_EQ(glass.transparencyMode(), TransparencyMode::singleLayer);
        EXPECT_EQ(glass.multiply(), k == 0 ? QColor(0, 255, 255) : QColor(255, 255, 0));
        // A 3.5 m rod stands in its tripod.
        EXPECT_FALSE(m.tripodNodes()[k]->isHidden());
        EXPECT_TRUE(m.aloneNodes()[k]->isHidden());
    }

    // Rod 2's stand is turned round so that its holder, 1010 mm along its +z, comes back onto
    // the rod: the holder of each stand lies on its rod's axis.
    EXPECT_NEAR(m.tripodNodes()[1]->eulerAngles().y(), std::numbers::pi, 1e-6);
    for (std::size_t k = 0; k < 2; ++k) {
        const auto holder = m.tripodNodes()[k]->childNodeWithName("holder", true);
        ASSERT_TRUE(holder);
        const QVector3D at = holder->worldPosition();
        EXPECT_NEAR(at.x(), 0, 0.5) << k;
        EXPECT_NEAR(at.z(), m.rodNodes()[k]->position().z(), 0.5) << k;
        EXPECT_NEAR(m.aloneNodes()[k]->worldPosition().z(), m.rodNodes()[k]->position().z(), 0.5) << k;
    }
}

TEST(RodToolScene, ShortRodsStandOnBasesAndEveryRebuildMakesNewGeometry)
{
    struct Case {
        double rod;
        bool onBase;
        double radius;
    } const cases[] = {{2.9, true, 10}, {3, false, 21}, {1, true, 10}, {10, false, 21}};
    AngleSceneObjects m(nullptr, 2);
    for (const Case& c : cases) {
        const auto oldCone = m.coneNodes()[0]->geometry();
        const auto oldRod = m.rodNodes()[0]->geometry();
        m.writeRodHeight(c.rod);
        m.setRodHeight();
        EXPECT_NE(m.coneNodes()[0]->geometry(), oldCone);
        EXPECT_NE(m.rodNodes()[0]->geometry(), oldRod);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(m.aloneNodes()[k]->isHidden(), !c.onBase) << c.rod;
            EXPECT_EQ(m.tripodNodes()[k]->isHidden(), c.onBase) << c.rod;
            const auto rod = std::get<CylinderShape>(m.rodNodes()[k]->geometry()->shape());
            EXPECT_DOUBLE_EQ(rod.radius, c.radius) << c.rod;
            EXPECT_DOUBLE_EQ(rod.height, c.rod * 1000 - 110) << c.rod;
            // The rod spans from the top of its base to its tip.
            EXPECT_NEAR(m.rodNodes()[k]->position().y() - rod.height / 2, 110, 0.01);
            EXPECT_NEAR(m.rodNodes()[k]->position().y() + rod.height / 2, c.rod * 1000, 0.01);
        }
    }
}

TEST(RodToolScene, TheBoxMovesAndRecoloursWithItsInputs)
{
    AngleSceneObjects m;
    EXPECT_EQ(m.boxNode()->geometry()->firstMaterial()->diffuse(), toolColors::red());
    m.writeBoxLength(1);
    m.writeBoxWidth(1.4);
    m.writeBoxHeight(1.2);
    m.writeBoxDistance(1);
    // Until the rebuild the scene shows the old box.
    EXPECT_DOUBLE_EQ(std::get<BoxShape>(m.boxNode()->geometry()->shape()).length, 3000);
    m.setBoxDistance();
    const auto box = std::get<BoxShape>(m.boxNode()->geometry()->shape());
    EXPECT_DOUBLE_EQ(box.width, 1400);
    EXPECT_DOUBLE_EQ(box.height, 1200);
    EXPECT_DOUBLE_EQ(box.length, 1000);
    // Near face 10 mm beyond the distance from rod 1.
    expectNear(m.boxNode()->position(), v3(0, 600, 1010 + 10 + 1000 + 500), 0.01f, "box");
    // (3.5 - 1.2) tan 75.2 = 8.70 reaches sqrt(2^2 + 0.7^2) = 2.12.
    EXPECT_DOUBLE_EQ(m.heightRadius(), 8.7);
    EXPECT_EQ(m.boxNode()->geometry()->firstMaterial()->diffuse(), QColor(0, 0, 0));
}
