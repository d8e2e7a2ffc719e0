// The keyed archive's writer at the edges of the binary format: every width of an integer, reals,
// texts in ASCII and in UTF-16, counts that need an integer after their marker, and the sizes of
// references and offsets as the object count and the file grow; each read back by our reader and
// by python3's plistlib. And how the writer tells how far it has come.
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "support/keyed_archive_support.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tavix;

namespace {

struct Value {
    enum Kind { Integer, Real, Text } kind = Integer;
    std::int64_t integer = 0;
    double real = 0;
    QString text = {};
};

// One key "v0", "v1", ... a value.
struct Values {
    static constexpr const char* archiveClassName = "Values";
    std::vector<Value> values;

    static QString keyOf(std::size_t i) { return QStringLiteral("v%1").arg(i); }
    void encode(KeyedArchiver& coder) const
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Value& v = values[i];
            if (v.kind == Value::Integer)
                coder.encodeInteger(keyOf(i), v.integer);
            else if (v.kind == Value::Real)
                coder.encodeDouble(keyOf(i), v.real);
            else
                coder.encodeString(keyOf(i), v.text);
        }
    }
    static std::shared_ptr<Values> decode(KeyedUnarchiver&) { return std::make_shared<Values>(); }
};

// What our reader takes of each key, by the kind it was written as.
struct ReadBack {
    static constexpr const char* archiveClassName = "Values";
    static inline std::vector<Value::Kind> kinds;
    std::vector<Value> values;
    static std::shared_ptr<ReadBack> decode(KeyedUnarchiver& coder)
    {
        auto r = std::make_shared<ReadBack>();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            Value v{kinds[i]};
            if (v.kind == Value::Integer)
                v.integer = coder.decodeInteger(Values::keyOf(i));
            else if (v.kind == Value::Real)
                v.real = coder.decodeDouble(Values::keyOf(i));
            else
                v.text = coder.decodeString(Values::keyOf(i)).value_or(QStringLiteral("(none)"));
            r->values.push_back(v);
        }
        return r;
    }
};

// A list of integers under "list".
struct IntegerList {
    static constexpr const char* archiveClassName = "IntegerList";
    std::vector<std::int64_t> list;
    void encode(KeyedArchiver& coder) const { coder.encodeIntegerList(QStringLiteral("list"), list); }
    static std::shared_ptr<IntegerList> decode(KeyedUnarchiver& coder)
    {
        auto r = std::make_shared<IntegerList>();
        r->list = coder.decodeIntegerList(QStringLiteral("list")).value_or(std::vector<std::int64_t>{});
        return r;
    }
};

QString utf16(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar*>(units.begin()), qsizetype(units.size()));
}

} // namespace

TEST(KeyedArchiveWriter, EveryValueReadsBackAsWrittenByEitherReader)
{
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        Value written;
        QString read = {}; // a text as both readers take it, when not as written
    };
    const auto integer = [](std::int64_t v) { return Value{Value::Integer, v}; };
    const auto real = [](double v) { return Value{Value::Real, 0, v}; };
    const auto text = [](const QString& v) { return Value{Value::Text, 0, 0, v}; };
    // clang-format off
    const Row rows[] = {
        {"0",                     integer(0)},
        {"1 byte",                integer(255)},
        {"2 bytes",               integer(256)},
        {"2 bytes, the most",     integer(65535)},
        {"4 bytes",               integer(65536)},
        {"4 bytes, the most",     integer(4294967295)},
        {"8 bytes",               integer(4294967296)},
        {"the largest",           integer(max)},
        {"-1 (8 bytes)",          integer(-1)},
        {"the smallest",          integer(min)},
        {"a real",                real(0.1)},
        {"a real a float holds",  real(0.5)},
        {"a negative real",       real(-2.75)},
        {"negative zero",         real(-0.0)},
        {"a huge real",           real(1e300)},
        {"a subnormal real",      real(1e-310)},
        {"infinity",              real(inf)},
        {"not a number",          real(std::numeric_limits<double>::quiet_NaN())},
        {"beyond a float's range", real(3.5e38)},
        {"an empty text",         text(QString())},
        {"14 characters, the count in the marker", text(QStringLiteral("abcdefghijklmn"))},
        {"15 characters, the count after it",      text(QStringLiteral("abcdefghijklmno"))},
        {"300 characters",        text(QString(300, QLatin1Char('x')))},
        {"Cyrillic, UTF-16",      text(QStringLiteral("Зона 1 ✓"))},
        {"beyond the BMP",        text(QStringLiteral("𝄞 clef"))},
        {"70,000 UTF-16 units",   text(QString(70000, QChar(0x416)))},
        {"lone surrogates",       text(utf16({u'A', 0xD800, u'B', 0xDC00, u'Ж'})), QStringLiteral("A?B?Ж")},
        {"a lone surrogate in ASCII", text(utf16({u'A', 0xDBFF})), QStringLiteral("A?")},
        {"a NUL ends the text",   text(utf16({u'a', 0, u'b'})), QStringLiteral("a")},
        {"the null object's text", text(QStringLiteral("$null"))},
    };
    // clang-format on
    Values values;
    ReadBack::kinds.clear();
    for (const Row& r : rows) {
        values.values.push_back(r.written);
        ReadBack::kinds.push_back(r.written.kind);
    }
    const QByteArray data = KeyedArchiver::archivedData(values);
    const auto ours = KeyedUnarchiver::unarchive<ReadBack>(data);
    ASSERT_TRUE(ours.ok() && ours.root) << ours.error.toStdString();
    const QJsonObject plistlib = test::readWithPlistlib(data)["root"].toObject();
    ASSERT_FALSE(plistlib.isEmpty());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.what);
        const Value& got = ours.root->values[i];
        const QJsonValue theirs = plistlib[Values::keyOf(i)];
        switch (r.written.kind) {
        case Value::Integer:
            EXPECT_EQ(got.integer, r.written.integer);
            EXPECT_EQ(theirs.toObject()["int"].toInteger(), r.written.integer);
            break;
        case Value::Real:
            if (std::isnan(r.written.real)) {
                EXPECT_TRUE(std::isnan(got.real));
                EXPECT_EQ(theirs.toObject()["real"].toString(), QStringLiteral("nan"));
                break;
            }
            EXPECT_EQ(got.real, r.written.real);
            EXPECT_EQ(std::signbit(got.real), std::signbit(r.written.real));
            if (std::isinf(r.written.real))
                EXPECT_EQ(theirs.toObject()["real"].toString(), QStringLiteral("inf"));
            else
                EXPECT_EQ(theirs.toObject()["real"].toDouble(), r.written.real);
            break;
        case Value::Text: {
            const QString expected = r.read.isNull() ? r.written.text : r.read;
            EXPECT_EQ(got.text, expected);
            EXPECT_EQ(theirs.toString(), expected);
            break;
        }
        }
    }
}

// References and offsets take as few bytes as the object count and the file's size ask; the
// integers of a list are objects of their own, referred to by UIDs of as many bytes.
TEST(KeyedArchiveWriter, SizesFollowTheTotals)
{
    struct Row {
        int count;
        int referenceBytes;
        int offsetBytes;
    };
    // clang-format off
    const Row rows[] = {
        {0,     1, 1},
        {100,   1, 2},
        {120,   2, 2},
        {8000,  2, 3},
        {40000, 3, 3},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.count);
        IntegerList written;
        for (int i = 0; i < r.count; ++i)
            written.list.push_back(std::int64_t(i) * 7919 - 1000);
        const QByteArray data = KeyedArchiver::archivedData(written);
        ASSERT_GE(data.size(), 32);
        EXPECT_EQ(int(data[data.size() - 26]), r.offsetBytes);
        EXPECT_EQ(int(data[data.size() - 25]), r.referenceBytes);
        const auto ours = KeyedUnarchiver::unarchive<IntegerList>(data);
        ASSERT_TRUE(ours.ok() && ours.root) << ours.error.toStdString();
        EXPECT_EQ(ours.root->list, written.list);
        // plistlib reads references and offsets of 1, 2, 4 and 8 bytes by one rule and of any other
        // width by another.
        if (r.referenceBytes != 3)
            continue;
        std::vector<std::int64_t> theirs;
        for (const QJsonValue& v : test::readWithPlistlib(data)["root"].toObject()["list"].toArray())
            theirs.push_back(v.toInteger());
        EXPECT_EQ(theirs, written.list);
    }
}

// The writer tells a share that only grows and ends at 1, now and then rather than for every
// object; it cannot be stopped, and what it writes does not change when someone listens.
TEST(KeyedArchiveWriter, TellsHowFarItHasCome)
{
    IntegerList written;
    for (int i = 0; i < 100000; ++i)
        written.list.push_back(i);
    std::vector<double> told;
    const QByteArray data = KeyedArchiver::archivedData(written, [&](double done) {
        told.push_back(done);
        return false;
    });
    EXPECT_EQ(data, KeyedArchiver::archivedData(written));
    ASSERT_FALSE(told.empty());
    EXPECT_LT(told.size(), 100u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_GE(told.front(), 0.0);
    EXPECT_EQ(told.back(), 1.0);
}
