// The editor's widgets driven through their controls (offscreen): what the user clicks and types
// reaches the model, and what the model holds is what is shown.
#include "building_editor/blockPropertiesView.h"
#include "building_editor/buildingCanvasView.h"
#include "building_editor/buildingEditorView.h"
#include "building_editor/buildingView.h"
#include "building_editor/buildingViewController.h"
#include "building_editor/planDrawing.h"
#include "support/scene_support.h"
#include "scene/sceneView.h"
#include "support/building_fixtures.h"
#include "support/file_panel_answer.h"
#include "support/render_support.h"
#include "support/user_input.h"
#include "support/wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace tavix;
using namespace tavix::test;
using Field = BlockPropertiesModel::Field;

namespace {

bool reddish(QColor c)
{
    return c.red() > 200 && c.green() < 220 && c.green() + 20 < c.red();
}
bool green(QColor c)
{
    return c.green() > 200 && c.red() < 60 && c.blue() < 60;
}

struct Page {
    test::BuildingDocument doc;
    BuildingObject* building = doc.building;
    std::unique_ptr<BuildingEditorView> view;
    explicit Page(std::unique_ptr<BuildingObject> b)
        : doc(std::move(b))
        , view(std::make_unique<BuildingEditorView>(doc.document))
    {
        view->resize(1200, 800);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    QString shownName() const { return view->properties()->nameField()->text(); }
};

} // namespace

TEST(BuildingEditorPage, OpensWithNothingSelectedAndFollowsTheList)
{
    Page p(numberedBuilding(4));
    auto* list = p.view->blockList();
    EXPECT_EQ(rowTexts(list), (QStringList{"B0", "B1", "B2", "B3"}));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(p.shownName(), "B0");
    EXPECT_FALSE(p.view->removeButton()->isEnabled());
    EXPECT_FALSE(p.view->adSwitch()->isChecked());

    clickRow(list, 2);
    EXPECT_EQ(p.view->selection().selector(), 2);
    EXPECT_EQ(p.shownName(), "B2");
    EXPECT_TRUE(p.view->removeButton()->isEnabled());

    // Ctrl-click clears the list's selection: the panel falls back to the first block.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(2)).center());
    EXPECT_FALSE(p.view->selection().selector());
    EXPECT_EQ(p.shownName(), "B0");
    EXPECT_FALSE(p.view->removeButton()->isEnabled());
}

TEST(BuildingEditorPage, ButtonsAddAndRemoveBlocks)
{
    Page p(numberedBuilding(4));
    auto* list = p.view->blockList();
    clickRow(list, 1);
    QTest::mouseClick(p.view->addRectButton(), Qt::LeftButton);
    QTest::mouseClick(p.view->addRoundButton(), Qt::LeftButton);
    EXPECT_EQ(rowTexts(list), (QStringList{"B0", "B1", "B2", "B3", "New Block", "New Block"}));
    EXPECT_EQ(p.view->selection().selector(), 1);
    EXPECT_EQ(list->currentRow(), 1);
    // Both new blocks reached the 3D scene.
    int nodes = 0;
    for (const auto& n : p.view->view3d()->controller()->scene()->rootNode()->childNodes())
        nodes += n->name() == "BuildingBlock";
    EXPECT_EQ(nodes, 6);

    clickRow(list, 5);
    QTest::mouseClick(p.view->removeButton(), Qt::LeftButton);
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentRow(), 4);
    EXPECT_EQ(p.view->selection().selector(), 4);

    clickRow(list, 0);
    QTest::mouseClick(p.view->removeButton(), Qt::LeftButton);
    EXPECT_EQ(rowTexts(list).front(), "B1");
    EXPECT_EQ(p.view->selection().selector(), 0);
    EXPECT_EQ(p.shownName(), "B1");
}

TEST(BuildingEditorPage, TheLastBlockCannotBeRemoved)
{
    Page p(numberedBuilding(1));
    clickRow(p.view->blockList(), 0);
    EXPECT_EQ(p.view->selection().selector(), 0);
    EXPECT_FALSE(p.view->removeButton()->isEnabled());
}

TEST(BuildingEditorPage, TheAdSwitchShowsTheZonesOnThePlan)
{
    Page p(buildingOf({rectBlock({10, 10, 5})}));
    auto* canvas = p.view->canvas();
    const auto redOf = [&] { return countPixels(canvas->grab().toImage(), reddish); };
    EXPECT_EQ(redOf(), 0);
    QTest::mouseClick(p.view->adSwitch(), Qt::LeftButton);
    EXPECT_TRUE(p.view->selection().showAd());
    EXPECT_GT(redOf(), 1000);
    QTest::mouseClick(p.view->adSwitch(), Qt::LeftButton);
    EXPECT_FALSE(p.view->selection().showAd());
    EXPECT_EQ(redOf(), 0);
}

TEST(BuildingEditorPage, EditsInThePanelReachModelListPlanAndScene)
{
    Page p(numberedBuilding(2));
    clickRow(p.view->blockList(), 1);
    BlockPropertiesView* panel = p.view->properties();
    auto& block = *p.building->blocks()[1];

    QTest::keyClicks(panel->nameField(), "x");
    EXPECT_EQ(block.name(), "B1x");
    EXPECT_EQ(p.view->blockList()->item(1)->text(), "B1x");

    const QUuid before = p.view->selection().someId();
    typeAndReturn(panel->field(Field::height), inField("12.5"));
    EXPECT_EQ(block.height(), 12.5);
    EXPECT_NE(p.view->selection().someId(), before);
    EXPECT_EQ(panel->field(Field::height)->text(), inField("12.5"));
    double top = 0;
    for (const auto& n : p.view->view3d()->controller()->scene()->rootNode()->childNodes())
        if (n->name() == "BuildingBlock")
            top = std::max(top, double(n->worldBounds(false)->second.y()));
    EXPECT_NEAR(top, 12.5, 1e-4);

    // Text that is no number changes nothing and shows the value again once committed.
    typeAndReturn(panel->field(Field::length), "abc");
    EXPECT_EQ(block.length(), 10);
    EXPECT_EQ(panel->field(Field::length)->text(), "10");

    QTest::mouseClick(panel->ridgeByWidth(), Qt::LeftButton);
    EXPECT_TRUE(block.roofRotate90());

    // A radius of 0 turns a round block rectangular at once.
    QTest::mouseClick(p.view->addRoundButton(), Qt::LeftButton);
    clickRow(p.view->blockList(), 2);
    EXPECT_TRUE(panel->roundRows()->isVisibleTo(panel));
    EXPECT_FALSE(panel->rectRows()->isVisibleTo(panel));
    typeAndReturn(panel->field(Field::radius), "0");
    EXPECT_EQ(p.building->blocks()[2]->radius(), 0);
    EXPECT_FALSE(panel->roundRows()->isVisibleTo(panel));
    EXPECT_TRUE(panel->rectRows()->isVisibleTo(panel));
    EXPECT_EQ(panel->field(Field::length)->text(), "1");
}

// After an edit the page's 3D scene is the one a page made afresh over the same document shows:
// every node, drawn in the same order.
TEST(BuildingEditorPage, AfterAnEditThe3DSceneIsThatOfAFreshPage)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<BuildingObject>()> building;
        std::function<void(BlockPropertiesView*)> edit; // on the first block, selected
    };
    const Case cases[] = {
        {"the roof height of a block whose roof another block holds", twoBlocksSharingARoof,
         [](BlockPropertiesView* panel) { test::typeAndReturn(panel->field(Field::gableHeight), "0"); }},
        {"the selected block moved away and back", twoBlocksAtOnePlace,
         [](BlockPropertiesView* panel) {
             test::typeAndReturn(panel->field(Field::positionX), "10");
             test::typeAndReturn(panel->field(Field::positionX), "0");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page p(c.building());
        clickRow(p.view->blockList(), 0);
        c.edit(p.view->properties());
        BuildingEditorView fresh(p.doc.document);
        fresh.model()->select(0);
        EXPECT_EQ(sceneLines(*p.view->view3d()->controller()->scene()),
                  sceneLines(*fresh.view3d()->controller()->scene()));
    }
}

TEST(BuildingEditorPage, ARadiusBelowZeroFromAFileGivesOneRectangularBlockInPanelPlanSceneAndAd)
{
    // A round tower (radius 3 m, walls 5 m, cone 2 m) at (10, 10).
    auto tower = BuildingBlock::round(QStringLiteral("Tower"), 3, 5, std::make_shared<BuildingRoof>(2));
    tower->setPosition(10, 10);
    Page p(buildingOf({tower}));
    QTest::mouseClick(p.view->adSwitch(), Qt::LeftButton);
    BlockPropertiesView* panel = p.view->properties();
    ASSERT_TRUE(panel->roundRows()->isVisibleTo(panel));
    // The panel refuses a radius below zero; only a file can bring one.
    typeAndReturn(panel->field(Field::radius), "-2");
    EXPECT_EQ(tower->radius(), 3) << "refused";
    tower->setRadius(-2);
    p.view->selection().renewSomeId();

    // The rectangular block it now is: its own 1 x 1 m, walls 5 m, the same roof (a cone type
    // with offsets 0, which on a rectangular block has a ridge along its edge).
    auto rect = BuildingBlock::rectangular(QStringLiteral("Tower"), 1, 1, 5);
    auto roof = std::make_shared<BuildingRoof>(2);
    roof->setType(BuildingRoofType::cone);
    rect->setRoof(roof);
    rect->setPosition(10, 10);
    auto twin = buildingOf({rect});

    // Panel: the rectangular rows with the block's length and width.
    EXPECT_FALSE(panel->roundRows()->isVisibleTo(panel));
    EXPECT_TRUE(panel->rectRows()->isVisibleTo(panel));
    EXPECT_EQ(panel->field(Field::length)->text(), "1");
    EXPECT_EQ(panel->field(Field::width)->text(), "1");

    // Plan: the same figures as the rectangular block's, a 1 m square outline.
    const QSizeF size(p.view->canvas()->size());
    const PlanDrawing drawn = planDrawing(*p.building, p.view->selection(), size);
    const PlanDrawing want = planDrawing(*twin, p.view->selection(), size);
    ASSERT_EQ(drawn.figures.size(), want.figures.size());
    for (std::size_t i = 0; i < want.figures.size(); ++i) {
        EXPECT_EQ(drawn.figures[i].kind, want.figures[i].kind);
        EXPECT_EQ(drawn.figures[i].rect, want.figures[i].rect);
        EXPECT_EQ(drawn.figures[i].cornerRadius, want.figures[i].cornerRadius);
    }
    const PlanFigure& outline = drawn.figures.back();
    EXPECT_EQ(outline.kind, PlanFigure::Kind::outline);
    EXPECT_NEAR(outline.rect.width() / drawn.scale, 1, 1e-9);
    EXPECT_EQ(outline.cornerRadius, 0);

    // 3D: a box of 1 x 5 x 1 m standing where the rectangular block stands.
    BuildingBlockControlData twinState;
    BuildingViewController twinScene(*twin, twinState);
    twinScene.viewDidLoad();
    const auto blockNode = [](const BuildingViewController& c) {
        return c.scene()->rootNode()->childNodeWithName(QStringLiteral("BuildingBlock"), true);
    };
    const auto shown = blockNode(*p.view->view3d()->controller());
    ASSERT_TRUE(shown);
    const auto* box = std::get_if<BoxShape>(&shown->geometry()->shape());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width, 1);
    EXPECT_EQ(box->height, 5);
    EXPECT_EQ(box->length, 1);
    EXPECT_EQ(shown->worldBounds(false), blockNode(twinScene)->worldBounds(false));

    // Ad: that of the rectangular block.
    EXPECT_EQ(p.building->Ad(), twin->Ad());
}

TEST(BuildingEditorPage, SavesAndLoadsABuildingFileThroughItsPanels)
{
    const QString buildingPanel = QStringLiteral("buildingFileDialog");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Page from(numberedBuilding(2));
    from.building->setName(QStringLiteral("Склад"));
    {
        FilePanelAnswer answer(from.view.get(), buildingPanel, dir.filePath(QStringLiteral("house")));
        from.view->saveBuilding();
        ASSERT_TRUE(answer.answered);
        EXPECT_EQ(answer.title, "Choose a file");
        EXPECT_EQ(answer.filters, QStringList{"*.lpsb"});
        EXPECT_EQ(answer.mode, QFileDialog::AcceptSave);
        EXPECT_TRUE(answer.modal);
        EXPECT_FALSE(answer.showsHidden);
    }
    const QString file = dir.filePath(QStringLiteral("house.lpsb"));
    ASSERT_TRUE(QFile::exists(file)) << "the building file's suffix is added";

    Page to(std::make_unique<BuildingObject>());
    ASSERT_EQ(to.view->blockList()->count(), 4);
    {
        // Cancelling changes nothing.
        FilePanelAnswer answer(to.view.get(), buildingPanel, QString());
        to.view->loadBuilding();
        ASSERT_TRUE(answer.answered);
        EXPECT_EQ(answer.title, "Choose a file");
        EXPECT_EQ(answer.filters, QStringList{"*.lpsb"});
        EXPECT_EQ(answer.mode, QFileDialog::AcceptOpen);
        EXPECT_EQ(answer.fileMode, QFileDialog::ExistingFile);
        EXPECT_TRUE(answer.modal);
        EXPECT_FALSE(answer.showsHidden);
    }
    EXPECT_EQ(to.building->name(), "Building");
    EXPECT_EQ(to.view->blockList()->count(), 4);
    {
        FilePanelAnswer answer(to.view.get(), buildingPanel, file);
        to.view->loadBuilding();
        ASSERT_TRUE(answer.answered);
    }
    EXPECT_EQ(to.building->name(), "Склад");
    EXPECT_EQ(rowTexts(to.view->blockList()), (QStringList{"B0", "B1"}));
}

TEST(BlockPropertiesPanel, ADisabledPanelTakesNoInputButKeepsItsHelp)
{
    auto block = rectBlock({10, 10, 5});
    BuildingBlockControlData state;
    DocumentController document;
    BlockPropertiesView panel(document, block, state, true);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::keyClicks(panel.nameField(), "zz");
    for (Field f : {Field::positionX, Field::length, Field::gableHeight, Field::offsetL1}) {
        QLineEdit* e = panel.field(f);
        EXPECT_TRUE(e->isReadOnly());
        typeAndReturn(e, "7");
    }
    QTest::mouseClick(panel.ridgeByWidth(), Qt::LeftButton);
    EXPECT_EQ(block->name(), "Block");
    EXPECT_EQ(block->length(), 10);
    EXPECT_EQ(block->positionX(), 0);
    EXPECT_FALSE(block->roofRotate90());
    int helps = 0;
    for (QLabel* help : panel.findChildren<QLabel*>("help")) {
        if (!help->isVisibleTo(&panel))
            continue;
        ++helps;
        EXPECT_TRUE(help->isEnabled());
        EXPECT_FALSE(help->toolTip().isEmpty());
    }
    EXPECT_GT(helps, 0);
}

// The panel shows at most three fraction digits: clicking into a field and out again, or typing
// what it shows, must not put the rounded text in place of the stored number.
TEST(BlockPropertiesPanel, LeavingAFieldWithoutTypingKeepsTheNumber)
{
    auto block = rectBlock({10, 10, 5, 0, 0, 3});
    block->roof()->offsetW = 4.2125;
    BuildingBlockControlData state;
    DocumentController document;
    BlockPropertiesView panel(document, block, state);
    panel.show();
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QLineEdit* offsetW = panel.field(Field::offsetW);
    QLineEdit* offsetL1 = panel.field(Field::offsetL1);
    ASSERT_EQ(offsetW->text(), inField("4.213"));
    const QUuid before = state.someId();

    QTest::mouseClick(offsetW, Qt::LeftButton);
    ASSERT_TRUE(offsetW->hasFocus());
    QTest::mouseClick(offsetL1, Qt::LeftButton);
    ASSERT_TRUE(offsetL1->hasFocus());
    EXPECT_EQ(block->roof()->offsetW, 4.2125);

    typeAndReturn(offsetW, inField("4.213"));
    QTest::mouseClick(offsetL1, Qt::LeftButton);
    EXPECT_EQ(block->roof()->offsetW, 4.2125);
    EXPECT_EQ(state.someId(), before);

    // A different number is an edit.
    typeAndReturn(offsetW, inField("4.5"));
    EXPECT_EQ(block->roof()->offsetW, 4.5);
    EXPECT_NE(state.someId(), before);
}

TEST(BuildingCanvas, DrawsTheSelectionGreenAndIgnoresTheMouse)
{
    test::BuildingDocument doc(buildingOf({rectBlock({10, 10, 5})}));
    BuildingBlockControlData state;
    BuildingCanvasView canvas(doc.document, state);
    canvas.resize(600, 400);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    // The outline runs along x = 235 (scale 13, the bounds centred; see the plan drawing).
    const auto outlinePixel = [&] { return canvas.grab().toImage().pixelColor(235, 160); };
    EXPECT_EQ(outlinePixel().green(), 0);
    EXPECT_EQ(outlinePixel().red(), 0);
    state.setSelector(0);
    EXPECT_TRUE(green(outlinePixel()));
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(260, 160));
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(state.selector(), 0);
    state.setSelector(std::nullopt);
    EXPECT_EQ(outlinePixel().green(), 0);
    // Away from the block, the plan is white.
    EXPECT_EQ(canvas.grab().toImage().pixelColor(20, 20), QColor(Qt::white));
}

TEST(BuildingCanvas, EveryCanvasAndEvery3DViewOfAStateFollowsIt)
{
    test::BuildingDocument doc(numberedBuilding(2));
    BuildingObject* building = doc.building;
    BuildingBlockControlData state;
    BuildingCanvasView first(doc.document, state);
    BuildingCanvasView second(doc.document, state);
    // The first canvas stays registered and the latest controller is the registered one; the
    // registration no longer decides which of them follow the state.
    EXPECT_EQ(state.view(), &first);
    BuildingView a(doc.document, state);
    BuildingView b(doc.document, state);
    EXPECT_EQ(state.controller(), b.controller());
    EXPECT_EQ(b.sceneView()->scene(), b.controller()->scene());
    EXPECT_EQ(b.sceneView()->backgroundColor(), QColor(128, 128, 128));

    PaintCounter paintsOfFirst(first), paintsOfSecond(second);
    for (BuildingCanvasView* canvas : {&first, &second}) {
        canvas->resize(300, 200);
        canvas->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
    }
    QSignalSpy rebuildsOfA(a.controller(), &BuildingViewController::contentRebuilt);
    QSignalSpy rebuildsOfB(b.controller(), &BuildingViewController::contentRebuilt);
    QSignalSpy blocksOfA(a.controller(), &BuildingViewController::blockRebuilt);
    QSignalSpy blocksOfB(b.controller(), &BuildingViewController::blockRebuilt);
    const auto blockNodes = [](BuildingView& v) {
        std::vector<double> tops;
        for (const auto& node : v.controller()->scene()->rootNode()->childNodes())
            if (node->name() == "BuildingBlock")
                tops.push_back(double(node->worldBounds(false)->second.y()));
        std::sort(tops.begin(), tops.end(), std::greater<>());
        return tops;
    };
    struct Edit {
        const char* what;
        std::function<void()> run;
        int contentRebuilds; // every block node anew
        int blockRebuilds;   // one block's node anew
    };
    const std::vector<Edit> edits = {
        {"a block added",
         [&] { doc.document.editBuilding(nullptr, [&] {
                   building->addBlock(rectBlock({3, 3, 3, 50, 0}));
               }); }, 1, 0},
        {"a height typed",
         [&] { doc.document.editBuilding(building->blocks()[0].get(), [&] { building->blocks()[0]->setHeight(12); }); },
         0, 1},
        // A name is drawn nowhere in the scene.
        {"a block renamed",
         [&] {
             BuildingBlock& block = *building->blocks()[0];
             doc.document.editBuilding(&block, [&] { block.setName("Hall"); });
         },
         0, 0},
        {"a block selected", [&] { state.setSelector(1); }, 1, 0},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        QApplication::processEvents();
        paintsOfFirst.paints = paintsOfSecond.paints = 0;
        for (QSignalSpy* spy : {&rebuildsOfA, &rebuildsOfB, &blocksOfA, &blocksOfB})
            spy->clear();
        e.run();
        EXPECT_TRUE(waitUntil([&] { return paintsOfFirst.paints > 0 && paintsOfSecond.paints > 0; }));
        EXPECT_EQ(rebuildsOfA.count(), e.contentRebuilds);
        EXPECT_EQ(rebuildsOfB.count(), e.contentRebuilds);
        EXPECT_EQ(blocksOfA.count(), e.blockRebuilds);
        EXPECT_EQ(blocksOfB.count(), e.blockRebuilds);
        EXPECT_EQ(blockNodes(a), blockNodes(b));
    }
    EXPECT_EQ(blockNodes(a), (std::vector<double>{12, 5, 3}));
    // Both canvases draw the selection.
    for (BuildingCanvasView* canvas : {&first, &second})
        EXPECT_GT(countPixels(canvas->grab().toImage(), green), 0);
}

namespace {

// A gabled block with its ridge zone, a round block and a low block, whose zones lie one, two and
// three deep over one another.
std::unique_ptr<BuildingObject> overlappingZones()
{
    auto tower = BuildingBlock::round(QStringLiteral("Tower"), 4, 5);
    tower->setPosition(28, 5);
    return buildingOf({rectBlock({10, 10, 5, 0, 0, 2}), tower, rectBlock({12, 8, 4, 8, 16})});
}

// A canvas of 600 x 450 points showing the zones of a document's building.
struct ZonedCanvas {
    test::BuildingDocument doc{overlappingZones()};
    BuildingBlockControlData state;
    BuildingCanvasView canvas{doc.document, state};
    ZonedCanvas()
    {
        state.setShowAd(true);
        canvas.resize(600, 450);
        canvas.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    }
};

QImage pictureOf(BuildingCanvasView& canvas)
{
    return canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The plan as the canvas drew it when it filled every zone on its own, one after another, in
// translucent red, the outlines then drawn over them.
QImage zonesFilledOneByOne(const PlanDrawing& drawing, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (bool outlines : {false, true}) {
        for (const PlanFigure& f : drawing.figures) {
            if (f.filled == outlines)
                continue;
            QPainterPath path;
            path.addRoundedRect(f.rect, f.cornerRadius, f.cornerRadius);
            if (f.filled)
                p.fillPath(path, f.color);
            else
                p.strokePath(path, QPen(f.color, f.lineWidth));
        }
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

TEST(BuildingCanvas, OverlappingZonesHaveTheColoursOfTheirFillsOneByOne)
{
    ZonedCanvas plan;
    const QImage drawn = pictureOf(plan.canvas);
    const PlanDrawing drawing = planDrawing(*plan.doc.building, plan.state, QSizeF(600, 450));
    const QImage expected = zonesFilledOneByOne(drawing, drawn.size());
    ASSERT_EQ(drawn.size(), expected.size());

    // The pixels that lie wholly inside k zones (every corner of the pixel inside the same ones),
    // sampled on a grid, by k: the largest difference from the fills one by one, and the colour.
    std::vector<QPainterPath> zones;
    for (const PlanFigure& f : drawing.figures) {
        if (f.filled) {
            zones.emplace_back();
            zones.back().addRoundedRect(f.rect, f.cornerRadius, f.cornerRadius);
        }
    }
    ASSERT_EQ(zones.size(), 4u);
    const auto depthAt = [&](QPointF at) {
        return int(std::count_if(zones.begin(), zones.end(), [&](const QPainterPath& z) { return z.contains(at); }));
    };
    std::map<int, int> worstByDepth;
    std::map<int, QRgb> colourByDepth;
    for (int y = 0; y < drawn.height(); y += 4) {
        for (int x = 0; x < drawn.width(); x += 4) {
            const int k = depthAt(QPointF(x, y));
            if (depthAt(QPointF(x + 1, y)) != k || depthAt(QPointF(x, y + 1)) != k
                || depthAt(QPointF(x + 1, y + 1)) != k)
                continue;
            int& worst = worstByDepth[k];
            worst = std::max(worst, channelDifference(drawn.pixel(x, y), expected.pixel(x, y)));
            colourByDepth[k] = expected.pixel(x, y);
        }
    }
    for (int k = 0; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(worstByDepth.count(k));
        EXPECT_LE(worstByDepth[k], 1);
    }
    // Deeper is redder.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(qRed(colourByDepth[k]), 255);
        EXPECT_LT(qGreen(colourByDepth[k]), qGreen(colourByDepth[k - 1]));
    }
    // Along the edges, where a pixel is partly inside, the shares blend as the fills did. The
    // fills drew the corner arcs as short chords, up to a tenth of a pixel inside the circle; the
    // picture follows the arc itself, as Ad counts it: a few levels redder there.
    int worst = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            worst = std::max(worst, channelDifference(drawn.pixel(x, y), expected.pixel(x, y)));
    EXPECT_LE(worst, 8);
}

TEST(BuildingCanvas, AnEditOfABlockShowsAtOnceWithTheZones)
{
    // The canvas keeps the picture of its zones between repaints: after an edit it draws what a
    // canvas made afresh over the same building draws, pixel for pixel.
    struct Case {
        const char* what;
        int block;
        std::function<void(BuildingBlock&)> edit;
    };
    const Case cases[] = {
        {"a wall height, which changes the scale", 0, [](BuildingBlock& b) { b.setHeight(9); }},
        {"a block moved inside the bounds", 2, [](BuildingBlock& b) { b.setPosition(9, 16); }},
        {"a ridge turned", 0, [](BuildingBlock& b) { b.setRoofRotate90(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZonedCanvas plan;
        const QImage before = pictureOf(plan.canvas);
        // Painted a pixel wider, two wider and back, as a splitter drag goes: the plan moves by half
        // a pixel and by a whole one, and the kept pictures serve.
        for (int width : {601, 602, 600}) {
            plan.canvas.resize(width, 450);
            pictureOf(plan.canvas);
        }
        EXPECT_EQ(pictureOf(plan.canvas), before);
        BuildingBlock& block = *plan.doc.building->blocks()[std::size_t(c.block)];
        plan.doc.document.editBuilding(&block, [&] { c.edit(block); });
        const QImage after = pictureOf(plan.canvas);
        EXPECT_NE(after, before);
        BuildingCanvasView fresh(plan.doc.document, plan.state);
        fresh.resize(600, 450);
        EXPECT_EQ(after, pictureOf(fresh));
    }
}
