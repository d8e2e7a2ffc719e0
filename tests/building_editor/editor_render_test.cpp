// Renders the building editor page with the sample building through Quick 3D (xcb under Xvfb).
// The images are saved under the build folder, test-output/building_editor/, for people to look at.
#include "building_editor/buildingEditorView.h"
#include "building_editor/buildingView.h"
#include "building_editor/buildingViewController.h"
#include "building_model/buildingModel.h"
#include "scene/sceneView.h"
#include "support/render_support.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

const test::RenderOutput output(QStringLiteral("building_editor"));

// Shares of the picture's pixels that are near one colour.
double shareNear(const QImage& img, QColor c, int tol = 12)
{
    long n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            n += std::abs(p.red() - c.red()) <= tol && std::abs(p.green() - c.green()) <= tol
                 && std::abs(p.blue() - c.blue()) <= tol;
        }
    return double(n) / double(img.width() * img.height());
}

} // namespace

TEST(BuildingEditorRender, SampleBuildingInPlanAndIn3D)
{
    BuildingObject building; // the sample building of four blocks
    BuildingEditorView page(building);
    page.resize(1400, 900);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The slender flat-roofed block: seen from above, its walls are what shows of it.
    page.blockList()->setCurrentRow(2);
    page.adSwitch()->setChecked(true);
    SceneView* scene = page.view3d()->sceneView();
    scene->sync();
    QTest::qWait(300);

    const QImage whole = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    whole.save(output.path("building_editor_page.png"));
    const QImage frame = page.view3d()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    frame.save(output.path("building_editor_3d.png"));

    ASSERT_FALSE(frame.isNull());
    // The building stands over the gray background, and the selected block shows green.
    const double background = shareNear(frame, BuildingViewController::backgroundColor());
    EXPECT_LT(background, 0.99);
    EXPECT_GT(background, 0.5);
    long greenish = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor p = frame.pixelColor(x, y);
            greenish += p.green() > p.red() + 40 && p.green() > p.blue() + 40;
        }
    EXPECT_GT(greenish, 20);
}
