// The case archive: what a case, its lines and its zones write, how they come back (also from
// files our writer never makes), the repairs of the reader, and the deep copy of a case.
#include "platform/console.h"
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "risk_model/riskArchive.h"
#include "support/keyed_archive_support.h"
#include "support/risk_values.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <set>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

using namespace tavix;
using tavix::test::Bplist;
using V = Bplist::Value;

namespace {

// ---- Every stored key of a case, read from the model ----------------------------------------

using Snapshot = std::map<std::string, std::string>;

// A number key: the number and the catalogue entry the value is bound to.
void number(Snapshot& s, const std::string& key, const RiskParamPtr& v, const PcVar& entry)
{
    // Records the stored number exactly (via test::exact) or "absent" when the value holds none.
    // The " entry" key checks by id that the value is bound to the catalogue entry the key belongs
    // to; a value bound to another entry shows that entry's symbol, so a mix-up between keys fails
    // with a readable difference.
    s[key] = v->rawDouble() ? test::exact(*v->rawDouble()) : "absent";
    s[key + " entry"] = v->param().id == entry.id ? "ok" : "wrong entry " + v->param().symbol.toStdString();
}

// Works like number(), but records the choice index instead of a number, with the same check that
// the value is bound to the expected entry.
void index(Snapshot& s, const std::string& key, const RiskParamPtr& v, const PcVar& entry)
{
    s[key] = QString::number(v->index()).toStdString();
    s[key + " entry"] = v->param().id == entry.id ? "ok" : "wrong entry " + v->param().symbol.toStdString();
}

// Flattens every stored key of a case, its lines and its zones into one sorted map of strings, so
// two cases compare key by key and a failure names the key. Lines and zones are keyed by position,
// such as "line1.Ct" or "zone0.pspd2", so changing their order also counts as a difference.
Snapshot snapshot(const RiskObject& c)
{
    Snapshot s;
    s["name"] = c.name().toStdString();
    number(s, "dimensionL", c.dimensionL(), paramL());
    number(s, "dimensionW", c.dimensionW(), paramW());
    number(s, "dimensionH", c.dimensionH(), paramH());
    // The building configuration is recorded as its raw enum value, the same integer the file
    // holds under "buildingConfig".
    s["buildingConfig"] = QString::number(rawValue(c.building())).toStdString();
    number(s, "customAd", c.customAd(), paramCustomAd());
    number(s, "customAm", c.customAm(), paramCustomAm());
    number(s, "Ng", c.Ng(), paramNg());
    index(s, "Ks1", c.Ks1(), paramKs1());
    index(s, "Cd", c.Cd(), paramCd());
    index(s, "Ce", c.Ce(), paramCe());
    index(s, "Pb", c.Pb(), paramPb());
    index(s, "Peb", c.Peb(), paramPeb());
    // Each of the four tolerable risks has three stored keys, a number, an on/off state and a
    // choice index, named as in the file: "Rt1.value", "Rt1.state", "Rt1.index" and so on.
    const RiskParamPtr rts[] = {c.Rt1(), c.Rt2(), c.Rt3(), c.Rt4()};
    for (int i = 0; i < 4; ++i) {
        const std::string key = "Rt" + QString::number(i + 1).toStdString();
        number(s, key + ".value", rts[i], paramRt());
        s[key + ".state"] = rts[i]->boolField() ? "on" : "off";
        s[key + ".index"] = QString::number(rts[i]->index()).toStdString();
    }
    s["useNsg"] = c.useNsg()->boolField() ? "on" : "off";
    // The counts are recorded as well, so a case that loses or gains a line or zone differs even
    // when the keys of the remaining ones match.
    s["lines"] = QString::number(c.lines().size()).toStdString();
    for (std::size_t i = 0; i < c.lines().size(); ++i) {
        const RiskLine& l = *c.lines()[i];
        const std::string p = "line" + QString::number(i).toStdString() + ".";
        s[p + "name"] = l.name().toStdString();
        number(s, p + "LL", l.LL(), paramLineLength());
        index(s, p + "LRs", l.LRs(), paramRs());
        number(s, p + "dimensionLdj", l.dimensionLdj(), paramLdj());
        number(s, p + "dimensionWdj", l.dimensionWdj(), paramWdj());
        number(s, p + "dimensionHdj", l.dimensionHdj(), paramHdj());
        s[p + "djBuilding"] = QString::number(rawValue(l.djBuilding())).toStdString();
        index(s, p + "Cdj", l.Cdj(), paramCdj());
        number(s, p + "customAdj", l.customAdj(), paramCustomAdj());
        index(s, p + "Ct", l.Ct(), paramCt());
        index(s, p + "Ci", l.Ci(), paramCi());
        index(s, p + "Cldx", l.Cldx(), paramCldx());
        index(s, p + "Clix", l.Clix(), paramClix());
        index(s, p + "Uw", l.Uw(), paramUw());
    }
    s["zones"] = QString::number(c.zones().size()).toStdString();
    for (std::size_t i = 0; i < c.zones().size(); ++i) {
        const RiskZone& z = *c.zones()[i];
        const std::string p = "zone" + QString::number(i).toStdString() + ".";
        s[p + "name"] = z.name().toStdString();
        number(s, p + "nz", z.nz(), paramnz());
        number(s, p + "tz", z.tz(), paramtz());
        number(s, p + "nzL2", z.nzL2(), paramnz2());
        s[p + "isLPZ0"] = z.isLPZ0() ? "on" : "off";
        number(s, p + "ca", z.ca(), paramcaL4());
        number(s, p + "cb", z.cb(), paramcbL4());
        number(s, p + "cc", z.cc(), paramccL4());
        number(s, p + "cs", z.cs(), paramcsL4());
        number(s, p + "cz", z.cz(), paramczL3());
        index(s, p + "Ptu", z.Ptu(), paramPtu());
        index(s, p + "Pta", z.Pta(), paramPta());
        index(s, p + "rt", z.rt(), paramLrt());
        index(s, p + "rf", z.rf(), paramLrf());
        index(s, p + "hz", z.hz(), paramLhz());
        index(s, p + "rp", z.rp(), paramLrp());
        index(s, p + "Ks2", z.Ks2(), paramKs2());
        index(s, p + "LfL1", z.LfL1(), paramLfL1());
        index(s, p + "LoL1", z.LoL1(), paramLoL1());
        index(s, p + "LfL2", z.LfL2(), paramLfL2());
        index(s, p + "LoL2", z.LoL2(), paramLoL2());
        // The two per-line lists of a zone are keyed by position within the list; their lengths
        // show only through which keys exist.
        for (std::size_t j = 0; j < z.Pspd().size(); ++j)
            index(s, p + "pspd" + QString::number(j).toStdString(), z.Pspd()[j], paramPspd());
        for (std::size_t j = 0; j < z.Ks3().size(); ++j)
            index(s, p + "ks3" + QString::number(j).toStdString(), z.Ks3()[j], paramKs3());
    }
    return s;
}

// The last choice of an entry: never its default in the catalogue, so a change shows.
int lastChoice(const PcVar& entry)
{
    // The index of the last choice of the entry's list; an entry with an empty list gives -1.
    return static_cast<int>(entry.list.size()) - 1;
}

// A case that differs from the default one in every stored key: three lines and three zones.
std::shared_ptr<RiskObject> everyFieldChanged()
{
    // Each field gets a value chosen so a round trip that drops or confuses a key changes the
    // snapshot. Names are Cyrillic so text encoding is exercised too.
    auto c = std::make_shared<RiskObject>();
    c->setName(QStringLiteral("Вариант Б"));
    c->setDimensionL(std::make_shared<RiskParam>(paramL(), 23.4));
    c->setDimensionW(std::make_shared<RiskParam>(paramW(), 13.85));
    c->setDimensionH(std::make_shared<RiskParam>(paramH(), 8.5));
    c->setBuilding(BuildingConfig::complex);
    c->setCustomAd(std::make_shared<RiskParam>(paramCustomAd(), 1234.5));
    c->setCustomAm(std::make_shared<RiskParam>(paramCustomAm(), 98765.25));
    c->setNg(std::make_shared<RiskParam>(paramNg(), 7.3));
    // Moves each case-level choice to the last one, or to 0 when it already is the last, so the
    // index changes whenever the entry has more than one choice.
    for (const RiskParamPtr& v : {c->Ks1(), c->Cd(), c->Ce(), c->Pb(), c->Peb()})
        v->setIndex(lastChoice(v->param()) == v->index() ? 0 : lastChoice(v->param()));
    const RiskParamPtr rts[] = {c->Rt1(), c->Rt2(), c->Rt3(), c->Rt4()};
    for (int i = 0; i < 4; ++i) {
        // Worked numbers: Rt1..Rt4 get 1.5e-5, 2e-5, 2.5e-5 and 3e-5, each state is flipped, and
        // the indices are 3, 2, 1, 0, so no two of the four agree and a swap of keys shows.
        rts[i]->setRawDouble(0.5e-5 * (i + 3));
        rts[i]->setBoolField(!rts[i]->boolField());
        rts[i]->setIndex(3 - i);
    }
    c->useNsg()->setBoolField(true);

    std::vector<RiskLinePtr> lines;
    for (int i = 0; i < 3; ++i) {
        auto l = std::make_shared<RiskLine>(QStringLiteral("Линия %1").arg(i + 1));
        // Line i gets LL 150+i, so the third line ("Линия 3") holds 152, which
        // IndependentReaderReadsACase expects.
        l->setLL(std::make_shared<RiskParam>(paramLineLength(), 150.0 + i));
        l->setDimensionLdj(std::make_shared<RiskParam>(paramLdj(), 11.0 + i));
        l->setDimensionWdj(std::make_shared<RiskParam>(paramWdj(), 12.0 + i));
        l->setDimensionHdj(std::make_shared<RiskParam>(paramHdj(), 13.0 + i));
        l->setCustomAdj(std::make_shared<RiskParam>(paramCustomAdj(), 14.5 + i));
        l->setDjBuilding(BuildingConfig::model);
        for (const RiskParamPtr& v : {l->LRs(), l->Cdj(), l->Ct(), l->Ci(), l->Cldx(), l->Clix(), l->Uw()})
            v->setIndex((v->index() + 1 + i) % static_cast<int>(v->param().list.size()));
        l->setVariableClid();
        lines.push_back(l);
    }
    c->setLines(lines);

    std::vector<RiskZonePtr> zones;
    for (int i = 0; i < 3; ++i) {
        std::vector<RiskParamPtr> pspd;
        std::vector<RiskParamPtr> ks3;
        for (int j = 0; j < 3; ++j) {
            // Worked numbers for zone i and line j: pspd is 1+(i+j)%4 and ks3 is 1+(i+2j)%3. Zone
            // 0 gives pspd 1,2,3 and ks3 1,3,2; zone 1 gives pspd 2,3,4 and ks3 2,1,3, as the
            // later tests expect.
            pspd.push_back(std::make_shared<RiskParam>(paramPspd(), QString(), false, 1 + (i + j) % 4, std::nullopt));
            ks3.push_back(std::make_shared<RiskParam>(paramKs3(), QString(), false, 1 + (i + 2 * j) % 3, std::nullopt));
        }
        auto z = std::make_shared<RiskZone>(QStringLiteral("Зона %1").arg(i + 1), pspd, ks3);
        z->setNz(std::make_shared<RiskParam>(paramnz(), 10.0 + i));
        z->setTz(std::make_shared<RiskParam>(paramtz(), 2000.0 + i));
        z->setNzL2(std::make_shared<RiskParam>(paramnz2(), 20.0 + i));
        z->setIsLPZ0(true);
        z->setCa(std::make_shared<RiskParam>(paramcaL4(), 1.5 + i));
        z->setCb(std::make_shared<RiskParam>(paramcbL4(), 2.5 + i));
        z->setCc(std::make_shared<RiskParam>(paramccL4(), 3.5 + i));
        z->setCs(std::make_shared<RiskParam>(paramcsL4(), 4.5 + i));
        z->setCz(std::make_shared<RiskParam>(paramczL3(), 5.5 + i));
        // The same wrap-around shift as for the lines, applied to the eleven zone choices, moving
        // zone i by 1+i.
        for (const RiskParamPtr& v : {z->Ptu(), z->Pta(), z->rt(), z->rf(), z->hz(), z->rp(), z->Ks2(), z->LfL1(),
                                      z->LoL1(), z->LfL2(), z->LoL2()})
            v->setIndex((v->index() + 1 + i) % static_cast<int>(v->param().list.size()));
        zones.push_back(z);
    }
    c->setZones(zones);
    return c;
}

// The writer under test; every test that writes a case goes through this.
QByteArray archiveOf(const RiskObject& c)
{
    return KeyedArchiver::archivedData(c);
}

// Fails the test when the archive as a whole cannot be read, but returns the root as it is, which
// may be null when the reader left the case out while the file itself was fine.
std::shared_ptr<RiskObject> readCase(const QByteArray& data)
{
    const auto result = KeyedUnarchiver::unarchive<RiskObject>(data);
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    return result.root;
}

// A case written by our writer, opened for editing: the UIDs of the case, its lines and zones.
struct StoredCase {
    // The written bytes, parsed into a list of objects that can be edited and turned back into
    // bytes.
    Bplist archive;
    std::uint64_t root = 0;
    std::vector<std::uint64_t> lines;
    std::vector<std::uint64_t> zones;

    explicit StoredCase(const RiskObject& c)
        : archive(Bplist::parse(archiveOf(c)))
    {
        // The case's UID is found through "$top"/"root", and the line and zone UIDs through the
        // case's arrays; any missing link becomes 0 or an empty list, which the tests then see as
        // a failing lookup.
        root = archive.uid({"$top", "root"}).value_or(0);
        lines = archive.arrayUids(archive.objectUid(root, "lines").value_or(0)).value_or(std::vector<std::uint64_t>{});
        zones = archive.arrayUids(archive.objectUid(root, "zones").value_or(0)).value_or(std::vector<std::uint64_t>{});
    }
    // An NSArray of integer objects, appended; its UID.
    std::uint64_t appendIntegerList(const std::vector<std::int64_t>& values)
    {
        // Each integer is appended as an object of its own and referred to by UID, as the writer
        // stores list elements.
        std::vector<V> refs;
        for (std::int64_t v : values)
            refs.push_back(V::uid(static_cast<std::int64_t>(archive.append(V::integer(v)))));
        // The new array borrows the class reference of the case's "lines" array, so it carries the
        // same array class as the lists the writer produces.
        const std::uint64_t arrayClass =
            archive.objectUid(archive.objectUid(root, "lines").value_or(0), "$class").value_or(0);
        // Returns the UID of the new array; nothing refers to it until a test stores it under a
        // key with setKey.
        return archive.append(
            V::dict({{"NS.objects", V::array(refs)}, {"$class", V::uid(static_cast<std::int64_t>(arrayClass))}}));
    }
};

// The result rows of a case, by their identities: reading and copying leave them as they were.
std::vector<QUuid> rowIds(const RiskObject& c)
{
    // The ids of all rows of the four result tables, in table order and then row order, so a
    // comparison also catches rows that are replaced or reordered.
    std::vector<QUuid> ids;
    for (const auto* table : {&c.riskR1(), &c.riskR2(), &c.riskR3(), &c.riskR4()})
        for (const RiskComponentData& row : *table)
            ids.push_back(row.id);
    return ids;
}

// True when no row of any of the four tables holds a value; tables without rows also give true.
bool allCellsEmpty(const RiskObject& c)
{
    for (const auto* table : {&c.riskR1(), &c.riskR2(), &c.riskR3(), &c.riskR4()})
        for (const RiskComponentData& row : *table)
            if (!row.values.empty())
                return false;
    return true;
}

} // namespace

// ---- Round trips --------------------------------------------------------------------------------

TEST(CaseArchive, RoundTripRestoresEveryKey)
{
    // Two cases are covered: the default one and one with every field changed, so keys are checked
    // both at their defaults and away from them.
    struct Case {
        const char* what;
        std::shared_ptr<RiskObject> riskCase;
    };
    const Case cases[] = {
        {"default case", std::make_shared<RiskObject>()},
        {"every field changed", everyFieldChanged()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = readCase(archiveOf(*c.riskCase));
        ASSERT_TRUE(read);
        const Snapshot before = snapshot(*c.riskCase);
        const Snapshot after = snapshot(*read);
        // Every key of the source must be in the read case with the same value; the size check
        // below then catches keys that only the read case has.
        for (const auto& [key, value] : before) {
            const auto it = after.find(key);
            ASSERT_NE(it, after.end()) << key;
            EXPECT_EQ(it->second, value) << key;
        }
        EXPECT_EQ(after.size(), before.size());
        // Td is derived from the stored Ng, not read.
        const double ng = *c.riskCase->Ng()->rawDouble();
        // Worked number: for Ng 7.3 this is round((7.3/0.04)^0.8) = round(182.5^0.8) =
        // round(64.4...) = 64. Both sides are exact doubles after rounding, so EXPECT_EQ is fine
        // here.
        EXPECT_EQ(read->Td()->rawDouble(), std::round(std::pow(ng / 0.04, 0.8)));
        // Cld and Cli are what the line's choices derive.
        for (std::size_t i = 0; i < read->lines().size(); ++i) {
            // Cld and Cli are not in the snapshot, since they are not stored; the read case must
            // derive the same indices the source holds.
            EXPECT_EQ(read->lines()[i]->Cld()->index(), c.riskCase->lines()[i]->Cld()->index());
            EXPECT_EQ(read->lines()[i]->Cli()->index(), c.riskCase->lines()[i]->Cli()->index());
        }
        // New identities everywhere; no result computed.
        EXPECT_NE(read->id(), c.riskCase->id());
        for (std::size_t i = 0; i < read->lines().size(); ++i)
            EXPECT_NE(read->lines()[i]->id(), c.riskCase->lines()[i]->id());
        for (std::size_t i = 0; i < read->zones().size(); ++i)
            EXPECT_NE(read->zones()[i]->id(), c.riskCase->zones()[i]->id());
        // Results are not part of the file, so every table of the read case must be empty even
        // though the source has rows.
        EXPECT_TRUE(allCellsEmpty(*read));
    }
}

// The keys of the three classes, their kinds and their order are the file format.
TEST(CaseArchive, KeysKindsAndOrderInTheFile)
{
    using Keys = std::vector<std::pair<std::string, std::string>>;
    // The kind names are those objectKeyType reports: "uid" for references to objects (texts,
    // arrays, the class), and "real", "integer" and "bool" for values stored in place.
    const std::string O = "uid", D = "real", I = "integer", B = "bool";
    // The vectors are compared whole, so a key that is added, dropped, renamed, moved or given
    // another kind fails the test.
    const Keys caseKeys =
        {{"name", O},      {"dimensionL", D}, {"dimensionW", D}, {"dimensionH", D}, {"buildingConfig", I},
         {"customAd", D},  {"customAm", D},   {"Ng", D},         {"Ks1", I},        {"lines", O},
         {"zones", O},     {"Cd", I},         {"Ce", I},         {"Pb", I},         {"Peb", I},
         {"Rt1.value", D}, {"Rt1.state", B},  {"Rt1.index", I},  {"Rt2.value", D},  {"Rt2.state", B},
         {"Rt2.index", I}, {"Rt3.value", D},  {"Rt3.state", B},  {"Rt3.index", I},  {"Rt4.value", D},
         {"Rt4.state", B}, {"Rt4.index", I},  {"useNsg", B},     {"$class", O}};
    const Keys lineKeys = {{"name", O},         {"LL", D},           {"LRs", I},        {"dimensionLdj", D},
                           {"dimensionWdj", D}, {"dimensionHdj", D}, {"djBuilding", I}, {"Cdj", I},
                           {"customAdj", D},    {"Ct", I},           {"Ci", I},         {"Cldx", I},
                           {"Clix", I},         {"Uw", I},           {"$class", O}};
    const Keys zoneKeys = {{"name", O}, {"nz", D},   {"tz", D},   {"nzL2", D}, {"isLPZ0", B}, {"ca", D},
                           {"cb", D},   {"cc", D},   {"cs", D},   {"cz", D},   {"Ptu", I},    {"Pta", I},
                           {"rt", I},   {"rf", I},   {"hz", I},   {"rp", I},   {"Ks2", I},    {"LfL1", I},
                           {"LoL1", I}, {"LfL2", I}, {"LoL2", I}, {"pspd", O}, {"ks3", O},    {"$class", O}};

    // Three lines and three zones, so the line and zone checks below run on several objects each.
    const auto c = everyFieldChanged();
    StoredCase stored(*c);
    // Lists the keys of one object in their stored order, each with its kind.
    auto kindsOf = [&](std::uint64_t uid) {
        Keys keys;
        for (const std::string& key : stored.archive.objectKeys(uid))
            keys.emplace_back(key, stored.archive.objectKeyType(uid, key.c_str()));
        return keys;
    };
    EXPECT_EQ(kindsOf(stored.root), caseKeys);
    // The stored class names are fixed strings; the reader looks classes up by them.
    EXPECT_EQ(stored.archive.className(stored.root), "Tavix_Tools.RiskObject");
    ASSERT_EQ(stored.lines.size(), 3u);
    ASSERT_EQ(stored.zones.size(), 3u);
    for (std::uint64_t uid : stored.lines) {
        EXPECT_EQ(kindsOf(uid), lineKeys);
        EXPECT_EQ(stored.archive.className(uid), "Tavix_Tools.RiskLine");
    }
    for (std::uint64_t uid : stored.zones) {
        EXPECT_EQ(kindsOf(uid), zoneKeys);
        EXPECT_EQ(stored.archive.className(uid), "Tavix_Tools.RiskZone");
    }
    // "pspd" and "ks3" are lists of integers, one per line.
    const std::uint64_t zone = stored.zones[1];
    // Each element is read as an integer object; -1 marks an element that is no integer, which
    // then makes the comparison fail.
    std::vector<std::int64_t> pspd, ks3;
    const auto pspdUids = stored.archive.arrayUids(stored.archive.objectUid(zone, "pspd").value_or(0));
    const auto ks3Uids = stored.archive.arrayUids(stored.archive.objectUid(zone, "ks3").value_or(0));
    ASSERT_TRUE(pspdUids && ks3Uids);
    for (std::uint64_t uid : *pspdUids)
        pspd.push_back(stored.archive.integerObject(uid).value_or(-1));
    for (std::uint64_t uid : *ks3Uids)
        ks3.push_back(stored.archive.integerObject(uid).value_or(-1));
    // Zone 1 holds pspd 1+(1+j)%4 and ks3 1+(1+2j)%3 for lines j = 0, 1, 2, giving 2,3,4 and
    // 2,1,3.
    EXPECT_EQ(pspd, (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(ks3, (std::vector<std::int64_t>{2, 1, 3}));
}

// python3's plistlib reads a case file: envelope, class names and some keys.
TEST(CaseArchive, IndependentReaderReadsACase)
{
    const auto c = everyFieldChanged();
    // The archive is read by python3's plistlib through a helper that dumps it as JSON; an empty
    // object means that read failed.
    const QJsonObject dump = tavix::test::readWithPlistlib(archiveOf(*c));
    ASSERT_FALSE(dump.isEmpty());
    EXPECT_EQ(dump["archiver"].toString(), QStringLiteral("NSKeyedArchiver"));
    EXPECT_EQ(dump["version"].toInt(), 100000);
    const QJsonObject root = dump["root"].toObject();
    EXPECT_EQ(root["$classname"].toString(), QStringLiteral("Tavix_Tools.RiskObject"));
    EXPECT_EQ(root["$classes"].toArray(), (QJsonArray{"Tavix_Tools.RiskObject", "NSObject"}));
    EXPECT_EQ(root["name"].toString(), QStringLiteral("Вариант Б"));
    EXPECT_EQ(root["Ng"].toObject()["real"].toDouble(), 7.3);
    // everyFieldChanged sets BuildingConfig::complex, which the file holds as the integer 3.
    EXPECT_EQ(root["buildingConfig"].toObject()["int"].toInt(), 3);
    EXPECT_EQ(root["useNsg"].toObject()["bool"].toBool(), true);
    const QJsonArray lines = root["lines"].toArray();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2].toObject()["$classname"].toString(), QStringLiteral("Tavix_Tools.RiskLine"));
    EXPECT_EQ(lines[2].toObject()["name"].toString(), QStringLiteral("Линия 3"));
    // The third line was given LL 150+2.
    EXPECT_EQ(lines[2].toObject()["LL"].toObject()["real"].toDouble(), 152.0);
    const QJsonArray zones = root["zones"].toArray();
    ASSERT_EQ(zones.size(), 3);
    EXPECT_EQ(zones[0].toObject()["$classname"].toString(), QStringLiteral("Tavix_Tools.RiskZone"));
    // Zone 0, from the formulas in everyFieldChanged: pspd 1+j%4 and ks3 1+(2j)%3, for j = 0, 1,
    // 2.
    EXPECT_EQ(zones[0].toObject()["pspd"].toArray(), (QJsonArray{1, 2, 3}));
    EXPECT_EQ(zones[0].toObject()["ks3"].toArray(), (QJsonArray{1, 3, 2}));
}

// ---- Stored cases that lack keys or hold the wrong kind ---------------------------------------

// A missing or unusable "name" of a line or zone reads empty; a case without a name, lines, zones
// or a choice it always holds yields nothing.
TEST(CaseArchive, MissingAndWrongKeys)
{
    const auto source = std::make_shared<RiskObject>();
    // The default case is assumed to hold Cd at 2 and Uw of its first line at 1; the edits below
    // start from these defaults.
    ASSERT_EQ(source->Cd()->index(), 2);
    ASSERT_EQ(source->lines()[0]->Uw()->index(), 1);
    {
        // A missing name, or one that is no text, reads as the empty one, told: a name is no
        // value the case is computed with.
        setSystemLanguageForTesting(QStringLiteral("ru"));
        StoredCase s(*source);
        s.archive.setKey(s.zones[1], "name", std::nullopt);
        s.archive.setKey(s.lines[1], "name", V::integer(5));
        testing::internal::CaptureStderr();
        const auto read = readCase(s.archive.bytes());
        // Captured stderr is split into lines, with empty parts skipped so the trailing newline
        // adds none.
        const QStringList err =
            QString::fromStdString(testing::internal::GetCapturedStderr()).split('\n', Qt::SkipEmptyParts);
        setSystemLanguageForTesting(std::nullopt);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->zones()[1]->name(), QString());
        EXPECT_EQ(read->lines()[1]->name(), QString());
        // Exactly two lines are expected, the line's message first and the zone's second.
        ASSERT_EQ(err.size(), 2) << err.join('\n').toStdString();
        EXPECT_TRUE(err[0].endsWith(QString::fromUtf8(", линия 2: на месте имени в файле 5; имя оставлено пустым")))
            << err[0].toStdString();
        EXPECT_TRUE(err[1].endsWith(QString::fromUtf8(", зона 2: имени нет в файле; имя оставлено пустым")))
            << err[1].toStdString();
    }
    // Each row changes one key of the case object itself; a stored std::nullopt removes the key.
    struct Yields {
        const char* what;
        std::string key;
        std::optional<V> stored;
    };
    const Yields nothing[] = {
        {"no name", "name", std::nullopt},
        {"a name that is a number", "name", V::real(1)},
        {"no zones", "zones", std::nullopt},
        {"no lines", "lines", std::nullopt},
        {"lines that are a text", "lines", V::uid(0)}, // replaced below by a text's UID
        {"lines that are zones", "lines", V::uid(0)},  // replaced below by the zones' UID
        {"no Ng", "Ng", std::nullopt},
        {"no Cd", "Cd", std::nullopt},
    };
    // Each row starts from a fresh archive of the same default case, so only the one key differs.
    for (const Yields& y : nothing) {
        SCOPED_TRACE(y.what);
        StoredCase s(*source);
        std::optional<V> value = y.stored;
        // The rows are recognised by their "what" text, so renaming either of these two rows
        // leaves the placeholder UID 0 stored.
        if (std::string(y.what) == "lines that are a text")
            value = V::uid(static_cast<std::int64_t>(s.archive.append(V::string("lines"))));
        if (std::string(y.what) == "lines that are zones")
            value = V::uid(static_cast<std::int64_t>(*s.archive.objectUid(s.root, "zones")));
        s.archive.setKey(s.root, y.key, value);
        testing::internal::CaptureStderr();
        const auto result = KeyedUnarchiver::unarchive<RiskObject>(s.archive.bytes());
        const std::string err = testing::internal::GetCapturedStderr();
        // The file as a whole still reads; only the case is left out, which shows as a null root,
        // and the reader writes an "ERROR: " line about it.
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_FALSE(result.root);
        EXPECT_NE(err.find("ERROR: "), std::string::npos) << "a case that is left out is reported";
    }
}

// Stored zones whose per-line lists are written by hand (the zone read by itself keeps them as
// stored, within the choices).
TEST(CaseArchive, ZonePerLineListsAsStored)
{
    // A zone read by itself keeps its pspd list as stored and fits ks3 to its length: a longer ks3
    // is cut, for example {1,3,2} becomes {1,3}, and a shorter one is filled with 0, so {3}
    // becomes {3,0}.
    struct Case {
        const char* what;
        std::vector<std::int64_t> pspd, ks3;
        std::vector<int> wantPspd, wantKs3;
    };
    const Case cases[] = {
        {"ks3 longer than pspd", {2, 0}, {1, 3, 2}, {2, 0}, {1, 3}},
        {"both empty", {}, {}, {}, {}},
        {"ks3 shorter than pspd", {1, 4}, {3}, {1, 4}, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A zone written alone makes an archive whose root is the zone itself.
        const RiskZone zone(QStringLiteral("z"));
        Bplist archive = Bplist::parse(KeyedArchiver::archivedData(zone));
        const std::uint64_t root = *archive.uid({"$top", "root"});
        // The class reference of the zone's own pspd array is borrowed for the arrays built below.
        const std::uint64_t arrayClass = *archive.objectUid(*archive.objectUid(root, "pspd"), "$class");
        // Builds an array of integer objects in this archive, as StoredCase::appendIntegerList
        // does, and returns a UID value ready to be stored under a key.
        auto list = [&](const std::vector<std::int64_t>& values) {
            std::vector<V> refs;
            for (std::int64_t v : values)
                refs.push_back(V::uid(static_cast<std::int64_t>(archive.append(V::integer(v)))));
            return V::uid(static_cast<std::int64_t>(archive.append(
                V::dict({{"NS.objects", V::array(refs)}, {"$class", V::uid(static_cast<std::int64_t>(arrayClass))}}))));
        };
        archive.setKey(root, "pspd", list(c.pspd));
        archive.setKey(root, "ks3", list(c.ks3));
        testing::internal::CaptureStderr();
        const auto result = KeyedUnarchiver::unarchive<RiskZone>(archive.bytes());
        // The reader's stderr is captured only to keep it off the test output; it is not checked
        // here.
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(result.ok() && result.root);
        std::vector<int> pspd, ks3;
        for (const auto& v : result.root->Pspd())
            pspd.push_back(v->index());
        for (const auto& v : result.root->Ks3())
            ks3.push_back(v->index());
        EXPECT_EQ(pspd, c.wantPspd);
        EXPECT_EQ(ks3, c.wantKs3);
    }
}

// ---- Repairs of the reader ------------------------------------------------------------------

// A choice index outside its entry's choices, or one that reads as no whole number, a
// configuration outside 0..4 and a number beyond its bound leave the case out; a tolerable risk
// that is not a number or lies below zero reads as 0, which makes no case look safer; each with an
// "ERROR: " line naming the field as the window labels it.
TEST(CaseArchive, ValuesOutOfRangeLeaveTheCaseOut)
{
    // Each row names which object to edit, the key, the value to store in it, how to read the
    // field back, the result wanted and the field's label in the repair line.
    enum Where { InCase, InLine, InZone };
    struct Case {
        Where where;
        std::string key;
        V stored;
        std::function<std::string(const RiskObject&)> read;
        std::string want;
        std::string label;
    };
    // The non-finite values are used both as stored numbers that must leave a case out and as
    // tolerable risks that must read as 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // idx and num turn a getter into a reader that gives the field in the snapshot's format, so
    // results compare as text.
    auto idx = [](auto get) {
        return [get](const RiskObject& c) { return QString::number(get(c)->index()).toStdString(); };
    };
    auto num = [](auto get) {
        return
            [get](const RiskObject& c) { return get(c)->rawDouble() ? test::exact(*get(c)->rawDouble()) : "absent"; };
    };
    // The sentinel for rows where the read case must be null; any other want is compared with the
    // field's read value.
    const std::string leftOut = "left out";
    // Cd at 4 or -1 lies outside its choices, 1<<40 is no usable index, and 1e300 or true are no
    // whole index; the Rt1 rows are the only ones that keep the case, reading NaN and -inf as 0.
    const Case cases[] = {
        {InCase, "Cd", V::integer(4), idx([](const RiskObject& c) { return c.Cd(); }), leftOut, "C_D"},
        {InCase, "Cd", V::integer(-1), idx([](const RiskObject& c) { return c.Cd(); }), leftOut, "C_D"},
        {InCase, "Cd", V::integer(std::int64_t(1) << 40), idx([](const RiskObject& c) { return c.Cd(); }), leftOut,
         "C_D"},
        {InCase, "Cd", V::real(1e300), idx([](const RiskObject& c) { return c.Cd(); }), leftOut, "C_D"},
        {InCase, "Cd", V::boolean(true), idx([](const RiskObject& c) { return c.Cd(); }), leftOut, "C_D"},
        {InCase, "Ks1", V::integer(99), idx([](const RiskObject& c) { return c.Ks1(); }), leftOut, "K_S1"},
        {InCase, "Rt2.index", V::integer(4), idx([](const RiskObject& c) { return c.Rt2(); }), leftOut, "R_T (R2)"},
        {InCase, "buildingConfig", V::integer(5),
         [](const RiskObject& c) { return QString::number(rawValue(c.building())).toStdString(); }, leftOut,
         "buildingConfig"},
        {InCase, "buildingConfig", V::integer(-1),
         [](const RiskObject& c) { return QString::number(rawValue(c.building())).toStdString(); }, leftOut,
         "buildingConfig"},
        {InCase, "Ng", V::real(inf), num([](const RiskObject& c) { return c.Ng(); }), leftOut, "N_G"},
        {InCase, "Rt1.value", V::real(nan), num([](const RiskObject& c) { return c.Rt1(); }), "0", "R_T (R1)"},
        {InCase, "Rt1.value", V::real(-inf), num([](const RiskObject& c) { return c.Rt1(); }), "0", "R_T (R1)"},
        {InLine, "djBuilding", V::integer(7),
         [](const RiskObject& c) { return QString::number(rawValue(c.lines()[0]->djBuilding())).toStdString(); },
         leftOut, "djBuilding"},
        {InLine, "Uw", V::integer(5), idx([](const RiskObject& c) { return c.lines()[0]->Uw(); }), leftOut, "U_W"},
        {InLine, "Ci", V::integer(-2), idx([](const RiskObject& c) { return c.lines()[0]->Ci(); }), leftOut, "C_I"},
        {InZone, "LfL1", V::integer(-3), idx([](const RiskObject& c) { return c.zones()[0]->LfL1(); }), leftOut, "L_F"},
        {InZone, "Ks2", V::real(99.5), idx([](const RiskObject& c) { return c.zones()[0]->Ks2(); }), leftOut, "K_S2"},
        {InZone, "nz", V::real(inf), num([](const RiskObject& c) { return c.zones()[0]->nz(); }), leftOut, "n_z"},
    };
    // Every row edits a fresh archive of the default case.
    const auto source = std::make_shared<RiskObject>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        StoredCase s(*source);
        // Line and zone rows always edit the first line or zone of the case.
        const std::uint64_t uid = c.where == InCase ? s.root : c.where == InLine ? s.lines[0] : s.zones[0];
        s.archive.setKey(uid, c.key, c.stored);
        testing::internal::CaptureStderr();
        const auto read = readCase(s.archive.bytes());
        const std::string err = testing::internal::GetCapturedStderr();
        // readCase still requires the file to read, so a left-out case shows only as a null
        // result.
        if (c.want == leftOut) {
            EXPECT_FALSE(read);
        } else {
            ASSERT_TRUE(read);
            EXPECT_EQ(c.read(*read), c.want);
        }
        // Every row, kept or left out, must write an "ERROR: " line.
        EXPECT_NE(err.find("ERROR: "), std::string::npos) << err;
        // The label is matched with its surrounding ", " and ": ", so it cannot match inside
        // another label or inside the value text.
        EXPECT_NE(err.find(", " + c.label + ": "), std::string::npos) << err;
    }
}

// Each repair line says what the file held, as what it was (a number, a text, a number in an
// object of its own), and what became of it, in the system's language: nothing doubled, nothing
// said about a risk where nothing below the bound is at stake. A number object a key refers to is
// the number it holds, as a text that holds one is.
TEST(CaseArchive, RepairLinesSayWhatIsSo)
{
    // Each row stores one value, in the case or its first zone, and checks the first repair line's
    // end in the given language.
    enum Where { InCase, InZone };
    struct Row {
        const char* language;
        Where where;
        const char* key;
        V stored; // V::uid(-1) refers to a number object 2.5
        bool kept;
        const char* line; // the end of the one line told, after whose value it is
    };
    // clang-format off
    const Row rows[] = {
        {"ru", InCase, "Cd",     V::real(3.0),      true,  ", C_D: в файле число 3.0; взят выбор 3 (значение 2)"},
        {"uk", InCase, "Cd",     V::real(3.0),      true,  ", C_D: у файлі число 3.0; взято вибір 3 (значення 2)"},
        {"ru", InCase, "Ng",     V::uid(-1),        true,  ", N_G: в файле число 2.5, записанное отдельным объектом; взято 2.5"},
        {"uk", InCase, "Ng",     V::uid(-1),        true,  ", N_G: у файлі число 2.5, записане окремим об’єктом; взято 2.5"},
        {"ru", InCase, "useNsg", V::string("1"),    true,  ", useNsg: в файле текст «1»; переключатель включён"},
        {"uk", InCase, "useNsg", V::string("1"),    true,  ", useNsg: у файлі текст «1»; перемикач увімкнено"},
        {"ru", InCase, "useNsg", V::real(0),        true,  ", useNsg: в файле число 0.0; переключатель выключен"},
        {"ru", InZone, "nz",     V::string("−12"),  false, ", n_z: в файле «−12», меньше наименьшего значения 0"},
        {"uk", InZone, "nz",     V::string("−12"),  false, ", n_z: у файлі «−12», менше за найменше значення 0"},
        {"ru", InZone, "nz",     V::string("0,500"), true, ", n_z: в файле текст «0,500»; взято число 0.5"},
        {"ru", InZone, "nz",     V::string("1234,567"), true, ", n_z: в файле текст «1234,567»; взято число 1234.567"},
    };
    // clang-format on
    const auto source = std::make_shared<RiskObject>();
    // The language is set before the archive is read and reset before any assertion, as in
    // MissingAndWrongKeys.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.language) + " " + r.key + " " + r.line);
        setSystemLanguageForTesting(QString::fromLatin1(r.language));
        StoredCase s(*source);
        V stored = r.stored;
        // Any UID row gets a new real object 2.5, appended to this archive, in place of the
        // placeholder.
        if (stored.kind == V::Kind::Uid)
            stored = V::uid(std::int64_t(s.archive.append(V::real(2.5))));
        s.archive.setKey(r.where == InCase ? s.root : s.zones[0], r.key, stored);
        testing::internal::CaptureStderr();
        const auto result = KeyedUnarchiver::unarchive<RiskObject>(s.archive.bytes());
        testing::internal::GetCapturedStderr();
        setSystemLanguageForTesting(std::nullopt);
        // Only the nz stored as "−12" is left out, being below the lower bound 0; every other row
        // keeps the case.
        EXPECT_EQ(bool(result.root), r.kept);
        const QStringList lines = result.repairs.lines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(consoleText(lines[0]).endsWith(QString::fromUtf8(r.line))) << lines.join('\n').toStdString();
        // A kept case gives the one repair line; a left-out case gives that line plus one more.
        EXPECT_EQ(lines.size(), r.kept ? 1 : 2) << lines.join('\n').toStdString();
    }
}

// After a case is read every zone holds exactly one PSPD and one KS3 entry per line: missing ones
// take the default choice, extra ones are dropped unread; a list that is none, or a choice outside
// the entry's, leaves the case out.
TEST(CaseArchive, PerLineListsFitTheLinesOfTheCase)
{
    // Each row stores both lists of the second zone; wantPspd empty means the case is left out,
    // and "reported" says whether an "ERROR: " line is expected.
    struct Case {
        const char* what;
        std::optional<std::vector<std::int64_t>> pspd, ks3; // none: the key holds a text
        std::vector<int> wantPspd, wantKs3;
        bool reported;
    };
    // Worked rows for two lines: {1,2,3} is cut to {1,2}; {4} is filled to {4,0}; empty lists
    // become {0,0}; and extra entries that are no valid choices, such as -1, 99 or 77, are dropped
    // without being checked.
    const Case cases[] = {
        {"as written", std::vector<std::int64_t>{1, 2}, std::vector<std::int64_t>{3, 1}, {1, 2}, {3, 1}, false},
        {"both empty", std::vector<std::int64_t>{}, std::vector<std::int64_t>{}, {0, 0}, {0, 0}, true},
        {"one line too many",
         std::vector<std::int64_t>{1, 2, 3},
         std::vector<std::int64_t>{3, 2, 1},
         {1, 2},
         {3, 2},
         true},
        {"entries beyond the lines that are no choices",
         std::vector<std::int64_t>{1, 2, -1, 99},
         std::vector<std::int64_t>{3, 2, 77, 1},
         {1, 2},
         {3, 2},
         true},
        {"one entry short", std::vector<std::int64_t>{4}, std::vector<std::int64_t>{2}, {4, 0}, {2, 0}, true},
        {"ks3 shorter than pspd", std::vector<std::int64_t>{1, 2}, std::vector<std::int64_t>{3}, {1, 2}, {3, 0}, true},
        {"ks3 longer than pspd",
         std::vector<std::int64_t>{1, 2},
         std::vector<std::int64_t>{3, 1, 2},
         {1, 2},
         {3, 1},
         true},
        // A list that says no choice for a line leaves the case out.
        {"pspd not a list", std::nullopt, std::vector<std::int64_t>{3, 1}, {}, {}, true},
        {"ks3 not a list", std::vector<std::int64_t>{1, 2}, std::nullopt, {}, {}, true},
        {"choices outside the entries",
         std::vector<std::int64_t>{5, -1},
         std::vector<std::int64_t>{4, 2},
         {},
         {},
         true},
    };
    // The default case has two lines, so every zone must end with two entries in each list.
    const auto source = std::make_shared<RiskObject>(); // two lines
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoredCase s(*source);
        // A text object, appended afresh for each row; a list that is std::nullopt points its key
        // at this text instead of an array.
        const std::uint64_t text = s.archive.append(V::string("not a list"));
        // Only the second zone is edited; the first keeps its lists as written.
        s.archive.setKey(s.zones[1], "pspd",
                         V::uid(static_cast<std::int64_t>(c.pspd ? s.appendIntegerList(*c.pspd) : text)));
        s.archive.setKey(s.zones[1], "ks3",
                         V::uid(static_cast<std::int64_t>(c.ks3 ? s.appendIntegerList(*c.ks3) : text)));
        testing::internal::CaptureStderr();
        const auto read = readCase(s.archive.bytes());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("ERROR: ") != std::string::npos, c.reported) << err;
        // An empty wantPspd is the sign of a left-out case; the "both empty" row expects {0,0}, so
        // it is kept.
        if (c.wantPspd.empty()) {
            EXPECT_FALSE(read);
            continue;
        }
        ASSERT_TRUE(read);
        // Every zone, not just the edited one, must hold one entry per line in each list.
        for (const RiskZonePtr& z : read->zones()) {
            EXPECT_EQ(z->Pspd().size(), read->lines().size());
            EXPECT_EQ(z->Ks3().size(), read->lines().size());
        }
        std::vector<int> pspd, ks3;
        for (const auto& v : read->zones()[1]->Pspd())
            pspd.push_back(v->index());
        for (const auto& v : read->zones()[1]->Ks3())
            ks3.push_back(v->index());
        EXPECT_EQ(pspd, c.wantPspd);
        EXPECT_EQ(ks3, c.wantKs3);
        EXPECT_EQ(err.find("ERROR: ") != std::string::npos, c.reported) << err;
    }
}

// A free number without a number (a cleared field) is written as the number it reads as, and a
// zone whose KS3 list fell short still writes one KS3 element per PSPD element: a save never fails.
TEST(CaseArchive, WriterStoresClearedNumbersAsTheyRead)
{
    // Cleared numbers and a short KS3 list are set directly on the model, as an edit could leave
    // them.
    auto c = std::make_shared<RiskObject>();
    c->dimensionL()->setRawDouble(std::nullopt);
    c->Ng()->setRawDouble(std::nullopt);
    c->Rt2()->setRawDouble(std::nullopt);
    c->lines()[1]->LL()->setRawDouble(std::nullopt);
    c->zones()[0]->cz()->setRawDouble(std::nullopt);
    // The second zone keeps two PSPD entries but only its first KS3 entry.
    c->zones()[1]->setKs3({c->zones()[1]->Ks3()[0]});
    // Whatever value the cleared Rt2 reads as is what the writer must store.
    const double rt2Reads = c->Rt2()->value();

    const QByteArray data = archiveOf(*c);
    ASSERT_FALSE(data.isEmpty());
    StoredCase s(*c);
    // The other cleared numbers are expected to read as 0.0, and are stored as that.
    EXPECT_EQ(s.archive.objectReal(s.root, "dimensionL"), 0.0);
    EXPECT_EQ(s.archive.objectReal(s.root, "Ng"), 0.0);
    EXPECT_EQ(s.archive.objectReal(s.root, "Rt2.value"), rt2Reads);
    EXPECT_EQ(s.archive.objectReal(s.lines[1], "LL"), 0.0);
    EXPECT_EQ(s.archive.objectReal(s.zones[0], "cz"), 0.0);
    // The short KS3 list is written with two elements, one per PSPD element.
    EXPECT_EQ(s.archive.arrayUids(*s.archive.objectUid(s.zones[1], "ks3"))->size(), 2u);

    const auto read = readCase(data);
    ASSERT_TRUE(read);
    // The written file reads back as the cleared case read before it was saved.
    EXPECT_EQ(read->dimensionL()->value(), 0.0);
    EXPECT_EQ(read->Rt2()->value(), rt2Reads);
    EXPECT_EQ(read->zones()[1]->Ks3().size(), 2u);
}

// ---- The coding of a parameter value by itself --------------------------------------------------

TEST(RiskParamArchive, RoundTripKeepsTheFieldsButNotTheDefinition)
{
    // Each row sets every field a RiskParam stores: index, text, bool, text-type flag and an
    // optional number.
    struct Case {
        const char* what;
        int index;
        QString textField;
        bool boolField, fieldTextType;
        std::optional<double> rawDouble;
    };
    const Case cases[] = {
        {"number present", 3, QStringLiteral("2.5e1 м"), true, true, 0.125},
        {"number absent", 2, QString(), false, false, std::nullopt},
        {"negative index", -4, QStringLiteral("x"), true, false, -7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The arguments are the catalogue entry, the text, the bool, the index and the optional
        // number; the Cd entry is used only as a definition that must not be stored.
        RiskParam value(paramCd(), c.textField, c.boolField, c.index, c.rawDouble);
        value.setFieldTextType(c.fieldTextType);
        const auto result = KeyedUnarchiver::unarchive<RiskParam>(KeyedArchiver::archivedData(value));
        ASSERT_TRUE(result.ok() && result.root);
        const RiskParam& r = *result.root;
        EXPECT_EQ(r.index(), c.index);
        EXPECT_EQ(r.textField(), c.textField);
        EXPECT_EQ(r.boolField(), c.boolField);
        EXPECT_EQ(r.fieldTextType(), c.fieldTextType);
        EXPECT_EQ(r.rawDouble(), c.rawDouble);
        // The read value gets an id of its own.
        EXPECT_NE(r.id(), value.id());
        // The definition is not in the file, so the read value is bound to paramInit(), with no
        // title, symbol or choices.
        EXPECT_EQ(r.param().id, paramInit().id);
        EXPECT_TRUE(r.title().isEmpty());
        EXPECT_TRUE(r.symbol().isEmpty());
        EXPECT_TRUE(r.param().list.empty());
    }
    // Keys missing: 0, empty, false, absent.
    const auto bare = KeyedUnarchiver::unarchive<RiskParam>(
        tavix::test::singleObjectArchive("Tavix_Tools.RiskParam", {}));
    // An archive of the class with no keys at all must still read, each field at its empty value.
    ASSERT_TRUE(bare.root);
    EXPECT_EQ(bare.root->index(), 0);
    EXPECT_TRUE(bare.root->textField().isEmpty());
    EXPECT_FALSE(bare.root->boolField());
    EXPECT_FALSE(bare.root->fieldTextType());
    EXPECT_FALSE(bare.root->rawDouble());
}

// ---- Deep copy ----------------------------------------------------------------------------------

TEST(CaseCopy, CopiesEveryKeyIntoNewObjects)
{
    // The source differs from the default in every field, so a key the copy misses shows in the
    // snapshot.
    const auto source = everyFieldChanged();
    // Three lines and two zones.
    source->setZones({source->zones()[0], source->zones()[2]});
    source->lines()[1]->Cld()->setIndex(3); // copied as it is, not derived again
    // Taken after the edits above, so it holds exactly what the copy must reproduce.
    const Snapshot before = snapshot(*source);

    RiskObject target;
    // The copy must keep the target's own identities and result rows: values are written into the
    // existing target, not by replacing it.
    const QUuid targetId = target.id();
    const QUuid targetSomeId = target.someId();
    const std::vector<QUuid> targetRows = rowIds(target);
    copyObject(target, *source);

    EXPECT_EQ(snapshot(target), before);
    EXPECT_EQ(snapshot(*source), before) << "the source is not changed";
    EXPECT_EQ(target.id(), targetId);
    EXPECT_EQ(target.someId(), targetSomeId);
    EXPECT_EQ(rowIds(target), targetRows);
    EXPECT_TRUE(allCellsEmpty(target));
    // Td follows from the copied Ng, 7.3, the same 64 worked out in RoundTripRestoresEveryKey.
    EXPECT_EQ(target.Td()->rawDouble(), std::round(std::pow(7.3 / 0.04, 0.8)));
    ASSERT_EQ(target.lines().size(), 3u);
    ASSERT_EQ(target.zones().size(), 2u);
    // Cld was set to 3 above and must survive the copy unchanged.
    EXPECT_EQ(target.lines()[1]->Cld()->index(), 3);
    EXPECT_EQ(target.lines()[1]->Cli()->index(), source->lines()[1]->Cli()->index());

    // Nothing is shared: every line, zone and value is the target's own.
    for (std::size_t i = 0; i < 3; ++i) {
        // Pointer comparisons: the copy makes new objects; it does not share the source's.
        EXPECT_NE(target.lines()[i], source->lines()[i]);
        EXPECT_NE(target.lines()[i]->id(), source->lines()[i]->id());
        EXPECT_NE(target.lines()[i]->LL(), source->lines()[i]->LL());
    }
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(target.zones()[i], source->zones()[i]);
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_NE(target.zones()[i]->Pspd()[j], source->zones()[i]->Pspd()[j]);
            EXPECT_NE(target.zones()[i]->Ks3()[j], source->zones()[i]->Ks3()[j]);
        }
    }
    EXPECT_NE(target.dimensionL(), source->dimensionL());
    EXPECT_NE(target.Rt1(), source->Rt1());
    // Changes on the target after the copy; the source snapshot staying equal proves none of these
    // values is shared.
    target.zones()[0]->Pspd()[0]->setIndex(0);
    target.lines()[0]->Uw()->setIndex(0);
    target.Rt3()->setRawDouble(1.0);
    EXPECT_EQ(snapshot(*source), before);
}

// Unlike the writer, which stores a cleared number as the value it reads as, the copy keeps an
// absent number absent.
TEST(CaseCopy, AbsentNumbersStayAbsent)
{
    auto source = std::make_shared<RiskObject>();
    source->dimensionW()->setRawDouble(std::nullopt);
    source->Rt1()->setRawDouble(std::nullopt);
    source->lines()[0]->customAdj()->setRawDouble(std::nullopt);
    source->zones()[1]->tz()->setRawDouble(std::nullopt);
    RiskObject target;
    copyObject(target, *source);
    EXPECT_FALSE(target.dimensionW()->rawDouble());
    EXPECT_FALSE(target.Rt1()->rawDouble());
    EXPECT_FALSE(target.lines()[0]->customAdj()->rawDouble());
    EXPECT_FALSE(target.zones()[1]->tz()->rawDouble());
}

// A zone copied from one whose KS3 list fell short gets the default choice for the missing
// entries instead of reading past the list's end.
TEST(CaseCopy, ZoneWithAShortKs3List)
{
    // Two PSPD entries with indices 2 and 3, but only one KS3 entry, as a short list can leave it.
    RiskZone source(QStringLiteral("z"),
                    {std::make_shared<RiskParam>(paramPspd(), QString(), false, 2, std::nullopt),
                     std::make_shared<RiskParam>(paramPspd(), QString(), false, 3, std::nullopt)},
                    {std::make_shared<RiskParam>(paramKs3(), QString(), false, 1, std::nullopt)});
    RiskZone target{QString()};
    // The zone-level copy, as used for the zones of a case.
    copy(target, source);
    ASSERT_EQ(target.Pspd().size(), 2u);
    ASSERT_EQ(target.Ks3().size(), 2u);
    EXPECT_EQ(target.Pspd()[1]->index(), 3);
    EXPECT_EQ(target.Ks3()[0]->index(), 1);
    // The missing second KS3 entry takes the catalogue entry's default index.
    EXPECT_EQ(target.Ks3()[1]->index(), paramKs3().index);
}

namespace {

// Two cases in one archive, as the project holds them.
struct TwoCases {
    // The class name the archiver stores for this root.
    static constexpr const char* archiveClassName = "TwoCases";
    std::shared_ptr<RiskObject> first, second;
    // Writes both cases under "case_0" and "case_1"; decode reads the same keys, and either
    // decoded case may be null.
    void encode(KeyedArchiver& coder) const
    {
        coder.encodeObject(QStringLiteral("case_0"), first);
        coder.encodeObject(QStringLiteral("case_1"), second);
    }
    static std::shared_ptr<TwoCases> decode(KeyedUnarchiver& coder)
    {
        auto p = std::make_shared<TwoCases>();
        p->first = coder.decodeObject<RiskObject>(QStringLiteral("case_0"));
        p->second = coder.decodeObject<RiskObject>(QStringLiteral("case_1"));
        return p;
    }
};

} // namespace

// A file may refer to one line or zone from two cases (our writer never does): every case read owns
// its lines and zones, each zone fitted to its own case's lines.
TEST(CaseArchive, SharedLinesAndZonesAreNotShared)
{
    TwoCases stored;
    stored.first = std::make_shared<RiskObject>(); // two lines
    stored.second = std::make_shared<RiskObject>();
    stored.second->setLines({stored.first->lines()[0]});
    stored.second->setZones({stored.first->zones()[1], stored.first->zones()[0]});
    // Set through the first case's zone 1, which is also the second case's zone 0 in the source.
    stored.first->zones()[1]->Pspd()[1]->setIndex(3);

    testing::internal::CaptureStderr();
    const auto result = KeyedUnarchiver::unarchive<TwoCases>(KeyedArchiver::archivedData(stored));
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(result.ok() && result.root && result.root->first && result.root->second);
    const RiskObject& a = *result.root->first;
    const RiskObject& b = *result.root->second;
    ASSERT_EQ(a.lines().size(), 2u);
    ASSERT_EQ(b.lines().size(), 1u);
    ASSERT_EQ(b.zones().size(), 2u);
    // After reading, each case holds objects of its own, not the shared ones.
    EXPECT_NE(a.lines()[0], b.lines()[0]);
    EXPECT_NE(a.zones()[1], b.zones()[0]);
    EXPECT_NE(a.zones()[0], b.zones()[1]);
    // The first case's zone 1 keeps its two entries and the index set above, while the same zone
    // in the second case is fitted to that case's single line.
    EXPECT_EQ(a.zones()[1]->Pspd().size(), 2u);
    EXPECT_EQ(a.zones()[1]->Pspd()[1]->index(), 3);
    for (const RiskZonePtr& z : b.zones()) {
        EXPECT_EQ(z->Pspd().size(), 1u);
        EXPECT_EQ(z->Ks3().size(), 1u);
    }
    // An edit to the first case's line must not show in the second case.
    a.lines()[0]->Uw()->setIndex(4);
    EXPECT_NE(b.lines()[0]->Uw()->index(), 4);
}

// A small file must not make the reader build without bound: a list that names one line or zone
// 30000 times would count it 30000 times, so the case is left out at the second, with one "ERROR: "
// line that says so and one that the case is left out.
TEST(CaseArchive, RepeatedEntriesLeaveTheCaseOut)
{
    struct Row {
        const char* key;
    };
    const Row rows[] = {{"lines"}, {"zones"}};
    // The one element is named this many times in a single list.
    constexpr int named = 30000;
    const auto source = std::make_shared<RiskObject>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        StoredCase s(*source);
        // The list's own elements are replaced by 30000 references to its first element.
        const std::uint64_t list = *s.archive.objectUid(s.root, r.key);
        const std::uint64_t first = s.archive.arrayUids(list)->front();
        std::vector<V> refs(named, V::uid(static_cast<std::int64_t>(first)));
        s.archive.setKey(list, "NS.objects", V::array(refs));
        const QByteArray data = s.archive.bytes();
        // The edited file stays under 100 KiB, which shows the test covers a small file.
        ASSERT_LT(data.size(), 100 * 1024);
        testing::internal::CaptureStderr();
        const auto read = readCase(data);
        const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
        // The case would lose what the budget left out: it is left out itself, and told.
        EXPECT_FALSE(read);
        // The localized "named twice" message, filled with 1, must appear exactly once, so the
        // reader stops at the first repeat instead of reporting every one.
        EXPECT_EQ(err.count(systemLocalizedString("reader.risk.namedTwice").arg(1)), 1) << err.left(2000).toStdString();
        // Two "ERROR: " lines in all: the repeat and the left-out case.
        EXPECT_EQ(err.count("ERROR: "), 2) << err.left(2000).toStdString();
        // The left-out message is filled with an empty text only to get the text it is counted by.
        EXPECT_EQ(err.count(systemLocalizedString("reader.risk.caseLeftOut").arg(QString())), 1)
            << err.left(2000).toStdString();
    }
}
