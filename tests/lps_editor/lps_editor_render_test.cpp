// Renders the LPS layout editor page with the sample building through Quick 3D (xcb under Xvfb).
// The images are saved under the build folder, test-output/lps_editor/, for people to look at.
#include "document/lpsDoc.h"
#include "building_editor/buildingView.h"
#include "building_editor/buildingViewController.h"
#include "building_model/buildingObject.h"
#include "lps_editor/buildingLpsBuilder.h"
#include "scene/sceneView.h"
#include "support/render_support.h"

#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

const test::RenderOutput output(QStringLiteral("lps_editor"));

// Share of the picture's pixels that differ from the background grey.
double shareOffBackground(const QImage& img)
{
    return 1 - test::shareNear(img, BuildingViewController::backgroundColor());
}

QImage frameOf(BuildingView* view)
{
    view->sceneView()->sync();
    QTest::qWait(300);
    return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(LpsEditorRender, SampleBuildingInBothViews)
{
    DocumentController document; // holds the sample building of four blocks
    // Made on its own and then placed into a frame, as the navigation places its pages: the 3D
    // views change their top-level window before they are first shown.
    auto* made = new BuildingLpsBuilder(document);
    QWidget frame;
    auto* frameLayout = new QVBoxLayout(&frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(made);
    BuildingLpsBuilder& page = *made;
    frame.resize(1400, 900);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    const QImage allLps = frameOf(page.lpsView());
    const QImage allBuilding = frameOf(page.buildingView());
    page.grab().toImage().save(output.path("lps_editor_page.png"));
    ASSERT_FALSE(allLps.isNull());
    // Both views show the building over their grey ground.
    EXPECT_GT(shareOffBackground(allLps), 0.01);
    EXPECT_GT(shareOffBackground(allBuilding), 0.01);

    // One block chosen: the LPS view shows less of the building, the other view all of it.
    page.blockList()->setCurrentRow(2);
    const QImage oneLps = frameOf(page.lpsView());
    const QImage stillAll = frameOf(page.buildingView());
    page.grab().toImage().save(output.path("lps_editor_page_one_block.png"));
    EXPECT_LT(shareOffBackground(oneLps), shareOffBackground(allLps));
    EXPECT_NEAR(shareOffBackground(stillAll), shareOffBackground(allBuilding), 0.01);
}

TEST(LpsEditorRender, ABuildingWiderThanTheViewsShowsWhole)
{
    // 300 m along the plan's x with a lower wing at its far end.
    DocumentController document;
    LpsProject& project = document.project();
    auto hall = BuildingBlock::rectangular(QStringLiteral("Hall"), 300, 80, 20, std::make_shared<BuildingRoof>(6));
    auto wing = BuildingBlock::rectangular(QStringLiteral("Wing"), 40, 60, 12);
    wing->setPosition(260, 80);
    project.building().setBlocks({hall, wing});
    auto* made = new BuildingLpsBuilder(document);
    QWidget frame;
    auto* frameLayout = new QVBoxLayout(&frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(made);
    frame.resize(1400, 900);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    for (BuildingView* view : {made->lpsView(), made->buildingView()}) {
        SCOPED_TRACE(view->objectName().toStdString());
        const QImage img = frameOf(view);
        // Every pixel off the grey ground lies inside the view, away from its edges.
        const QColor bg = BuildingViewController::backgroundColor();
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (std::abs(p.red() - bg.red()) > 12 || std::abs(p.green() - bg.green()) > 12
                    || std::abs(p.blue() - bg.blue()) > 12)
                    box |= QRect(x, y, 1, 1);
            }
        ASSERT_FALSE(box.isEmpty());
        EXPECT_GT(box.left(), 0);
        EXPECT_GT(box.top(), 0);
        EXPECT_LT(box.right(), img.width() - 1);
        EXPECT_LT(box.bottom(), img.height() - 1);
    }
    frame.grab().save(output.path("lps_editor_wide_building.png"));
}
