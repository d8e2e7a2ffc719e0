// The building classes in keyed archives and the building file.
#include "building_model/buildingObject.h"
#include "platform/keyedArchiver.h"
#include "platform/console.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "support/keyed_archive_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tavix;
using tavix::test::Bplist;
using tavix::test::classRecord;
using V = tavix::test::Bplist::Value;

namespace {

template <typename T>
std::shared_ptr<T> roundTrip(const T& object)
{
    const auto result = KeyedUnarchiver::unarchive<T>(KeyedArchiver::archivedData(object));
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    return result.root;
}

void expectSameBlock(const BuildingBlock& got, const BuildingBlock& want)
{
    EXPECT_EQ(got.name(), want.name());
    EXPECT_EQ(got.length(), want.length());
    EXPECT_EQ(got.width(), want.width());
    EXPECT_EQ(got.height(), want.height());
    EXPECT_EQ(got.radius(), want.radius());
    EXPECT_EQ(got.rotation(), want.rotation());
    EXPECT_EQ(got.positionX(), want.positionX());
    EXPECT_EQ(got.positionY(), want.positionY());
    EXPECT_EQ(got.isBuildingPart(), want.isBuildingPart());
    EXPECT_EQ(got.roofRotate90(), want.roofRotate90());
    EXPECT_EQ(got.roof()->gableHeight, want.roof()->gableHeight);
    EXPECT_EQ(got.roof()->offsetL1, want.roof()->offsetL1);
    EXPECT_EQ(got.roof()->offsetL2, want.roof()->offsetL2);
    EXPECT_EQ(got.roof()->offsetW, want.roof()->offsetW);
    EXPECT_EQ(got.roof()->type(), want.roof()->type());
}

// An archive whose root is a block with the given keys and, under "roof", a roof with roofKeys.
QByteArray blockWithRoof(std::vector<std::pair<std::string, V>> blockKeys,
                         std::vector<std::pair<std::string, V>> roofKeys,
                         const char* roofClass = "Tavix_Tools.BuildingRoof")
{
    blockKeys.emplace_back("roof", V::uid(3));
    blockKeys.emplace_back("$class", V::uid(2));
    roofKeys.emplace_back("$class", V::uid(4));
    return Bplist::archive({V::string("$null"), V::dict(blockKeys), classRecord("Tavix_Tools.BuildingBlock"),
                            V::dict(roofKeys), classRecord(roofClass)});
}

// Captures what the code prints on stderr while it runs.
template <typename F>
std::string stderrOf(F&& run)
{
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}

// The archive of a building named "Дом" (object 3) whose list of blocks names `entries`; object 5
// is `block`, of the block class (object 6).
QByteArray buildingNamedHouse(const std::vector<V>& entries, const V& block)
{
    return Bplist::archive({
        V::string("$null"),
        V::dict({{"name", V::uid(3)}, {"blocks", V::uid(4)}, {"$class", V::uid(2)}}),
        classRecord("Tavix_Tools.BuildingObject"),
        V::string("Дом"),
        V::dict({{"NS.objects", V::array(entries)}, {"$class", V::uid(7)}}),
        block,
        classRecord("Tavix_Tools.BuildingBlock"),
        classRecord("NSArray"),
    });
}

} // namespace

TEST(BuildingArchive, BlockRoundTripRestoresEveryArchivedField)
{
    auto roof = std::make_shared<BuildingRoof>(2.5);
    roof->setType(BuildingRoofType::pyramid);
    roof->offsetL1 = 1.25;
    roof->offsetL2 = 3;
    roof->offsetW = 0.5;
    auto block = BuildingBlock::rectangular(QStringLiteral("Корпус А"), 12.5, 7.25, 9, roof);
    block->setRadius(0);
    block->setRotation(0.3);
    block->setPosition(-4.5, 17.125);
    block->setIsBuildingPart(false);
    block->setRoofRotate90(true);
    block->setRoofType(BuildingRoofType::cone);
    BuildingObject owner;
    owner.addBlock(block);

    const auto back = roundTrip(*block);
    ASSERT_TRUE(back);
    expectSameBlock(*back, *block);
    EXPECT_NE(back->id(), block->id());
    EXPECT_EQ(back->parentBuilding(), nullptr);
    EXPECT_EQ(back->roofType(), BuildingRoofType::flat) << "not archived";
}

// A radius is a size: one below zero, which no field takes, reads as 0, and the block is
// rectangular.
TEST(BuildingArchive, ANegativeRadiusReadsAsZeroAndTheBlockIsRectangular)
{
    auto block = BuildingBlock::round(QStringLiteral("R"), 3, 17, std::make_shared<BuildingRoof>(2));
    block->setRadius(-2);
    std::shared_ptr<BuildingBlock> back;
    const std::string err = stderrOf([&] { back = roundTrip(*block); });
    ASSERT_TRUE(back);
    EXPECT_NE(err.find("«radius»"), std::string::npos) << err;
    EXPECT_EQ(back->radius(), 0);
    EXPECT_FALSE(back->isRound());
    EXPECT_EQ(back->length(), 1);
    EXPECT_EQ(back->width(), 1);
}

TEST(BuildingArchive, BuildingRoundTripKeepsSharedRoofs)
{
    BuildingObject sample(QStringLiteral("Школа №3"));
    sample.blocks()[2]->setRoof(sample.blocks()[1]->roof());
    const auto back = roundTrip(sample);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), sample.name());
    ASSERT_EQ(back->blocks().size(), sample.blocks().size());
    for (std::size_t i = 0; i < sample.blocks().size(); ++i) {
        SCOPED_TRACE(i);
        expectSameBlock(*back->blocks()[i], *sample.blocks()[i]);
        EXPECT_EQ(back->blocks()[i]->parentBuilding(), nullptr);
    }
    EXPECT_EQ(back->blocks()[1]->roof(), back->blocks()[2]->roof()) << "one roof object stays one";
    EXPECT_EQ(back->progress(), 0);
}

TEST(BuildingArchive, WrittenKeysAndClassNames)
{
    BuildingObject sample;
    // A roof without height but with a stored type archives as flat.
    sample.blocks()[2]->roof()->setType(BuildingRoofType::pyramid);
    const Bplist archive = Bplist::parse(KeyedArchiver::archivedData(sample));
    ASSERT_TRUE(archive.valid());
    const auto root = archive.uid({"$top", "root"});
    ASSERT_TRUE(root);
    EXPECT_EQ(archive.className(*root), "Tavix_Tools.BuildingObject");
    const auto blocks = archive.objectUid(*root, "blocks");
    ASSERT_TRUE(blocks);
    const auto blockUids = archive.arrayUids(*blocks);
    ASSERT_TRUE(blockUids);
    ASSERT_EQ(blockUids->size(), 4u);
    const std::int64_t wantTypes[] = {0, 0, 1, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint64_t block = (*blockUids)[i];
        EXPECT_EQ(archive.className(block), "Tavix_Tools.BuildingBlock");
        for (const char* key : {"length", "width", "height", "radius", "rotation", "positionX", "positionY"})
            EXPECT_EQ(archive.objectKeyType(block, key), "real") << key;
        EXPECT_EQ(archive.objectKeyType(block, "isBuildingPart"), "bool");
        EXPECT_EQ(archive.objectKeyType(block, "roofRotate90"), "bool");
        EXPECT_EQ(archive.objectKeyType(block, "name"), "uid");
        for (const char* key : {"id", "parent", "roofType"})
            EXPECT_EQ(archive.objectKeyType(block, key), "") << key;
        const auto roof = archive.objectUid(block, "roof");
        ASSERT_TRUE(roof);
        EXPECT_EQ(archive.className(*roof), "Tavix_Tools.BuildingRoof");
        EXPECT_EQ(archive.objectInteger(*roof, "type"), wantTypes[i]) << i;
        for (const char* key : {"gableHeight", "offsetL1", "offsetL2", "offsetW"})
            EXPECT_EQ(archive.objectKeyType(*roof, key), "real") << key;
    }
    EXPECT_EQ(archive.objectKeyType(*root, "id"), "");
    EXPECT_EQ(archive.objectKeyType(*root, "progress"), "");
}

TEST(BuildingArchive, MissingKeysReadAsZeroNotAsDefaults)
{
    // A block without length, isBuildingPart and roof.
    const auto block = KeyedUnarchiver::unarchive<BuildingBlock>(
                           tavix::test::singleObjectArchive("Tavix_Tools.BuildingBlock", {{"width", V::real(4)}}))
                           .root;
    ASSERT_TRUE(block);
    EXPECT_EQ(block->name(), "");
    EXPECT_EQ(block->length(), 0);
    EXPECT_EQ(block->width(), 4);
    EXPECT_EQ(block->height(), 0);
    EXPECT_FALSE(block->isBuildingPart());
    EXPECT_FALSE(block->roofRotate90());
    ASSERT_TRUE(block->roof());
    EXPECT_EQ(block->roof()->gableHeight, 0);
    EXPECT_EQ(block->roof()->type(), BuildingRoofType::flat);

    // A name that is not a text reads empty; a roof of another class reads as a new roof.
    const auto odd = KeyedUnarchiver::unarchive<BuildingBlock>(blockWithRoof({{"name", V::integer(5)}},
                                                                             {{"gableHeight", V::real(3)}},
                                                                             "Tavix_Tools.BuildingObject"))
                         .root;
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->name(), "");
    ASSERT_TRUE(odd->roof());
    EXPECT_EQ(odd->roof()->gableHeight, 0);

    // A roof without "type" but with a height reads gabled.
    const auto roofed = KeyedUnarchiver::unarchive<BuildingBlock>(
                            blockWithRoof({{"length", V::real(3)}}, {{"gableHeight", V::real(3)}}))
                            .root;
    ASSERT_TRUE(roofed);
    EXPECT_EQ(roofed->roof()->type(), BuildingRoofType::gabled);
    EXPECT_EQ(roofed->roof()->offsetW, 0) << "the initialisers' rules do not run";

    // A building without "blocks" or "name" has no blocks and an empty name.
    const auto building = KeyedUnarchiver::unarchive<BuildingObject>(
                              tavix::test::singleObjectArchive("Tavix_Tools.BuildingObject", {}))
                              .root;
    ASSERT_TRUE(building);
    EXPECT_EQ(building->name(), "");
    EXPECT_TRUE(building->blocks().empty());
}

// An element of the block list that is no block (here the building's name) is left out and told;
// the blocks stay.
TEST(BuildingArchive, BlocksListHoldingAnotherObjectKeepsItsBlocks)
{
    const QByteArray data = buildingNamedHouse({V::uid(5), V::uid(3)},
                                               V::dict({{"length", V::real(2)}, {"$class", V::uid(6)}}));
    std::shared_ptr<BuildingObject> building;
    const std::string err = stderrOf([&] { building = KeyedUnarchiver::unarchive<BuildingObject>(data).root; });
    ASSERT_TRUE(building);
    EXPECT_EQ(building->name(), "Дом");
    ASSERT_EQ(building->blocks().size(), 1u);
    EXPECT_EQ(building->blocks()[0]->length(), 2);
    EXPECT_EQ(err.rfind("ERROR: ", 0), 0u) << err;
    // Named as the building editor names it, not by the file's key or class.
    EXPECT_NE(err.find("2"), std::string::npos) << err;
    EXPECT_EQ(err.find("«blocks»"), std::string::npos) << err;
    EXPECT_EQ(err.find("BuildingBlock"), std::string::npos) << err;
}

// A block list that is no list (here a text) leaves the building without blocks, and says so with
// what the key held.
TEST(BuildingArchive, BlocksThatAreNoListAreTold)
{
    const QByteArray data = Bplist::archive({
        V::string("$null"),
        V::dict({{"name", V::uid(3)}, {"blocks", V::uid(3)}, {"$class", V::uid(2)}}),
        classRecord("Tavix_Tools.BuildingObject"),
        V::string("Дом"),
    });
    std::shared_ptr<BuildingObject> building;
    const std::string err = stderrOf([&] { building = KeyedUnarchiver::unarchive<BuildingObject>(data).root; });
    ASSERT_TRUE(building);
    EXPECT_TRUE(building->blocks().empty());
    EXPECT_EQ(err.rfind("ERROR: ", 0), 0u) << err;
    EXPECT_NE(err.find("«Дом»"), std::string::npos) << err;
}

// A file can list one block twice (our writer never does): each entry becomes a block of its own,
// so that an edit of one entry, and the one node the 3D views rebuild for it, reach that entry only.
TEST(BuildingArchive, ABlockListedTwiceReadsAsTwoBlocks)
{
    const QByteArray data = buildingNamedHouse({V::uid(5), V::uid(5)}, V::dict({{"name", V::uid(3)},
                                                                                {"length", V::real(12)},
                                                                                {"width", V::real(8)},
                                                                                {"height", V::real(6)},
                                                                                {"$class", V::uid(6)}}));
    const auto building = KeyedUnarchiver::unarchive<BuildingObject>(data).root;
    ASSERT_TRUE(building);
    ASSERT_EQ(building->blocks().size(), 2u);
    const BuildingBlock& first = *building->blocks()[0];
    const BuildingBlock& second = *building->blocks()[1];
    EXPECT_NE(&first, &second);
    EXPECT_NE(first.id(), second.id());
    expectSameBlock(second, first);
    EXPECT_EQ(second.length(), 12);

    building->blocks()[1]->setLength(20);
    EXPECT_EQ(first.length(), 12);
}

TEST(BuildingArchive, UnusableStoredValuesReadAsDefaultsWithAnError)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, V>> block, roof;
        BuildingRoofType wantType;
        double wantLength, wantGable;
    };
    // clang-format off
    const Case cases[] = {
        {"length not a number", {{"length", V::real(nan)}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, BuildingRoofType::pyramid, 10000, 3},
        {"gable height infinite", {{"length", V::real(3)}}, {{"gableHeight", V::real(HUGE_VAL)}, {"type", V::integer(2)}}, BuildingRoofType::cone, 3, 10000},
        {"negative length", {{"length", V::real(-3)}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, BuildingRoofType::pyramid, 0, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<BuildingBlock> block;
        const std::string err = stderrOf(
            [&] { block = KeyedUnarchiver::unarchive<BuildingBlock>(blockWithRoof(c.block, c.roof)).root; });
        ASSERT_TRUE(block);
        EXPECT_EQ(err.rfind("ERROR: ", 0), 0u) << err;
        EXPECT_EQ(block->length(), c.wantLength);
        EXPECT_EQ(block->roof()->gableHeight, c.wantGable);
        EXPECT_EQ(block->roof()->type(), c.wantType);
    }
    // A stored type within range says nothing.
    const std::string quiet = stderrOf([] {
        KeyedUnarchiver::unarchive<BuildingBlock>(
            blockWithRoof({}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}));
    });
    EXPECT_EQ(quiet, "");
}

// A block's switch stored as 0 or 1 of any type is that switch, and a roof type as a whole number
// of any type is that type, each told; a value that says no switch or no type leaves the block
// out, told, as the building editor names it.
TEST(BuildingArchive, SwitchesAndTheRoofTypeAreReadExactlyOrTheBlockIsLeftOut)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    struct Row {
        const char* what;
        std::vector<std::pair<std::string, V>> block, roof;
        bool kept;
        bool rotated;
        BuildingRoofType type;
        const char* told; // in the line that tells it; empty for a sound block
    };
    // clang-format off
    const Row rows[] = {
        {"roofRotate90 a Boolean", {{"roofRotate90", V::boolean(true)}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, true, true, BuildingRoofType::pyramid, ""},
        {"roofRotate90 1.0", {{"roofRotate90", V::real(1.0)}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, true, true, BuildingRoofType::pyramid, "«roofRotate90»: в файле число 1"},
        {"roofRotate90 an integer", {{"roofRotate90", V::integer(1)}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, true, true, BuildingRoofType::pyramid, "«roofRotate90»"},
        {"roofRotate90 a text", {{"roofRotate90", V::string("1")}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, true, true, BuildingRoofType::pyramid, "«roofRotate90»"},
        {"roofRotate90 0.5", {{"roofRotate90", V::real(0.5)}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, false, false, BuildingRoofType::flat, "«roofRotate90»: в файле 0.5"},
        {"isBuildingPart a text", {{"isBuildingPart", V::string("yes")}}, {}, false, false, BuildingRoofType::flat, "«isBuildingPart»"},
        {"roof type 2.0", {}, {{"gableHeight", V::real(3)}, {"type", V::real(2.0)}}, true, false, BuildingRoofType::cone, "«type»"},
        {"roof type 7", {}, {{"gableHeight", V::real(3)}, {"type", V::integer(7)}}, false, false, BuildingRoofType::flat, "7"},
        {"roof type -1", {}, {{"gableHeight", V::real(3)}, {"type", V::integer(-1)}}, false, false, BuildingRoofType::flat, "-1"},
        {"huge roof type", {}, {{"gableHeight", V::real(3)}, {"type", V::integer(1LL << 40)}}, false, false, BuildingRoofType::flat, "1099511627776"},
        {"roof type a fraction", {}, {{"gableHeight", V::real(3)}, {"type", V::real(1.5)}}, false, false, BuildingRoofType::flat, "1.5"},
        {"roof type a Boolean", {}, {{"gableHeight", V::real(3)}, {"type", V::boolean(true)}}, false, false, BuildingRoofType::flat, "истина"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<std::pair<std::string, V>> block = r.block;
        block.emplace_back("name", V::uid(5));
        QByteArray data = Bplist::archive({V::string("$null"), V::dict([&] {
                                               auto keys = block;
                                               keys.emplace_back("roof", V::uid(3));
                                               keys.emplace_back("$class", V::uid(2));
                                               return keys;
                                           }()),
                                           classRecord("Tavix_Tools.BuildingBlock"), V::dict([&] {
                                               auto keys = r.roof;
                                               keys.emplace_back("$class", V::uid(4));
                                               return keys;
                                           }()),
                                           classRecord("Tavix_Tools.BuildingRoof"), V::string("Крыло")});
        testing::internal::CaptureStderr();
        const auto result = KeyedUnarchiver::unarchive<BuildingBlock>(data);
        testing::internal::GetCapturedStderr();
        const QString lines = result.repairs.lines().join('\n');
        EXPECT_EQ(bool(result.root), r.kept) << lines.toStdString();
        if (result.root) {
            EXPECT_EQ(result.root->roofRotate90(), r.rotated);
            EXPECT_EQ(result.root->roof()->type(), r.type);
        }
        if (*r.told) {
            ASSERT_FALSE(result.repairs.lines().isEmpty());
            EXPECT_TRUE(consoleText(result.repairs.lines()[0]).startsWith(QString::fromUtf8("блок «Крыло»")))
                << lines.toStdString();
            EXPECT_TRUE(consoleText(lines).contains(QString::fromUtf8(r.told))) << lines.toStdString();
        } else {
            EXPECT_TRUE(result.repairs.isEmpty()) << lines.toStdString();
        }
    }
    setSystemLanguageForTesting(std::nullopt);
}

TEST(BuildingArchive, BuildingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("house.lpsb"));

    BuildingObject stored(QStringLiteral("Склад"));
    stored.removeBlockAtIndex(3);
    stored.blocks()[0]->setHeight(12);
    EXPECT_EQ(stderrOf([&] { stored.saveToFile(path); }), "");

    BuildingObject loaded;
    const auto before = loaded.blocks();
    EXPECT_EQ(stderrOf([&] { loaded.loadFromFile(path); }), "");
    EXPECT_EQ(loaded.name(), "Склад");
    ASSERT_EQ(loaded.blocks().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        expectSameBlock(*loaded.blocks()[i], *stored.blocks()[i]);
        EXPECT_EQ(loaded.blocks()[i]->parentBuilding(), nullptr);
    }
    EXPECT_EQ(before[0]->parentBuilding(), &loaded) << "the dropped sample blocks are untouched";

    // Saving again replaces the file's contents.
    stored.setName(QStringLiteral("Склад 2"));
    stored.saveToFile(path);
    loaded.loadFromFile(path);
    EXPECT_EQ(loaded.name(), "Склад 2");
}

TEST(BuildingArchive, BuildingFileFailuresLeaveTheBuilding)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    struct Case {
        const char* what;
        QString path;
        bool error;
    };
    // clang-format off
    const Case cases[] = {
        {"missing file", dir.filePath(QStringLiteral("none.lpsb")), true},
        {"not an archive", write("text.lpsb", "just some text"), true},
        {"empty file", write("empty.lpsb", QByteArray()), true},
        {"archive without root", write("noroot.lpsb", Bplist::archive({V::string("$null")}, 0)), false},
        {"root of another class", write("other.lpsb", tavix::test::singleObjectArchive("Tavix_Tools.RiskLine", {})), false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildingObject building(QStringLiteral("Keep"));
        const auto blocks = building.blocks();
        const std::string err = stderrOf([&] { building.loadFromFile(c.path); });
        EXPECT_EQ(err.rfind("ERROR: ", 0) == 0, c.error) << err;
        EXPECT_EQ(building.name(), "Keep");
        EXPECT_EQ(building.blocks(), blocks);
    }

    // A file that cannot be written is told.
    BuildingObject building;
    const std::string err = stderrOf(
        [&] { building.saveToFile(dir.filePath(QStringLiteral("no/such/folder/b.lpsb"))); });
    EXPECT_EQ(err.rfind("ERROR: ", 0), 0u) << err;
}

namespace {

// The bytes with a key (an ASCII text object) renamed to another of the same length: a
// property-list writer keeps one value a key, so a key given twice is written under another name.
QByteArray renamed(QByteArray data, const std::string& from, const std::string& to)
{
    return data.replace(char(0x50 + from.size()) + QByteArray(from.c_str()),
                        char(0x50 + to.size()) + QByteArray(to.data(), qsizetype(to.size())));
}

} // namespace

// A key given twice costs what it names, told with its owner: a block's key that block alone, a
// list of the blocks (given twice in the building, or holding its elements twice) every block it
// could name.
TEST(BuildingArchive, AKeyGivenTwiceCostsWhatItNames)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    // Objects: 1 the building "Дом" (3) listing 4 (blocks 5 and 8 by default); 9 another list
    // holding block 5 alone; 10 the name "Крыло" of block 5.
    const auto building = [](std::vector<std::pair<std::string, V>> buildingKeys, V list,
                             std::vector<std::pair<std::string, V>> firstBlock) {
        buildingKeys.emplace_back("name", V::uid(3));
        buildingKeys.emplace_back("$class", V::uid(2));
        firstBlock.emplace_back("name", V::uid(10));
        firstBlock.emplace_back("$class", V::uid(6));
        return Bplist::archive({V::string("$null"), V::dict(buildingKeys), classRecord("Tavix_Tools.BuildingObject"),
                                V::string("Дом"), list, V::dict(firstBlock), classRecord("Tavix_Tools.BuildingBlock"),
                                classRecord("NSArray"), V::dict({{"length", V::real(5)}, {"$class", V::uid(6)}}),
                                V::dict({{"NS.objects", V::array({V::uid(5)})}, {"$class", V::uid(7)}}),
                                V::string("Крыло")});
    };
    const V both = V::dict({{"NS.objects", V::array({V::uid(5), V::uid(8)})}, {"$class", V::uid(7)}});
    const auto listTwice = [](std::vector<V> first, std::vector<V> second) {
        return V::dict({{"NS.objects", V::array(first)}, {"NS.object~", V::array(second)}, {"$class", V::uid(7)}});
    };
    struct Row {
        const char* what;
        QByteArray data;
        std::vector<double> lengths; // of the blocks kept
        QString told;
    };
    // clang-format off
    const Row rows[] = {
        {"the blocks listed twice, the first shorter", renamed(building({{"blocks", V::uid(4)}}, listTwice({V::uid(5)}, {V::uid(5), V::uid(8)}), {{"length", V::real(3)}}), "NS.object~", "NS.objects"), {}, "здание, blocks: ключ «NS.objects»"},
        {"the blocks listed twice, the first longer", renamed(building({{"blocks", V::uid(4)}}, listTwice({V::uid(5), V::uid(8)}, {V::uid(5)}), {{"length", V::real(3)}}), "NS.object~", "NS.objects"), {}, "здание, blocks: ключ «NS.objects»"},
        {"blocks given twice in the building, the first shorter", renamed(building({{"blocks", V::uid(9)}, {"block~", V::uid(4)}}, both, {{"length", V::real(3)}}), "block~", "blocks"), {}, "здание: ключ «blocks»"},
        {"blocks given twice in the building, the first longer", renamed(building({{"blocks", V::uid(4)}, {"block~", V::uid(9)}}, both, {{"length", V::real(3)}}), "block~", "blocks"), {}, "здание: ключ «blocks»"},
        {"a block's key given twice", renamed(building({{"blocks", V::uid(4)}}, both, {{"length", V::real(3)}, {"lengt~", V::real(300)}}), "lengt~", "length"), {5}, "блок 1 «Крыло»: ключ «length»"},
        {"a block's key holding a NUL", renamed(building({{"blocks", V::uid(4)}}, both, {{"length", V::real(3)}, {"lengt~", V::real(300)}}), "lengt~", std::string("lengt\0", 6)), {5}, "блок 1 «Крыло»: ключ «lengt\\x00»"},
    };
    // clang-format on
    // Each row is checked whole, so that every failing row is reported.
    const auto check = [](const Row& r) {
        testing::internal::CaptureStderr();
        const auto result = KeyedUnarchiver::unarchive<BuildingObject>(r.data);
        testing::internal::GetCapturedStderr();
        const QString lines = consoleText(result.repairs.lines().join('\n'));
        ASSERT_TRUE(result.root) << result.error.toStdString();
        std::vector<double> lengths;
        for (const auto& block : result.root->blocks())
            lengths.push_back(block->length());
        EXPECT_EQ(lengths, r.lengths) << lines.toStdString();
        EXPECT_TRUE(lines.contains(r.told)) << lines.toStdString();
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        check(r);
    }
    setSystemLanguageForTesting(std::nullopt);
}
