// Renders the mesh tool's page through Quick 3D (xcb under Xvfb). The pictures are saved under the
// build folder, test-output/mesh_tool/, for people to look at.
#include "mesh_tool/flatMeshView.h"
#include "mesh_tool/meshSceneView.h"
#include "support/render_support.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

const test::RenderOutput output(QStringLiteral("mesh_tool"));

bool isConductorRed(QRgb p)
{
    return qRed(p) > 120 && qRed(p) > 2 * qGreen(p) && qRed(p) > 2 * qBlue(p);
}

bool isBuildingGrey(QRgb p)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    return r > 60 && std::abs(r - g) < 8 && std::abs(g - b) < 8;
}

int countPixels(const QImage& img, QRect area, bool (*pred)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += pred(img.pixel(x, y));
    return n;
}

void waitForFrame(MeshSceneView& view)
{
    QSignalSpy frames(&view, &SceneView::frameDrawn);
    view.update();
    if (frames.isEmpty()) {
        ASSERT_TRUE(frames.wait(10000)) << "a frame";
    }
}

} // namespace

TEST(MeshPageRendering, TheMeshShowsUnderThePanelsAndFollowsTheClass)
{
    test::clearSettings();
    QSettings().setValue("language", "ru");
    FlatMeshView page;
    page.resize(900, 900);
    QSignalSpy frames(page.sceneView(), &SceneView::frameDrawn);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    if (frames.isEmpty()) {
        ASSERT_TRUE(frames.wait(10000)) << "a first frame";
    }

    const QImage initial = output.grabbed(page, "mesh_page_initial.png");
    const QRect middle(250, 250, 400, 400);
    EXPECT_GT(countPixels(initial, middle, isConductorRed), 200) << "the red conductors show";
    EXPECT_GT(countPixels(initial, middle, isBuildingGrey), 5000) << "the grey building shows";

    // The class panel lies translucent over the top-left corner.
    const QRgb corner = initial.pixel(2, 2);
    EXPECT_NEAR(qRed(corner), 170 * 230 / 255, 12) << "the light-grey panel over the black background";

    // The values and counts on the panels read on them at 4.5:1 at least (the accent blue read at
    // 1.3:1 on the panel over the black background).
    QStringList values{"maxSize", "betweenDC", "cellSize", "dcSpacing"};
    for (int i = 0; i < 5; ++i)
        values << QStringLiteral("product%1").arg(i);
    for (const QString& name : values) {
        auto* label = page.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        const QRect shown(label->mapTo(&page, QPoint(0, 0)), label->size());
        EXPECT_GE(test::textContrast(initial, shown), 4.5) << name.toStdString() << ": " << label->text().toStdString();
    }

    // LPS I: a mesh three times as fine; more red on the roof.
    auto* choice = page.findChild<QComboBox*>("classChoice");
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Home);
    waitForFrame(*page.sceneView());
    QCoreApplication::processEvents();
    const QImage fine = output.grabbed(page, "mesh_page_lps1.png");
    EXPECT_GT(countPixels(fine, middle, isConductorRed), countPixels(initial, middle, isConductorRed) * 3 / 2);

    // The largest building.
    auto& m = page.viewModel().model();
    m.setBuildingLength(100);
    m.setBuildingWidth(50);
    m.setBuildingHeight(20);
    m.setBuildingSize();
    waitForFrame(*page.sceneView());
    QCoreApplication::processEvents();
    output.grabbed(page, "mesh_page_largest.png");

    const QByteArray jpeg = page.modelImageJpeg();
    ASSERT_GT(jpeg.size(), 1000);
    EXPECT_EQ(jpeg.left(2), QByteArray("\xff\xd8", 2)) << "a JPEG image";
}
