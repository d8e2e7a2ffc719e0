/*
 * Tests the LPS editor model over test building documents. The model lists block rows, LPS class
 * rows and element rows, and turns a chosen row into state on its selection data. The block filter
 * written there is read by a view controller, which restricts the LPS scene to that block. The
 * class picker keeps its own class apart from the document's structure. appear() binds the
 * structure to the document's building. The properties panel follows the selector, not the filter.
 */
#include "document/lpsDoc.h"
#include "lps_editor/buildingLpsViewController.h"
#include "lps_editor/lpsEditorModel.h"
#include "support/building_fixtures.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavix;
using namespace tavix::test;

// With four blocks, choosing row 2 leaves a single block node in the rebuilt scene, at height 40.
// Row 4 names no block and clears the filter. A filter of 9 set directly maps to no chosen row.
TEST(LpsEditorModel, ListsTheBlocksAndRestrictsTheLpsSceneToTheChosenOne)
{
    ProbeCapture quiet;
    test::BuildingDocument doc(numberedBuilding(4));
    auto* building = doc.building;
    LpsEditorModel model(doc.document);
    EXPECT_EQ(model.blockRows(), (QStringList{"B0", "B1", "B2", "B3"}));
    EXPECT_FALSE(model.chosenBlockRow());
    EXPECT_EQ(model.propertiesBlock(), building->blocks()[0]);

    // The controller is wired to the model's selection and loaded before a row is chosen;
    // updateCustomGeometry then rebuilds the scene under the filter.
    BuildingLpsViewController controller(*building, model.selection());
    model.selection().setController(&controller);
    controller.viewDidLoad();
    QSignalSpy spy(&model, &LpsEditorModel::changed);
    model.chooseBlockRow(2);
    EXPECT_EQ(model.selection().blockFilter(), 2);
    EXPECT_EQ(model.chosenBlockRow(), 2);
    EXPECT_GE(spy.count(), 1);
    controller.updateCustomGeometry();
    int blocks = 0;
    for (const auto& n : controller.scene()->rootNode()->childNodes())
        if (n->name() == "BuildingBlock") {
            ++blocks;
            EXPECT_FLOAT_EQ(n->position().z(), 40);
        }
    EXPECT_EQ(blocks, 1);
    // Choosing a block does not select it: the panel keeps the first block.
    EXPECT_FALSE(model.selection().selector());
    EXPECT_EQ(model.propertiesBlock(), building->blocks()[0]);

    model.chooseBlockRow(std::nullopt);
    EXPECT_FALSE(model.selection().blockFilter());
    // A row that names no block chooses none.
    model.chooseBlockRow(4);
    EXPECT_FALSE(model.selection().blockFilter());
    model.selection().setBlockFilter(9);
    EXPECT_FALSE(model.chosenBlockRow());
}

TEST(LpsEditorModel, TheClassChoiceChangesOnlyThePicker)
{
    ProbeCapture quiet;
    test::BuildingDocument doc(numberedBuilding(2));
    LpsEditorModel model(doc.document);
    EXPECT_EQ(LpsEditorModel::classChoices(), (QStringList{"LPS I", "LPS II", "LPS III", "LPS IV"}));
    EXPECT_EQ(model.lpsClassRow(), 3);
    model.chooseBlockRow(1);
    model.chooseLpsClassRow(0);
    EXPECT_EQ(model.lpsClass().id(), LpsLevel::LPS1);
    EXPECT_EQ(model.lpsClassRow(), 0);
    EXPECT_EQ(model.lps().lpsClass().id(), LpsLevel::LPS4);
    EXPECT_EQ(model.selection().blockFilter(), 1);
    model.chooseLpsClassRow(4);
    EXPECT_EQ(model.lpsClass().id(), LpsLevel::LPS1);
}

// For 0, 1 and 4 blocks, the structure is unbound until appear(). appear() binds it to the
// document's building and empties the element rows, so row 0 then selects nothing.
TEST(LpsEditorModel, ComingOnScreenBindsTheStructureToTheBuilding)
{
    ProbeCapture quiet;
    for (int n : {0, 1, 4}) {
        SCOPED_TRACE(n);
        test::BuildingDocument doc(numberedBuilding(n));
        auto* building = doc.building;
        LpsEditorModel model(doc.document);
        EXPECT_NE(&model.lps().building(), building);
        model.lps().setElements({std::make_shared<LpsElement>()});
        EXPECT_EQ(model.elementRows(), QStringList{"Line"});
        model.chooseElementRow(0);
        EXPECT_EQ(model.selection().lineSelector(), 0);
        model.appear();
        EXPECT_EQ(&model.lps().building(), building);
        EXPECT_TRUE(model.elementRows().isEmpty());
        EXPECT_FALSE(model.chosenElementRow());
        model.chooseElementRow(0);
        EXPECT_FALSE(model.selection().lineSelector());
    }
}

// The shared data given to the model becomes its selection. No selector shows the first block,
// selector 2 shows block 2, and selector 3 on three blocks shows none. An empty building gives no
// block and no rows.
TEST(LpsEditorModel, ThePanelShowsTheSelectedBlockOrTheFirst)
{
    ProbeCapture quiet;
    test::BuildingDocument doc(numberedBuilding(3));
    auto* building = doc.building;
    BuildingLpsControlData shared;
    LpsEditorModel model(doc.document, &shared);
    EXPECT_EQ(&model.selection(), &shared);
    struct Case {
        std::optional<int> selector;
        int shown; // -1: none
    };
    for (const Case& c : {Case{std::nullopt, 0}, Case{2, 2}, Case{3, -1}}) {
        shared.setSelector(c.selector);
        EXPECT_EQ(model.propertiesBlock(), c.shown < 0 ? nullptr : building->blocks()[std::size_t(c.shown)]);
    }
    test::BuildingDocument emptyDoc(numberedBuilding(0));
    LpsEditorModel emptyModel(emptyDoc.document);
    EXPECT_EQ(emptyModel.propertiesBlock(), nullptr);
    EXPECT_TRUE(emptyModel.blockRows().isEmpty());
}
