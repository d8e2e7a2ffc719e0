// The keyed-archive codec: round trips of every kind of value, the reader's defaults and type
// checks, and archives that are damaged or hostile.
#include "platform/console.h"
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/quantity.h"
#include "support/keyed_archive_support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tavix;
using tavix::test::Bplist;
using tavix::test::classRecord;

namespace {

// A class of ours with one field of every kind the codec offers.
struct Sample {
    static constexpr const char* archiveClassName = "Sample";
    QString name;
    std::int64_t count = 0;
    double ratio = 0;
    bool flag = false;
    std::optional<double> number;
    std::optional<QUuid> uuid;
    std::optional<QDateTime> date;
    std::vector<std::int64_t> indexes;
    std::vector<std::shared_ptr<Sample>> children;
    std::shared_ptr<Sample> partner;

    void encode(KeyedArchiver& coder) const
    {
        coder.encodeString("name", name);
        coder.encodeInteger("count", count);
        coder.encodeDouble("ratio", ratio);
        coder.encodeBool("flag", flag);
        coder.encodeNumber("number", number);
        if (uuid)
            coder.encodeUuid("uuid", *uuid);
        if (date)
            coder.encodeDate("date", *date);
        coder.encodeIntegerList("indexes", indexes);
        coder.encodeObjectList<Sample>("children", children);
        coder.encodeObject("partner", partner);
    }
    static std::shared_ptr<Sample> decode(KeyedUnarchiver& coder)
    {
        auto s = std::make_shared<Sample>();
        s->name = coder.decodeString("name").value_or(QString());
        s->count = coder.decodeInteger("count");
        s->ratio = coder.decodeDouble("ratio");
        s->flag = coder.decodeBool("flag");
        s->number = coder.decodeNumber("number");
        s->uuid = coder.decodeUuid("uuid");
        s->date = coder.decodeDate("date");
        s->indexes = coder.decodeIntegerList("indexes").value_or(std::vector<std::int64_t>{});
        s->children = coder.decodeObjectList<Sample>("children").value_or(std::vector<std::shared_ptr<Sample>>{});
        s->partner = coder.decodeObject<Sample>("partner");
        return s;
    }
};

// Another class, to show that a stored object of one class is no object of another.
struct Other {
    static constexpr const char* archiveClassName = "Other";
    void encode(KeyedArchiver&) const {}
    static std::shared_ptr<Other> decode(KeyedUnarchiver&) { return std::make_shared<Other>(); }
};

// A reader that asks for every key with the wrong kind of value.
struct WrongKinds {
    static constexpr const char* archiveClassName = "Sample";
    std::optional<QString> countAsText, ratioAsText;
    std::optional<double> nameAsNumber;
    std::int64_t nameAsInteger = -1;
    bool nameAsBool = true;
    std::optional<std::vector<std::int64_t>> nameAsList, childrenAsIntegers;
    std::optional<std::vector<std::shared_ptr<Other>>> childrenAsOthers;
    std::shared_ptr<Other> partnerAsOther;
    std::optional<QUuid> dateAsUuid;
    std::optional<QDateTime> uuidAsDate;
    static std::shared_ptr<WrongKinds> decode(KeyedUnarchiver& coder)
    {
        auto w = std::make_shared<WrongKinds>();
        w->countAsText = coder.decodeString("count");
        w->ratioAsText = coder.decodeString("ratio");
        w->nameAsNumber = coder.decodeNumber("name");
        w->nameAsInteger = coder.decodeInteger("name");
        w->nameAsBool = coder.decodeBool("name");
        w->nameAsList = coder.decodeIntegerList("name");
        w->childrenAsIntegers = coder.decodeIntegerList("children");
        w->childrenAsOthers = coder.decodeObjectList<Other>("children");
        w->partnerAsOther = coder.decodeObject<Other>("partner");
        w->dateAsUuid = coder.decodeUuid("date");
        w->uuidAsDate = coder.decodeDate("uuid");
        return w;
    }
    void encode(KeyedArchiver&) const {}
};

// Reads one key "v" as every scalar kind, and a missing key likewise.
struct Reader {
    static constexpr const char* archiveClassName = "Probe";
    std::int64_t i = -1;
    double d = -1;
    bool b = false;
    bool missingBool = true;
    std::int64_t missingInteger = -1;
    double missingDouble = -1;
    static std::shared_ptr<Reader> decode(KeyedUnarchiver& c)
    {
        auto r = std::make_shared<Reader>();
        r->i = c.decodeInteger("v");
        r->d = c.decodeDouble("v");
        r->b = c.decodeBool("v");
        r->missingBool = c.decodeBool("none");
        r->missingInteger = c.decodeInteger("none");
        r->missingDouble = c.decodeDouble("none");
        return r;
    }
    void encode(KeyedArchiver&) const {}
};

struct Probe {
    static constexpr const char* archiveClassName = "Probe";
    static std::shared_ptr<Probe> decode(KeyedUnarchiver&) { return std::make_shared<Probe>(); }
    void encode(KeyedArchiver&) const {}
};

Sample fullSample()
{
    Sample s;
    s.name = QStringLiteral("Зона 1 ✓ Zone");
    s.count = -1234567890123;
    s.ratio = 0.1;
    s.flag = true;
    s.number = 2.5e-7;
    s.uuid = QUuid::fromString(QStringLiteral("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"));
    s.date = QDateTime(QDate(2026, 12, 13), QTime(16, 5, 22, 250), Qt::UTC);
    s.indexes = {2, 0, -1, 7};
    auto child = std::make_shared<Sample>();
    child->name = QStringLiteral("child");
    s.children = {child, std::make_shared<Sample>()};
    s.partner = child;
    return s;
}

} // namespace

TEST(KeyedArchive, RoundTripRestoresEveryKindOfValue)
{
    const Sample s = fullSample();
    const QByteArray data = KeyedArchiver::archivedData(s);
    ASSERT_TRUE(data.startsWith("bplist00"));
    const auto result = KeyedUnarchiver::unarchive<Sample>(data);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    ASSERT_TRUE(result.root);
    const Sample& r = *result.root;
    EXPECT_EQ(r.name, s.name);
    EXPECT_EQ(r.count, s.count);
    EXPECT_EQ(r.ratio, s.ratio);
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.number, s.number);
    EXPECT_EQ(r.uuid, s.uuid);
    EXPECT_EQ(r.date, s.date);
    EXPECT_EQ(r.indexes, s.indexes);
    ASSERT_EQ(r.children.size(), 2u);
    EXPECT_EQ(r.children[0]->name, QStringLiteral("child"));
    EXPECT_EQ(r.children[1]->name, QString());
    // One object stored once is one object read back.
    EXPECT_EQ(r.partner, r.children[0]);
}

TEST(KeyedArchive, AbsentValuesReadAsAbsent)
{
    const Sample s; // no number, no UUID, no date, no partner, empty lists
    const auto result = KeyedUnarchiver::unarchive<Sample>(KeyedArchiver::archivedData(s));
    ASSERT_TRUE(result.ok() && result.root);
    EXPECT_FALSE(result.root->number);
    EXPECT_FALSE(result.root->uuid);
    EXPECT_FALSE(result.root->date);
    EXPECT_FALSE(result.root->partner);
    EXPECT_TRUE(result.root->indexes.empty());
    EXPECT_TRUE(result.root->children.empty());
}

TEST(KeyedArchive, EnvelopeAndClassRecords)
{
    const Sample s = fullSample();
    Bplist archive = Bplist::parse(KeyedArchiver::archivedData(s));
    ASSERT_TRUE(archive.valid());
    EXPECT_EQ(archive.string({"$archiver"}), "NSKeyedArchiver");
    EXPECT_EQ(archive.integer({"$version"}), 100000);
    const auto objects = archive.objects();
    ASSERT_FALSE(objects.empty());
    EXPECT_EQ(archive.objectString(0), "$null");
    const auto root = archive.uid({"$top", "root"});
    ASSERT_TRUE(root);
    EXPECT_EQ(archive.className(*root), "Tavix_Tools.Sample");
    EXPECT_EQ(archive.classChain(*root), (std::vector<std::string>{"Tavix_Tools.Sample", "NSObject"}));
    // Scalars sit in the object; objects are referred to by UID.
    EXPECT_EQ(archive.objectKeyType(*root, "count"), "integer");
    EXPECT_EQ(archive.objectKeyType(*root, "ratio"), "real");
    EXPECT_EQ(archive.objectKeyType(*root, "flag"), "bool");
    EXPECT_EQ(archive.objectKeyType(*root, "name"), "uid");
    EXPECT_EQ(archive.objectKeyType(*root, "number"), "uid");
    // Each class is recorded once.
    std::vector<std::string> classNames;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (auto n = archive.classRecordName(i))
            classNames.push_back(*n);
    std::sort(classNames.begin(), classNames.end());
    EXPECT_EQ(classNames, (std::vector<std::string>{"NSArray", "NSDate", "NSUUID", "Tavix_Tools.Sample"}));
}

TEST(KeyedArchive, AskingForTheWrongKindGivesTheDefault)
{
    const auto result = KeyedUnarchiver::unarchive<WrongKinds>(KeyedArchiver::archivedData(fullSample()));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    ASSERT_TRUE(result.root);
    const WrongKinds& w = *result.root;
    EXPECT_FALSE(w.countAsText);
    EXPECT_FALSE(w.ratioAsText);
    EXPECT_FALSE(w.nameAsNumber);
    EXPECT_EQ(w.nameAsInteger, 0);
    EXPECT_FALSE(w.nameAsBool);
    EXPECT_FALSE(w.nameAsList);
    EXPECT_FALSE(w.childrenAsIntegers);
    // A list read as another class keeps none of its elements, each left out and told.
    ASSERT_TRUE(w.childrenAsOthers);
    EXPECT_TRUE(w.childrenAsOthers->empty());
    EXPECT_EQ(result.repairs.lines().size(), fullSample().children.size());
    EXPECT_FALSE(w.partnerAsOther);
    EXPECT_FALSE(w.dateAsUuid);
    EXPECT_FALSE(w.uuidAsDate);
}

TEST(KeyedArchive, RootOfAnotherClassIsNoObjectAndNoError)
{
    const auto result = KeyedUnarchiver::unarchive<Other>(KeyedArchiver::archivedData(fullSample()));
    EXPECT_TRUE(result.ok());
    EXPECT_FALSE(result.root);
}

// Numbers stored as integers or reals serve either kind of read; reals out of the integer range
// and non-finite ones read 0 as integers.
TEST(KeyedArchive, NumbersOfEitherKind)
{
    struct Case {
        const char* what;
        Bplist::Value stored;
        std::int64_t asInteger;
        double asDouble;
        bool asBool;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"integer", Bplist::Value::integer(42), 42, 42.0, true},
        {"negative integer", Bplist::Value::integer(-3), -3, -3.0, true},
        {"zero", Bplist::Value::integer(0), 0, 0.0, false},
        {"real with fraction", Bplist::Value::real(2.75), 2, 2.75, false},
        {"negative real", Bplist::Value::real(-2.75), -2, -2.75, false},
        {"huge real", Bplist::Value::real(1e300), 0, 1e300, false},
        {"infinite real", Bplist::Value::real(inf), 0, inf, false},
        {"Boolean", Bplist::Value::boolean(true), 0, 0.0, true},
        {"text", Bplist::Value::string("5"), 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray data = tavix::test::singleObjectArchive("Tavix_Tools.Probe", {{"v", c.stored}});
        const auto result = KeyedUnarchiver::unarchive<Reader>(data);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        ASSERT_TRUE(result.root);
        EXPECT_EQ(result.root->i, c.asInteger);
        if (std::isinf(c.asDouble))
            EXPECT_TRUE(std::isinf(result.root->d));
        else
            EXPECT_EQ(result.root->d, c.asDouble);
        EXPECT_EQ(result.root->b, c.asBool);
        EXPECT_FALSE(result.root->missingBool);
        EXPECT_EQ(result.root->missingInteger, 0);
        EXPECT_EQ(result.root->missingDouble, 0.0);
    }
}

// How a reader takes one stored scalar "v" as a quantity, a choice index and a switch, and what it
// names as held: a text that reads as a number (with a point or a comma) is that number, a whole
// number of any kind an index, 0 and 1 of any kind a switch; everything else says it could not.
struct ScalarTaker {
    static constexpr const char* archiveClassName = "Probe";
    KeyedUnarchiver::StoredQuantity quantity;
    KeyedUnarchiver::StoredChoice choice;
    KeyedUnarchiver::StoredSwitch on;
    static std::shared_ptr<ScalarTaker> decode(KeyedUnarchiver& c)
    {
        auto t = std::make_shared<ScalarTaker>();
        t->quantity = c.decodeQuantity("v", Quantity::count);
        t->choice = c.decodeChoice("v");
        t->on = c.decodeSwitch("v");
        return t;
    }
    void encode(KeyedArchiver&) const {}
};

TEST(KeyedArchive, StoredScalarsAsAReaderTakesThem)
{
    using Q = KeyedUnarchiver::StoredQuantity;
    using C = KeyedUnarchiver::StoredChoice;
    using S = KeyedUnarchiver::StoredSwitch;
    using V = Bplist::Value;
    struct Row {
        const char* what;
        std::optional<V> stored;
        double value;
        Q::Repair quantity;
        std::optional<std::int64_t> index;
        C::Repair choice;
        std::optional<bool> on;
        S::Repair switchRepair;
        QString held;
        std::optional<V> named = {}; // object 3 of the archive, which V::uid(3) refers to
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    // clang-format off
    const Row rows[] = {
        {"integer",          V::integer(3),     3,    Q::none,        3,   C::none,    {},    S::noSwitch,   "3"},
        {"integer 1",        V::integer(1),     1,    Q::none,        1,   C::none,    true,  S::fromNumber, "1"},
        {"real 1.0",         V::real(1.0),      1,    Q::none,        1,   C::fromReal, true, S::fromNumber, "1.0"},
        {"real with a fraction", V::real(2.5),  2.5,  Q::none,        {},  C::noIndex, {},    S::noSwitch,   "2.5"},
        {"NaN",              V::real(nan),      1e10, Q::notANumber,  {},  C::noIndex, {},    S::noSwitch,   "NaN"},
        {"beyond integers",  V::real(1e300),    1e10, Q::beyondBound, {},  C::noIndex, {},    S::noSwitch,   "1e+300"},
        {"-2^63",            V::integer(min),   0,    Q::belowLowest, min, C::none,    {},    S::noSwitch,   "-9223372036854775808"},
        {"text with a comma", V::string("4,5"), 4.5,  Q::fromText,    {},  C::noIndex, {},    S::noSwitch,   "«4,5»"},
        {"thousands or a fraction", V::string("1,500"), 0, Q::inDoubt, {}, C::noIndex, {},    S::noSwitch,   "«1,500»"},
        {"a thousand or one", V::string("1.000"), 0, Q::inDoubt,     {},  C::noIndex, {},    S::noSwitch,   "«1.000»"},
        {"2^64-1",           V::unsignedInteger(std::numeric_limits<std::uint64_t>::max()), 1e10, Q::beyondBound, {}, C::noIndex, {}, S::noSwitch, "18446744073709551615"},
        {"text of an index", V::string(" 2 "),  2,    Q::fromText,    2,   C::fromText, {},   S::noSwitch,   "« 2 »"},
        {"text 0",           V::string("0"),    0,    Q::fromText,    0,   C::fromText, false, S::fromText, "«0»"},
        {"text 1 referred to", V::uid(3),       1,    Q::fromText,    1,   C::fromText, true, S::fromText,   "«1»", V::string("1")},
        {"a leading 0 is no thousand", V::string("0,500"), 0.5, Q::fromText, {}, C::noIndex, {}, S::noSwitch, "«0,500»"},
        {"four digits are no group", V::string("1234,567"), 1234.567, Q::fromText, {}, C::noIndex, {}, S::noSwitch, "«1234,567»"},
        {"a real referred to", V::uid(3),       2.5,  Q::fromObject,  {},  C::noIndex, {},    S::noSwitch,   "2.5", V::real(2.5)},
        {"an integer referred to", V::uid(3),   1,    Q::fromObject,  1,   C::fromReal, true, S::fromNumber, "1", V::integer(1)},
        {"a Boolean referred to", V::uid(3),    0,    Q::noNumber,    {},  C::noIndex, {},    S::noSwitch,   systemLocalizedString("reader.held.object"), V::boolean(true)},
        {"text of no number", V::string("true"), 0,   Q::noNumber,    {},  C::noIndex, {},    S::noSwitch,   "«true»"},
        {"Boolean",          V::boolean(true),  0,    Q::noNumber,    {},  C::noIndex, true,  S::none,       systemLocalizedString("reader.held.true")},
        {"missing",          std::nullopt,      0,    Q::missing,     {},  C::missing, {},    S::missing,    ""},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<std::pair<std::string, V>> keys;
        if (r.stored)
            keys.push_back({"v", *r.stored});
        keys.push_back({"$class", V::uid(2)});
        const auto result = KeyedUnarchiver::unarchive<ScalarTaker>(Bplist::archive(
            {V::string("$null"), V::dict(keys), classRecord("Tavix_Tools.Probe"), r.named.value_or(V::string("-"))}));
        ASSERT_TRUE(result.ok() && result.root) << result.error.toStdString();
        const ScalarTaker& t = *result.root;
        EXPECT_EQ(t.quantity.value, r.value);
        EXPECT_EQ(t.quantity.repair, r.quantity);
        EXPECT_EQ(t.choice.index, r.index);
        EXPECT_EQ(t.choice.repair, r.choice);
        EXPECT_EQ(t.on.on, r.on);
        EXPECT_EQ(t.on.repair, r.switchRepair);
        // Held as a repair line quotes it; a text from the file set apart for the notice.
        if (r.quantity != Q::none) {
            EXPECT_EQ(consoleText(t.quantity.held), r.held);
        }
        if (r.switchRepair != S::none) {
            EXPECT_EQ(consoleText(t.on.held), r.held);
        }
    }
}

// One entry of a list of objects that is no such object, the null object included, is left out
// alone and told by its place; the others keep their order.
TEST(KeyedArchive, AnEntryOfAnotherKindIsLeftOutOfItsListAlone)
{
    Sample s;
    for (const char* name : {"a", "b", "c"}) {
        auto child = std::make_shared<Sample>();
        child->name = QString::fromLatin1(name);
        s.children.push_back(child);
    }
    Bplist archive = Bplist::parse(KeyedArchiver::archivedData(s));
    const std::uint64_t root = *archive.uid({"$top", "root"});
    const std::uint64_t list = *archive.objectUid(root, "children");
    std::vector<std::uint64_t> uids = *archive.arrayUids(list);
    const std::uint64_t text = archive.append(Bplist::Value::string("not a sample"));
    std::vector<Bplist::Value> refs = {Bplist::Value::uid(0), Bplist::Value::uid(std::int64_t(uids[0])),
                                       Bplist::Value::uid(std::int64_t(text)),
                                       Bplist::Value::uid(std::int64_t(uids[2]))};
    archive.setKey(list, "NS.objects", Bplist::Value::array(refs));
    testing::internal::CaptureStderr();
    const auto result = KeyedUnarchiver::unarchive<Sample>(archive.bytes());
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(result.ok() && result.root) << result.error.toStdString();
    QStringList names;
    for (const auto& child : result.root->children)
        names << child->name;
    EXPECT_EQ(names, QStringList({"a", "c"}));
    ASSERT_EQ(result.repairs.lines().size(), 2) << result.repairs.lines().join('\n').toStdString();
    EXPECT_TRUE(result.repairs.lines()[0].contains(" 1 ")) << result.repairs.lines()[0].toStdString();
    EXPECT_TRUE(result.repairs.lines()[1].contains(" 3 ")) << result.repairs.lines()[1].toStdString();
}

// Any module prefix is accepted before the class name; the name after the last point decides.
TEST(KeyedArchive, ClassMatchedAfterTheLastPoint)
{
    struct Case {
        const char* stored;
        bool read;
    };
    const Case cases[] = {
        {"Tavix_Tools.Probe", true},   {"OtherModule.Probe", true},   {"Probe", true},   {"a.b.Probe", true},
        {"Tavix_Tools.ProbeX", false}, {"Tavix_Tools.Sample", false}, {"Probe.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto result = KeyedUnarchiver::unarchive<Probe>(tavix::test::singleObjectArchive(c.stored, {}));
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(bool(result.root), c.read);
    }
}

// A reader that is not ours (python3's plistlib) sees the envelope, the class names and the keys.
TEST(KeyedArchive, IndependentReaderReadsOurFile)
{
    const Sample s = fullSample();
    const QJsonObject dump = tavix::test::readWithPlistlib(KeyedArchiver::archivedData(s));
    ASSERT_FALSE(dump.isEmpty());
    EXPECT_EQ(dump["archiver"].toString(), QStringLiteral("NSKeyedArchiver"));
    EXPECT_EQ(dump["version"].toInt(), 100000);
    const QJsonObject root = dump["root"].toObject();
    EXPECT_EQ(root["$classname"].toString(), QStringLiteral("Tavix_Tools.Sample"));
    EXPECT_EQ(root["$classes"].toArray(), (QJsonArray{"Tavix_Tools.Sample", "NSObject"}));
    EXPECT_EQ(root["name"].toString(), s.name);
    EXPECT_EQ(root["count"].toObject()["int"].toInteger(), s.count);
    EXPECT_EQ(root["ratio"].toObject()["real"].toDouble(), s.ratio);
    EXPECT_EQ(root["flag"].toObject()["bool"].toBool(), true);
    EXPECT_EQ(root["number"].toDouble(), *s.number);
    EXPECT_EQ(root["uuid"].toObject()["uuid"].toString(), QStringLiteral("6f9619ff8b86d011b42d00cf4fc964ff"));
    // 2026-12-13 16:05:22.25 UTC in seconds from 2001-01-01.
    EXPECT_DOUBLE_EQ(root["date"].toObject()["time"].toDouble(), 818870722.25);
    EXPECT_EQ(root["indexes"].toArray(), (QJsonArray{2, 0, -1, 7}));
    const QJsonArray children = root["children"].toArray();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0].toObject()["name"].toString(), QStringLiteral("child"));
    EXPECT_EQ(root["partner"].toObject()["$uid"], children[0].toObject()["$uid"]) << "recorded once";
}

// A file written by plistlib (tests/platform/make_plistlib_fixture.py), under another module name,
// with a mutable array, a null name and a shared object.
TEST(KeyedArchive, ReadsArchiveWrittenByPlistlib)
{
    QFile file(QStringLiteral(TAVIX_SOURCE_DIR "/tests/platform/fixtures/plistlib_sample.plist"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto result = KeyedUnarchiver::unarchive<Sample>(file.readAll());
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    ASSERT_TRUE(result.root);
    const Sample& r = *result.root;
    EXPECT_EQ(r.name, QStringLiteral("Корпус Б"));
    EXPECT_EQ(r.count, -42);
    EXPECT_EQ(r.ratio, 0.25);
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.number, 1.5);
    EXPECT_EQ(r.uuid, QUuid::fromString(QStringLiteral("{6f9619ff-8b86-d011-b42d-00cf4fc964ff}")));
    EXPECT_EQ(r.date, QDateTime(QDate(2001, 1, 1), QTime(1, 0, 0, 500), Qt::UTC));
    EXPECT_EQ(r.indexes, (std::vector<std::int64_t>{3, 1}));
    ASSERT_EQ(r.children.size(), 2u);
    EXPECT_EQ(r.children[0]->name, QStringLiteral("child"));
    EXPECT_EQ(r.children[1]->name, QString()) << "the null object reads as no text";
    EXPECT_EQ(r.partner, r.children[0]);
}

namespace {

using V = Bplist::Value;

// "$objects" of a Sample (UID 1, class at UID 2) with the given keys, followed by `more`.
std::vector<V> sampleObjects(std::vector<std::pair<std::string, V>> keys, std::vector<V> more = {})
{
    keys.emplace_back("$class", V::uid(2));
    std::vector<V> objects{V::string("$null"), V::dict(keys), classRecord("Tavix_Tools.Sample")};
    objects.insert(objects.end(), more.begin(), more.end());
    return objects;
}

// n Samples in a chain, each the partner of the one before (UIDs 1, 3, 4, ...).
QByteArray partnerChain(int n)
{
    std::vector<V> objects{V::string("$null"), V::dict({{"partner", V::uid(3)}, {"$class", V::uid(2)}}),
                           classRecord("Tavix_Tools.Sample")};
    for (int i = 1; i < n; ++i) {
        std::vector<std::pair<std::string, V>> keys{{"$class", V::uid(2)}};
        if (i + 1 < n)
            keys.emplace_back("partner", V::uid(i + 3));
        objects.push_back(V::dict(keys));
    }
    return Bplist::archive(objects);
}

// An NSArray object of n integer elements, all referring to the integer at UID `element`.
V longArray(std::size_t n, std::int64_t arrayClass, std::int64_t element)
{
    std::vector<V> refs(n, V::uid(element));
    return V::dict({{"NS.objects", V::array(refs)}, {"$class", V::uid(arrayClass)}});
}

QByteArray truncated(const QByteArray& data, qsizetype n)
{
    return data.left(n);
}

// The bytes with a key (an ASCII text object) renamed to another of the same length: a
// property-list writer keeps one value a key, so a key given twice is written under another name.
QByteArray renamed(QByteArray data, const std::string& from, const std::string& to)
{
    return data.replace(char(0x50 + from.size()) + QByteArray(from.c_str()),
                        char(0x50 + to.size()) + QByteArray(to.data(), qsizetype(to.size())));
}

// An envelope holding `key` twice (the second under `other`, renamed in the bytes).
QByteArray envelopeTwice(const std::string& key, const std::string& other)
{
    const V objects = V::array(
        {V::string("$null"), V::dict({{"$class", V::uid(2)}}), classRecord("Tavix_Tools.Sample")});
    std::vector<std::pair<std::string, V>> entries{{"$archiver", V::string("NSKeyedArchiver")},
                                                   {"$version", V::integer(100000)},
                                                   {"$top", V::dict({{"root", V::uid(1)}, {"roo~", V::uid(1)}})},
                                                   {"$objects", objects}};
    entries.emplace_back(other, entries[key == "$top" ? 2 : 3].second);
    return renamed(Bplist::write(V::dict(entries)), other, key);
}

} // namespace

// Damaged and hostile archives end in an error with a message (or, where only a value is of the
// wrong kind, in that value's default), never in a crash, a hang or an unbounded allocation.
TEST(KeyedArchive, MalformedArchives)
{
    enum Outcome { Error, NoRoot, DefaultChildren, DefaultPartner };
    struct Case {
        const char* what;
        QByteArray data;
        Outcome outcome;
    };
    const QByteArray good = KeyedArchiver::archivedData(fullSample());

    // A self-referring array and an exponential fan of shared lists, which libplist would expand.
    std::vector<tavix::test::RawObject> fan;
    for (unsigned i = 0; i < 40; ++i)
        fan.push_back({{i + 1, i + 1}, std::nullopt});
    fan.push_back({{}, std::string("leaf")});

    // One long text referred to 60000 times.
    const std::vector<tavix::test::RawObject> copies{{std::vector<unsigned>(60000, 1), std::nullopt},
                                                     {{}, std::string(2000, 'x')}};

    QByteArray hugeArrayCount = Bplist::write(V::array({V::integer(1), V::integer(2)}));
    hugeArrayCount[8] = char(0xAF); // the count follows as an integer object ...
    QByteArray hugeTrailerCount = good;
    for (int i = 0; i < 8; ++i) // ... and the object count of the trailer
        hugeTrailerCount[hugeTrailerCount.size() - 24 + i] = char(0x7F);

    const std::vector<Case> cases = {
        {"empty", QByteArray(), Error},
        {"text", QByteArray("hello, this is not an archive at all, not even a property list"), Error},
        {"XML property list", QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>"), Error},
        {"larger than the cap", QByteArray(KeyedUnarchiver::maxFileSize + 1, 'x'), Error},
        {"truncated to the header", truncated(good, 8), Error},
        {"truncated to half", truncated(good, good.size() / 2), Error},
        {"truncated by one byte", truncated(good, good.size() - 1), Error},
        {"array count past the end", hugeArrayCount, Error},
        {"object count past the end", hugeTrailerCount, Error},
        {"property list that contains itself", tavix::test::rawBplist({{{0}, std::nullopt}}, 0), Error},
        {"shared lists expanding to 2^40 values", tavix::test::rawBplist(fan, 0), Error},
        {"text with a NUL character (libplist would abort)", tavix::test::rawBplist({{{}, std::string("a\0b", 3)}}, 0),
         Error},
        {"one long text referred to 60000 times", tavix::test::rawBplist(copies, 0), Error},
        {"not a keyed archive", Bplist::write(V::dict({{"a", V::integer(1)}})), Error},
        {"$objects not a list",
         Bplist::write(V::dict({{"$archiver", V::string("NSKeyedArchiver")}, {"$objects", V::string("x")}})), Error},
        {"root UID past the end", Bplist::archive(sampleObjects({}), 99), Error},
        {"no root",
         Bplist::write(V::dict({{"$archiver", V::string("NSKeyedArchiver")},
                                {"$top", V::dict({})},
                                {"$objects", V::array({V::string("$null")})}})),
         NoRoot},
        {"root is the null object", Bplist::archive(sampleObjects({}), 0), NoRoot},
        {"key UID past the end", Bplist::archive(sampleObjects({{"partner", V::uid(1000)}})), Error},
        {"UID of the class past the end", Bplist::archive({V::string("$null"), V::dict({{"$class", V::uid(7)}})}),
         Error},
        {"list element UID past the end",
         Bplist::archive(
             sampleObjects({{"children", V::uid(3)}},
                           {V::dict({{"NS.objects", V::array({V::uid(1), V::uid(500)})}, {"$class", V::uid(4)}}),
                            classRecord("NSArray")})),
         Error},
        {"object is its own partner", Bplist::archive(sampleObjects({{"partner", V::uid(1)}})), Error},
        {"two objects partner each other",
         Bplist::archive(
             sampleObjects({{"partner", V::uid(3)}}, {V::dict({{"partner", V::uid(1)}, {"$class", V::uid(2)}})})),
         Error},
        {"nested deeper than the limit", partnerChain(KeyedUnarchiver::maxDepth + 2), Error},
        {"root of another class", tavix::test::singleObjectArchive("Tavix_Tools.Other", {}), NoRoot},
        {"class record without a name",
         Bplist::archive({V::string("$null"), V::dict({{"$class", V::uid(2)}}), V::dict({})}), NoRoot},
        {"class record that is a text",
         Bplist::archive({V::string("$null"), V::dict({{"$class", V::uid(2)}}), V::string("Tavix_Tools.Sample")}),
         NoRoot},
        {"child of a wrong class",
         Bplist::archive(sampleObjects({{"children", V::uid(3)}},
                                       {V::dict({{"NS.objects", V::array({V::uid(5)})}, {"$class", V::uid(4)}}),
                                        classRecord("NSArray"), V::dict({{"$class", V::uid(6)}}),
                                        classRecord("Tavix_Tools.Other")})),
         DefaultChildren},
        {"text where a list belongs",
         Bplist::archive(sampleObjects({{"children", V::uid(3)}}, {V::string("not a list")})), DefaultChildren},
        {"list elements that are no UIDs",
         Bplist::archive(sampleObjects({{"children", V::uid(3)}},
                                       {V::dict({{"NS.objects", V::array({V::integer(1)})}, {"$class", V::uid(4)}}),
                                        classRecord("NSArray")})),
         DefaultChildren},
        {"list of another class",
         Bplist::archive(
             sampleObjects({{"children", V::uid(3)}}, {V::dict({{"NS.objects", V::array({})}, {"$class", V::uid(4)}}),
                                                       classRecord("NSDictionary")})),
         DefaultChildren},
        {"list stored in the object itself", Bplist::archive(sampleObjects({{"children", V::array({V::uid(1)})}})),
         DefaultChildren},
        {"partner stored as an integer", Bplist::archive(sampleObjects({{"partner", V::integer(1)}})), DefaultPartner},
        {"the envelope holding $top twice", envelopeTwice("$top", "$to~"), Error},
        {"the envelope holding $objects twice", envelopeTwice("$objects", "$object~"), Error},
        {"$top holding root twice", renamed(envelopeTwice("$top", "$to~"), "roo~", "root"), Error},
        {"list longer than the cap",
         Bplist::archive(sampleObjects({{"indexes", V::uid(3)}}, {longArray(KeyedUnarchiver::maxListLength + 1, 4, 5),
                                                                  classRecord("NSArray"), V::integer(1)})),
         Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = KeyedUnarchiver::unarchive<Sample>(c.data);
        switch (c.outcome) {
        case Error:
            EXPECT_FALSE(result.ok());
            EXPECT_TRUE(result.error.startsWith(systemLocalizedString("reader.archive.unreadable").section("%1", 0, 0)))
                << result.error.toStdString();
            EXPECT_FALSE(result.root);
            break;
        case NoRoot:
            EXPECT_TRUE(result.ok()) << result.error.toStdString();
            EXPECT_FALSE(result.root);
            break;
        case DefaultChildren:
        case DefaultPartner:
            ASSERT_TRUE(result.ok()) << result.error.toStdString();
            ASSERT_TRUE(result.root);
            EXPECT_TRUE(result.root->children.empty());
            EXPECT_FALSE(result.root->partner);
            break;
        }
    }
}

// Lists shared by many objects are read once per reference; the reader stops when the total
// grows past its cap instead of building without bound.
// The budget of a reading counts what the reading does, and is the same for every file: objects
// that nothing refers to (padding up to the largest size read) buy no work. Once, the budget grew
// with the file's size, and padding let a file make the reader work 30 times as long.
TEST(KeyedArchive, TotalWorkIsCappedWhateverThePadding)
{
    const std::size_t length = KeyedUnarchiver::maxListLength;
    // The root's children are `holders` Samples; each lists the same long list of integers.
    const auto archive = [&](std::size_t holders, bool padded) {
        std::vector<V> childRefs;
        std::vector<V> more{V::dict({}), classRecord("NSArray"), V::integer(1), longArray(length, 4, 5)};
        // UIDs: 3 children NSArray (filled below), 4 NSArray class, 5 the integer, 6 the long list.
        for (std::size_t i = 0; i < holders; ++i) {
            childRefs.push_back(V::uid(static_cast<std::int64_t>(7 + i)));
            more.push_back(V::dict({{"indexes", V::uid(6)}, {"$class", V::uid(2)}}));
        }
        more[0] = V::dict({{"NS.objects", V::array(childRefs)}, {"$class", V::uid(4)}});
        // Objects no one refers to, up to nearly the largest file read.
        if (padded)
            more.push_back(V::data(std::string(std::size_t(KeyedUnarchiver::maxFileSize) - (1 << 20), 'p')));
        return Bplist::archive(sampleObjects({{"children", V::uid(3)}}, more));
    };
    const std::size_t beyond = KeyedUnarchiver::maxWork / length + 1;
    const QString tooMuch = systemLocalizedString("reader.archive.unreadable")
                                .arg(systemLocalizedString("reader.archive.tooMuchWork").arg(KeyedUnarchiver::maxWork));
    std::uint64_t workWithin = 0;
    for (const bool padded : {false, true}) {
        SCOPED_TRACE(padded ? "padded" : "not padded");
        const QByteArray data = archive(beyond, padded);
        ASSERT_LE(data.size(), KeyedUnarchiver::maxFileSize);
        const auto refused = KeyedUnarchiver::unarchive<Sample>(data);
        EXPECT_FALSE(refused.root);
        EXPECT_EQ(refused.error, tooMuch);
        EXPECT_EQ(refused.limit, ArchiveLimits::Limit::work);
        // One holder fewer is read, and costs the same with padding as without.
        const auto read = KeyedUnarchiver::unarchive<Sample>(archive(beyond - 2, padded));
        ASSERT_TRUE(read.root) << read.error.toStdString();
        EXPECT_EQ(read.root->children.size(), beyond - 2);
        EXPECT_GT(read.work, (beyond - 2) * length);
        if (!padded)
            workWithin = read.work;
        else
            EXPECT_EQ(read.work, workWithin);
    }
}

// A long reading tells how far it has come now and then, by steps of work and never for each
// object, and stops where the answer is false: no root, and a cancel the caller tells apart from
// damage.
TEST(KeyedArchive, AReadingTellsItsProgressAndMayBeCancelled)
{
    const std::size_t length = KeyedUnarchiver::maxListLength;
    const QByteArray data = Bplist::archive(
        sampleObjects({{"indexes", V::uid(3)}}, {longArray(length, 4, 5), classRecord("NSArray"), V::integer(7)}));
    std::vector<double> told;
    const auto read = KeyedUnarchiver::unarchive<Sample>(data, RepairTelling::quiet, {}, [&](double done) {
        told.push_back(done);
        return true;
    });
    ASSERT_TRUE(read.root) << read.error.toStdString();
    EXPECT_EQ(read.root->indexes.size(), length);
    EXPECT_FALSE(read.cancelled);
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_LE(told.back(), 1.0);
    EXPECT_LE(told.size(), read.work / (1 << 14) + 2);
    for (const int answeredFalse : {1, 2}) {
        SCOPED_TRACE(answeredFalse);
        int asked = 0;
        const auto cancelled = KeyedUnarchiver::unarchive<Sample>(data, RepairTelling::quiet, {},
                                                                  [&](double) { return ++asked < answeredFalse; });
        EXPECT_FALSE(cancelled.root);
        EXPECT_TRUE(cancelled.cancelled);
        EXPECT_FALSE(cancelled.ok());
        EXPECT_EQ(cancelled.limit, ArchiveLimits::Limit::none);
        EXPECT_EQ(cancelled.error, systemLocalizedString("reader.archive.cancelled"));
        EXPECT_EQ(asked, answeredFalse);
    }
}

// Every prefix of a good archive is read without a crash, and none passes for the whole.
TEST(KeyedArchive, EveryTruncationIsAnError)
{
    const QByteArray good = KeyedArchiver::archivedData(fullSample());
    for (qsizetype n = 0; n < good.size(); ++n) {
        const auto result = KeyedUnarchiver::unarchive<Sample>(good.left(n));
        EXPECT_FALSE(result.ok()) << "prefix of " << n << " bytes";
    }
}

// A key given twice, compared as the reader decodes keys, or holding a NUL, is told as the key of
// every object that holds it, also where objects share one list of keys, and the file is read.
TEST(KeyedArchive, EveryObjectHoldingABadKeyIsTold)
{
    // The root's children: two Samples (UIDs 5 and 6) whose keys are the same key objects.
    const auto children = [](std::vector<std::pair<std::string, V>> keys) {
        keys.emplace_back("$class", V::uid(2));
        return sampleObjects({{"children", V::uid(3)}},
                             {V::dict({{"NS.objects", V::array({V::uid(5), V::uid(6)})}, {"$class", V::uid(4)}}),
                              classRecord("NSArray"), V::dict(keys), V::dict(keys)});
    };
    struct Row {
        const char* what;
        QByteArray data;
        QString told;
    };
    // clang-format off
    const Row rows[] = {
        {"a key given twice", renamed(Bplist::archive(children({{"count", V::integer(1)}, {"coun~", V::integer(2)}})), "coun~", "count"), "«count»"},
        {"a key holding a NUL", renamed(Bplist::archive(children({{"count", V::integer(1)}, {"coun~", V::integer(2)}})), "coun~", std::string("coun\0", 5)), "«coun\\x00»"},
        {"a key and the same with a lone surrogate", [&] {
             QByteArray data = Bplist::archive(children({{"count", V::integer(1)}, {"count~~~~~~~", V::integer(2)}}));
             return data.replace(QByteArray("\x5c" "count~~~~~~~"), QByteArray("\x66\0c\0o\0u\0n\0t\xd8\0", 13));
         }(), "«count»"},
    };
    // clang-format on
    // Each row is checked whole, so that every failing row is reported.
    const auto check = [](const Row& r) {
        testing::internal::CaptureStderr();
        const auto result = KeyedUnarchiver::unarchive<Sample>(r.data);
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        ASSERT_TRUE(result.root);
        EXPECT_EQ(result.root->children.size(), 2u);
        const QStringList lines = result.repairs.lines();
        ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
        for (const QString& line : lines)
            EXPECT_TRUE(consoleText(line).contains(r.told)) << line.toStdString();
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        check(r);
    }
}

// A list, a date, an identifier or a class record holding a key twice is not read: what holds it
// reads as holding none, and the key is told, after the key that names the object.
TEST(KeyedArchive, AListDateIdentifierOrClassHoldingAKeyTwiceIsNotRead)
{
    const V uuid = V::data(std::string(16, '\x11'));
    struct Row {
        const char* what;
        QByteArray data;
        std::function<bool(const Sample&)> readsNone;
        QString told;
    };
    // clang-format off
    const Row rows[] = {
        {"a list", renamed(Bplist::archive(sampleObjects({{"indexes", V::uid(3)}}, {V::dict({{"NS.objects", V::array({V::uid(5)})}, {"NS.object~", V::array({})}, {"$class", V::uid(4)}}), classRecord("NSArray"), V::integer(7)})), "NS.object~", "NS.objects"),
         [](const Sample& s) { return s.indexes.empty(); }, "indexes: "},
        {"a date", renamed(Bplist::archive(sampleObjects({{"date", V::uid(3)}}, {V::dict({{"NS.time", V::real(1)}, {"NS.tim~", V::real(2)}, {"$class", V::uid(4)}}), classRecord("NSDate")})), "NS.tim~", "NS.time"),
         [](const Sample& s) { return !s.date; }, "date: "},
        {"an identifier", renamed(Bplist::archive(sampleObjects({{"uuid", V::uid(3)}}, {V::dict({{"NS.uuidbytes", uuid}, {"NS.uuidbyte~", uuid}, {"$class", V::uid(4)}}), classRecord("NSUUID")})), "NS.uuidbyte~", "NS.uuidbytes"),
         [](const Sample& s) { return !s.uuid; }, "uuid: "},
        {"a class record", renamed(Bplist::archive(sampleObjects({{"partner", V::uid(3)}}, {V::dict({{"$class", V::uid(4)}}), V::dict({{"$classname", V::string("Tavix_Tools.Sample")}, {"$classnam~", V::string("Tavix_Tools.Other")}, {"$classes", V::array({V::string("Tavix_Tools.Sample"), V::string("NSObject")})}})})), "$classnam~", "$classname"),
         [](const Sample& s) { return !s.partner; }, "«$classname»"},
    };
    // clang-format on
    const auto check = [](const Row& r) {
        testing::internal::CaptureStderr();
        const auto result = KeyedUnarchiver::unarchive<Sample>(r.data);
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        ASSERT_TRUE(result.root);
        EXPECT_TRUE(r.readsNone(*result.root));
        const QString lines = consoleText(result.repairs.lines().join('\n'));
        EXPECT_TRUE(lines.contains(r.told)) << lines.toStdString();
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        check(r);
    }
}
