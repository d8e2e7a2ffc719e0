// Renders through Quick 3D (xcb under Xvfb). The images are saved under the build folder,
// test-output/scene/, for people to look at.
#include "scene/blockNode.h"
#include "scene/sceneView.h"
#include "support/render_support.h"

#include <QDir>
#include <QFrame>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>

using namespace tavix;

namespace {

// Each output.grabbed(view, name) call returns the view's picture and saves it under that name in
// the scene output folder.
const test::RenderOutput output(QStringLiteral("scene"));

// The fields are copied one by one into BlockNodeValues in sampleBuildingScene; X and Y are the
// plan point that becomes the node's position.
struct SampleBlock {
    double L, W, H, R, X, Y;
    BlockRoofKind roof;
    double g, w;
    bool turned;
};

// The sample building's four blocks, placed as the building views place them: plan (x, y) at the
// scene point (-y, 0, x), the pivot bringing the body's corner and base to that point.
std::shared_ptr<Scene> sampleBuildingScene()
{
    // There are two gabled blocks, the second with its roof turned, one flat block with no gable
    // height, and one cone-roofed block with radius 3.
    const SampleBlock blocks[] = {
        {23.4, 13.85, 8, 0, 0, 0, BlockRoofKind::gabled, 3, 6.925, false},
        {10.1, 8.425, 8, 0, 2.2, 6.925, BlockRoofKind::gabled, 3, 4.2125, true},
        {1, 1, 11, 0, 5, 2, BlockRoofKind::flat, 0, 0, false},
        {1, 1, 17, 3, 15, 6.925, BlockRoofKind::cone, 2, 0, false},
    };
    auto scene = std::make_shared<Scene>();
    for (const auto& b : blocks) {
        BlockNodeValues v;
        v.length = b.L;
        v.width = b.W;
        v.height = b.H;
        v.radius = b.R;
        v.roofType = b.roof;
        v.gableHeight = b.g;
        v.offsetW = b.w;
        v.roofRotate90 = b.turned;
        auto node = makeBlockNode(v);
        node->setName("BuildingBlock");
        // The second block, at plan (2.2, 6.925), lands at scene (-6.925, 0, 2.2).
        node->setPosition(QVector3D(float(-b.Y), 0, float(b.X)));
        QMatrix4x4 pivot;
        // For the first block the pivot moves by (6.925, -4, -11.7), half of its width, height and
        // length.
        pivot.translate(float(b.W / 2), float(-b.H / 2), float(-b.L / 2));
        node->setPivot(pivot);
        scene->rootNode()->addChildNode(node);
    }
    auto camera = SceneNode::make("camera");
    // The first two values, 1 and 100000, are the clip range that the wheel test later expects to
    // find untouched.
    camera->setCamera(std::make_shared<Camera>(Camera{1, 100000, 60}));
    camera->setPosition(QVector3D(28, 30, 48));
    camera->lookAt(QVector3D(-7.7f, 5, 11.7f), QVector3D(0, 1, 0));
    scene->rootNode()->addChildNode(camera);
    // Two lights, so stats().lights is 2 and the view does not fall back to its headlight.
    for (QVector3D p : {QVector3D(-30.7f, 34, -46.8f), QVector3D(76.75f, 34, 117)}) {
        auto light = SceneNode::make();
        light->setLight(std::make_shared<Light>());
        light->setPosition(p);
        scene->rootNode()->addChildNode(light);
    }
    return scene;
}

// Red must be over 50, and red, green and blue must fall in that order with gaps: (150, 100, 60)
// is brown, but (150, 145, 140) is not, since red leads green by only 5. The black background
// never counts.
bool isBrown(QRgb p)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    return r > 50 && r > g + 10 && g > b + 5;
}

// Red must be over 50 and the three channels within 10 of each other: (200, 195, 190) is grey,
// black is not.
bool isGrey(QRgb p)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    return r > 50 && std::abs(r - g) < 10 && std::abs(g - b) < 10;
}

// Runs of pixels of one kind along a row: one per separate object crossed.
template <typename Pred>
int runsAlongRow(const QImage& img, int y, Pred pred)
{
    // Each switch from miss to hit counts one run: hits along the row as miss, hit, hit, miss,
    // miss, hit, hit give 2. A hit at the first pixel counts, because in starts false.
    int runs = 0;
    bool in = false;
    for (int x = 0; x < img.width(); ++x) {
        const bool hit = pred(img.pixel(x, y));
        if (hit && !in)
            ++runs;
        in = hit;
    }
    return runs;
}

// The OpenGL context a view's scene is drawn with.
QOpenGLContext* contextOf(const SceneView& view)
{
    // Null before the view has a Quick window or before its renderer interface exists.
    auto* window = qobject_cast<QQuickWindow*>(view.quickWindow());
    if (!window || !window->rendererInterface())
        return nullptr;
    // getResource hands back a plain pointer, which here is the OpenGL context under the OpenGL
    // scene graph.
    return static_cast<QOpenGLContext*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::OpenGLContextResource));
}

double elevationDegrees(const SceneView& view)
{
    // The offset runs from the target to the camera, so its height over its length is the sine of
    // the elevation: an offset of (0, 1, 1) gives 45 degrees, and straight above gives 90.
    const QVector3D offset = view.cameraPosition() - view.cameraTarget();
    return std::asin(offset.y() / offset.length()) * 180 / M_PI;
}

} // namespace

TEST(SceneViewRendering, SampleBuildingUnderATranslucentPanel)
{
    SceneView view;
    view.resize(640, 480);
    view.setScene(sampleBuildingScene());
    test::showAndWaitForFrame(view, view);
    EXPECT_EQ(view.stats().plainModels, 7) << "four bodies and three roofs, each of its own";
    EXPECT_EQ(view.stats().instancedModels, 0);
    EXPECT_EQ(view.stats().lights, 2);

    const QImage plain = output.grabbed(view, "sample_building.png");
    ASSERT_EQ(plain.size(), QSize(640, 480));
    EXPECT_EQ(plain.pixel(3, 3), qRgb(0, 0, 0)) << "black background";
    int brown = 0, grey = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            brown += isBrown(plain.pixel(x, y));
            grey += isGrey(plain.pixel(x, y));
        }
    // 640 × 480 = 307200 pixels, so total / 50 = 6144, two percent of the picture.
    const int total = plain.width() * plain.height();
    EXPECT_GT(brown, total / 50) << "the brown roofs show";
    EXPECT_GT(grey, total / 50) << "the lit white walls show";

    // A panel of blue at half opacity laid over the middle of the view, where the building is.
    QFrame panel(&view);
    // Without this attribute, a stylesheet background may not be painted on the frame.
    panel.setAttribute(Qt::WA_StyledBackground);
    panel.setStyleSheet("background-color: rgba(0, 0, 255, 128);");
    const QRect area(220, 180, 200, 120);
    panel.setGeometry(area);
    panel.show();
    QCoreApplication::processEvents();
    const QImage covered = output.grabbed(view, "sample_building_panel.png");
    int overBuilding = 0;
    // Every seventh pixel is sampled: 29 columns from 220 to 416 and 18 rows from 180 to 299,
    // which is 522 samples.
    for (int y = area.top(); y <= area.bottom(); y += 7)
        for (int x = area.left(); x <= area.right(); x += 7) {
            const QRgb under = plain.pixel(x, y), over = covered.pixel(x, y);
            overBuilding += qRed(under) > 30;
            // At alpha 128 the picture keeps 127/255 of what lies beneath: red 200 becomes 99.
            // Blue also gains 128/255 of 255, so blue 0 becomes 128. A tolerance of 3 absorbs
            // rounding.
            EXPECT_NEAR(qRed(over), qRed(under) * 127 / 255, 3) << x << "," << y;
            EXPECT_NEAR(qGreen(over), qGreen(under) * 127 / 255, 3) << x << "," << y;
            EXPECT_NEAR(qBlue(over), (qBlue(under) * 127 + 255 * 128) / 255, 3) << x << "," << y;
        }
    EXPECT_GT(overBuilding, 50) << "the panel lies over the building";
    EXPECT_EQ(covered.pixel(3, 3), plain.pixel(3, 3)) << "outside the panel nothing changes";
    // The conversion to RGB32 gives a fully opaque pixel, comparable to the grabbed one; the panel
    // must be absent from the framebuffer.
    const QImage sceneOnly = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(sceneOnly.pixel(area.center()), plain.pixel(area.center())) << "the framebuffer holds the scene alone";
}

TEST(SceneViewRendering, ClonesAreInstancedAndFollowChangesInPlace)
{
    auto scene = std::make_shared<Scene>();
    auto proto = SceneNode::make("holder", Geometry::box(2, 2, 2));
    proto->geometry()->firstMaterial()->setDiffuse(QColor(255, 0, 0));
    // Constant lighting keeps the red at full strength whatever the lights, so the 255 checked
    // below is exact.
    proto->geometry()->firstMaterial()->setLightingModel(LightingModel::constant);
    std::vector<std::shared_ptr<SceneNode>> clones;
    // Clones at x = -6, 0 and 6 are turned about y by -1.8, 0 and 1.8 radians, so the outer two
    // differ in pose from the middle one.
    for (float x : {-6.f, 0.f, 6.f}) {
        auto c = proto->clone();
        c->setPosition(QVector3D(x, 0, 0));
        c->setEulerAngles(QVector3D(0, 0.3f * x, 0));
        scene->rootNode()->addChildNode(c);
        clones.push_back(c);
    }
    auto glass = SceneNode::make("cone", Geometry::cone(0, 2, 3));
    glass->geometry()->firstMaterial()->setDiffuse(QColor(0, 255, 0));
    // Being translucent, the cone is kept out of instancing and counted as a plain model.
    glass->geometry()->firstMaterial()->setTransparency(0.3);
    glass->setPosition(QVector3D(0, 5, 0));
    scene->rootNode()->addChildNode(glass);

    SceneView view;
    view.resize(640, 480);
    view.setScene(scene);
    test::showAndWaitForFrame(view, view);
    // The three clones share the prototype's geometry, so they are drawn as one instanced model
    // with three instances.
    EXPECT_EQ(view.stats().instancedModels, 1);
    EXPECT_EQ(view.stats().instances, 3);
    EXPECT_EQ(view.stats().plainModels, 1) << "the translucent cone";
    EXPECT_TRUE(view.headlight()) << "a scene without lights is lit from the camera";

    auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 40 && qBlue(p) < 40; };
    auto blue = [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 40 && qGreen(p) < 40; };
    // The clones sit on the row through the middle of the framed boxes.
    const QImage first = output.grabbed(view, "instanced_clones.png");
    // Rows are scanned from the top; the first one that crosses three separate red runs passes
    // through all three clones.
    int row = -1;
    for (int y = 0; y < first.height() && row < 0; ++y)
        if (runsAlongRow(first, y, red) == 3)
            row = y;
    ASSERT_GE(row, 0) << "three separate red clones";
    EXPECT_EQ(qRed(first.pixel(first.width() / 2, row)), 255) << "instance colour passes unaltered";

    // A click on the middle clone finds that clone, although all three are drawn as one model.
    int top = -1, bottom = -1;
    // The red extent down the middle column belongs to the middle clone; the click goes halfway
    // between its top and bottom.
    for (int y = 0; y < first.height(); ++y) {
        if (!red(first.pixel(first.width() / 2, y)))
            continue;
        if (top < 0)
            top = y;
        bottom = y;
    }
    const auto hits = view.hitTest(QPointF(first.width() / 2, (top + bottom) / 2));
    ASSERT_FALSE(hits.empty());
    // The first hit must be the middle clone's own node, not the prototype or an outer clone.
    EXPECT_EQ(hits.front().node, clones[1].get());
    EXPECT_TRUE(view.hitTest(QPointF(3, 3)).empty()) << "nothing in the corner";

    // The shared material turns blue: every clone follows, after the event loop has turned.
    proto->geometry()->firstMaterial()->setDiffuse(QColor(0, 0, 255));
    QCoreApplication::processEvents();
    QImage changed = output.grabbed(view, "instanced_clones_blue.png");
    EXPECT_EQ(runsAlongRow(changed, row, blue), 3);
    EXPECT_EQ(runsAlongRow(changed, row, red), 0);

    // A grey of 170 is drawn as 170: colours reach the instances unconverted.
    proto->geometry()->firstMaterial()->setDiffuse(QColor(170, 170, 170));
    QCoreApplication::processEvents();
    changed = output.grabbed(view, "instanced_clones_grey.png");
    EXPECT_NEAR(qRed(changed.pixel(changed.width() / 2, row)), 170, 1);
    EXPECT_NEAR(qBlue(changed.pixel(changed.width() / 2, row)), 170, 1);
    // Back to blue, so the hiding and removal checks below look for blue runs.
    proto->geometry()->firstMaterial()->setDiffuse(QColor(0, 0, 255));

    // Hiding one clone leaves the other two; removing the rest leaves none.
    clones[1]->setHidden(true);
    QCoreApplication::processEvents();
    // A hidden clone drops out of the instance count instead of being drawn invisibly.
    EXPECT_EQ(view.stats().instances, 2);
    changed = output.grabbed(view, "instanced_clones_hidden.png");
    EXPECT_EQ(runsAlongRow(changed, row, blue), 2);
    const QVector3D cameraBefore = view.cameraPosition();
    // With the middle clone still hidden, removing the outer two leaves only the cone drawn: no
    // instanced model, and one plain model.
    clones[0]->removeFromParentNode();
    clones[2]->removeFromParentNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.cameraPosition(), cameraBefore) << "a smaller content does not reframe the view";
    EXPECT_EQ(view.stats().instancedModels, 0);
    EXPECT_EQ(view.stats().plainModels, 1);
    changed = output.grabbed(view, "instanced_clones_removed.png");
    EXPECT_EQ(runsAlongRow(changed, row, blue), 0);
}

TEST(SceneViewCamera, DragTurnsAboutTheTargetWithoutTurningOverAndTheWheelZooms)
{
    SceneView view;
    view.resize(640, 480);
    auto scene = sampleBuildingScene();
    view.setScene(scene);
    test::showAndWaitForFrame(view, view);
    QWindow* win = view.quickWindow();

    const QVector3D target = view.cameraTarget();
    const float distance = (view.cameraPosition() - target).length();
    const QVector3D start = view.cameraPosition();
    // Each drag is a press, ten moves of a tenth of the way each, then the release, with the event
    // loop turned between steps.
    auto drag = [win](QPoint from, QPoint by, Qt::MouseButton button) {
        QTest::mousePress(win, button, Qt::NoModifier, from);
        QCoreApplication::processEvents();
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(win, from + by * i / 10);
            QCoreApplication::processEvents(); // the move must be delivered before the next one
        }
        QTest::mouseRelease(win, button, Qt::NoModifier, from + by);
        QCoreApplication::processEvents();
    };

    drag(QPoint(300, 200), QPoint(120, 0), Qt::LeftButton);
    EXPECT_GT((view.cameraPosition() - start).length(), 1) << "the camera moved";
    // Turning keeps the distance to the target within one part in ten thousand.
    EXPECT_NEAR((view.cameraPosition() - target).length(), distance, distance * 1e-4);
    EXPECT_NEAR(view.cameraPosition().y(), start.y(), 1e-3) << "a sideways drag turns about the vertical";
    // The camera looks along its own -Z, so turning that axis by the camera's rotation must point
    // at the target.
    const QVector3D forward = view.cameraRotation().rotatedVector(QVector3D(0, 0, -1));
    const QVector3D toTarget = (target - view.cameraPosition()).normalized();
    EXPECT_GT(QVector3D::dotProduct(forward, toTarget), 0.9999f) << "still looking at the target";

    // A long drag down lifts the camera to just short of straight above, never over the top.
    drag(QPoint(300, 50), QPoint(0, 400), Qt::LeftButton);
    // The elevation stops at 89 degrees, however far the drag goes.
    EXPECT_NEAR(elevationDegrees(view), 89, 0.01);
    EXPECT_GT(view.cameraRotation().rotatedVector(QVector3D(0, 1, 0)).y(), 0) << "not upside down";
    drag(QPoint(300, 450), QPoint(0, -400), Qt::LeftButton);
    EXPECT_LT(elevationDegrees(view), 0) << "and back down below the target";

    // Right drag moves camera and target together.
    const QVector3D before = view.cameraPosition();
    drag(QPoint(300, 200), QPoint(50, 30), Qt::RightButton);
    EXPECT_GT((view.cameraTarget() - target).length(), 0.1f);
    // The camera's move must equal the target's move, so the offset between them is unchanged.
    EXPECT_NEAR((view.cameraPosition() - before - (view.cameraTarget() - target)).length(), 0, 1e-3);

    // The wheel moves nearer and leaves the clip range as the scene set it.
    const float d0 = (view.cameraPosition() - view.cameraTarget()).length();
    // An angle delta of 240 is two notches of 120, and each notch brings the camera to 0.9 of its
    // distance: 0.9 × 0.9 = 0.81.
    QWheelEvent wheel(QPointF(320, 240), view.mapToGlobal(QPointF(320, 240)), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(win, &wheel);
    QCoreApplication::processEvents();
    EXPECT_NEAR((view.cameraPosition() - view.cameraTarget()).length(), d0 * 0.81, d0 * 1e-3);
    // Zooming moves the camera but leaves the scene camera's 1 and 100000.
    EXPECT_EQ(view.clipNear(), 1);
    EXPECT_EQ(view.clipFar(), 100000);

    // A change of the graph that leaves the scene's camera keeps the user's view; moving the
    // scene's camera brings the view back to it.
    const QVector3D userPos = view.cameraPosition();
    // Only the first block found by that name is hidden; the scene's camera node is untouched, so
    // the user's view stays.
    scene->rootNode()->childNodeWithName("BuildingBlock", false)->setHidden(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.cameraPosition(), userPos);
    // The building views' camera: straight down onto the plan, with an explicit up.
    auto camera = scene->rootNode()->childNodeWithName("camera", false);
    camera->setPosition(QVector3D(-7.675f, 55.75f, 11.7f));
    // The view direction is straight down, parallel to the usual up (0, 1, 0), so +X is given as
    // up instead.
    camera->lookAt(QVector3D(-7.675f, 0, 11.7f), QVector3D(1, 0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.cameraPosition(), QVector3D(-7.675f, 55.75f, 11.7f));
    const QImage plan = output.grabbed(view, "sample_building_from_above.png");
    // The probed pixel, near the middle of the 640 × 480 view, lies under the looked-at point.
    EXPECT_TRUE(isBrown(plan.pixel(320, 236))) << "the second block's roof lies under the looked-at point";
    EXPECT_EQ(plan.pixel(382, 198), qRgb(0, 0, 0)) << "the first block, hidden, does not show";
    int brown = 0;
    for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x)
            brown += isBrown(plan.pixel(x, y));
    EXPECT_GT(brown, 500) << "the other roofs seen from above";
}

// The user's mouse reaches the view through the window's widgets: a drag and the wheel over the
// view move its camera, a drag over a panel laid on the view does not.
TEST(SceneViewCamera, MouseOverTheViewMovesTheCameraAndOverAPanelNot)
{
    SceneView view;
    view.resize(640, 480);
    view.setScene(sampleBuildingScene());
    QLabel panel(QStringLiteral("panel"), &view);
    panel.setGeometry(0, 0, 200, 100);
    test::showAndWaitForFrame(view, view);

    const auto dragOn = [&](QPoint from, QPoint by) {
        // childAt picks the widget that would receive the user's mouse: the label over the panel
        // corner, or the view's drawing surface elsewhere.
        QWidget* under = view.childAt(from);
        ASSERT_NE(under, nullptr);
        const QPoint local = under->mapFrom(&view, from);
        QTest::mousePress(under, Qt::LeftButton, Qt::NoModifier, local);
        for (int i = 1; i <= 5; ++i) {
            // Moves are sent straight to that widget with the left button held, just as a real
            // drag would deliver them.
            QMouseEvent move(QEvent::MouseMove, QPointF(local + by * i / 5),
                             under->mapToGlobal(QPointF(local + by * i / 5)), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(under, &move);
        }
        QTest::mouseRelease(under, Qt::LeftButton, Qt::NoModifier, local + by);
        QCoreApplication::processEvents();
    };

    const QVector3D start = view.cameraPosition();
    dragOn(QPoint(100, 50), QPoint(80, 0));
    EXPECT_EQ(view.cameraPosition(), start) << "the panel takes its own mouse";
    dragOn(QPoint(400, 300), QPoint(80, 0));
    EXPECT_GT((view.cameraPosition() - start).length(), 1) << "a drag over the scene turns it";

    const float d0 = (view.cameraPosition() - view.cameraTarget()).length();
    QWidget* surface = view.childAt(QPoint(400, 300));
    // A single notch of 120 gives 0.9 of the distance, checked right after sendEvent with no turn
    // of the event loop.
    QWheelEvent wheel(QPointF(400, 300), surface->mapToGlobal(QPointF(400, 300)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(surface, &wheel);
    EXPECT_NEAR((view.cameraPosition() - view.cameraTarget()).length(), d0 * 0.9, d0 * 1e-3);
}

TEST(SceneViewRendering, APlainModelIsPlacedAsItsInstancedTwin)
{
    // A turned parent over a child with a pivot, Euler angles and an uneven scale: drawn once as a
    // plain model (one node) and once as an instanced group (two clones on the same spot), the
    // pictures must agree.
    auto makeScene = [](int copies) {
        // One copy gives a plain model; two clones on the same spot give an instanced group, which
        // must draw over exactly the same pixels.
        auto scene = std::make_shared<Scene>();
        auto parent = SceneNode::make("parent");
        parent->setEulerAngles(QVector3D(0.3f, -0.6f, 0.2f));
        parent->setPosition(QVector3D(1, -1, 0));
        auto proto = SceneNode::make("part", Geometry::box(2, 1, 3));
        proto->geometry()->firstMaterial()->setDiffuse(QColor(200, 120, 40));
        proto->setEulerAngles(QVector3D(0.5f, 0.9f, -0.4f));
        proto->setScale(QVector3D(1.5f, 0.8f, 1.2f));
        QMatrix4x4 pivot;
        pivot.translate(0.5f, 0, -1);
        proto->setPivot(pivot);
        for (int i = 0; i < copies; ++i)
            parent->addChildNode(proto->clone());
        scene->rootNode()->addChildNode(parent);
        auto camera = SceneNode::make("camera");
        camera->setCamera(std::make_shared<Camera>(Camera{0.1, 1000, 60}));
        camera->setPosition(QVector3D(7, 9, 12));
        camera->lookAt(QVector3D(0, 0, 0), QVector3D(0, 1, 0));
        scene->rootNode()->addChildNode(camera);
        auto light = SceneNode::make("light");
        light->setLight(std::make_shared<Light>());
        light->setPosition(QVector3D(10, 20, 15));
        scene->rootNode()->addChildNode(light);
        return scene;
    };
    SceneView view;
    view.resize(400, 300);
    view.setScene(makeScene(1));
    test::showAndWaitForFrame(view, view);
    ASSERT_EQ(view.stats().plainModels, 1);
    const QImage single = output.grabbed(view, "plain_part.png");
    // The second scene replaces the first in the same view, which must rebuild its models.
    view.setScene(makeScene(2));
    ASSERT_EQ(view.stats().instancedModels, 1);
    const QImage twins = output.grabbed(view, "instanced_part.png");

    int lit = 0, differing = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            const QRgb a = single.pixel(x, y), b = twins.pixel(x, y);
            // A pixel counts as lit with red above 20, and as differing when red or green differs
            // by more than 8. Less than one percent of the lit pixels may differ.
            lit += qRed(a) > 20;
            differing += std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8;
        }
    EXPECT_GT(lit, 2000) << "the part is in the picture";
    EXPECT_LT(differing, lit / 100) << "only edge pixels may differ";
}

TEST(SceneViewRendering, TranslucentSurfacesBlendFarthestFirst)
{
    // Two translucent boxes one behind the other: the nearer one's colour dominates where they
    // overlap, whichever of them is nearer.
    auto scene = std::make_shared<Scene>();
    auto makeGlass = [&scene](QColor c, float z) {
        auto n = SceneNode::make("glass", Geometry::box(4, 4, 1));
        n->geometry()->firstMaterial()->setDiffuse(c);
        n->geometry()->firstMaterial()->setLightingModel(LightingModel::constant);
        n->geometry()->firstMaterial()->setTransparency(0.3);
        n->setPosition(QVector3D(0, 0, z));
        scene->rootNode()->addChildNode(n);
        return n;
    };
    // Red is at z 0 and blue at z 3, with the camera at z 15, so blue is nearer.
    auto red = makeGlass(QColor(255, 0, 0), 0);
    makeGlass(QColor(0, 0, 255), 3);
    auto camera = SceneNode::make("camera");
    camera->setCamera(std::make_shared<Camera>(Camera{0.1, 1000, 60}));
    camera->setPosition(QVector3D(0, 0, 15));
    scene->rootNode()->addChildNode(camera);

    SceneView view;
    view.resize(400, 300);
    view.setScene(scene);
    test::showAndWaitForFrame(view, view);
    EXPECT_EQ(view.stats().plainModels, 2);
    QImage img = output.grabbed(view, "translucent_blue_in_front.png");
    // (200, 150) is the middle of the 400 × 300 view, where the two boxes overlap.
    QRgb p = img.pixel(200, 150);
    EXPECT_GT(qBlue(p), qRed(p) + 10) << "blue in front";
    EXPECT_GT(qRed(p), 10) << "red shows through";

    // At z 6, red is now nearer than blue at z 3, so the drawing order must flip.
    red->setPosition(QVector3D(0, 0, 6));
    QCoreApplication::processEvents();
    img = output.grabbed(view, "translucent_red_in_front.png");
    p = img.pixel(200, 150);
    EXPECT_GT(qRed(p), qBlue(p) + 10) << "red in front";
    EXPECT_GT(qBlue(p), 10) << "blue shows through";
}

// A drag draws the scene once for each picture painted, never more, and moving the mouse without a
// button changes nothing and draws nothing.
TEST(SceneViewFrames, ADragDrawsOneFramePerPaintingAndAMoveThatChangesNothingDrawsNone)
{
    SceneView view;
    view.resize(640, 480);
    view.setScene(sampleBuildingScene());
    test::showAndWaitForFrame(view, view);
    // The pause lets frames still pending after the first one finish before counting begins.
    QTest::qWait(100);
    QWidget* surface = view.childAt(QPoint(320, 240));
    ASSERT_NE(surface, nullptr);
    // Counts the paint events of the drawing surface, to compare with the frameDrawn signals
    // caught by the spy.
    test::PaintCounter painted(*surface);
    QSignalSpy drawn(&view, &SceneView::frameDrawn);
    const auto move = [&](QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), surface->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &e);
    };

    // Ten moves with no button pressed, 4 pixels apart, each followed by a short wait.
    for (int i = 0; i < 10; ++i) {
        move(QPoint(300 + 4 * i, 240), Qt::NoButton);
        QTest::qWait(20);
    }
    EXPECT_EQ(drawn.count(), 0) << "a move without a button changes nothing";

    const QVector3D before = view.cameraPosition();
    // The moves come faster than frames can be drawn: one turn of the event loop between two.
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(300, 240));
    // Twenty moves, 3 pixels apart and 60 pixels in all, with a single turn of the event loop
    // between them.
    for (int i = 1; i <= 20; ++i) {
        move(QPoint(300 + 3 * i, 240), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(360, 240));
    QTest::qWait(100);
    EXPECT_NE(view.cameraPosition(), before) << "the drag turned the camera";
    EXPECT_GT(painted.paints, 0);
    EXPECT_GT(drawn.count(), 0);
    EXPECT_LE(drawn.count(), painted.paints) << "frames drawn per picture painted";
}

// The views of a process draw with one OpenGL context: two views side by side share it, and its
// share group holds it alone. Each still shows its own scene whole.
TEST(SceneViewSharing, TwoViewsDrawWithTheOneContextOfTheProcess)
{
    SceneView first;
    first.resize(400, 300);
    first.setScene(sampleBuildingScene());
    test::showAndWaitForFrame(first, first);
    SceneView second;
    second.resize(400, 300);
    // The second view goes 420 pixels to the right, so the two stand side by side without overlap.
    second.move(first.pos() + QPoint(420, 0));
    auto other = sampleBuildingScene();
    second.setScene(other);
    test::showAndWaitForFrame(second, second);

    QOpenGLContext* context = contextOf(first);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(contextOf(second), context);
    ASSERT_NE(context->shareGroup(), nullptr);
    // The share group must list only the one context, so no second context is created for the
    // second view.
    EXPECT_EQ(context->shareGroup()->shares(), QList<QOpenGLContext*>{context});

    // Drawn in turns, each view keeps its own picture.
    other->rootNode()->childNodeWithName("BuildingBlock", false)->setHidden(true);
    QCoreApplication::processEvents();
    const QImage a = output.grabbed(first, "shared_context_first.png");
    const QImage b = output.grabbed(second, "shared_context_second.png");
    int brownA = 0, brownB = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            brownA += isBrown(a.pixel(x, y));
            brownB += isBrown(b.pixel(x, y));
        }
    // For 400 × 300 this means more than 2400 brown pixels.
    EXPECT_GT(brownA, a.width() * a.height() / 50) << "the first view shows its roofs";
    EXPECT_GT(brownB, 200) << "the second view shows the roofs left";
    EXPECT_LT(brownB, brownA) << "and not the one hidden in its own scene";
}
