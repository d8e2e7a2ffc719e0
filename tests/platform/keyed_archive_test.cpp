// The keyed-archive codec: round trips of every kind of value, the reader's defaults and type
// checks, and archives that are damaged or hostile.
#include "platform/keyedArchive.h"
#include "support/keyed_archive_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tavix;
using tavix::test::Bplist;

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
    EXPECT_FALSE(w.childrenAsOthers);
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

// Any module prefix is accepted before the class name; the name after the last point decides.
TEST(KeyedArchive, ClassMatchedAfterTheLastPoint)
{
    struct Case {
        const char* stored;
        bool read;
    };
    const Case cases[] = {
        {"Tavix_Tools.Probe", true},
        {"OtherModule.Probe", true},
        {"Probe", true},
        {"a.b.Probe", true},
        {"Tavix_Tools.ProbeX", false},
        {"Tavix_Tools.Sample", false},
        {"Probe.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto result = KeyedUnarchiver::unarchive<Probe>(tavix::test::singleObjectArchive(c.stored, {}));
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(bool(result.root), c.read);
    }
}
