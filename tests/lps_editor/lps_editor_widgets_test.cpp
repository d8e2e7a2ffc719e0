// The LPS layout editor's widgets driven through their controls (offscreen): what the user
// chooses reaches the editor state, and the two 3D scenes show what the state says.
#include "document/lpsDoc.h"
#include "building_editor/blockPropertiesView.h"
#include "building_editor/buildingView.h"
#include "building_editor/buildingViewController.h"
#include "lps_editor/buildingLpsCanvasView.h"
#include "lps_editor/buildingLpsBuilder.h"
#include "support/building_fixtures.h"
#include "support/scene_support.h"
#include "support/user_input.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QSignalSpy>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace tavix;
using namespace tavix::test;
using Field = BlockPropertiesModel::Field;

namespace {

// The block rows of the page's block list: every row before the divider row that closes it.
QStringList blockRows(const QListWidget* list)
{
    // rowTexts returns every row, the divider included. An empty list means even the divider is
    // missing, so that is flagged. The guard also keeps removeLast off an empty QList.
    QStringList rows = rowTexts(list);
    EXPECT_FALSE(rows.isEmpty());
    if (!rows.isEmpty())
        rows.removeLast();
    return rows;
}

// The plan x of every block node in a view's scene.
std::vector<float> blocksIn(const BuildingView* view)
{
    // Scene z holds plan x, since a plan point (x, y) lies at scene (-y, h, x). The values come
    // out in the scene's child order, so numberedBuilding's blocks read 0, 20, 40, … in the order
    // they were added.
    std::vector<float> out;
    for (const auto& n : view->controller()->scene()->rootNode()->childNodes())
        if (n->name() == "BuildingBlock")
            out.push_back(n->position().z());
    return out;
}

// Members are built in declaration order. quiet exists before doc and view and is destroyed after
// them. building can read doc.building because doc comes first. view is destroyed first, before
// the document it was built over.
struct Page {
    ProbeCapture quiet;
    test::BuildingDocument doc;
    BuildingObject* building = doc.building;
    std::unique_ptr<BuildingLpsBuilder> view;

    // The page takes ownership of the building through doc. The builder is then made over doc's
    // document controller.
    explicit Page(std::unique_ptr<BuildingObject> b)
        : doc(std::move(b))
        , view(std::make_unique<BuildingLpsBuilder>(doc.document))
    {
        // The size is set before show so the first layout already uses 1000 x 800. Waiting for
        // exposure makes widget widths real before any test reads them.
        view->resize(1000, 800);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
};

} // namespace

// Choosing a row narrows the LPS view only. The building editor's view, the properties panel and
// later building edits are checked against it.
TEST(LpsEditorPage, ChoosingABlockRestrictsOnlyTheLpsView)
{
    Page p(numberedBuilding(4));
    // The left column keeps between 190 and 220 points whatever the page's width.
    for (int width : {600, 1000, 1600}) {
        // processEvents lets the layout react to the new width before the left column is measured.
        // On failure the extra output shows the column's limits and size hint.
        p.view->resize(width, 800);
        QApplication::processEvents();
        const QWidget* left = p.view->findChild<QWidget*>("lpsLeftColumn");
        ASSERT_TRUE(left);
        EXPECT_GE(left->width(), 190) << width;
        EXPECT_LE(left->width(), 220) << width << " min " << left->minimumWidth() << " max " << left->maximumWidth()
                                      << " " << left->minimumSizeHint().width();
    }
    // The list shows one row per block in building order, and nothing is chosen at first. Both
    // scenes show all four blocks at plan x 0, 20, 40, 60.
    EXPECT_EQ(blockRows(p.view->blockList()), (QStringList{"B0", "B1", "B2", "B3"}));
    EXPECT_TRUE(p.view->blockList()->selectedItems().isEmpty());
    const std::vector<float> all{0, 20, 40, 60};
    EXPECT_EQ(blocksIn(p.view->lpsView()), all);
    EXPECT_EQ(blocksIn(p.view->buildingView()), all);

    // Clicking row 2 sets the block filter to index 2. The LPS scene then keeps only the block at
    // plan x 40, while the building view keeps all four.
    clickRow(p.view->blockList(), 2);
    EXPECT_EQ(p.view->model()->selection().blockFilter(), 2);
    EXPECT_EQ(blocksIn(p.view->lpsView()), std::vector<float>{40});
    EXPECT_EQ(blocksIn(p.view->buildingView()), all);
    // The panel still shows the first block.
    ASSERT_TRUE(p.view->properties());
    // The panel does not follow the row choice, so its name field still reads the first block's
    // name.
    EXPECT_EQ(p.view->properties()->nameField()->text(), "B0");

    // Deselecting the row shows every block again.
    clickRow(p.view->blockList(), 2, Qt::ControlModifier);
    // A Ctrl-click on the chosen row clears the choice: blockFilter returns an empty optional, not
    // 0.
    EXPECT_FALSE(p.view->model()->selection().blockFilter());
    EXPECT_EQ(blocksIn(p.view->lpsView()), all);

    // The building editor's view still follows the building.
    p.doc.document.editBuilding(nullptr, [&] { p.building->addBlock(rectBlock({5, 5, 5, 80, 0}, "B4")); });
    // rectBlock({5, 5, 5, 80, 0}) places a block at plan (80, 0). No filter is set, so both scenes
    // gain it, and the list grows to five block rows.
    EXPECT_EQ(blocksIn(p.view->buildingView()), (std::vector<float>{0, 20, 40, 60, 80}));
    EXPECT_EQ(blocksIn(p.view->lpsView()), (std::vector<float>{0, 20, 40, 60, 80}));
    EXPECT_EQ(blockRows(p.view->blockList()).size(), 5);
}

// The check runs for 0, 1 and 4 blocks, so the divider is also checked on an empty list and right
// after a single row.
TEST(LpsEditorPage, TheBlockRowsEndWithADividerRowThatCannotBeChosen)
{
    for (int n : {0, 1, 4}) {
        SCOPED_TRACE(n);
        Page p(numberedBuilding(n));
        QListWidget* list = p.view->blockList();
        // The list holds n block rows plus the divider, and the divider sits at index n.
        ASSERT_EQ(list->count(), n + 1);
        QListWidgetItem* divider = list->item(n);
        EXPECT_FALSE(divider->flags() & Qt::ItemIsSelectable);
        EXPECT_FALSE(divider->flags() & Qt::ItemIsEnabled);
        // The divider row carries a horizontal-line QFrame as its item widget, not text.
        auto* line = qobject_cast<QFrame*>(list->itemWidget(divider));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->frameShape(), QFrame::HLine);
        // Clicking it chooses nothing, and a chosen block stays chosen.
        if (n > 1)
            clickRow(list, 1);
        // With one block, row 1 is the divider itself, so a block is chosen first only when n > 1.
        // Clicking the divider must leave that choice at 1, or leave no choice at all.
        clickRow(list, n);
        EXPECT_EQ(p.view->model()->selection().blockFilter(), n > 1 ? std::optional<int>(1) : std::nullopt);
    }
    // The divider stays last when the building's list changes.
    Page p(numberedBuilding(2));
    // A third block is added under an edit of the whole building (null block).
    p.doc.document.editBuilding(nullptr, [&] { p.building->addBlock(rectBlock({5, 5, 5, 80, 0}, "B2")); });
    EXPECT_EQ(blockRows(p.view->blockList()), (QStringList{"B0", "B1", "B2"}));
    // After three block rows, item 3 is the divider and still holds its line widget.
    EXPECT_NE(p.view->blockList()->itemWidget(p.view->blockList()->item(3)), nullptr);
}

// Each change is measured by two signals per scene: contentRebuilt for a whole rebuild and
// blockRebuilt for one block node.
TEST(LpsEditorPage, EachSceneIsRebuiltOncePerChangeAndABlockEditRebuildsOneNode)
{
    Page p(numberedBuilding(3));
    QSignalSpy lps(p.view->lpsView()->controller(), &BuildingViewController::contentRebuilt);
    QSignalSpy all(p.view->buildingView()->controller(), &BuildingViewController::contentRebuilt);
    QSignalSpy lpsBlock(p.view->lpsView()->controller(), &BuildingViewController::blockRebuilt);
    QSignalSpy allBlock(p.view->buildingView()->controller(), &BuildingViewController::blockRebuilt);
    // The four counts are the number of emissions each spy must see for one change.
    struct Change {
        const char* what;
        std::function<void()> run;
        int lpsContent, allContent, lpsBlocks, allBlocks;
    };
    // The steps share one page and run in this order. Block 1, chosen in the first step, stays
    // chosen until the last step clears it, and the expected counts depend on that.
    const std::vector<Change> changes = {
        {"a block chosen", [&] { clickRow(p.view->blockList(), 1); }, 1, 1, 0, 0},
        {"a block added",
         [&] {
             p.doc.document.editBuilding(nullptr, [&] { p.building->addBlock(rectBlock({5, 5, 5, 80, 0}, "B3")); });
         },
         1, 1, 0, 0},
        // Block 0 is not the chosen one: the LPS view shows none of it.
        {"a field of a block not shown in the LPS view",
         [&] {
             // Block 0 is not the chosen block, so only the building view rebuilds its single
             // node.
             p.doc.document.editBuilding(p.building->blocks()[0].get(), [&] { p.building->blocks()[0]->setHeight(9); });
         },
         0, 0, 0, 1},
        {"a field of the chosen block",
         [&] {
             // The chosen block is shown in both scenes, so each rebuilds exactly that node and
             // not the whole content.
             p.doc.document.editBuilding(p.building->blocks()[1].get(), [&] { p.building->blocks()[1]->setHeight(9); });
         },
         0, 0, 1, 1},
        {"the chosen block renamed",
         [&] {
             BuildingBlock& block = *p.building->blocks()[1];
             // A new name changes no geometry, so neither scene emits anything.
             p.doc.document.editBuilding(&block, [&] { block.setName("Hall"); });
         },
         0, 0, 0, 0},
        {"the choice cleared", [&] { clickRow(p.view->blockList(), 1, Qt::ControlModifier); }, 1, 1, 0, 0},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // The spies are cleared per step so each count belongs to one change. processEvents lets
        // queued rebuilds run before counting.
        for (QSignalSpy* spy : {&lps, &all, &lpsBlock, &allBlock})
            spy->clear();
        c.run();
        QApplication::processEvents();
        EXPECT_EQ(lps.count(), c.lpsContent);
        EXPECT_EQ(all.count(), c.allContent);
        EXPECT_EQ(lpsBlock.count(), c.lpsBlocks);
        EXPECT_EQ(allBlock.count(), c.allBlocks);
    }
    // After B3 was added and the choice cleared, each scene holds four block nodes.
    EXPECT_EQ(blocksIn(p.view->lpsView()).size(), 4u);
    EXPECT_EQ(blocksIn(p.view->buildingView()).size(), 4u);
}

// After an edit of the building (made in the building editor) both 3D scenes of the page are those
// a page made afresh over the same document shows, every node drawn in the same order, and the
// panel shows what the block holds now.
TEST(LpsEditorPage, AfterAnEditBothScenesAreThoseOfAFreshPage)
{
    // edit receives the document controller and the second block.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<BuildingObject>()> building;
        std::function<void(DocumentController&, BuildingBlock&)> edit; // of the second block
    };
    const Case cases[] = {
        {"the roof height of a block whose roof the shown block holds", twoBlocksSharingARoof,
         [](DocumentController& d, BuildingBlock& b) {
             d.editBuilding(&b, [&] { b.editRoof([](BuildingRoof& r) { r.gableHeight = 0; }); });
         }},
        {"a block moved away and back", twoBlocksAtOnePlace,
         [](DocumentController& d, BuildingBlock& b) {
             d.editBuilding(&b, [&] { b.setPositionX(10); });
             d.editBuilding(&b, [&] { b.setPositionX(0); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page p(c.building());
        // The edit is made on the live page before a second page is built, so the live page must
        // bring its scenes up to date by itself.
        c.edit(p.doc.document, *p.building->blocks()[1]);
        // The panel shows the first block.
        EXPECT_EQ(p.view->properties()->field(Field::gableHeight)->text(),
                  BlockPropertiesModel::formatter().format(p.building->blocks()[0]->roof()->gableHeight));
        // This second page is built over the same document after the edit, and its scenes serve as
        // the reference for the live page's.
        BuildingLpsBuilder fresh(p.doc.document);
        // view points to a member accessor. (obj.*view)() calls it, so one loop compares the LPS
        // scene and the building scene.
        for (const auto view : {&BuildingLpsBuilder::lpsView, &BuildingLpsBuilder::buildingView})
            EXPECT_EQ(sceneLines(*(p.view.get()->*view)()->controller()->scene()),
                      sceneLines(*(fresh.*view)()->controller()->scene()));
    }
}

TEST(LpsEditorPage, ThePropertiesAreReadOnly)
{
    Page p(numberedBuilding(2));
    ASSERT_TRUE(p.view->properties());
    // The length field is focused and selected, "7" is typed and Return pressed, then text is
    // typed into the name field.
    QLineEdit* length = p.view->properties()->field(Field::length);
    length->setFocus();
    length->selectAll();
    QTest::keyClicks(length, "7");
    QTest::keyClick(length, Qt::Key_Return);
    QTest::keyClicks(p.view->properties()->nameField(), "zz");
    // The block keeps its length of 10 and its name B0, so keystrokes in the panel never reach the
    // building.
    EXPECT_EQ(p.building->blocks()[0]->length(), 10);
    EXPECT_EQ(p.building->blocks()[0]->name(), "B0");
}

TEST(LpsEditorPage, TheClassPickerChangesOnlyItself)
{
    Page p(numberedBuilding(2));
    // Four classes are listed, and the picker starts on the last one, LPS IV.
    QComboBox* picker = p.view->classPicker();
    ASSERT_EQ(picker->count(), 4);
    EXPECT_EQ(picker->itemText(0), "LPS I");
    EXPECT_EQ(picker->itemText(3), "LPS IV");
    EXPECT_EQ(picker->currentIndex(), 3);
    picker->setFocus();
    // Key_Up moves one entry back, to LPS III.
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->currentText(), "LPS III");
    // The page model's class follows the picker. The LPS structure keeps LPS IV, and the block
    // filter stays empty.
    EXPECT_EQ(p.view->model()->lpsClass().id(), LpsLevel::LPS3);
    EXPECT_EQ(p.view->model()->lps().lpsClass().id(), LpsLevel::LPS4);
    EXPECT_FALSE(p.view->model()->selection().blockFilter());
}

TEST(LpsEditorPage, TheElementListStaysEmptyAfterComingOnScreen)
{
    for (int n : {0, 1, 4}) {
        SCOPED_TRACE(n);
        Page p(numberedBuilding(n));
        // The model's structure refers to the page's own building object, not a copy of it.
        EXPECT_EQ(&p.view->model()->lps().building(), p.building);
        EXPECT_EQ(p.view->elementList()->count(), 0);
        // The element list keeps a fixed width of 150 whatever the block count.
        EXPECT_EQ(p.view->elementList()->width(), 150);
        // A building without blocks shows a note in place of the properties.
        EXPECT_EQ(p.view->properties() == nullptr, n == 0);
        EXPECT_EQ(p.view->findChild<QWidget*>("lpsNoBlock") != nullptr, n == 0);
    }
}

// Two canvases built over one state object must leave the state pointing at the first.
TEST(BuildingLpsCanvas, TheFirstCanvasStaysRegistered)
{
    test::BuildingDocument doc(numberedBuilding(2));
    BuildingLpsControlData state;
    BuildingLpsCanvasView first(doc.document, state);
    BuildingLpsCanvasView second(doc.document, state);
    EXPECT_EQ(state.view(), &first);
    first.resize(400, 300);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    // The selected outline is drawn green.
    const auto greens = [&] {
        const QImage img = first.grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.green() > 200 && c.red() < 60 && c.blue() < 60;
            }
        return n;
    };
    // With no selector nothing is drawn green. After setSelector(1), grab renders again and some
    // green appears.
    EXPECT_EQ(greens(), 0);
    state.setSelector(1);
    EXPECT_GT(greens(), 0);
}
