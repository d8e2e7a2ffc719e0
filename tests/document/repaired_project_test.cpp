// A project file with one value of a known case damaged as other tools and older versions damage
// it: the reader either leaves that case out and says so, or opens it with every risk at least the
// known case's, and every repair it tells names whose value it was.
#include "document/caseNames.h"
#include "document/lpsProject.h"
#include "platform/console.h"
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

// The known case: the default case with every switch on, so that a switch read as off would show.
RiskObjectPtr knownCase()
{
    auto c = std::make_shared<RiskObject>();
    c->setName(QStringLiteral("Known"));
    c->useNsg()->setBoolField(true);
    c->Rt1()->setBoolField(true);
    c->zones()[1]->setIsLPZ0(false);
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
    // A list of the case's own objects, as "lines" or "zones" hold them, with `uids` in it.
    V listOf(const std::vector<std::uint64_t>& uids)
    {
        std::vector<V> refs;
        for (std::uint64_t uid : uids)
            refs.push_back(V::uid(static_cast<std::int64_t>(uid)));
        const std::uint64_t arrayClass = *archive.objectUid(*archive.objectUid(known, "lines"), "$class");
        return V::uid(static_cast<std::int64_t>(archive.append(
            V::dict({{"NS.objects", V::array(refs)}, {"$class", V::uid(static_cast<std::int64_t>(arrayClass))}}))));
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

    // clang-format off
    const Damage damages[] = {
        {"Ng a text with a point", Outcome::kept, inCase("Ng", isText("4.0")), {"N_G", "«4.0»", "4"}},
        {"Ng a text with a comma", Outcome::kept, inCase("Ng", isText("4,0")), {"N_G", "«4,0»"}},
        {"a choice held as marks of a sentence", Outcome::kept, inCase("buildingConfig", isText("%2%1")), {"«%2%1»"}},
        {"Ng a text of no number", Outcome::leftOut, inCase("Ng", isText("four")), {"N_G", "«four»"}},
        {"Ng a Boolean", Outcome::leftOut, inCase("Ng", is(V::boolean(true))), {"N_G", "истина"}},
        {"Ng negative", Outcome::leftOut, inCase("Ng", is(V::real(-4))), {"N_G", "-4"}},
        {"Ng minus infinity", Outcome::leftOut, inCase("Ng", is(V::real(-inf))), {"N_G"}},
        {"Ng -2^63", Outcome::leftOut, inCase("Ng", is(V::integer(std::numeric_limits<std::int64_t>::min()))), {"N_G", "-9223372036854775808"}},
        {"Ng NaN", Outcome::leftOut, inCase("Ng", is(V::real(nan))), {"N_G", "NaN"}},
        {"Ng missing", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "Ng", std::nullopt); }, {"N_G"}},
        {"Ng beyond its bound", Outcome::kept, inCase("Ng", is(V::real(1e300))), {"N_G", "1e+300", "1000"}},
        {"dimensionW negative", Outcome::leftOut, inCase("dimensionW", is(V::real(-3))), {"W", "-3"}},
        {"Cd a text", Outcome::kept, inCase("Cd", isText("2")), {"C_D", "«2»"}},
        {"Cd a real beyond integers", Outcome::kept, inCase("Cd", is(V::real(1e300))), {"C_D", "1e+300"}},
        {"Pb NaN", Outcome::kept, inCase("Pb", is(V::real(nan))), {"P_B", "NaN"}},
        {"Pb a Boolean", Outcome::kept, inCase("Pb", is(V::boolean(false))), {"P_B", "ложь"}},
        {"Rt1.state a real", Outcome::kept, inCase("Rt1.state", is(V::real(1.0))), {"R_T (R1)", "включён"}},
        {"useNsg an integer", Outcome::kept, inCase("useNsg", is(V::integer(1))), {"1", "включён"}},
        {"useNsg a text", Outcome::leftOut, inCase("useNsg", isText("true")), {"«true»"}},
        {"Rt2.value NaN", Outcome::kept, inCase("Rt2.value", is(V::real(nan))), {"R_T (R2)", "NaN"}},
        {"zone nz negative", Outcome::leftOut, inZone(1, "nz", V::real(-3)), {zone2, "n_z", "-3"}},
        {"zone nz NaN", Outcome::leftOut, inZone(1, "nz", V::real(nan)), {zone2, "n_z", "NaN"}},
        {"zone tz a text", Outcome::kept, [](StoredProject& s) { s.archive.setKey(s.zones[1], "tz", s.text("8760,0")); }, {zone2, "t_z", "«8760,0»"}},
        {"zone tz $null", Outcome::leftOut, inZone(1, "tz", V::uid(0)), {zone2, "t_z", "$null"}},
        {"zone tz missing", Outcome::leftOut, inZone(1, "tz", std::nullopt), {zone2, "t_z"}},
        {"zone isLPZ0 a text", Outcome::leftOut, inZone(1, "isLPZ0", V::real(0.5)), {zone2, "0.5"}},
        {"line length beyond its bound", Outcome::kept, inLine(0, "LL", V::real(2e4)), {line1, "L_L", "20000", "1000"}},
        {"line length negative", Outcome::leftOut, inLine(0, "LL", V::real(-5)), {line1, "L_L", "-5"}},
        {"zones holding a line", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "zones", s.listOf({s.zones[0], s.lines[0]})); }, {"zones", "2"}},
        {"lines holding a zone", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "lines", s.listOf({s.zones[0], s.lines[1]})); }, {"lines", "1"}},
        {"$null in the zones", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "zones", s.listOf({s.zones[0], 0})); }, {"zones", "2"}},
        {"$null in the lines", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "lines", s.listOf({0, s.lines[1]})); }, {"lines", "1"}},
        {"no zone", Outcome::leftOut, [](StoredProject& s) { s.archive.setKey(s.known, "zones", s.listOf({})); }, {"zones"}},
        // The missing line's entries take the choice that gives the highest risk.
        {"zone per-line lists short", Outcome::kept, [](StoredProject& s) { s.cutPerLineLists(1, 1); }, {zone2, "P_SPD", "в файле 1 запись, в случае 2 линии"}},
    };
    // clang-format on
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        StoredProject stored;
        d.damage(stored);
        testing::internal::CaptureStderr();
        const ProjectReading reading = readProject(stored.archive.bytes());
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(reading.project);
        const std::vector<RiskObjectPtr>& cases = reading.project->rsk();
        const QStringList lines = reading.repairs.lines();
        ASSERT_FALSE(lines.isEmpty()) << "every damage is told";
        if (d.outcome == Outcome::leftOut) {
            ASSERT_EQ(cases.size(), 1u);
            EXPECT_EQ(cases[0]->name(), QStringLiteral("Other"));
            EXPECT_TRUE(lines.last().startsWith(label + QStringLiteral(": "))) << lines.last().toStdString();
        } else {
            ASSERT_EQ(cases.size(), 2u) << lines.join('\n').toStdString();
            for (RiskLoses loss : losses)
                EXPECT_GE(cases[1]->calcR(loss), known->calcR(loss)) << rawValue(loss).toStdString();
        }
        for (const QString& line : lines) {
            EXPECT_TRUE(line.startsWith(label)) << line.toStdString();
            for (const QString& word : d.told)
                EXPECT_TRUE(consoleText(line).contains(word) || (d.outcome == Outcome::leftOut && line == lines.last()))
                    << line.toStdString() << " lacks " << word.toStdString();
        }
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
    EXPECT_EQ(reading.repairs.lines()[0],
              QString::fromUtf8(
                  "Вариант a), зона 2 «\u2068%1\u2069», t_z: в файле текст «\u20688760,0\u2069»; взято число 8760")
                  .arg(name));
    EXPECT_EQ(console,
              QString::fromUtf8("ERROR: Вариант a), зона 2 «%1», t_z: в файле текст «8760,0»; взято число 8760\n")
                  .arg(name));
    setSystemLanguageForTesting(std::nullopt);
}
