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
#include <map>

using namespace tavix;
using tavix::test::Bplist;
using tavix::test::classRecord;
using V = tavix::test::Bplist::Value;

namespace {

// A block's or a roof's field as its repair lines name it, in the program's words (ru).
QString fieldWords(const std::string& key)
{
    // clang-format off
    static const std::map<std::string, const char*> words = {
        {"length", "длина"}, {"width", "ширина"}, {"height", "высота стен"}, {"radius", "радиус"},
        {"rotation", "поворот"}, {"positionX", "положение X"}, {"positionY", "положение Y"},
        {"isBuildingPart", "часть здания"}, {"roof", "крыша"}, {"roofRotate90", "конёк по ширине"},
        {"gableHeight", "высота крыши"}, {"offsetL1", "отступ конька L1"}, {"offsetL2", "отступ конька L2"},
        {"offsetW", "положение конька W"}, {"type", "тип крыши"},
    };
    // clang-format on
    const auto hit = words.find(key);
    return hit == words.end() ? QString::fromStdString(key) : QString::fromUtf8(hit->second);
}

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

// Captures what the code prints on stderr while it runs.
template <typename F>
std::string stderrOf(F&& run)
{
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}

// The archive of a building named "Дом" (object 3) whose list of blocks names `entries`; object 5
// is `block`, of the block class (object 6), and object 8 a flat roof (class 9) that
// houseBlock() gives it.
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
        V::dict({{"gableHeight", V::real(0)},
                 {"offsetL1", V::real(0)},
                 {"offsetL2", V::real(0)},
                 {"offsetW", V::real(0)},
                 {"type", V::integer(1)},
                 {"$class", V::uid(9)}}),
        classRecord("Tavix_Tools.BuildingRoof"),
    });
}

// Object 5 of buildingNamedHouse(): a block with every key our writer writes, named "Дом", 1 m
// each way but for `sizes`.
V houseBlock(const std::vector<std::pair<std::string, V>>& sizes)
{
    std::vector<std::pair<std::string, V>> keys = {
        {"name", V::uid(3)},       {"radius", V::real(0)},
        {"rotation", V::real(0)},  {"positionX", V::real(0)},
        {"positionY", V::real(0)}, {"isBuildingPart", V::boolean(true)},
        {"roof", V::uid(8)},       {"roofRotate90", V::boolean(false)},
        {"$class", V::uid(6)},
    };
    for (const char* size : {"length", "width", "height"}) {
        const auto given = std::find_if(sizes.begin(), sizes.end(), [&](const auto& key) { return key.first == size; });
        keys.emplace_back(size, given == sizes.end() ? V::real(1) : given->second);
    }
    return V::dict(keys);
}

// A sound block as our writer writes it, "Крыло", 12 x 8 x 6 m under a gable 3 m high, with the
// UIDs of the block and its roof for a test to damage.
struct StoredBlock {
    Bplist archive;
    std::uint64_t block = 0;
    std::uint64_t roof = 0;
};
StoredBlock storedBlock()
{
    const auto block = BuildingBlock::rectangular(QStringLiteral("Крыло"), 12, 8, 6, std::make_shared<BuildingRoof>(3));
    StoredBlock stored{Bplist::parse(KeyedArchiver::archivedData(*block))};
    stored.block = *stored.archive.uid({"$top", "root"});
    stored.roof = *stored.archive.objectUid(stored.block, "roof");
    return stored;
}

// The block of an archive and the lines its reading told, as the window keeps them.
struct ReadBlock {
    std::shared_ptr<BuildingBlock> block;
    QString told;
};
ReadBlock readBlock(const QByteArray& data)
{
    testing::internal::CaptureStderr();
    const auto result = KeyedUnarchiver::unarchive<BuildingBlock>(data);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    return {result.root, consoleText(result.repairs.lines().join('\n'))};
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

// Our writer writes every value of a block and of its roof: a block whose file leaves one out is
// not built from a value the reader would invent (a length of 0, a flat roof), it is left out,
// told. A name is no value of the model: one missing or no text reads empty, told.
TEST(BuildingArchive, WhatOurWriterAlwaysWritesIsNeverInvented)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    const StoredBlock sound = storedBlock();
    for (const std::string& key : sound.archive.objectKeys(sound.block)) {
        if (key == "$class" || key == "name")
            continue;
        SCOPED_TRACE(key);
        StoredBlock s = storedBlock();
        s.archive.setKey(s.block, key, std::nullopt);
        const ReadBlock read = readBlock(s.archive.bytes());
        EXPECT_FALSE(read.block);
        const QString told = QString::fromUtf8("блок «Крыло», %1: ключа нет в файле").arg(fieldWords(key));
        EXPECT_TRUE(read.told.startsWith(told)) << read.told.toStdString();
    }
    for (const std::string& key : sound.archive.objectKeys(sound.roof)) {
        if (key == "$class")
            continue;
        SCOPED_TRACE(key);
        StoredBlock s = storedBlock();
        s.archive.setKey(s.roof, key, std::nullopt);
        const ReadBlock read = readBlock(s.archive.bytes());
        EXPECT_FALSE(read.block);
        EXPECT_TRUE(read.told.contains(QString::fromUtf8("%1: ключа нет в файле").arg(fieldWords(key))))
            << read.told.toStdString();
    }
    // A roof of another class is no roof either.
    {
        StoredBlock s = storedBlock();
        s.archive.setKey(s.block, "roof", V::uid(std::int64_t(s.block)));
        const ReadBlock read = readBlock(s.archive.bytes());
        EXPECT_FALSE(read.block);
        EXPECT_TRUE(read.told.startsWith(QString::fromUtf8("блок «Крыло», крыша: в файле на её месте не крыша")))
            << read.told.toStdString();
    }
    // clang-format off
    const struct {
        const char* what;
        std::optional<V> name;
        const char* told;
    } names[] = {
        {"a name stored as a number", V::integer(5), "блок: на месте имени в файле 5; имя оставлено пустым"},
        {"no name",                   std::nullopt,  "блок: имени нет в файле; имя оставлено пустым"},
    };
    // clang-format on
    for (const auto& n : names) {
        SCOPED_TRACE(n.what);
        StoredBlock s = storedBlock();
        s.archive.setKey(s.block, "name", n.name);
        const ReadBlock read = readBlock(s.archive.bytes());
        ASSERT_TRUE(read.block);
        EXPECT_EQ(read.block->name(), "");
        EXPECT_EQ(read.block->length(), 12);
        EXPECT_EQ(read.told, QString::fromUtf8(n.told));
    }

    // A building without "blocks" has no blocks; its name missing reads empty, told.
    testing::internal::CaptureStderr();
    const auto building = KeyedUnarchiver::unarchive<BuildingObject>(
        tavix::test::singleObjectArchive("Tavix_Tools.BuildingObject", {}));
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(building.root);
    EXPECT_EQ(building.root->name(), "");
    EXPECT_TRUE(building.root->blocks().empty());
    EXPECT_EQ(building.repairs.lines(),
              QStringList({QString::fromUtf8("здание: имени нет в файле; имя оставлено пустым")}));
    setSystemLanguageForTesting(std::nullopt);
}

// An element of the block list that is no block (here the building's name) is left out and told;
// the blocks stay.
TEST(BuildingArchive, BlocksListHoldingAnotherObjectKeepsItsBlocks)
{
    const QByteArray data = buildingNamedHouse({V::uid(5), V::uid(3)}, houseBlock({{"length", V::real(2)}}));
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
    const QByteArray data = buildingNamedHouse({V::uid(5), V::uid(5)}, houseBlock({{"length", V::real(12)},
                                                                                   {"width", V::real(8)},
                                                                                   {"height", V::real(6)}}));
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

// A size of a block (its length, width, height, radius, the height of its gable) is read as a
// case's numbers are: as stored, or from a text or a number object that says it without doubt,
// told. Any other damage leaves the block out, told: a size read as 0, or as its bound, would
// change the areas computed from the model the user sees.
TEST(BuildingArchive, ABlockSizeIsReadExactlyOrTheBlockIsLeftOut)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Damage {
        const char* what;
        std::optional<V> stored;    // V::uid(-1) refers to a number object 7.5
        std::optional<double> read; // none: the block is left out
        const char* told;           // after "блок «Крыло», <field>: "; empty for a sound block
    };
    // clang-format off
    const Damage damages[] = {
        {"an integer",             V::integer(7),        7,            ""},
        {"the bound",              V::real(10000),       10000,        ""},
        {"a text of one number",   V::string("12,5"),    12.5,         "в файле текст «12,5»; взято число 12.5"},
        {"a leading 0 is no thousand", V::string("0,500"), 0.5,        "в файле текст «0,500»; взято число 0.5"},
        {"a number object",        V::uid(-1),           7.5,          "в файле число 7.5, записанное отдельным объектом; взято 7.5"},
        {"a Boolean",              V::boolean(true),     std::nullopt, "в файле логическое значение «истина» — это не число"},
        {"a text in doubt",        V::string("1,500"),   std::nullopt, "в файле текст «1,500»: его единственный разделитель может отделять и тысячи, и дробь"},
        {"a text of no number",    V::string("высокий"), std::nullopt, "в файле «высокий» — это не число"},
        {"below 0",                V::real(-1),          std::nullopt, "в файле -1.0, меньше наименьшего значения 0"},
        {"minus infinity",         V::real(-HUGE_VAL),   std::nullopt, "меньше наименьшего значения 0"},
        {"infinity",               V::real(HUGE_VAL),    std::nullopt, "больше наибольшего значения 10000"},
        {"beyond the bound",       V::real(49000),       std::nullopt, "в файле 49000.0, больше наибольшего значения 10000"},
        {"NaN",                    V::real(nan),         std::nullopt, "в файле NaN — это не число"},
        {"missing",                std::nullopt,         std::nullopt, "ключа нет в файле, а без этого значения блок не построить"},
    };
    // clang-format on
    using Get = double (*)(const BuildingBlock&);
    const struct {
        const char* key;
        bool inRoof;
        Get get;
    } sizes[] = {
        {"length", false, [](const BuildingBlock& b) { return b.length(); }},
        {"width", false, [](const BuildingBlock& b) { return b.width(); }},
        {"height", false, [](const BuildingBlock& b) { return b.height(); }},
        {"radius", false, [](const BuildingBlock& b) { return b.radius(); }},
        {"gableHeight", true, [](const BuildingBlock& b) { return b.roof()->gableHeight; }},
    };
    for (const auto& size : sizes) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(size.key) + ": " + d.what);
            StoredBlock s = storedBlock();
            std::optional<V> stored = d.stored;
            if (stored && stored->kind == V::Kind::Uid)
                stored = V::uid(std::int64_t(s.archive.append(V::real(7.5))));
            s.archive.setKey(size.inRoof ? s.roof : s.block, size.key, stored);
            const ReadBlock read = readBlock(s.archive.bytes());
            ASSERT_EQ(bool(read.block), bool(d.read)) << read.told.toStdString();
            if (read.block) {
                EXPECT_EQ(size.get(*read.block), *d.read);
            }
            const QString told = *d.told ? QString::fromUtf8("блок «Крыло», %1: ").arg(fieldWords(size.key))
                                               + QString::fromUtf8(d.told)
                                         : QString();
            if (d.read)
                EXPECT_EQ(read.told, told);
            else
                EXPECT_TRUE(read.told.startsWith(QString::fromUtf8("блок «Крыло», %1: ").arg(fieldWords(size.key)))
                            && read.told.contains(QString::fromUtf8(d.told)))
                    << read.told.toStdString();
        }
    }
    setSystemLanguageForTesting(std::nullopt);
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
        {"roofRotate90 1.0", {{"roofRotate90", V::real(1.0)}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, true, true, BuildingRoofType::pyramid, "конёк по ширине: в файле число 1"},
        {"roofRotate90 an integer", {{"roofRotate90", V::integer(1)}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, true, true, BuildingRoofType::pyramid, "конёк по ширине"},
        {"roofRotate90 a text", {{"roofRotate90", V::string("1")}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, true, true, BuildingRoofType::pyramid, "конёк по ширине: в файле текст «1»; переключатель включён"},
        {"roofRotate90 0.5", {{"roofRotate90", V::real(0.5)}}, {{"gableHeight", V::real(3)}, {"type", V::integer(3)}}, false, false, BuildingRoofType::flat, "конёк по ширине: в файле 0.5"},
        {"isBuildingPart a text", {{"isBuildingPart", V::string("yes")}}, {}, false, false, BuildingRoofType::flat, "часть здания"},
        {"roof type 2.0", {}, {{"gableHeight", V::real(3)}, {"type", V::real(2.0)}}, true, false, BuildingRoofType::cone, "тип крыши"},
        {"roof type 7", {}, {{"gableHeight", V::real(3)}, {"type", V::integer(7)}}, false, false, BuildingRoofType::flat, "7"},
        {"roof type -1", {}, {{"gableHeight", V::real(3)}, {"type", V::integer(-1)}}, false, false, BuildingRoofType::flat, "-1"},
        {"huge roof type", {}, {{"gableHeight", V::real(3)}, {"type", V::integer(1LL << 40)}}, false, false, BuildingRoofType::flat, "1099511627776"},
        {"roof type a fraction", {}, {{"gableHeight", V::real(3)}, {"type", V::real(1.5)}}, false, false, BuildingRoofType::flat, "1.5"},
        {"roof type a Boolean", {}, {{"gableHeight", V::real(3)}, {"type", V::boolean(true)}}, false, false, BuildingRoofType::flat, "истина"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        StoredBlock s = storedBlock();
        for (const auto& [key, value] : r.block)
            s.archive.setKey(s.block, key, value);
        for (const auto& [key, value] : r.roof)
            s.archive.setKey(s.roof, key, value);
        const QByteArray data = s.archive.bytes();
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
    // holding block 5 alone; 10 the name "Крыло" of block 5; 11 the flat roof (class 12) of both
    // blocks, which hold every other key our writer writes.
    const auto whole = [](std::vector<std::pair<std::string, V>> keys) {
        for (const char* size : {"width", "height", "radius", "rotation", "positionX", "positionY"})
            keys.emplace_back(size, V::real(size == std::string("radius") ? 0 : 1));
        keys.emplace_back("isBuildingPart", V::boolean(true));
        keys.emplace_back("roof", V::uid(11));
        keys.emplace_back("roofRotate90", V::boolean(false));
        keys.emplace_back("$class", V::uid(6));
        return V::dict(keys);
    };
    const auto building = [&](std::vector<std::pair<std::string, V>> buildingKeys, V list,
                              std::vector<std::pair<std::string, V>> firstBlock) {
        buildingKeys.emplace_back("name", V::uid(3));
        buildingKeys.emplace_back("$class", V::uid(2));
        firstBlock.emplace_back("name", V::uid(10));
        return Bplist::archive({V::string("$null"), V::dict(buildingKeys), classRecord("Tavix_Tools.BuildingObject"),
                                V::string("Дом"), list, whole(firstBlock), classRecord("Tavix_Tools.BuildingBlock"),
                                classRecord("NSArray"), whole({{"name", V::uid(3)}, {"length", V::real(5)}}),
                                V::dict({{"NS.objects", V::array({V::uid(5)})}, {"$class", V::uid(7)}}),
                                V::string("Крыло"),
                                V::dict({{"gableHeight", V::real(0)},
                                         {"offsetL1", V::real(0)},
                                         {"offsetL2", V::real(0)},
                                         {"offsetW", V::real(0)},
                                         {"type", V::integer(1)},
                                         {"$class", V::uid(12)}}),
                                classRecord("Tavix_Tools.BuildingRoof")});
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
