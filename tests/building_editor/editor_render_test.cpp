// Renders the building editor page with the sample building through Quick 3D (xcb under Xvfb).
// The images are saved under the build folder, test-output/building_editor/, for people to look at.
#include "building_editor/buildingCanvasView.h"
#include "building_editor/buildingEditorView.h"
#include "building_editor/buildingView.h"
#include "building_editor/buildingViewController.h"
#include "building_editor/blockPropertiesView.h"
#include "building_model/buildingObject.h"
#include "scene/sceneView.h"
#include "support/building_fixtures.h"
#include "support/render_support.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

const test::RenderOutput output(QStringLiteral("building_editor"));

} // namespace

TEST(BuildingEditorRender, SampleBuildingInPlanAndIn3D)
{
    DocumentController document; // the sample building of four blocks
    BuildingEditorView page(document);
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
    const double background = test::shareNear(frame, BuildingViewController::backgroundColor());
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

namespace {

// The box around the pixels of a picture that differ from its ground colour.
QRect drawnBox(const QImage& img, QColor ground, int tol = 12)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - ground.red()) > tol || std::abs(p.green() - ground.green()) > tol
                || std::abs(p.blue() - ground.blue()) > tol)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

TEST(BuildingEditorRender, ABuildingWiderThanThePlanShowsWhole)
{
    // 300 m along the plan's x, a lower wing at its far end; with the Ad zones the plan spans
    // some 400 m, below one point per metre in the plan pane of a 1400 x 900 page.
    auto building = BuildingObject::empty();
    auto hall = BuildingBlock::rectangular(QStringLiteral("Hall"), 300, 80, 20, std::make_shared<BuildingRoof>(6));
    auto wing = BuildingBlock::rectangular(QStringLiteral("Wing"), 40, 60, 12);
    wing->setPosition(260, 80);
    building->addBlock(hall);
    building->addBlock(wing);
    test::BuildingDocument doc(std::move(building));
    BuildingEditorView page(doc.document);
    page.resize(1400, 900);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.blockList()->setCurrentRow(1);

    for (bool zones : {false, true}) {
        SCOPED_TRACE(zones);
        page.adSwitch()->setChecked(zones);
        page.view3d()->sceneView()->sync();
        QTest::qWait(300);
        const QString name = zones ? QStringLiteral("wide_building_ad") : QStringLiteral("wide_building");
        page.grab().toImage().save(output.path(name + ".png"));
        // The plan, without the Ad switch laid over its corner: everything drawn lies inside the
        // canvas, away from its edges, and fills a good part of its width.
        page.findChild<QWidget*>(QStringLiteral("adBox"))->hide();
        const QImage plan = page.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        page.findChild<QWidget*>(QStringLiteral("adBox"))->show();
        const QRect drawn = drawnBox(plan, Qt::white);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_GT(drawn.left(), 0);
        EXPECT_GT(drawn.top(), 0);
        EXPECT_LT(drawn.right(), plan.width() - 1);
        EXPECT_LT(drawn.bottom(), plan.height() - 1);
        EXPECT_GT(drawn.width(), plan.width() / 5);
    }
    // The 3D view frames the whole building too.
    const QImage frame = page.view3d()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    frame.save(output.path("wide_building_3d.png"));
    const QRect shown = drawnBox(frame, BuildingViewController::backgroundColor());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_GT(shown.left(), 0);
    EXPECT_GT(shown.top(), 0);
    EXPECT_LT(shown.right(), frame.width() - 1);
    EXPECT_LT(shown.bottom(), frame.height() - 1);
}

// After an edit the 3D view draws what the view of a page made afresh over the same document draws,
// pixel for pixel: coplanar faces too, which the order of the nodes decides.
TEST(BuildingEditorRender, AfterAnEditThe3DPictureIsThatOfAFreshPage)
{
    using Field = BlockPropertiesModel::Field;
    struct Case {
        const char* what;
        const char* picture;
        std::function<std::unique_ptr<BuildingObject>()> building;
        std::vector<std::pair<Field, QString>> entries; // committed in the panel of the first block, selected
    };
    const Case cases[] = {
        {"the roof height of a block whose roof another block holds",
         "shared_roof",
         test::twoBlocksSharingARoof,
         {{Field::gableHeight, "0"}}},
        {"the selected block moved away and back",
         "moved_back",
         test::twoBlocksAtOnePlace,
         {{Field::positionX, "10"}, {Field::positionX, "0"}}},
    };
    const auto shown = [](BuildingEditorView& page) {
        page.resize(1000, 700);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.model()->select(0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::BuildingDocument doc(c.building());
        BuildingEditorView edited(doc.document);
        shown(edited);
        // Drawn once before the edit: the view then draws the edit as a change of what it drew.
        edited.view3d()->sceneView()->sync();
        edited.view3d()->sceneView()->grabFramebuffer();
        for (const auto& [field, text] : c.entries)
            edited.properties()->model()->commit(field, text);
        BuildingEditorView fresh(doc.document);
        shown(fresh);
        const auto frame = [](BuildingEditorView& page) {
            page.view3d()->sceneView()->sync();
            return page.view3d()->sceneView()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        };
        const QImage after = frame(edited);
        const QImage anew = frame(fresh);
        after.save(output.path(QStringLiteral("%1_edited.png").arg(QLatin1String(c.picture))));
        anew.save(output.path(QStringLiteral("%1_fresh.png").arg(QLatin1String(c.picture))));
        ASSERT_EQ(after.size(), anew.size());
        long differing = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                differing += after.pixel(x, y) != anew.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}
