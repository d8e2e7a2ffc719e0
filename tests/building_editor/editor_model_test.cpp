/*
 * Tests for BuildingEditorModel, the block list page of the building editor, working on a building
 * held by a test document. The model shows one row per block name and keeps the selection in the
 * shared BuildingBlockControlData. It shows the selected block, or the first block when nothing is
 * selected, and adds, removes or reloads blocks from a building file. The tests check what happens
 * to the selection when blocks are added, removed or replaced, and which edits emit changed. They
 * also check how a file with entries that are not blocks is loaded, with the skipped places
 * reported in leftOutNote.
 */
#include "building_editor/buildingEditorModel.h"
#include "platform/keyedArchiver.h"
#include "support/building_fixtures.h"
#include "support/keyed_archive_support.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

using namespace tavix;
using namespace tavix::test;

TEST(BuildingEditorModel, AFreshPageShowsTheFirstBlockWithNothingSelected)
{
    // numberedBuilding(4) gives blocks named B0 to B3.
    test::BuildingDocument doc(numberedBuilding(4));
    auto* building = doc.building;
    BuildingBlockControlData state;
    BuildingEditorModel model(doc.document, state);
    EXPECT_EQ(model.rows(), (std::vector<QString>{"B0", "B1", "B2", "B3"}));
    EXPECT_FALSE(model.selectedRow());
    // With nothing selected, the first block is shown, and removal is disabled.
    EXPECT_EQ(model.shownBlock(), building->blocks()[0]);
    EXPECT_FALSE(model.canRemove());
    EXPECT_FALSE(model.showAd());

    model.select(2);
    EXPECT_EQ(model.shownBlock(), building->blocks()[2]);
    EXPECT_EQ(state.selector(), 2);
    model.select(std::nullopt);
    // Clearing the selection falls back to showing block 0.
    EXPECT_EQ(model.shownBlock(), building->blocks()[0]);
    EXPECT_FALSE(model.canRemove());
}

TEST(BuildingEditorModel, AddedBlocksComeLastAndKeepTheSelection)
{
    struct Case {
        const char* what;
        void (BuildingEditorModel::*add)();
        double radius, length, width;
    };
    // A new rectangular block is 2 by 2 with radius 0; a new round block has radius 2 with length
    // and width 1. Both are 2 high, stand at the plan origin, and have a flat roof.
    const Case cases[] = {
        {"rectangular", &BuildingEditorModel::addRectBlock, 0, 2, 2},
        {"round", &BuildingEditorModel::addRoundBlock, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::BuildingDocument doc(numberedBuilding(4));
        auto* building = doc.building;
        BuildingBlockControlData state;
        BuildingEditorModel model(doc.document, state);
        model.select(1);
        QSignalSpy spy(&model, &BuildingEditorModel::changed);
        (model.*c.add)();
        (model.*c.add)();
        // At least one change per add; the exact count is not pinned.
        EXPECT_GE(spy.count(), 2);
        ASSERT_EQ(building->blocks().size(), 6u);
        EXPECT_EQ(model.rows()[4], "New Block");
        EXPECT_EQ(model.rows()[5], "New Block");
        // Adding appends at the end, so the selected index 1 still names the same block.
        EXPECT_EQ(state.selector(), 1);
        const auto& b = *building->blocks()[5];
        EXPECT_EQ(b.radius(), c.radius);
        EXPECT_EQ(b.length(), c.length);
        EXPECT_EQ(b.width(), c.width);
        EXPECT_EQ(b.height(), 2);
        EXPECT_EQ(b.positionX(), 0);
        EXPECT_EQ(b.positionY(), 0);
        EXPECT_EQ(b.roof()->type(), BuildingRoofType::flat);
        EXPECT_EQ(b.parentBuilding(), building);
    }
}

TEST(BuildingEditorModel, RemovalMovesTheSelectionBack)
{
    struct Case {
        int blocks;
        std::optional<int> selected;
        bool enabled;
        std::vector<QString> after;
        std::optional<int> selectedAfter;
    };
    // Removing the selected row selects the row before it, or row 0 when the first row is removed.
    // With no selection, or when only one block is left, removal is disabled and the list stays as
    // it was.
    const std::vector<Case> cases = {
        {4, 2, true, {"B0", "B1", "B3"}, 1},
        {4, 3, true, {"B0", "B1", "B2"}, 2},
        {4, 0, true, {"B1", "B2", "B3"}, 0},
        {4, std::nullopt, false, {"B0", "B1", "B2", "B3"}, std::nullopt},
        {1, 0, false, {"B0"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blocks << " blocks, selected " << c.selected.value_or(-1));
        test::BuildingDocument doc(numberedBuilding(c.blocks));
        BuildingBlockControlData state;
        BuildingEditorModel model(doc.document, state);
        model.select(c.selected);
        EXPECT_EQ(model.canRemove(), c.enabled);
        // Called even when canRemove is false, to show that the call then does nothing.
        model.removeSelected();
        EXPECT_EQ(model.rows(), c.after);
        EXPECT_EQ(state.selector(), c.selectedAfter);
    }
}

TEST(BuildingEditorModel, ASelectionPastTheListIsDropped)
{
    // A building file read in may hold fewer blocks than the row that was selected.
    test::BuildingDocument doc(numberedBuilding(4));
    auto* building = doc.building;
    BuildingBlockControlData state;
    BuildingEditorModel model(doc.document, state);
    model.select(3);
    auto shorter = numberedBuilding(2);
    // Replacing four blocks with two leaves the selected index 3 past the end, so the selection is
    // cleared and block 0 is shown.
    building->setBlocks(shorter->blocks());
    EXPECT_FALSE(state.selector());
    EXPECT_EQ(model.shownBlock(), building->blocks()[0]);
    EXPECT_FALSE(model.canRemove());

    // An out-of-range select is ignored rather than stored.
    model.select(7);
    EXPECT_FALSE(state.selector());
}

TEST(BuildingEditorModel, ABuildingWithoutBlocksShowsNoBlockAndCanGrow)
{
    test::BuildingDocument doc(BuildingObject::empty());
    auto* building = doc.building;
    BuildingBlockControlData state;
    BuildingEditorModel model(doc.document, state);
    // Without blocks there is nothing to show, and removeSelected is a no-op.
    EXPECT_EQ(model.shownBlock(), nullptr);
    EXPECT_FALSE(model.canRemove());
    model.removeSelected();
    model.addRectBlock();
    EXPECT_EQ(model.rows(), std::vector<QString>{"New Block"});
    EXPECT_EQ(model.shownBlock(), building->blocks()[0]);
}

TEST(BuildingEditorModel, WhatTheListShowsAnnouncesAChangeOnce)
{
    test::BuildingDocument doc(numberedBuilding(2));
    auto* building = doc.building;
    BuildingBlockControlData state;
    BuildingEditorModel model(doc.document, state);
    // What the list shows changes once; the refresh token shows nowhere in it.
    const std::vector<std::tuple<const char*, std::function<void()>, int>> edits = {
        {"rename", [&] { building->blocks()[1]->setName("Hall"); }, 1},
        {"Ad switch", [&] { model.setShowAd(true); }, 1},
        {"someId", [&] { state.renewSomeId(); }, 0},
        {"block list", [&] { model.addRoundBlock(); }, 1},
        {"rename of an added block", [&] { building->blocks()[2]->setName("Silo"); }, 1},
    };
    // Each entry carries the number of changed emissions it should cause. The rename of a block
    // added after the model was built still emits once, so the model also follows blocks it did
    // not start with.
    for (const auto& [what, edit, told] : edits) {
        SCOPED_TRACE(what);
        QSignalSpy spy(&model, &BuildingEditorModel::changed);
        edit();
        EXPECT_EQ(spy.count(), told);
    }
    EXPECT_EQ(model.rows(), (std::vector<QString>{"B0", "Hall", "Silo"}));
    EXPECT_TRUE(state.showAd());
}

// A building file whose block list holds entries that are no blocks (the null object, a text)
// opens with the others, and the page says which entries of the file were left out, by their
// places; a building read whole says nothing.
TEST(BuildingEditorModel, BlocksTheReaderLeftOutAreNamedByTheirPlaces)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto written = numberedBuilding(3);
    // The building is archived and parsed as a binary plist so that its block array can be edited
    // directly.
    Bplist file = Bplist::parse(KeyedArchiver::archivedData(*written));
    // Follows the root object's "blocks" key to the array object that lists the blocks.
    const std::uint64_t list = *file.objectUid(*file.uid({"$top", "root"}), "blocks");
    const std::vector<std::uint64_t> blocks = *file.arrayUids(list);
    const auto text = static_cast<std::int64_t>(file.append(Bplist::Value::string("not a block")));
    // The new array holds block 0, uid 0, block 1 and the text, so entries 2 and 4 (counted from
    // 1) are not blocks. Block 2 is dropped from the array entirely, so it is neither loaded nor
    // reported.
    file.setKey(list, "NS.objects",
                Bplist::Value::array({Bplist::Value::uid(std::int64_t(blocks[0])), Bplist::Value::uid(0),
                                      Bplist::Value::uid(std::int64_t(blocks[1])), Bplist::Value::uid(text)}));
    const QString damaged = dir.filePath("damaged.lpsb");
    const QString whole = dir.filePath("whole.lpsb");
    // Writes the edited archive and an unedited archive of the same building, so both kinds of
    // load can be compared.
    for (const auto& [path, bytes] :
         {std::pair{damaged, file.bytes()}, std::pair{whole, KeyedArchiver::archivedData(*written)}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    test::BuildingDocument doc(numberedBuilding(4));
    BuildingBlockControlData state;
    BuildingEditorModel model(doc.document, state);
    EXPECT_EQ(model.leftOutNote(), QString());
    // The reader's messages about the skipped entries are captured so they do not clutter the test
    // output.
    testing::internal::CaptureStderr();
    model.loadBuilding(damaged);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(model.rows(), (std::vector<QString>{"B0", "B1"}));
    // Only the places are checked, because the note's leading wording is not pinned here.
    EXPECT_TRUE(model.leftOutNote().endsWith(QStringLiteral(": 2, 4"))) << model.leftOutNote().toStdString();
    // A complete load clears the note left by the previous damaged load.
    model.loadBuilding(whole);
    EXPECT_EQ(model.rows(), (std::vector<QString>{"B0", "B1", "B2"}));
    EXPECT_EQ(model.leftOutNote(), QString());
}
