// The editor's widgets driven through their controls (offscreen): what the user clicks and types
// reaches the model, and what the model holds is what is shown.
#include "building_editor/blockPropertiesView.h"
#include "building_editor/buildingCanvas.h"
#include "building_editor/buildingEditorView.h"
#include "building_editor/buildingView.h"
#include "building_editor/buildingViewController.h"
#include "building_editor/planDrawing.h"
#include "editor_fixtures.h"
#include "scene/sceneView.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavix;
using namespace tavix::test;
using Field = BlockPropertiesModel::Field;

namespace {

void clickRow(QListWidget* list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QString local(QString text)
{
    return text.replace('.', NumberFieldFormatter::systemDecimalSeparator());
}

int countPixels(const QImage& img, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += test(img.pixelColor(x, y));
    return n;
}

bool reddish(QColor c) { return c.red() > 200 && c.green() < 220 && c.green() + 20 < c.red(); }
bool green(QColor c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; }

std::vector<QString> listTexts(QListWidget* list)
{
    std::vector<QString> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text());
    return out;
}

struct Page {
    std::unique_ptr<BuildingObject> building;
    std::unique_ptr<BuildingEditorView> view;
    explicit Page(std::unique_ptr<BuildingObject> b)
        : building(std::move(b))
        , view(std::make_unique<BuildingEditorView>(*building))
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
    EXPECT_EQ(listTexts(list), (std::vector<QString>{"B0", "B1", "B2", "B3"}));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(p.shownName(), "B0");
    EXPECT_FALSE(p.view->removeButton()->isEnabled());
    EXPECT_FALSE(p.view->adSwitch()->isChecked());

    clickRow(list, 2);
    EXPECT_EQ(p.view->selection().selector(), 2);
    EXPECT_EQ(p.shownName(), "B2");
    EXPECT_TRUE(p.view->removeButton()->isEnabled());

    // Ctrl-click clears the list's selection: the panel falls back to the first block.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(2)).center());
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
    EXPECT_EQ(listTexts(list), (std::vector<QString>{"B0", "B1", "B2", "B3", "New Block", "New Block"}));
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
    EXPECT_EQ(listTexts(list).front(), "B1");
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
    typeInto(panel->field(Field::height), local("12.5"));
    EXPECT_EQ(block.height(), 12.5);
    EXPECT_NE(p.view->selection().someId(), before);
    EXPECT_EQ(panel->field(Field::height)->text(), local("12.5"));
    double top = 0;
    for (const auto& n : p.view->view3d()->controller()->scene()->rootNode()->childNodes())
        if (n->name() == "BuildingBlock")
            top = std::max(top, double(n->worldBounds(false)->second.y()));
    EXPECT_NEAR(top, 12.5, 1e-4);

    // Text that is no number changes nothing and shows the value again once committed.
    typeInto(panel->field(Field::length), "abc");
    EXPECT_EQ(block.length(), 10);
    EXPECT_EQ(panel->field(Field::length)->text(), "10");

    QTest::mouseClick(panel->ridgeByWidth(), Qt::LeftButton);
    EXPECT_TRUE(block.roofRotate90());

    // A radius of 0 turns a round block rectangular at once.
    QTest::mouseClick(p.view->addRoundButton(), Qt::LeftButton);
    clickRow(p.view->blockList(), 2);
    EXPECT_TRUE(panel->roundRows()->isVisibleTo(panel));
    EXPECT_FALSE(panel->rectRows()->isVisibleTo(panel));
    typeInto(panel->field(Field::radius), "0");
    EXPECT_EQ(p.building->blocks()[2]->radius(), 0);
    EXPECT_FALSE(panel->roundRows()->isVisibleTo(panel));
    EXPECT_TRUE(panel->rectRows()->isVisibleTo(panel));
    EXPECT_EQ(panel->field(Field::length)->text(), "1");
}

TEST(BlockPropertiesPanel, ADisabledPanelTakesNoInputButKeepsItsHelp)
{
    auto block = rectBlock({10, 10, 5});
    BuildingBlockControlData state;
    BlockPropertiesView panel(block, state, true);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::keyClicks(panel.nameField(), "zz");
    for (Field f : {Field::positionX, Field::length, Field::gableHeight, Field::offsetL1}) {
        QLineEdit* e = panel.field(f);
        EXPECT_TRUE(e->isReadOnly());
        typeInto(e, "7");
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
    BlockPropertiesView panel(block, state);
    panel.show();
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QLineEdit* offsetW = panel.field(Field::offsetW);
    QLineEdit* offsetL1 = panel.field(Field::offsetL1);
    ASSERT_EQ(offsetW->text(), local("4.213"));
    const QUuid before = state.someId();

    QTest::mouseClick(offsetW, Qt::LeftButton);
    ASSERT_TRUE(offsetW->hasFocus());
    QTest::mouseClick(offsetL1, Qt::LeftButton);
    ASSERT_TRUE(offsetL1->hasFocus());
    EXPECT_EQ(block->roof()->offsetW, 4.2125);

    typeInto(offsetW, local("4.213"));
    QTest::mouseClick(offsetL1, Qt::LeftButton);
    EXPECT_EQ(block->roof()->offsetW, 4.2125);
    EXPECT_EQ(state.someId(), before);

    // A different number is an edit.
    typeInto(offsetW, local("4.5"));
    EXPECT_EQ(block->roof()->offsetW, 4.5);
    EXPECT_NE(state.someId(), before);
}

TEST(BuildingCanvas, DrawsTheSelectionGreenAndIgnoresTheMouse)
{
    auto building = buildingOf({rectBlock({10, 10, 5})});
    BuildingBlockControlData state;
    BuildingCanvasView canvas(*building, state);
    canvas.resize(600, 400);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    // The outline runs along x = 202.5 (scale 13, see the plan drawing).
    const auto outlinePixel = [&] { return canvas.grab().toImage().pixelColor(202, 160); };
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

TEST(BuildingCanvas, TheFirstCanvasStaysRegisteredAndTheLatestControllerRebuilds)
{
    auto building = numberedBuilding(2);
    BuildingBlockControlData state;
    BuildingCanvasView first(*building, state);
    BuildingCanvasView second(*building, state);
    EXPECT_EQ(state.view(), &first);

    BuildingView a(*building, state);
    BuildingView b(*building, state);
    EXPECT_EQ(state.controller(), b.controller());
    building->addBlock(rectBlock({3, 3, 3}));
    const auto blockNodes = [](BuildingView& v) {
        int n = 0;
        for (const auto& node : v.controller()->scene()->rootNode()->childNodes())
            n += node->name() == "BuildingBlock";
        return n;
    };
    EXPECT_EQ(blockNodes(b), 3);
    EXPECT_EQ(blockNodes(a), 2);
    EXPECT_EQ(b.sceneView()->scene(), b.controller()->scene());
    EXPECT_EQ(b.sceneView()->backgroundColor(), QColor(128, 128, 128));
}
