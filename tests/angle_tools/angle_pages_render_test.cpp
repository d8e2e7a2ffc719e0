// Renders the protection-angle pages through Quick 3D (xcb under Xvfb) and saves the pictures
// under the build folder, test-output/angle_tools/, for people to look at.
#include "angle_tools/flatAngleView.h"
#include "angle_tools/doubleAngleView.h"
#include "platform/settings.h"
#include "angle_tools/anglePanel.h"
#include "scene/sceneView.h"
#include "support/render_support.h"

#include <QLabel>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

const test::RenderOutput output(QStringLiteral("angle_tools"));

// The page as drawn once the view has taken the scene's last change.
QImage grabbed(QWidget& page, SceneView& view, const QString& name)
{
    view.sync();
    QCoreApplication::processEvents();
    return output.grabbed(page, name);
}

int countRedBox(const QImage& img)
{
    return test::countPixels(img, test::isStrongRed);
}

int countGreenBox(const QImage& img)
{
    return test::countPixels(img, [](QColor p) {
        return p.green() > 110 && p.green() > p.red() + 60 && p.green() > p.blue() + 30;
    });
}

// The ground is green with little blue; seen through a cyan cone it turns blue-green.
int countBluish(const QImage& img)
{
    return test::countPixels(img, [](QColor p) { return p.blue() > p.red() + 30; });
}

class AnglePagesRendering : public ::testing::Test {
protected:
    void SetUp() override { settings::setString("language", "ru"); }
};

} // namespace

TEST_F(AnglePagesRendering, RodPagesShowRodsConesAndTheBox)
{
    for (int rods : {1, 2}) {
        DoubleAngleView page(new AngleSceneObjects(nullptr, rods));
        page.resize(900, 900);
        test::showAndWaitForFrame(page, *page.sceneView());
        const QString name = QStringLiteral("rod_tool_%1.png").arg(rods);
        const QImage shown = grabbed(page, *page.sceneView(), name);
        const QImage scene = page.sceneView()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(countRedBox(scene), 500) << "the unprotected box is red: " << rods;
        EXPECT_GT(countBluish(scene), 5000) << "the cyan cone over the green ground: " << rods;
        EXPECT_NE(shown.pixel(450, 10), scene.pixel(450, 10)) << "the top bar lies over the scene";

        // A 5 m rod protects the box: it turns black.
        page.model().writeRodHeight(5);
        page.model().setRodHeight();
        const QImage protectedBox = grabbed(page, *page.sceneView(), QStringLiteral("rod_tool_%1_5m.png").arg(rods));
        EXPECT_LT(countRedBox(protectedBox), 50) << rods;
    }
}

TEST_F(AnglePagesRendering, FlatRoofPageShowsTheBuildingBothConesAndBothBoxes)
{
    FlatAngleView page(new AngleFlatSceneObjects);
    page.resize(900, 900);
    test::showAndWaitForFrame(page, *page.sceneView());
    const QImage shown = grabbed(page, *page.sceneView(), "flat_roof_tool.png");
    const QImage scene = page.sceneView()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(shown.pixel(450, 10), scene.pixel(450, 10)) << "the top bar lies over the scene";
    EXPECT_GT(countBluish(scene), 5000) << "the cones over the green ground";

    // The needed radius, and every text of the panels, the values of the two cones in their cones'
    // colours among them, read on the panels over the scene at 4.5:1 at least (black read at 2.8:1
    // on the panel over the black sky, the purple of the second cone at 1.8:1).
    const QLabel* needed = page.radiusLabels().back();
    ASSERT_FALSE(needed->text().isEmpty());
    EXPECT_GE(test::textContrast(shown, QRect(needed->mapTo(&page, QPoint(0, 0)), needed->size())), 4.5)
        << needed->text().toStdString();
    int coloured = 0;
    for (const AnglePanel* panel : page.findChildren<AnglePanel*>())
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            coloured += label->styleSheet().contains(QStringLiteral("color:"));
            EXPECT_GE(test::textContrast(shown, QRect(label->mapTo(&page, QPoint(0, 0)), label->size())), 4.5)
                << label->text().toStdString();
        }
    EXPECT_GE(coloured, 6) << "the angles and radii of both cones";

    // The boxes' own colours, with the cones out of the way.
    auto boxesAlone = [&page](const QString& name) {
        for (const auto& cone : page.model().coneNodes())
            cone->setHidden(true);
        grabbed(page, *page.sceneView(), name);
        const QImage img = page.sceneView()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        page.model().coneNodes()[0]->setHidden(false);
        page.model().coneNodes()[1]->setHidden(false);
        return img;
    };
    const QImage boxes = boxesAlone("flat_roof_tool_boxes.png");
    EXPECT_GT(countRedBox(boxes), 50) << "box 1 on the roof is red";
    EXPECT_GT(countGreenBox(boxes), 50) << "box 2 on the ground is green";

    // A taller rod protects box 1 too.
    page.model().writeRodHeight(10);
    page.updateModel();
    grabbed(page, *page.sceneView(), "flat_roof_tool_10m.png");
    const QImage bothGreen = boxesAlone("flat_roof_tool_10m_boxes.png");
    EXPECT_LT(countRedBox(bothGreen), 20);
    EXPECT_GT(countGreenBox(bothGreen), 100);
}
