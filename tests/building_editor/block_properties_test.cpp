/*
 * Tests for BlockPropertiesModel, which reads and writes one BuildingBlock on behalf of a
 * properties panel and reports edits through a BuildingBlockControlData. Each case builds a block
 * from the fixtures, wraps it in a model together with a DocumentController and a control-data
 * object, then calls commit, setName or setRoofRotate90. It then checks three things: the value
 * stored on the block, whether someId was renewed, and how often changed fired. The tests pin
 * which inputs count as edits and how round and rectangular blocks differ, including the roof type
 * chosen from the gable height. They also cover a panel built disabled and how numbers are
 * formatted under a Russian locale.
 */
#include "document/documentController.h"
#include "building_editor/blockPropertiesModel.h"
#include "building_editor/buildingBlockControlData.h"
#include "support/building_fixtures.h"

#include "platform/numbers.h"
#include "support/test_support.h"
#include "support/user_input.h"

#include <gtest/gtest.h>

using namespace tavix;
using namespace tavix::test;
using Field = BlockPropertiesModel::Field;

namespace {

// Builds a round block with the given radius; the tests only use it for round-roof and radius
// cases.
std::shared_ptr<BuildingBlock> roundBlock(double radius)
{
    return BuildingBlock::round(QStringLiteral("Tower"), radius, 10);
}

} // namespace

TEST(BlockProperties, TheLayoutFollowsTheRadiusStrictly)
{
    // The radius must be strictly above zero for the round layout, so zero and a negative radius
    // both give the rectangular layout, while even 0.001 gives the round one.
    const std::vector<std::pair<double, bool>> cases = {{0, false}, {-1, false}, {0.001, true}, {3, true}};
    BuildingBlockControlData state;
    DocumentController document;
    for (const auto& [radius, round] : cases) {
        SCOPED_TRACE(radius);
        auto block = rectBlock({10, 10, 5});
        block->setRadius(radius);
        // A fresh model is built for each radius because the test reads isRound only from a newly
        // constructed model.
        BlockPropertiesModel model(document, block, state);
        EXPECT_EQ(model.isRound(), round);
    }
}

TEST(BlockProperties, ACommittedNumberIsWrittenAndRenewsSomeIdOnce)
{
    struct Case {
        Field field;
        QString text;
        std::function<double(const BuildingBlock&)> read;
        double want;
    };
    // Each case names a field, the text typed into it, a reader for the stored value, and the
    // value expected afterwards; for text that is rejected or equals the current value, the
    // expected value is the block's starting value.
    const std::vector<Case> cases = {
        {Field::positionX, "4.5", [](const BuildingBlock& b) { return b.positionX(); }, 4.5},
        {Field::positionY, "-2", [](const BuildingBlock& b) { return b.positionY(); }, -2},
        {Field::length, "30", [](const BuildingBlock& b) { return b.length(); }, 30},
        {Field::width, "0", [](const BuildingBlock& b) { return b.width(); }, 0},
        {Field::height, "12.25", [](const BuildingBlock& b) { return b.height(); }, 12.25},
        {Field::offsetW, "3", [](const BuildingBlock& b) { return b.roof()->offsetW; }, 3},
        {Field::offsetL1, "1.5", [](const BuildingBlock& b) { return b.roof()->offsetL1; }, 1.5},
        {Field::offsetL2, "2", [](const BuildingBlock& b) { return b.roof()->offsetL2; }, 2},
        {Field::height, "1e9", [](const BuildingBlock& b) { return b.height(); }, 5}, // not a number here
        {Field::length, "abc", [](const BuildingBlock& b) { return b.length(); }, 10},
        {Field::length, "", [](const BuildingBlock& b) { return b.length(); }, 10},
        {Field::length, "10", [](const BuildingBlock& b) { return b.length(); }, 10}, // the value it had
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto block = rectBlock({10, 10, 5});
        BuildingBlockControlData state;
        DocumentController document;
        BlockPropertiesModel model(document, block, state);
        // Captured before the commit so the test can tell whether the commit renewed someId.
        const QUuid before = state.someId();
        int announced = 0;
        // Counts changed emissions so the test can check that a real edit announces itself exactly
        // once.
        QObject::connect(&state, &BuildingBlockControlData::changed, [&] { ++announced; });
        model.commit(c.field, inField(c.text));
        EXPECT_EQ(c.read(*block), c.want);
        // The fixture block starts with length and width 10 and height 5, so an expected value of
        // 10 or 5 means nothing was written; for example "0" in the width field expects 0, which
        // counts as a change, while "10" in the length field leaves the block as it was and must
        // neither renew someId nor emit.
        const bool changed = c.want != 10 && c.want != 5;
        EXPECT_EQ(state.someId() != before, changed);
        EXPECT_EQ(announced, changed ? 1 : 0);
    }
}

// The roof height decides the kind of the roof: a gable on a rectangular block, a cone on a round
// one (which the 3D view draws as the collection area counts it).
TEST(BlockProperties, RoofHeightSetsTheTypeOfTheRoof)
{
    struct Case {
        bool round;
        BuildingRoofType stored;
        QString text;
        BuildingRoofType type; // the type read back afterwards
    };
    const std::vector<Case> cases = {
        {false, BuildingRoofType::gabled, "0", BuildingRoofType::flat},
        {false, BuildingRoofType::flat, "2.5", BuildingRoofType::gabled},
        {false, BuildingRoofType::cone, "4", BuildingRoofType::gabled},
        {true, BuildingRoofType::flat, "3", BuildingRoofType::cone},
        {true, BuildingRoofType::cone, "3", BuildingRoofType::cone},
        {true, BuildingRoofType::cone, "0", BuildingRoofType::flat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The gable height is set to 1 and the stored type is forced, so each case starts from a
        // known roof even when that type does not match the block's shape, as with a cone on a
        // rectangular block.
        auto block = c.round ? roundBlock(3) : rectBlock({10, 10, 5, 0, 0, 1});
        block->roof()->gableHeight = 1;
        block->roof()->setType(c.stored);
        BuildingBlockControlData state;
        DocumentController document;
        BlockPropertiesModel model(document, block, state);
        // The views rebuild at once on the new someId: they must see the roof's new type then.
        std::optional<BuildingRoofType> seen;
        // Records the roof type at the moment changed fires, which proves the type is already
        // updated when listeners react to the new someId.
        QObject::connect(&state, &BuildingBlockControlData::changed, [&] { seen = block->roof()->type(); });
        const QUuid before = state.someId();
        model.commit(Field::gableHeight, inField(c.text));
        // The stored gable height is the number read from the start of the typed text, for example
        // 2.5 for "2.5".
        EXPECT_EQ(block->roof()->gableHeight, readLeadingDouble(c.text));
        EXPECT_EQ(block->roof()->type(), c.type);
        EXPECT_EQ(seen, c.type);
        EXPECT_NE(state.someId(), before);
    }
}

TEST(BlockProperties, ARadiusOfZeroTurnsTheBlockRectangular)
{
    auto block = roundBlock(3);
    BuildingBlockControlData state;
    DocumentController document;
    BlockPropertiesModel model(document, block, state);
    const QUuid before = state.someId();
    // Committing radius 0 to a round block of radius 3 switches the model to the rectangular
    // layout and counts as a change.
    model.commit(Field::radius, "0");
    EXPECT_FALSE(model.isRound());
    EXPECT_NE(state.someId(), before);
    // Once the block is rectangular, the length field shows 1.
    EXPECT_EQ(model.text(Field::length), "1");
}

TEST(BlockProperties, NameAndRidgeSwitch)
{
    auto block = rectBlock({10, 10, 5});
    BuildingBlockControlData state;
    DocumentController document;
    BlockPropertiesModel model(document, block, state);
    const QUuid before = state.someId();
    model.setName("Hall A");
    EXPECT_EQ(block->name(), "Hall A");
    EXPECT_EQ(state.someId(), before);

    model.setRoofRotate90(true);
    EXPECT_TRUE(block->roofRotate90());
    const QUuid afterToggle = state.someId();
    EXPECT_NE(afterToggle, before);
    model.setRoofRotate90(false);
    EXPECT_FALSE(block->roofRotate90());
    EXPECT_NE(state.someId(), afterToggle);
}

TEST(BlockProperties, ADisabledPanelWritesNothing)
{
    auto block = rectBlock({10, 10, 5});
    BuildingBlockControlData state;
    DocumentController document;
    // The trailing true builds the model disabled; every write below must then leave the block and
    // someId untouched.
    BlockPropertiesModel model(document, block, state, true);
    const QUuid before = state.someId();
    model.setName("X");
    model.commit(Field::length, "99");
    model.setRoofRotate90(true);
    // "Block" is the fixture's default name, so this confirms setName did not write.
    EXPECT_EQ(block->name(), "Block");
    EXPECT_EQ(block->length(), 10);
    EXPECT_FALSE(block->roofRotate90());
    EXPECT_EQ(state.someId(), before);
}

class BlockPropertiesRu : public tavix::test::RussianLocaleTest {};

TEST_F(BlockPropertiesRu, NumbersShowAtMostThreeFractionDigits)
{
    // Values are rounded to three fraction digits and trailing zeros are dropped, so 1.23456 shows
    // as 1.235 and 2 shows as 2; large whole numbers keep all their digits. inField converts the
    // expected text to the form the field uses under this locale.
    const std::vector<std::pair<double, QString>> cases = {{1.23456, "1.235"},
                                                           {2, "2"},
                                                           {0.5, "0.5"},
                                                           {-3.25, "-3.25"},
                                                           {1234567, "1234567"}};
    BuildingBlockControlData state;
    DocumentController document;
    for (const auto& [value, shown] : cases) {
        SCOPED_TRACE(value);
        auto block = rectBlock({10, 10, 5});
        block->setLength(value);
        BlockPropertiesModel model(document, block, state);
        EXPECT_EQ(model.text(Field::length), inField(shown));
    }
}
