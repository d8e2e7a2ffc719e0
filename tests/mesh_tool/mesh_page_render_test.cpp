// Renders the mesh tool's page through Quick 3D (xcb under Xvfb). The pictures are saved under the
// build folder, test-output/mesh_tool/, for people to look at.
#include "mesh_tool/flatMeshView.h"
#include "mesh_tool/meshSceneView.h"
#include "platform/settings.h"
#include "support/render_support.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

const test::RenderOutput output(QStringLiteral("mesh_tool"));

bool isBuildingGrey(QColor p)
{
    const int r = p.red(), g = p.green(), b = p.blue();
    return r > 60 && std::abs(r - g) < 8 && std::abs(g - b) < 8;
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
    settings::setString("language", "ru");
    FlatMeshView page;
    page.resize(900, 900);
    test::showAndWaitForFrame(page, *page.sceneView());

    const QImage initial = output.grabbed(page, "mesh_page_initial.png");
    const QRect middle(250, 250, 400, 400);
    EXPECT_GT(test::countPixels(initial, test::isStrongRed, middle), 200) << "the red conductors show";
    EXPECT_GT(test::countPixels(initial, isBuildingGrey, middle), 5000) << "the grey building shows";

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
    const int redBefore = test::countPixels(initial, test::isStrongRed, middle);
    EXPECT_GT(test::countPixels(fine, test::isStrongRed, middle), redBefore * 3 / 2);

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
