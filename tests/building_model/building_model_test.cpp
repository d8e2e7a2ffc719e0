// The block model: the sample building, the initialisers' roof rules, shared references, the list
// operations and what publishes.
#include "building_model/buildingObject.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace tavix;

namespace {

struct RoofValues {
    BuildingRoofType type;
    double gableHeight, offsetL1, offsetL2, offsetW;
};

// Compares the roof's type and its four numbers against one expected row; EXPECT_DOUBLE_EQ allows
// a few units of rounding, so values derived by halving, such as 13.85 / 2 = 6.925, still match.
void expectRoof(const BuildingRoof& roof, const RoofValues& want)
{
    EXPECT_EQ(roof.type(), want.type);
    EXPECT_DOUBLE_EQ(roof.gableHeight, want.gableHeight);
    EXPECT_DOUBLE_EQ(roof.offsetL1, want.offsetL1);
    EXPECT_DOUBLE_EQ(roof.offsetL2, want.offsetL2);
    EXPECT_DOUBLE_EQ(roof.offsetW, want.offsetW);
}

// setType is called before the offsets are set. type() reads flat while gableHeight is 0 or below
// (see RoofTypeFollowsTheHeight), so a roof built here with height 0 or -1 already reports flat.
std::shared_ptr<BuildingRoof> roofOf(double gableHeight, BuildingRoofType type, double l1 = 0, double l2 = 0,
                                     double w = 0)
{
    auto roof = std::make_shared<BuildingRoof>(gableHeight);
    roof->setType(type);
    roof->offsetL1 = l1;
    roof->offsetL2 = l2;
    roof->offsetW = w;
    return roof;
}

// Counts the changed() signals of one object.
class ChangeCount {
public:
    // The lambda captures this and has no context object, so the counter must not be moved, and it
    // must outlive any changed() the object emits while it is counting.
    explicit ChangeCount(Observable* object)
    {
        QObject::connect(object, &Observable::changed, [this] { ++count_; });
    }
    int count() const { return count_; }
    void clear() { count_ = 0; }

private:
    int count_ = 0;
};

} // namespace

// Each block's own roofType() reads flat, while its roof object carries the type the initialisers
// chose; the two are read separately.
TEST(BuildingModel, SampleBuildingHoldsTheFourBlocks)
{
    BuildingObject building;
    EXPECT_EQ(building.name(), "Building");
    EXPECT_EQ(BuildingObject(QStringLiteral("Own")).name(), "Own");

    struct Row {
        double length, width, height, radius, x, y;
        RoofValues roof;
        bool rotate90;
    };
    // The offsetW values are half the width: 13.85 / 2 = 6.925 and 8.425 / 2 = 4.2125. The fourth
    // row is round, with radius 3 and a cone of height 2.
    const Row want[] = {
        {23.4, 13.85, 8, 0, 0, 0, {BuildingRoofType::gabled, 3, 0, 0, 6.925}, false},
        {10.1, 8.425, 8, 0, 2.2, 6.925, {BuildingRoofType::gabled, 3, 0, 0, 4.2125}, true},
        {1, 1, 11, 0, 5, 2, {BuildingRoofType::flat, 0, 0, 0, 0}, false},
        {1, 1, 17, 3, 15, 6.925, {BuildingRoofType::cone, 2, 0, 0, 0}, false},
    };
    ASSERT_EQ(building.blocks().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const BuildingBlock& b = *building.blocks()[i];
        EXPECT_EQ(b.name(), "Block");
        EXPECT_EQ(b.parentBuilding(), &building);
        EXPECT_DOUBLE_EQ(b.length(), want[i].length);
        EXPECT_DOUBLE_EQ(b.width(), want[i].width);
        EXPECT_DOUBLE_EQ(b.height(), want[i].height);
        EXPECT_DOUBLE_EQ(b.radius(), want[i].radius);
        EXPECT_DOUBLE_EQ(b.positionX(), want[i].x);
        EXPECT_DOUBLE_EQ(b.positionY(), want[i].y);
        EXPECT_EQ(b.rotation(), 0);
        EXPECT_TRUE(b.isBuildingPart());
        EXPECT_EQ(b.roofType(), BuildingRoofType::flat);
        EXPECT_EQ(b.roofRotate90(), want[i].rotate90);
        expectRoof(*b.roof(), want[i].roof);
        // Compares every block with the earlier ones, so no two blocks of the sample share a roof
        // object.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(building.blocks()[j]->roof(), b.roof()) << "each block has a roof object of its own";
    }
}

TEST(BuildingModel, RectangularInitialiserSetsTheRoof)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double length, width;
        std::shared_ptr<BuildingRoof> roof;
        RoofValues want;
    };
    // Rules traced with length 10 and width 4. A gable with offsetW 0 gets width / 2, and offsets
    // already set are kept. A centred pyramid gets 10 / 2 = 5 at each end and 4 / 2 = 2 across. A
    // pyramid with only offsetL2 = 2 gets offsetL1 = 10 - 2 = 8, and one with only offsetL1 = 3
    // gets offsetL2 = 7. A cone on a rectangle becomes gabled. A height of 0 or below leaves the
    // offsets untouched.
    const Case cases[] = {
        {"no roof", 10, 4, nullptr, {BuildingRoofType::flat, 0, 0, 0, 0}},
        {"gable", 23.4, 13.85, std::make_shared<BuildingRoof>(3), {BuildingRoofType::gabled, 3, 0, 0, 6.925}},
        {"gable keeps its offsets",
         10,
         4,
         roofOf(2, BuildingRoofType::flat, 1, 2, 3),
         {BuildingRoofType::gabled, 2, 1, 2, 3}},
        {"pyramid centred", 10, 4, roofOf(2, BuildingRoofType::pyramid), {BuildingRoofType::pyramid, 2, 5, 5, 2}},
        {"pyramid from offsetL2",
         10,
         4,
         roofOf(2, BuildingRoofType::pyramid, 0, 2),
         {BuildingRoofType::pyramid, 2, 8, 2, 2}},
        {"pyramid from offsetL1",
         10,
         4,
         roofOf(2, BuildingRoofType::pyramid, 3, 0),
         {BuildingRoofType::pyramid, 2, 3, 7, 2}},
        {"cone becomes gabled", 10, 4, roofOf(2, BuildingRoofType::cone), {BuildingRoofType::gabled, 2, 0, 0, 2}},
        {"negative height is flat",
         10,
         4,
         roofOf(-1, BuildingRoofType::gabled, 1, 1, 1),
         {BuildingRoofType::flat, -1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto block = BuildingBlock::rectangular(QStringLiteral("B"), c.length, c.width, 5, c.roof);
        EXPECT_EQ(block->radius(), 0);
        if (c.roof) {
            EXPECT_EQ(block->roof(), c.roof) << "the roof handed in is the block's roof itself";
        }
        expectRoof(*block->roof(), c.want);
    }

    // A height that is not a number gives no roof body: stored flat, so a later height shows flat.
    auto roof = roofOf(nan, BuildingRoofType::pyramid);
    // A pyramid would be centred here, but the NaN height makes the initialiser store flat. It
    // skips the centring, so offsetL1 stays 0.
    BuildingBlock::rectangular(QStringLiteral("B"), 10, 4, 5, roof);
    roof->gableHeight = 3;
    EXPECT_EQ(roof->type(), BuildingRoofType::flat);
    EXPECT_EQ(roof->offsetL1, 0);
}

TEST(BuildingModel, RoundInitialiserSetsTheRoof)
{
    struct Case {
        std::shared_ptr<BuildingRoof> roof;
        BuildingRoofType want;
    };
    // A round block takes a cone whenever the height is above zero, whatever type was stored. A
    // null roof and a zero height both read flat.
    const Case cases[] = {
        {std::make_shared<BuildingRoof>(2), BuildingRoofType::cone},
        {nullptr, BuildingRoofType::flat},
        {roofOf(0, BuildingRoofType::gabled), BuildingRoofType::flat},
        {roofOf(2, BuildingRoofType::pyramid, 1, 2, 3), BuildingRoofType::cone},
    };
    for (const Case& c : cases) {
        auto block = BuildingBlock::round(QStringLiteral("R"), 3, 17, c.roof);
        EXPECT_EQ(block->roof()->type(), c.want);
        // The round initialiser forces length and width to 1, and the radius alone gives the plan
        // size.
        EXPECT_EQ(block->length(), 1);
        EXPECT_EQ(block->width(), 1);
        EXPECT_EQ(block->radius(), 3);
        EXPECT_EQ(block->height(), 17);
    }
    // The offsets of a round block's roof are left as they came.
    auto roof = roofOf(2, BuildingRoofType::flat, 1, 2, 3);
    BuildingBlock::round(QStringLiteral("R"), 3, 17, roof);
    expectRoof(*roof, {BuildingRoofType::cone, 2, 1, 2, 3});
}

TEST(BuildingModel, ARadiusAboveZeroAloneMakesABlockRound)
{
    // The plan, the areas, the panel and the 3D view all ask the block; a radius typed or stored
    // as 0 or below must leave it rectangular everywhere, with its length and width.
    struct Case {
        double radius;
        bool round;
    };
    // -0.0 compares equal to 0, so it is not above zero and the block stays rectangular.
    const Case cases[] = {{3, true}, {0.001, true}, {0, false}, {-0.0, false}, {-2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        auto block = BuildingBlock::round(QStringLiteral("R"), 3, 17, std::make_shared<BuildingRoof>(2));
        block->setRadius(c.radius);
        EXPECT_EQ(block->isRound(), c.round);
        EXPECT_EQ(block->radius(), c.radius) << "kept as typed";
        // A rectangular block with a roof above its walls has a ridge, whatever its roof type.
        EXPECT_EQ(block->ridge().has_value(), !c.round);
    }
}

TEST(BuildingModel, TheRidgeRunsFromOneOffsetToTheOther)
{
    // Block 20 x 10 m; the segment is in block coordinates, start to end.
    struct Case {
        const char* what;
        BuildingRoofType type;
        double gable, l1, l2, w;
        bool byWidth;
        std::optional<QLineF> want;
    };
    // Traced for the 20 x 10 block. Along the length, the ridge runs from x = offsetL1 = 2 to x =
    // 20 - offsetL2 = 17, at y = offsetW = 5. Turned, it runs at x = 20 - offsetW = 15, from y = 2
    // to y = 10 - 3 = 7. Offsets of 15 and 10 give a start at 15 and an end at 10, unclamped and
    // reversed.
    const Case cases[] = {
        {"along the length", BuildingRoofType::gabled, 3, 2, 3, 5, false, QLineF(2, 5, 17, 5)},
        {"along the width", BuildingRoofType::gabled, 3, 2, 3, 5, true, QLineF(15, 2, 15, 7)},
        {"whole length", BuildingRoofType::gabled, 3, 0, 0, 5, false, QLineF(0, 5, 20, 5)},
        {"pyramid apex", BuildingRoofType::pyramid, 3, 10, 10, 5, false, QLineF(10, 5, 10, 5)},
        {"offsets longer than the block", BuildingRoofType::gabled, 3, 15, 10, 5, false, QLineF(15, 5, 10, 5)},
        {"flat roof", BuildingRoofType::flat, 0, 2, 3, 5, false, std::nullopt},
        {"roof below the walls", BuildingRoofType::gabled, -1, 2, 3, 5, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto block = BuildingBlock::rectangular(QStringLiteral("B"), 20, 10, 6);
        // The roof is set after the initialiser, so these offsets and types reach ridge() without
        // the initialiser's adjustments.
        block->setRoof(roofOf(c.gable, c.type, c.l1, c.l2, c.w));
        block->setRoofRotate90(c.byWidth);
        EXPECT_EQ(block->ridge(), c.want);
    }
}

TEST(BuildingModel, RoofSharedByTwoBlocksKeepsTheFirstAdjustment)
{
    auto roof = std::make_shared<BuildingRoof>(3);
    auto first = BuildingBlock::rectangular(QStringLiteral("A"), 20, 10, 5, roof);
    // The second block's width of 30 would give offsetW 15. The first block already set it to 10 /
    // 2 = 5, and a non-zero offsetW is kept.
    auto second = BuildingBlock::rectangular(QStringLiteral("B"), 20, 30, 5, roof);
    EXPECT_EQ(first->roof(), second->roof());
    EXPECT_EQ(roof->offsetW, 5) << "set from the first block's width and no longer 0";
}

TEST(BuildingModel, RoofTypeFollowsTheHeight)
{
    BuildingRoof roof;
    // Setting a type while the height is 0 still stores it: the pyramid shows again once the
    // height becomes 3.
    roof.setType(BuildingRoofType::pyramid);
    EXPECT_EQ(roof.type(), BuildingRoofType::flat);
    roof.gableHeight = 3;
    EXPECT_EQ(roof.type(), BuildingRoofType::pyramid);
    roof.gableHeight = 0;
    EXPECT_EQ(roof.type(), BuildingRoofType::flat);

    // Raw values 0 to 3 map to the enumerator of the same number; -1 and 4 give no value.
    for (int raw = -1; raw <= 4; ++raw) {
        const auto type = buildingRoofTypeFromRaw(raw);
        EXPECT_EQ(type.has_value(), raw >= 0 && raw <= 3) << raw;
        if (type) {
            EXPECT_EQ(static_cast<int>(*type), raw);
        }
    }
}

TEST(BuildingModel, FullHeightIsWallPlusGableWhateverTheType)
{
    // The roof type is changed after construction; fullHeight adds the gable height of 3 to the
    // walls of 8 even for a flat type.
    for (BuildingRoofType type : {BuildingRoofType::gabled, BuildingRoofType::cone, BuildingRoofType::flat}) {
        auto block = BuildingBlock::rectangular(QStringLiteral("B"), 10, 4, 8, std::make_shared<BuildingRoof>(3));
        block->roof()->setType(type);
        EXPECT_EQ(block->fullHeight(), 11);
    }
}

TEST(BuildingModel, CopyBuildingSharesTheBlocks)
{
    BuildingObject a(QStringLiteral("A"));
    BuildingObject b(QStringLiteral("B"));
    // b starts as the four-block sample, so removing index 0 leaves three blocks for the copy.
    b.removeBlockAtIndex(0);
    ChangeCount spy(&a);
    a.copyBuilding(b);
    EXPECT_GE(spy.count(), 1);
    EXPECT_EQ(a.name(), "B");
    ASSERT_EQ(a.blocks().size(), 3u);
    EXPECT_EQ(a.blocks(), b.blocks()) << "the very same block objects in the same order";
    // Holds only because both buildings hold the same shared pointers: a height set through a is
    // read back through b.
    a.blocks()[0]->setHeight(42);
    EXPECT_EQ(b.blocks()[0]->height(), 42);
    for (const auto& block : a.blocks())
        EXPECT_EQ(block->parentBuilding(), &b) << "parent links stay";
    EXPECT_EQ(b.blocks().size(), 3u);
}

TEST(BuildingModel, AddAndRemoveBlocks)
{
    auto building = BuildingObject::empty();
    EXPECT_TRUE(building->blocks().empty());
    auto one = BuildingBlock::rectangular(QStringLiteral("one"), 1, 1, 1);
    auto two = BuildingBlock::rectangular(QStringLiteral("two"), 1, 1, 1);
    // Adding the same block twice keeps both entries, so the list holds one, two, one.
    building->addBlock(one);
    building->addBlock(two);
    building->addBlock(one);
    ASSERT_EQ(building->blocks().size(), 3u);
    EXPECT_EQ(one->parentBuilding(), building.get());

    building->removeBlock(one.get());
    ASSERT_EQ(building->blocks().size(), 2u);
    EXPECT_EQ(building->blocks()[0], two) << "only the first occurrence goes";
    EXPECT_EQ(building->blocks()[1], one);
    EXPECT_EQ(one->parentBuilding(), building.get()) << "removal does not clear the parent";

    auto stranger = BuildingBlock::rectangular(QStringLiteral("x"), 1, 1, 1);
    building->removeBlock(stranger.get());
    // Index 2 is past the end of the two-entry list and -1 is below it. Both calls, like removing
    // a block that is not listed, leave the list unchanged.
    building->removeBlockAtIndex(2);
    building->removeBlockAtIndex(-1);
    EXPECT_EQ(building->blocks().size(), 2u);

    building->removeBlockAtIndex(0);
    ASSERT_EQ(building->blocks().size(), 1u);
    EXPECT_EQ(building->blocks()[0], one);

    // Removes `one` from the list of the building it still names as its parent, which empties that
    // list.
    one->removeFromParent();
    EXPECT_TRUE(building->blocks().empty());

    building->addBlock(two);
    building->removeAll();
    EXPECT_TRUE(building->blocks().empty());
}

TEST(BuildingModel, FieldsPublishOnAssignment)
{
    auto block = BuildingBlock::rectangular(QStringLiteral("B"), 10, 4, 5);
    ChangeCount spy(block.get());
    // Every setter publishes exactly one changed(), including setRoof and
    // setParentBuilding(nullptr).
    const std::function<void(BuildingBlock&)> setters[] = {
        [](BuildingBlock& b) { b.setName(QStringLiteral("n")); },
        [](BuildingBlock& b) { b.setLength(2); },
        [](BuildingBlock& b) { b.setWidth(2); },
        [](BuildingBlock& b) { b.setHeight(2); },
        [](BuildingBlock& b) { b.setRadius(2); },
        [](BuildingBlock& b) { b.setRotation(2); },
        [](BuildingBlock& b) { b.setPositionX(2); },
        [](BuildingBlock& b) { b.setPositionY(2); },
        [](BuildingBlock& b) { b.setIsBuildingPart(false); },
        [](BuildingBlock& b) { b.setRoofType(BuildingRoofType::cone); },
        [](BuildingBlock& b) { b.setRoof(std::make_shared<BuildingRoof>(1)); },
        [](BuildingBlock& b) { b.setRoofRotate90(true); },
        [](BuildingBlock& b) { b.setParentBuilding(nullptr); },
    };
    for (std::size_t i = 0; i < std::size(setters); ++i) {
        spy.clear();
        setters[i](*block);
        EXPECT_EQ(spy.count(), 1) << "setter " << i;
    }
    spy.clear();
    block->roof()->gableHeight = 7; // the roof's own fields are plain
    EXPECT_EQ(spy.count(), 0);

    auto building = BuildingObject::empty();
    ChangeCount buildingSpy(building.get());
    // The changes run in order: the add leaves one block and removeBlockAtIndex(0) empties the
    // list. setBlocks({}) and removeAll then each still publish once, on an already empty list.
    const std::function<void(BuildingObject&)> changes[] = {
        [&](BuildingObject& b) { b.addBlock(block); },      [](BuildingObject& b) { b.setName(QStringLiteral("n")); },
        [](BuildingObject& b) { b.removeBlockAtIndex(0); }, [](BuildingObject& b) { b.setBlocks({}); },
        [](BuildingObject& b) { b.removeAll(); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        buildingSpy.clear();
        changes[i](*building);
        EXPECT_EQ(buildingSpy.count(), 1) << "change " << i;
    }
    // A change inside a listed block publishes on the block, not on the building.
    building->addBlock(block);
    buildingSpy.clear();
    block->setHeight(3);
    EXPECT_EQ(buildingSpy.count(), 0);
}

TEST(BuildingModel, SetPositionAndLength)
{
    auto block = BuildingBlock::rectangular(QStringLiteral("B"), 10, 4, 5);
    // Rotation is set first so the check below shows that setPosition and setLength leave it, and
    // each other's fields, unchanged.
    block->setRotation(0.5);
    block->setPosition(4, 5);
    block->setLength(7);
    EXPECT_EQ(block->positionX(), 4);
    EXPECT_EQ(block->positionY(), 5);
    EXPECT_EQ(block->rotation(), 0.5);
    EXPECT_EQ(block->length(), 7);
}
