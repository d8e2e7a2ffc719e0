// A project file with one value of a known case damaged as other tools and older versions damage
// it: the reader either leaves that case out and says so, or opens it with every risk at least the
// known case's, and every repair it tells names whose value it was, as the window names it.
#include "document/caseNames.h"
#include "document/lpsProject.h"
#include "platform/console.h"
#include "platform/fileRepairs.h"
#include "platform/keyedArchiver.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"
#include "support/keyed_archive_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

using namespace tavix;
using tavix::test::Bplist;
using V = Bplist::Value;

namespace {

// The known case: the default case with every switch on, so that a switch read as off would show,
// and its second zone one with explosion risk (the choices of highest risk, none the default), so
// that a choice read as its default would show.
RiskObjectPtr knownCase()
{
    auto c = std::make_shared<RiskObject>();
    c->setName(QStringLiteral("Known"));
    c->useNsg()->setBoolField(true);
    c->Rt1()->setBoolField(true);
    c->zones()[1]->setIsLPZ0(false);
    c->zones()[1]->LfL1()->setIndex(0);
    c->zones()[1]->LoL1()->setIndex(0);
    c->zones()[1]->rf()->setIndex(0);
    c->update(false);
    return c;
}

// A project of two cases, the known one second ("Вариант a)"), as our writer stores it, opened
// for editing: the UIDs of the known case, its lines and its zones.
struct StoredProject {
    Bplist archive;
    std::uint64_t known = 0;
    std::vector<std::uint64_t> lines;
    std::vector<std::uint64_t> zones;
    // What becomes of the bytes after the edits, for shapes that no property-list writer makes.
    std::function<QByteArray(QByteArray)> rewritten = [](QByteArray bytes) { return bytes; };
    QByteArray bytes() const { return rewritten(archive.bytes()); }

    StoredProject()
        : archive(Bplist::parse(written()))
    {
        const std::uint64_t root = *archive.uid({"$top", "root"});
        known = *archive.objectUid(root, "case_1");
        lines = *archive.arrayUids(*archive.objectUid(known, "lines"));
        zones = *archive.arrayUids(*archive.objectUid(known, "zones"));
    }
    static QByteArray written()
    {
        LpsProject project;
        auto other = std::make_shared<RiskObject>();
        other->setName(QStringLiteral("Other"));
        project.setRsk({other, knownCase()});
        return project.archivedData();
    }
    V text(const std::string& s) { return V::uid(static_cast<std::int64_t>(archive.append(V::string(s)))); }
    // A zone's "pspd" and "ks3" cut to their first `count` entries, each the first choice.
    void cutPerLineLists(std::size_t zone, std::size_t count)
    {
        std::vector<std::uint64_t> entries;
        for (std::size_t i = 0; i < count; ++i)
            entries.push_back(archive.append(V::integer(0)));
        archive.setKey(zones[zone], "pspd", listOf(entries));
        archive.setKey(zones[zone], "ks3", listOf(entries));
    }
    // A per-line list of the zone holding `entries`.
    void setPerLineList(std::size_t zone, const char* key, const std::vector<V>& entries)
    {
        std::vector<std::uint64_t> uids;
        for (const V& entry : entries)
            uids.push_back(archive.append(entry));
        archive.setKey(zones[zone], key, listOf(uids));
    }
    // A list of the case's own objects, as "lines" or "zones" hold them, with `uids` in it.
    V listOf(const std::vector<std::uint64_t>& uids)
    {
        return V::uid(static_cast<std::int64_t>(
            archive.append(V::dict({{"NS.objects", refsTo(uids)}, {"$class", arrayClass()}}))));
    }
    // A list that holds its elements twice: `first`, then `second`, each under "NS.objects".
    V listTwice(const std::vector<std::uint64_t>& first, const std::vector<std::uint64_t>& second)
    {
        renamed("NS.object~", "NS.objects");
        return V::uid(static_cast<std::int64_t>(archive.append(
            V::dict({{"NS.objects", refsTo(first)}, {"NS.object~", refsTo(second)}, {"$class", arrayClass()}}))));
    }
    // A list of new integer objects, as a zone's "pspd" or "ks3".
    std::vector<std::uint64_t> integers(const std::vector<std::int64_t>& values)
    {
        std::vector<std::uint64_t> uids;
        for (std::int64_t v : values)
            uids.push_back(archive.append(V::integer(v)));
        return uids;
    }
    // The key of the object given twice: `value` first, then what the file holds under it, or the
    // other way round. A property-list writer keeps one value a key, so the other is written under a
    // key of the same length (`stored`, by default the key with its last letter changed) and renamed
    // to `as` (by default the key) in the bytes.
    void twice(std::uint64_t uid, const std::string& key, V value, bool first, std::string stored = {},
               QByteArray as = {})
    {
        if (stored.empty()) {
            stored = key;
            stored.back() = stored.back() == '~' ? '^' : '~';
        }
        if (as.isEmpty())
            as = char(0x50 + key.size()) + QByteArray(key.c_str());
        if (first) {
            const std::uint64_t scratch = archive.append(V::dict({}));
            archive.copyKey(uid, scratch, key);
            archive.setKey(uid, key, std::nullopt);
            archive.setKey(uid, stored, value);
            archive.copyKey(scratch, uid, key);
        } else {
            archive.setKey(uid, stored, value);
        }
        rewritten = [before = rewritten, from = char(0x50 + stored.size()) + QByteArray(stored.c_str()),
                     as](QByteArray bytes) { return before(bytes).replace(from, as); };
    }
    void renamed(const std::string& from, const std::string& to)
    {
        rewritten = [before = rewritten, from = char(0x50 + from.size()) + QByteArray(from.c_str()),
                     to = char(0x50 + to.size()) + QByteArray(to.c_str())](QByteArray bytes) {
            return before(bytes).replace(from, to);
        };
    }

private:
    static V refsTo(const std::vector<std::uint64_t>& uids)
    {
        std::vector<V> refs;
        for (std::uint64_t uid : uids)
            refs.push_back(V::uid(static_cast<std::int64_t>(uid)));
        return V::array(refs);
    }
    V arrayClass() const
    {
        return V::uid(static_cast<std::int64_t>(*archive.objectUid(*archive.objectUid(known, "lines"), "$class")));
    }
};

enum class Outcome { leftOut, kept };

struct Damage {
    const char* what;
    Outcome outcome;
    std::function<void(StoredProject&)> damage;
    // Words every repair line of the case holds after the case's label: the field's label and
    // what the file held, or the zone or line by its place.
    std::vector<QString> told;
    // The name of the second zone as read, where the damage is in it.
    std::optional<QString> zone2Name = std::nullopt;
};

std::function<void(StoredProject&)> inCase(const char* key, std::function<V(StoredProject&)> value)
{
    return [key, value](StoredProject& s) { s.archive.setKey(s.known, key, value(s)); };
}
std::function<void(StoredProject&)> inZone(int zone, const char* key, std::optional<V> value)
{
    return [zone, key, value](StoredProject& s) { s.archive.setKey(s.zones[std::size_t(zone)], key, value); };
}
std::function<void(StoredProject&)> inLine(int line, const char* key, std::optional<V> value)
{
    return [line, key, value](StoredProject& s) { s.archive.setKey(s.lines[std::size_t(line)], key, value); };
}
std::function<V(StoredProject&)> is(V v)
{
    return [v](StoredProject&) { return v; };
}
std::function<V(StoredProject&)> isText(const char* text)
{
    return [text](StoredProject& s) { return s.text(text); };
}
std::function<void(StoredProject&)> inZoneText(int zone, const char* key, const char* text)
{
    return [zone, key, text](StoredProject& s) { s.archive.setKey(s.zones[std::size_t(zone)], key, s.text(text)); };
}
// The key given twice in the case: the file's value first, then `second`.
std::function<void(StoredProject&)> twiceInCase(const char* key, V second)
{
    return [key, second](StoredProject& s) { s.twice(s.known, key, second, false); };
}
// The key given twice in a zone or line: `value` first, then the file's.
std::function<void(StoredProject&)> twiceInZone(int zone, const char* key, V value)
{
    return [zone, key, value](StoredProject& s) { s.twice(s.zones[std::size_t(zone)], key, value, true); };
}
std::function<void(StoredProject&)> twiceInLine(int line, const char* key, V value)
{
    return [line, key, value](StoredProject& s) { s.twice(s.lines[std::size_t(line)], key, value, true); };
}
// One of the case's lists stored twice in its list object: the zones or lines as `first`, then as
// `second` (places in the case's own list).
std::function<void(StoredProject&)> listTwice(const char* key, std::vector<int> first, std::vector<int> second)
{
    return [key, first, second](StoredProject& s) {
        const std::vector<std::uint64_t>& own = std::string(key) == "zones" ? s.zones : s.lines;
        const auto uids = [&](const std::vector<int>& places) {
            std::vector<std::uint64_t> list;
            for (int place : places)
                list.push_back(own[std::size_t(place)]);
            return list;
        };
        s.archive.setKey(s.known, key, s.listTwice(uids(first), uids(second)));
    };
}
// A per-line list of the second zone stored twice: `first`, then `second`.
std::function<void(StoredProject&)> perLineTwice(const char* key, std::vector<std::int64_t> first,
                                                 std::vector<std::int64_t> second)
{
    return [key, first, second](StoredProject& s) {
        s.archive.setKey(s.zones[1], key, s.listTwice(s.integers(first), s.integers(second)));
    };
}
// Two damages, told in this order.
std::function<void(StoredProject&)> both(std::function<void(StoredProject&)> a, std::function<void(StoredProject&)> b)
{
    return [a, b](StoredProject& s) {
        a(s);
        b(s);
    };
}

} // namespace

TEST(RepairedProject, ACaseIsLeftOutOrNeverLooksSafer)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const RiskObjectPtr known = knownCase();
    const RiskLoses losses[] = {RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4};
    const QString zone2 = QStringLiteral("зона 2");
    const QString line1 = QStringLiteral("линия 1");
    const QString label = caseTitle(1, TextLookup::systemLanguage);
    ASSERT_EQ(label, QStringLiteral("Вариант a)"));
    // A case left out is named by its place in the file and its name, never as a shown case.
    const QString leftOutLabel = QString::fromUtf8("вариант 2 из файла, «Known»");
    const V uMax = V::unsignedInteger(std::numeric_limits<std::uint64_t>::max());

    // clang-format off
    const Damage damages[] = {
        {"Ng a text with a point", Outcome::kept, inCase("Ng", isText("4.0")), {"N_G", "«4.0»", "4"}},
        {"Ng a text with a comma", Outcome::kept, inCase("Ng", isText("4,0")), {"N_G", "«4,0»"}},
        {"a choice held as marks of a sentence", Outcome::leftOut, inCase("buildingConfig", isText("%2%1")), {"«%2%1»"}},
        {"Ng a text of no number", Outcome::leftOut, inCase("Ng", isText("four")), {"N_G", "«four»"}},
        {"Ng a Boolean", Outcome::leftOut, inCase("Ng", is(V::boolean(true))), {"N_G", "истина"}},
        {"Ng negative", Outcome::leftOut, inCase("Ng", is(V::real(-4))), {"N_G", "-4"}},
        {"Ng minus infinity", Outcome::leftOut, inCase("Ng", is(V::real(-inf))), {"N_G"}},
        {"Ng -2^63", Outcome::leftOut, inCase("Ng", is(V::integer(std::numeric_limits<std::int64_t>::min()))), {"N_G", "-9223372036854775808"}},
        {"Ng NaN", Outcome::leftOut, inCase("Ng", is(V::real(nan))), {"N_G", "NaN"}},
        {"Ng missing", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "Ng", std::nullopt); }, {"N_G"}},
        {"Ng beyond its bound", Outcome::leftOut, inCase("Ng", is(V::real(1e300))), {"N_G", "1e+300", "1000"}},
        {"Ng given twice", Outcome::leftOut, twiceInCase("Ng", V::real(0.001)), {"«Ng»"}},
        {"Ng in doubt", Outcome::leftOut, inCase("Ng", isText("1,500")), {"N_G", "«1,500»"}},
        {"Ng in doubt with a point", Outcome::leftOut, inCase("Ng", isText("4.000")), {"N_G", "«4.000»"}},
        {"dimensionW negative", Outcome::leftOut, inCase("dimensionW", is(V::real(-3))), {"W", "-3"}},
        {"Cd a text", Outcome::kept, inCase("Cd", isText("2")), {"C_D", "«2»"}},
        {"Cd a real", Outcome::kept, inCase("Cd", is(V::real(2.0))), {"C_D", "2"}},
        {"Cd a real beyond integers", Outcome::leftOut, inCase("Cd", is(V::real(1e300))), {"C_D", "1e+300"}},
        {"Cd 2^64-1", Outcome::leftOut, inCase("Cd", is(uMax)), {"C_D", "18446744073709551615"}},
        {"Pb NaN", Outcome::leftOut, inCase("Pb", is(V::real(nan))), {"P_B", "NaN"}},
        {"Pb a Boolean", Outcome::leftOut, inCase("Pb", is(V::boolean(false))), {"P_B", "ложь"}},
        {"Pb missing", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "Pb", std::nullopt); }, {"P_B"}},
        {"Rt1.state a real", Outcome::kept, inCase("Rt1.state", is(V::real(1.0))), {"R_T (R1)", "включён"}},
        {"useNsg an integer", Outcome::kept, inCase("useNsg", is(V::integer(1))), {"1", "включён"}},
        {"useNsg a text", Outcome::leftOut, inCase("useNsg", isText("true")), {"«true»"}},
        {"Rt2.value NaN", Outcome::kept, inCase("Rt2.value", is(V::real(nan))), {"R_T (R2)", "NaN"}},
        {"L_F a Boolean", Outcome::leftOut, inZone(1, "LfL1", V::boolean(false)), {zone2, "L_F", "ложь"}},
        {"L_F a text", Outcome::leftOut, inZoneText(1, "LfL1", "explosion"), {zone2, "L_F", "«explosion»"}},
        {"L_F a fraction", Outcome::leftOut, inZone(1, "LfL1", V::real(2.5)), {zone2, "L_F", "2.5"}},
        {"L_F out of range", Outcome::leftOut, inZone(1, "LfL1", V::integer(99)), {zone2, "L_F", "99"}},
        {"L_F missing", Outcome::leftOut, inZone(1, "LfL1", std::nullopt), {zone2, "L_F"}},
        {"L_F a real", Outcome::kept, inZone(1, "LfL1", V::real(0)), {zone2, "L_F", "0"}},
        {"L_F a text of its index", Outcome::kept, inZoneText(1, "LfL1", "0"), {zone2, "L_F", "«0»"}},
        {"L_O a Boolean", Outcome::leftOut, inZone(1, "LoL1", V::boolean(false)), {zone2, "L_O", "ложь"}},
        {"r_f a Boolean", Outcome::leftOut, inZone(1, "rf", V::boolean(false)), {zone2, "r_f", "ложь"}},
        {"r_f a text", Outcome::leftOut, inZoneText(1, "rf", "explosive"), {zone2, "r_f", "«explosive»"}},
        {"r_f a text of its index", Outcome::kept, inZoneText(1, "rf", "0,0"), {zone2, "r_f", "«0,0»"}},
        {"r_f a fraction", Outcome::leftOut, inZone(1, "rf", V::real(2.5)), {zone2, "r_f", "2.5"}},
        {"r_f out of range", Outcome::leftOut, inZone(1, "rf", V::integer(99)), {zone2, "r_f", "99"}},
        {"r_f missing", Outcome::leftOut, inZone(1, "rf", std::nullopt), {zone2, "r_f"}},
        {"nz infinite in the lower-risk zone", Outcome::leftOut, inZone(0, "nz", V::real(inf)), {"зона 1", "n_z", "inf"}},
        {"nz 2^64-1 in the lower-risk zone", Outcome::leftOut, inZone(0, "nz", uMax), {"зона 1", "n_z", "18446744073709551615"}},
        {"nz of L2 2^64-1", Outcome::leftOut, inZone(0, "nzL2", uMax), {"зона 1", "n_z (L2)", "18446744073709551615"}},
        {"ca beyond its bound", Outcome::leftOut, inZone(0, "ca", V::real(5e15)), {"зона 1", "c_a", "5000000000000000"}},
        {"a fraction in P_SPD", Outcome::leftOut, [](StoredProject& s) { s.setPerLineList(1, "pspd", {V::real(1.9), V::integer(0)}); }, {zone2, "P_SPD", "1.9"}},
        {"a fraction in K_S3", Outcome::leftOut, [](StoredProject& s) { s.setPerLineList(1, "ks3", {V::integer(0), V::real(2.5)}); }, {zone2, "K_S3", "2.5"}},
        {"2^64-1 in P_SPD", Outcome::leftOut, [uMax](StoredProject& s) { s.setPerLineList(1, "pspd", {uMax, V::integer(0)}); }, {zone2, "P_SPD", "18446744073709551615"}},
        {"a zone named twice", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "zones", s.listOf({s.zones[0], s.zones[1], s.zones[1]})); }, {"зона 3", "2"}},
        {"a line named twice", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "lines", s.listOf({s.lines[0], s.lines[0]})); }, {"линия 2", "1"}},
        {"a zone's name holding NUL", Outcome::kept, [](StoredProject& s) { s.archive.setKey(s.zones[1], "name", s.text("Zn@me")); s.rewritten = [](QByteArray b) { return b.replace(QByteArray("\x55Zn@me"), QByteArray("\x55Zn\0me", 6)); }; }, {"зона 2 «Zn\\x00me»", "NUL"}, QString::fromUtf8("Zn\\x00me")},
        // A key given twice, compared as the reader decodes keys, costs the case, told with its owner.
        {"nz given twice in a zone", Outcome::leftOut, twiceInZone(1, "nz", V::real(0.5)), {zone2, "«nz»"}},
        {"LL given twice in a line", Outcome::leftOut, twiceInLine(0, "LL", V::real(1)), {line1, "«LL»"}},
        {"Ng with a lone surrogate before Ng", Outcome::leftOut, [](StoredProject& s) { s.twice(s.known, "Ng", V::real(0.02), true, "Ng~~~~", QByteArray("\x63\0N\0g\xd8\0", 7)); }, {"«Ng»"}},
        {"a zone's key holding NUL", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.zones[1], "n~", V::real(1)); s.rewritten = [](QByteArray b) { return b.replace(QByteArray("\x52n~"), QByteArray("\x52n\0", 3)); }; }, {zone2, "«n\\x00»", "NUL"}},
        {"zones given twice, the first shorter", Outcome::leftOut, listTwice("zones", {0}, {0, 1}), {"zones", "«NS.objects»"}},
        {"zones given twice, the first longer", Outcome::leftOut, listTwice("zones", {0, 1}, {0}), {"zones", "«NS.objects»"}},
        {"lines given twice, the first shorter", Outcome::leftOut, listTwice("lines", {0}, {0, 1}), {"lines", "«NS.objects»"}},
        {"lines given twice, the first longer", Outcome::leftOut, listTwice("lines", {0, 1}, {1}), {"lines", "«NS.objects»"}},
        {"P_SPD given twice, the first shorter", Outcome::leftOut, perLineTwice("pspd", {0}, {0, 0}), {zone2, "pspd", "«NS.objects»"}},
        {"P_SPD given twice, the first longer", Outcome::leftOut, perLineTwice("pspd", {0, 0}, {0}), {zone2, "pspd", "«NS.objects»"}},
        {"K_S3 given twice, the first shorter", Outcome::leftOut, perLineTwice("ks3", {0}, {0, 0}), {zone2, "ks3", "«NS.objects»"}},
        {"K_S3 given twice, the first longer", Outcome::leftOut, perLineTwice("ks3", {0, 0}, {0}), {zone2, "ks3", "«NS.objects»"}},
        // The case is told by its first reason, not by a repair told before it.
        {"a kept repair before the reason", Outcome::leftOut, both(inCase("Ng", isText("4.0")), inCase("Pb", is(V::boolean(false)))), {"P_B", "ложь"}},
        {"a zone's kept repair before a key twice in the next", Outcome::leftOut, both(inZoneText(0, "tz", "8760,0"), twiceInZone(1, "nz", V::real(0.5))), {zone2, "«nz»"}},
        {"zone nz negative", Outcome::leftOut, inZone(1, "nz", V::real(-3)), {zone2, "n_z", "-3"}},
        {"zone nz NaN", Outcome::leftOut, inZone(1, "nz", V::real(nan)), {zone2, "n_z", "NaN"}},
        {"zone tz a text", Outcome::kept, [](StoredProject& s) { s.archive.setKey(s.zones[1], "tz", s.text("8760,0")); }, {zone2, "t_z", "«8760,0»"}},
        {"zone tz $null", Outcome::leftOut, inZone(1, "tz", V::uid(0)), {zone2, "t_z", "$null"}},
        {"zone tz missing", Outcome::leftOut, inZone(1, "tz", std::nullopt), {zone2, "t_z"}},
        {"zone isLPZ0 a text", Outcome::leftOut, inZone(1, "isLPZ0", V::real(0.5)), {zone2, "0.5"}},
        {"line length beyond its bound", Outcome::leftOut, inLine(0, "LL", V::real(2e4)), {line1, "L_L", "20000"}},
        {"line length in doubt", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.lines[0], "LL", s.text("1,500")); }, {line1, "L_L", "«1,500»"}},
        {"U_W a Boolean", Outcome::leftOut, inLine(0, "Uw", V::boolean(true)), {line1, "U_W", "истина"}},
        {"line length negative", Outcome::leftOut, inLine(0, "LL", V::real(-5)), {line1, "L_L", "-5"}},
        {"zones holding a line", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "zones", s.listOf({s.zones[0], s.lines[0]})); }, {"zones", "2"}},
        {"lines holding a zone", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "lines", s.listOf({s.zones[0], s.lines[1]})); }, {"lines", "1"}},
        {"$null in the zones", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "zones", s.listOf({s.zones[0], 0})); }, {"zones", "2"}},
        {"$null in the lines", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "lines", s.listOf({0, s.lines[1]})); }, {"lines", "1"}},
        {"no zone", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "zones", s.listOf({})); }, {"zones"}},
        // The missing line's entries take the choice that gives the highest risk.
        {"zone per-line lists short", Outcome::kept, [](StoredProject& s) { s.cutPerLineLists(1, 1); }, {zone2, "P_SPD", "в файле 1 запись, в варианте 2 линии"}},
    };
    // clang-format on
    // Each row is checked whole, so that every failing row is reported.
    const auto check = [&](const Damage& d) {
        StoredProject stored;
        d.damage(stored);
        testing::internal::CaptureStderr();
        const ProjectReading reading = readProject(stored.bytes());
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(reading.project);
        const std::vector<RiskObjectPtr>& cases = reading.project->rsk();
        const QStringList lines = reading.repairs.lines();
        ASSERT_FALSE(lines.isEmpty()) << "every damage is told";
        const QString named = d.outcome == Outcome::leftOut ? leftOutLabel : label;
        if (d.outcome == Outcome::leftOut) {
            ASSERT_EQ(cases.size(), 1u) << lines.join('\n').toStdString();
            EXPECT_EQ(cases[0]->name(), QStringLiteral("Other"));
            EXPECT_EQ(reading.project->casesLeftOut(), 1u);
            // The first reason, then the line that leaves the case out.
            ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
            EXPECT_TRUE(consoleText(lines.last()).startsWith(named + QStringLiteral(": ")))
                << lines.last().toStdString();
        } else {
            ASSERT_EQ(cases.size(), 2u) << lines.join('\n').toStdString();
            for (RiskLoses loss : losses)
                EXPECT_GE(cases[1]->calcR(loss), known->calcR(loss)) << rawValue(loss).toStdString();
            if (d.zone2Name) {
                EXPECT_EQ(cases[1]->zones()[1]->name(), *d.zone2Name);
            }
        }
        for (const QString& line : lines) {
            EXPECT_TRUE(consoleText(line).startsWith(named)) << line.toStdString();
            for (const QString& word : d.told)
                EXPECT_TRUE(consoleText(line).contains(word) || (d.outcome == Outcome::leftOut && line == lines.last()))
                    << line.toStdString() << " lacks " << word.toStdString();
        }
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        check(d);
    }
    setSystemLanguageForTesting(std::nullopt);
}

// A name or a text from the file is set apart in the window's notice, so that it cannot turn the
// sentence round it, and the console line quotes it as it is, its controls written out.
TEST(RepairedProject, NamesFromTheFileAreSetApartInTheNoticeOnly)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    StoredProject stored;
    stored.archive.setKey(stored.zones[1], "name", stored.text("\u05d0\u202e\n2"));
    stored.archive.setKey(stored.zones[1], "tz", stored.text("8760,0"));
    testing::internal::CaptureStderr();
    const ProjectReading reading = readProject(stored.archive.bytes());
    const QString console = QString::fromStdString(testing::internal::GetCapturedStderr());
    ASSERT_TRUE(reading.project);
    ASSERT_EQ(reading.repairs.lines().size(), 1) << reading.repairs.lines().join('\n').toStdString();
    const QString name = QString::fromUtf8("\u05d0\\u202e\\n2");
    // In the notice each control written out reads left to right inside the right-to-left name.
    const QString shownName = QString::fromUtf16(u"\u05d0\u2066\\u202e\u2069\u2066\\n\u20692");
    EXPECT_EQ(reading.repairs.lines()[0],
              QString::fromUtf8(
                  "Вариант a), зона 2 «\u2068%1\u2069», t_z: в файле текст «\u20688760,0\u2069»; взято число 8760")
                  .arg(shownName));
    EXPECT_EQ(console,
              QString::fromUtf8("ERROR: Вариант a), зона 2 «%1», t_z: в файле текст «8760,0»; взято число 8760\n")
                  .arg(name));
    setSystemLanguageForTesting(std::nullopt);
}

// Three cases, the second left out and the third repaired: the window shows the first and the third
// as its first two, and every line names the third as the window does, the second by its place in
// the file and its name, in words no shown case is named by.
TEST(RepairedProject, LinesNameTheCasesAsTheWindowShowsThem)
{
    LpsProject written;
    std::vector<RiskObjectPtr> cases;
    for (const char* name : {"Первый", "Второй", "Третий"}) {
        auto c = std::make_shared<RiskObject>();
        c->setName(QString::fromUtf8(name));
        cases.push_back(c);
    }
    written.setRsk(cases);
    Bplist archive = Bplist::parse(written.archivedData());
    const std::uint64_t root = *archive.uid({"$top", "root"});
    archive.setKey(*archive.objectUid(root, "case_1"), "Ng", V::boolean(true));
    archive.setKey(*archive.objectUid(root, "case_2"), "Ng", V::uid(std::int64_t(archive.append(V::string("4.0")))));
    struct Row {
        const char* language;
        QStringList lines;
    };
    // clang-format off
    const Row rows[] = {
        {"ru", {"вариант 2 из файла, «Второй», N_G: в файле логическое значение «истина» — это не число",
                "вариант 2 из файла, «Второй»: вариант не рассчитывается по догадке и пропущен",
                "Вариант a), N_G: в файле текст «4.0»; взято число 4"}},
        {"uk", {"варіант 2 з файлу, «Второй», N_G: у файлі логічне значення «істина» — це не число",
                "варіант 2 з файлу, «Второй»: варіант не розраховується за здогадкою, і його пропущено",
                "Варіант a), N_G: у файлі текст «4.0»; взято число 4"}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        setSystemLanguageForTesting(QString::fromLatin1(r.language));
        testing::internal::CaptureStderr();
        const ProjectReading reading = readProject(archive.bytes());
        const QString console = QString::fromStdString(testing::internal::GetCapturedStderr());
        ASSERT_TRUE(reading.project);
        ASSERT_EQ(reading.project->rsk().size(), 2u);
        EXPECT_EQ(reading.project->rsk()[1]->name(), QString::fromUtf8("Третий"));
        EXPECT_EQ(reading.project->casesLeftOut(), 1u);
        QStringList shown = reading.repairs.lines();
        for (QString& line : shown)
            line = consoleText(line);
        EXPECT_EQ(shown, r.lines);
        EXPECT_EQ(console, "ERROR: " + r.lines.join("\nERROR: ") + "\n");
    }
    setSystemLanguageForTesting(std::nullopt);
}

// However many values a file damages, the console gets at most a thousand lines, the last
// counting the rest; a case left out is told by its first reason alone.
TEST(RepairedProject, TheConsoleIsBounded)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    const auto consoleOf = [](const std::function<void(StoredProject&, std::uint64_t)>& eachLine) {
        StoredProject stored;
        std::vector<std::uint64_t> lines;
        for (int i = 0; i < 1000; ++i) {
            const std::uint64_t line = stored.archive.append(V::dict({}));
            eachLine(stored, line);
            lines.push_back(line);
        }
        stored.archive.setKey(stored.known, "lines", stored.listOf(lines));
        testing::internal::CaptureStderr();
        const ProjectReading reading = readProject(stored.bytes());
        return std::make_pair(reading.project ? reading.project->rsk().size() : 0,
                              QString::fromStdString(testing::internal::GetCapturedStderr())
                                  .split('\n', Qt::SkipEmptyParts));
    };
    // A thousand lines that hold only their class: the case is left out at the first.
    const auto [leftOutCases, leftOut] = consoleOf(
        [](StoredProject& s, std::uint64_t line) { s.archive.copyKey(s.lines[0], line, "$class"); });
    EXPECT_EQ(leftOutCases, 1u);
    EXPECT_EQ(leftOut.size(), 2) << leftOut.join('\n').toStdString();
    // A thousand lines each with its length as a text and a long name: a kept case, more than a
    // thousand repairs.
    const auto [keptCases, kept] = consoleOf([](StoredProject& s, std::uint64_t line) {
        for (const char* key : {"$class", "name", "LRs", "Cdj", "Ct", "Ci", "Cldx", "Clix", "Uw", "djBuilding",
                                "dimensionLdj", "dimensionWdj", "dimensionHdj", "customAdj"})
            s.archive.copyKey(s.lines[0], line, key);
        s.archive.setKey(line, "LL", s.text("500"));
    });
    EXPECT_EQ(keptCases, 2u);
    ASSERT_EQ(kept.size(), FileRepairs::maxPrinted);
    EXPECT_TRUE(kept.last().contains(QString::fromUtf8("не выведено"))) << kept.last().toStdString();
    setSystemLanguageForTesting(std::nullopt);
}

// What the file as a whole holds is told once; a file the reader refuses prints its reason alone,
// never a line of what it read before.
TEST(RepairedProject, AFileOfALaterVersionIsToldAndARefusedOneSaysOnlyWhy)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    struct Row {
        const char* what;
        std::function<void(StoredProject&)> damage;
        bool read;
        const char* console; // the first line printed
    };
    // clang-format off
    const Row rows[] = {
        {"a later version", [](StoredProject& s) { s.rewritten = [](QByteArray b) { return b.replace(QByteArray("\x12\x00\x01\x86\xa0", 5), QByteArray("\x12\x00\x01\x86\xa1", 5)); }; }, true, "ERROR: файл записан более поздней версией формата (100001); то, что она добавляет, не прочитано, и сохранение это отбросит"},
        {"a case left out, then a reference past the end", [](StoredProject& s) {
             s.archive.setKey(*s.archive.objectUid(*s.archive.uid({"$top", "root"}), "case_0"), "Ng", std::nullopt);
             s.archive.setKey(s.known, "name", V::uid(99999));
         }, false, "ERROR: "},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        StoredProject stored;
        r.damage(stored);
        testing::internal::CaptureStderr();
        const ProjectReading reading = readProject(stored.bytes());
        const QStringList console =
            QString::fromStdString(testing::internal::GetCapturedStderr()).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(bool(reading.project), r.read);
        ASSERT_FALSE(console.isEmpty());
        EXPECT_TRUE(console[0].startsWith(QString::fromUtf8(r.console))) << console.join('\n').toStdString();
        if (!r.read) {
            EXPECT_EQ(console.size(), 1) << console.join('\n').toStdString();
        }
    }
    setSystemLanguageForTesting(std::nullopt);
}

// A key of the project given twice, or holding a NUL, costs what it names: a case key its case,
// "cases" every case; the other cases open. The lines name the case by its place in the file.
TEST(RepairedProject, AProjectKeyGivenTwiceCostsWhatItNames)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    struct Row {
        const char* what;
        std::function<void(StoredProject&)> damage;
        QStringList names; // of the cases opened; none: the new case
        QStringList lines;
    };
    const auto root = [](StoredProject& s) { return *s.archive.uid({"$top", "root"}); };
    const QString leftOut = QString::fromUtf8("вариант не рассчитывается по догадке и пропущен");
    const QString twice = QString::fromUtf8(
        "ключ «%1» записан в объекте 2 раза, и какое из значений верно, не известно");
    // clang-format off
    const Row rows[] = {
        {"case_0 given twice", [&](StoredProject& s) { s.twice(root(s), "case_0", V::uid(std::int64_t(s.known)), true); },
         {"Known"}, {QString::fromUtf8("вариант 1 из файла: ") + twice.arg("case_0"), QString::fromUtf8("вариант 1 из файла: ") + leftOut}},
        {"case_0 with a lone surrogate before case_0", [&](StoredProject& s) { s.twice(root(s), "case_0", V::uid(std::int64_t(s.known)), true, "case_0~~~~~~~~", QByteArray("\x67\0c\0a\0s\0e\0_\0" "0\xdc\0", 15)); },
         {"Known"}, {QString::fromUtf8("вариант 1 из файла: ") + twice.arg("case_0"), QString::fromUtf8("вариант 1 из файла: ") + leftOut}},
        {"case_1 given twice", [&](StoredProject& s) { s.twice(root(s), "case_1", V::uid(std::int64_t(s.known)), false); },
         {"Other"}, {QString::fromUtf8("вариант 2 из файла: ") + twice.arg("case_1"), QString::fromUtf8("вариант 2 из файла: ") + leftOut}},
        {"cases given twice", [&](StoredProject& s) { s.twice(root(s), "cases", V::integer(1), true); },
         {}, {QString::fromUtf8("вариант 1 из файла: ") + twice.arg("cases"), QString::fromUtf8("вариант 1 из файла: ") + leftOut,
              QString::fromUtf8("вариант 2 из файла: ") + twice.arg("cases"), QString::fromUtf8("вариант 2 из файла: ") + leftOut,
              QString::fromUtf8("проект: ни один вариант из файла не открыт; в проекте остаётся один новый вариант")}},
        {"the project's name given twice", [&](StoredProject& s) { s.twice(root(s), "name", V::uid(std::int64_t(s.archive.append(V::string("A")))), true); },
         {"Other", "Known"}, {QString::fromUtf8("проект, название: в файле 2 значения, и какое из них верно, не известно; название остаётся пустым")}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        StoredProject stored;
        r.damage(stored);
        testing::internal::CaptureStderr();
        const ProjectReading reading = readProject(stored.bytes());
        testing::internal::GetCapturedStderr();
        if (!reading.project) {
            ADD_FAILURE() << "the file is refused";
            continue;
        }
        QStringList names;
        for (const RiskObjectPtr& c : reading.project->rsk())
            names << c->name();
        if (r.names.isEmpty())
            EXPECT_EQ(names, QStringList{RiskObject().name()});
        else
            EXPECT_EQ(names, r.names);
        QStringList shown = reading.repairs.lines();
        for (QString& line : shown)
            line = consoleText(line);
        EXPECT_EQ(shown, r.lines);
    }
    setSystemLanguageForTesting(std::nullopt);
}

// Each repair line says what the file held and what was taken, in the program's words, once: a
// key of the project given more than once is named by what it holds and says how many values it
// has and what the project keeps instead (the sample building in place of the file's); a key inside
// the identifier or the date names the project; a doubled block list says what became of the
// blocks; a number stored as a text is told as the number kept, not as the computation takes it;
// a block's lines name its fields by the program's words as a case's name theirs by their labels.
TEST(RepairedProject, RepairLinesSayWhatWasTakenInTheProgramsWords)
{
    struct Row {
        const char* what;
        std::function<void(StoredProject&)> damage;
        const char* ru; // a line told
        const char* uk;
    };
    const auto root = [](StoredProject& s) { return *s.archive.uid({"$top", "root"}); };
    const auto building = [root](StoredProject& s) { return *s.archive.objectUid(root(s), "building"); };
    const auto firstBlock = [building](StoredProject& s) {
        return s.archive.arrayUids(*s.archive.objectUid(building(s), "blocks"))->front();
    };
    const auto text = [](StoredProject& s, const char* t) {
        return V::uid(std::int64_t(s.archive.append(V::string(t))));
    };
    // clang-format off
    const Row rows[] = {
        {"the name twice", [&](StoredProject& s) { s.twice(root(s), "name", text(s, "A"), true); },
         "проект, название: в файле 2 значения, и какое из них верно, не известно; название остаётся пустым",
         "проєкт, назва: у файлі 2 значення, і яке з них правильне, невідомо; назва залишається порожньою"},
        {"the name three times", [&](StoredProject& s) { s.twice(root(s), "name", text(s, "A"), true); s.twice(root(s), "name", text(s, "B"), true, "nam^"); },
         "проект, название: в файле 3 значения, и какое из них верно, не известно; название остаётся пустым",
         "проєкт, назва: у файлі 3 значення, і яке з них правильне, невідомо; назва залишається порожньою"},
        {"the identifier twice", [&](StoredProject& s) { s.twice(root(s), "projectId", V::uid(std::int64_t(*s.archive.objectUid(root(s), "projectId"))), true); },
         "проект, идентификатор: в файле 2 значения, и какое из них верно, не известно; взят новый идентификатор",
         "проєкт, ідентифікатор: у файлі 2 значення, і яке з них правильне, невідомо; взято новий ідентифікатор"},
        {"the date twice", [&](StoredProject& s) { s.twice(root(s), "projectCreated", V::uid(std::int64_t(*s.archive.objectUid(root(s), "projectCreated"))), true); },
         "проект, дата создания: в файле 2 значения, и какое из них верно, не известно; взят момент открытия",
         "проєкт, дата створення: у файлі 2 значення, і яке з них правильне, невідомо; взято момент відкриття"},
        {"the building twice", [&](StoredProject& s) { s.twice(root(s), "building", V::uid(std::int64_t(building(s))), true); },
         "проект, здание: в файле 2 значения, и какое из них верно, не известно; вместо здания из файла взято здание-образец",
         "проєкт, будівля: у файлі 2 значення, і яке з них правильне, невідомо; замість будівлі з файлу взято будівлю-зразок"},
        {"a key of the date twice", [&](StoredProject& s) { s.twice(*s.archive.objectUid(root(s), "projectCreated"), "NS.time", V::real(0), true); },
         "проект, дата создания: ключ «NS.time» записан в объекте 2 раза, и какое из значений верно, не известно; взят момент открытия",
         "проєкт, дата створення: ключ «NS.time» записано в об’єкті 2 рази, і яке зі значень правильне, невідомо; взято момент відкриття"},
        {"a key of the identifier twice", [&](StoredProject& s) { s.twice(*s.archive.objectUid(root(s), "projectId"), "NS.uuidbytes", V::data(std::string(16, 'x')), true); },
         "проект, идентификатор: ключ «NS.uuidbytes» записан в объекте 2 раза, и какое из значений верно, не известно; взят новый идентификатор",
         "проєкт, ідентифікатор: ключ «NS.uuidbytes» записано в об’єкті 2 рази, і яке зі значень правильне, невідомо; взято новий ідентифікатор"},
        {"a case's key three times", [&](StoredProject& s) { s.twice(s.known, "Ng", V::real(1), true); s.twice(s.known, "Ng", V::real(2), true, "N^"); },
         "вариант 2 из файла, «Known»: ключ «Ng» записан в объекте 3 раза, и какое из значений верно, не известно",
         "варіант 2 з файлу, «Known»: ключ «Ng» записано в об’єкті 3 рази, і яке зі значень правильне, невідомо"},
        {"the blocks twice", [&](StoredProject& s) { s.twice(building(s), "blocks", V::uid(std::int64_t(*s.archive.objectUid(building(s), "blocks"))), true); },
         "здание: ключ «blocks» записан в объекте 2 раза, и какое из значений верно, не известно; блоки не прочитаны, здание открыто без блоков",
         "будівля: ключ «blocks» записано в об’єкті 2 рази, і яке зі значень правильне, невідомо; блоки не прочитано, будівлю відкрито без блоків"},
        {"a line's length as a text with a comma", [&](StoredProject& s) { s.archive.setKey(s.lines[0], "LL", text(s, "1234,567")); },
         "Вариант a), линия 1 «Линия 1», L_L: в файле текст «1234,567»; взято число 1234.567",
         "Варіант a), лінія 1 «Линия 1», L_L: у файлі текст «1234,567»; взято число 1234.567"},
        {"a block's length as a text", [&](StoredProject& s) { s.archive.setKey(firstBlock(s), "length", text(s, "12,5")); },
         "здание, блок 1 «Block», длина: в файле текст «12,5»; взято число 12.5",
         "будівля, блок 1 «Block», довжина: у файлі текст «12,5»; взято число 12.5"},
        {"a block's roof height as a number object", [&](StoredProject& s) { s.archive.setKey(*s.archive.objectUid(firstBlock(s), "roof"), "gableHeight", V::uid(std::int64_t(s.archive.append(V::real(2))))); },
         "здание, блок 1 «Block», высота крыши: в файле число 2.0, записанное отдельным объектом; взято 2",
         "будівля, блок 1 «Block», висота даху: у файлі число 2.0, записане окремим об’єктом; взято 2"},
    };
    // clang-format on
    for (const char* language : {"ru", "uk"}) {
        setSystemLanguageForTesting(QString::fromLatin1(language));
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << language << ": " << r.what);
            StoredProject stored;
            r.damage(stored);
            testing::internal::CaptureStderr();
            const ProjectReading reading = readProject(stored.bytes());
            testing::internal::GetCapturedStderr();
            if (!reading.project) {
                ADD_FAILURE() << "the file is refused";
                continue;
            }
            QStringList shown = reading.repairs.lines();
            for (QString& line : shown)
                line = consoleText(line);
            const QString expected = QString::fromUtf8(QByteArrayView(language) == "ru" ? r.ru : r.uk);
            EXPECT_TRUE(shown.contains(expected)) << expected.toStdString() << "\nis not among\n"
                                                  << shown.join('\n').toStdString();
        }
    }
    setSystemLanguageForTesting(std::nullopt);
}
