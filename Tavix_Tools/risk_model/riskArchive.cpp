#include "risk_model/riskArchive.h"

#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/numbers.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace tavix {

namespace {

// ---- Writing ------------------------------------------------------------------------------

// The number a free value is written with. A value whose number was cleared in its field has
// none; it is written as the number it reads as (0 for a free number), so that a save never
// fails and the file reads back as what the computation used.
double numberOf(const RiskParamPtr& value)
{
    return value->value();
}

std::vector<std::int64_t> indexesOf(const std::vector<RiskParamPtr>& values, std::size_t count, const PcVar& entry)
{
    std::vector<std::int64_t> indexes;
    indexes.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        indexes.push_back(i < values.size() ? values[i]->index() : entry.index);
    return indexes;
}

// ---- Reading ------------------------------------------------------------------------------

// What the readers build, in value objects, for the reading's budget (KeyedUnarchiver::spend):
// a case starts as the default case, a line or zone as a new one whose values the reader renews.
constexpr std::uint64_t caseCost = 100;
constexpr std::uint64_t lineCost = 20;
constexpr std::uint64_t zoneCost = 30;

// What is being read, for the repairs it tells: `case "Basic"`, `zone "Zone 1"`; the kind is a
// text key. The reading keeps the repairs for the window (KeyedUnarchiver::repair()).
struct Source {
    KeyedUnarchiver& coder;
    const char* kind;
    QString name;

    // `case "Basic"`, as the lines of its repairs begin.
    QString text() const { return QStringLiteral("%1 \"%2\"").arg(localizedString(kind), name); }
};

void report(const Source& source, const QString& key, const QString& what)
{
    source.coder.repair(QStringLiteral("%1: \"%2\" %3").arg(source.text(), key, what));
}

// A stored number of a free value, within what its number field takes (decodeQuantity(): Ng =
// 1e300 reads as 1000 and would otherwise fill the tables with hundreds of digits; tz = 8784 h of a
// leap year as 8760 h, never as a risk of 0).
double readNumber(const Source& source, const QString& key, std::optional<Quantity> quantity)
{
    const KeyedUnarchiver::StoredQuantity number = source.coder.decodeQuantity(key, quantity);
    if (number.repair != KeyedUnarchiver::StoredQuantity::none)
        report(source, key, number.repairText());
    return number.value;
}

// A choice index checked against its entry: one outside the choices becomes the entry's default.
int checkedIndex(std::int64_t stored, const Source& source, const QString& key, const PcVar& entry)
{
    const auto count = static_cast<std::int64_t>(entry.list.size());
    if (stored >= 0 && stored < count)
        return static_cast<int>(stored);
    report(source, key, localizedString("reader.risk.choiceOutside").arg(stored).arg(count - 1).arg(entry.index));
    return entry.index;
}

// A stored integer; a key that holds something else reads 0, as a missing one does, and says so.
std::int64_t readInteger(const Source& source, const QString& key)
{
    if (source.coder.holdsNoNumber(key)) {
        report(source, key, localizedString("reader.number.noNumber"));
        return 0;
    }
    return source.coder.decodeInteger(key);
}

// Reads a stored index into a value that the new object already holds, checked against the
// value's own entry. A missing key reads 0, the first choice (not the default one).
void readIndexInto(const Source& source, const QString& key, const RiskParamPtr& value)
{
    value->setIndex(checkedIndex(readInteger(source, key), source, key, value->param()));
}

BuildingConfig readBuildingConfig(const Source& source, const QString& key, BuildingConfig fallback)
{
    const std::int64_t stored = readInteger(source, key);
    if (stored >= 0 && stored <= 4) {
        if (const auto config = buildingConfigFromRawValue(static_cast<int>(stored)))
            return *config;
    }
    report(source, key, localizedString("reader.risk.configurationOutside").arg(stored).arg(rawValue(fallback)));
    return fallback;
}

RiskParamPtr newNumber(const PcVar& entry, double number)
{
    return std::make_shared<RiskParam>(entry, number);
}

// A new free value of the entry holding the stored number, read within the entry's bound.
RiskParamPtr readNumberParam(const Source& source, const QString& key, const PcVar& entry)
{
    return newNumber(entry, readNumber(source, key, entry.quantity));
}

// A new per-line entry with the given choice. The long constructor reads index 0 as the entry's
// default, which is 0 for both per-line entries, so the entry holds the given index.
RiskParamPtr newPerLineEntry(const PcVar& entry, int index)
{
    return std::make_shared<RiskParam>(entry, QString(), false, index, std::nullopt);
}

// A tolerable risk: switch, then number and index set afterwards.
RiskParamPtr newTolerableRisk(bool assessed, std::optional<double> number, int index)
{
    auto value = std::make_shared<RiskParam>(paramRt(), QString(), assessed, 0, std::nullopt);
    value->setRawDouble(number);
    value->setIndex(index);
    return value;
}

// The choice indexes of a per-line list, each checked against its entry; none when the key holds
// no list of integers.
std::vector<int> readPerLineIndexes(const Source& source, const QString& key, const PcVar& entry)
{
    const auto stored = source.coder.decodeIntegerList(key);
    if (!stored) {
        report(source, key, localizedString("reader.risk.noChoices"));
        return {};
    }
    std::vector<int> indexes;
    indexes.reserve(stored->size());
    for (std::size_t i = 0; i < stored->size(); ++i)
        indexes.push_back(checkedIndex((*stored)[i], source, QStringLiteral("%1[%2]").arg(key).arg(i), entry));
    return indexes;
}

// Gives a zone exactly one entry per line: the computation and the editors take entry i to be
// line i's. Missing entries are new default ones; extra ones are dropped. False when the padding
// would pass the reading's budget.
bool fitPerLineLists(KeyedUnarchiver& coder, RiskZone& zone, std::size_t lineCount)
{
    const std::size_t have = std::min(zone.Pspd().size(), zone.Ks3().size());
    if (have < lineCount && !coder.spend(2 * (lineCount - have)))
        return false;
    const Source source{coder, textKey("reader.risk.zone"), zone.name()};
    auto fit = [&](const std::vector<RiskParamPtr>& list, const PcVar& entry, const char* key) {
        if (list.size() == lineCount)
            return list;
        report(source, QLatin1String(key),
               localizedString(list.size() < lineCount ? textKey("reader.risk.fewerEntries")
                                                       : textKey("reader.risk.moreEntries"))
                   .arg(list.size())
                   .arg(lineCount));
        std::vector<RiskParamPtr> fitted(list.begin(), list.begin() + std::ptrdiff_t(std::min(list.size(), lineCount)));
        while (fitted.size() < lineCount)
            fitted.push_back(newPerLineEntry(entry, 0));
        return fitted;
    };
    zone.setPspd(fit(zone.Pspd(), paramPspd(), "pspd"));
    zone.setKs3(fit(zone.Ks3(), paramKs3(), "ks3"));
    return true;
}

} // namespace

// ---- RiskParam ------------------------------------------------------------------------------

void KeyedCoding<RiskParam>::encode(const RiskParam& value, KeyedArchiver& coder)
{
    coder.encodeInteger(QStringLiteral("index"), value.index());
    coder.encodeString(QStringLiteral("textField"), value.textField());
    coder.encodeBool(QStringLiteral("boolField"), value.boolField());
    coder.encodeBool(QStringLiteral("fieldTextType"), value.fieldTextType());
    coder.encodeNumber(QStringLiteral("rawDouble"), value.rawDouble());
}

std::shared_ptr<RiskParam> KeyedCoding<RiskParam>::decode(KeyedUnarchiver& coder)
{
    if (!coder.spend(1))
        return nullptr;
    auto value = std::make_shared<RiskParam>(paramInit(), QString(), false, 0, std::nullopt);
    const std::int64_t index = coder.decodeInteger(QStringLiteral("index"));
    // The placeholder definition has no choices to check against; only an index that an int
    // cannot hold is refused.
    if (index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max())
        report(Source{coder, textKey("reader.risk.value"), QString()}, QStringLiteral("index"),
               localizedString("reader.risk.noIndex").arg(index));
    else
        value->setIndex(static_cast<int>(index));
    value->setTextField(coder.decodeString(QStringLiteral("textField")).value_or(QString()));
    value->setBoolField(coder.decodeBool(QStringLiteral("boolField")));
    value->setFieldTextType(coder.decodeBool(QStringLiteral("fieldTextType")));
    value->setRawDouble(coder.decodeNumber(QStringLiteral("rawDouble")));
    return value;
}

// ---- RiskLine -------------------------------------------------------------------------------

void KeyedCoding<RiskLine>::encode(const RiskLine& line, KeyedArchiver& coder)
{
    coder.encodeString(QStringLiteral("name"), line.name());
    coder.encodeDouble(QStringLiteral("LL"), numberOf(line.LL()));
    coder.encodeInteger(QStringLiteral("LRs"), line.LRs()->index());
    coder.encodeDouble(QStringLiteral("dimensionLdj"), numberOf(line.dimensionLdj()));
    coder.encodeDouble(QStringLiteral("dimensionWdj"), numberOf(line.dimensionWdj()));
    coder.encodeDouble(QStringLiteral("dimensionHdj"), numberOf(line.dimensionHdj()));
    coder.encodeInteger(QStringLiteral("djBuilding"), rawValue(line.djBuilding()));
    coder.encodeInteger(QStringLiteral("Cdj"), line.Cdj()->index());
    coder.encodeDouble(QStringLiteral("customAdj"), numberOf(line.customAdj()));
    coder.encodeInteger(QStringLiteral("Ct"), line.Ct()->index());
    coder.encodeInteger(QStringLiteral("Ci"), line.Ci()->index());
    coder.encodeInteger(QStringLiteral("Cldx"), line.Cldx()->index());
    coder.encodeInteger(QStringLiteral("Clix"), line.Clix()->index());
    coder.encodeInteger(QStringLiteral("Uw"), line.Uw()->index());
}

std::shared_ptr<RiskLine> KeyedCoding<RiskLine>::decode(KeyedUnarchiver& coder)
{
    if (!coder.spend(lineCost))
        return nullptr;
    const Source source{coder, textKey("reader.risk.line"),
                        coder.decodeName(QStringLiteral("name")).value_or(QString())};
    auto line = std::make_shared<RiskLine>(source.name);
    line->setLL(readNumberParam(source, QStringLiteral("LL"), paramLineLength()));
    readIndexInto(source, QStringLiteral("LRs"), line->LRs());
    readIndexInto(source, QStringLiteral("Cdj"), line->Cdj());
    readIndexInto(source, QStringLiteral("Ct"), line->Ct());
    readIndexInto(source, QStringLiteral("Ci"), line->Ci());
    readIndexInto(source, QStringLiteral("Cldx"), line->Cldx());
    readIndexInto(source, QStringLiteral("Clix"), line->Clix());
    readIndexInto(source, QStringLiteral("Uw"), line->Uw());
    line->setDjBuilding(readBuildingConfig(source, QStringLiteral("djBuilding"), BuildingConfig::none));
    line->setDimensionLdj(readNumberParam(source, QStringLiteral("dimensionLdj"), paramLdj()));
    line->setDimensionWdj(readNumberParam(source, QStringLiteral("dimensionWdj"), paramWdj()));
    line->setDimensionHdj(readNumberParam(source, QStringLiteral("dimensionHdj"), paramHdj()));
    line->setCustomAdj(readNumberParam(source, QStringLiteral("customAdj"), paramCustomAdj()));
    line->setVariableClid();
    return line;
}

// ---- RiskZone -------------------------------------------------------------------------------

void KeyedCoding<RiskZone>::encode(const RiskZone& zone, KeyedArchiver& coder)
{
    coder.encodeString(QStringLiteral("name"), zone.name());
    coder.encodeDouble(QStringLiteral("nz"), numberOf(zone.nz()));
    coder.encodeDouble(QStringLiteral("tz"), numberOf(zone.tz()));
    coder.encodeDouble(QStringLiteral("nzL2"), numberOf(zone.nzL2()));
    coder.encodeBool(QStringLiteral("isLPZ0"), zone.isLPZ0());
    coder.encodeDouble(QStringLiteral("ca"), numberOf(zone.ca()));
    coder.encodeDouble(QStringLiteral("cb"), numberOf(zone.cb()));
    coder.encodeDouble(QStringLiteral("cc"), numberOf(zone.cc()));
    coder.encodeDouble(QStringLiteral("cs"), numberOf(zone.cs()));
    coder.encodeDouble(QStringLiteral("cz"), numberOf(zone.cz()));
    coder.encodeInteger(QStringLiteral("Ptu"), zone.Ptu()->index());
    coder.encodeInteger(QStringLiteral("Pta"), zone.Pta()->index());
    coder.encodeInteger(QStringLiteral("rt"), zone.rt()->index());
    coder.encodeInteger(QStringLiteral("rf"), zone.rf()->index());
    coder.encodeInteger(QStringLiteral("hz"), zone.hz()->index());
    coder.encodeInteger(QStringLiteral("rp"), zone.rp()->index());
    coder.encodeInteger(QStringLiteral("Ks2"), zone.Ks2()->index());
    coder.encodeInteger(QStringLiteral("LfL1"), zone.LfL1()->index());
    coder.encodeInteger(QStringLiteral("LoL1"), zone.LoL1()->index());
    coder.encodeInteger(QStringLiteral("LfL2"), zone.LfL2()->index());
    coder.encodeInteger(QStringLiteral("LoL2"), zone.LoL2()->index());
    // "ks3" has exactly as many elements as "pspd"; a zone whose KS3 list fell short (no editor
    // makes one) writes the default choice for the missing ones.
    const std::size_t lines = zone.Pspd().size();
    coder.encodeIntegerList(QStringLiteral("pspd"), indexesOf(zone.Pspd(), lines, paramPspd()));
    coder.encodeIntegerList(QStringLiteral("ks3"), indexesOf(zone.Ks3(), lines, paramKs3()));
}

std::shared_ptr<RiskZone> KeyedCoding<RiskZone>::decode(KeyedUnarchiver& coder)
{
    if (!coder.spend(zoneCost))
        return nullptr;
    const Source source{coder, textKey("reader.risk.zone"),
                        coder.decodeName(QStringLiteral("name")).value_or(QString())};
    auto zone = std::make_shared<RiskZone>(source.name);
    zone->setNz(readNumberParam(source, QStringLiteral("nz"), paramnz()));
    zone->setTz(readNumberParam(source, QStringLiteral("tz"), paramtz()));
    zone->setNzL2(readNumberParam(source, QStringLiteral("nzL2"), paramnz2()));
    zone->setIsLPZ0(coder.decodeBool(QStringLiteral("isLPZ0")));
    zone->setCa(readNumberParam(source, QStringLiteral("ca"), paramcaL4()));
    zone->setCb(readNumberParam(source, QStringLiteral("cb"), paramcbL4()));
    zone->setCc(readNumberParam(source, QStringLiteral("cc"), paramccL4()));
    zone->setCs(readNumberParam(source, QStringLiteral("cs"), paramcsL4()));
    zone->setCz(readNumberParam(source, QStringLiteral("cz"), paramczL3()));
    readIndexInto(source, QStringLiteral("Ptu"), zone->Ptu());
    readIndexInto(source, QStringLiteral("Pta"), zone->Pta());
    readIndexInto(source, QStringLiteral("rt"), zone->rt());
    readIndexInto(source, QStringLiteral("rf"), zone->rf());
    readIndexInto(source, QStringLiteral("hz"), zone->hz());
    readIndexInto(source, QStringLiteral("rp"), zone->rp());
    readIndexInto(source, QStringLiteral("Ks2"), zone->Ks2());
    readIndexInto(source, QStringLiteral("LfL1"), zone->LfL1());
    readIndexInto(source, QStringLiteral("LoL1"), zone->LoL1());
    readIndexInto(source, QStringLiteral("LfL2"), zone->LfL2());
    readIndexInto(source, QStringLiteral("LoL2"), zone->LoL2());

    // One PSPD entry per element of "pspd", and the KS3 entry of the same position from "ks3".
    const std::vector<int> pspd = readPerLineIndexes(source, QStringLiteral("pspd"), paramPspd());
    const std::vector<int> ks3 = readPerLineIndexes(source, QStringLiteral("ks3"), paramKs3());
    if (ks3.size() < pspd.size())
        report(source, QStringLiteral("ks3"), localizedString("reader.risk.fewerKs3").arg(ks3.size()).arg(pspd.size()));
    std::vector<RiskParamPtr> pspdEntries;
    std::vector<RiskParamPtr> ks3Entries;
    for (std::size_t i = 0; i < pspd.size(); ++i) {
        pspdEntries.push_back(newPerLineEntry(paramPspd(), pspd[i]));
        ks3Entries.push_back(newPerLineEntry(paramKs3(), i < ks3.size() ? ks3[i] : paramKs3().index));
    }
    zone->setPspd(std::move(pspdEntries));
    zone->setKs3(std::move(ks3Entries));
    return zone;
}

// ---- RiskObject -----------------------------------------------------------------------------

namespace {

const char* const rtKeys[4] = {"Rt1", "Rt2", "Rt3", "Rt4"};

RiskLinePtr copiedLine(const RiskLine& stored)
{
    auto line = std::make_shared<RiskLine>(QString());
    copy(*line, stored);
    return line;
}

RiskZonePtr copiedZone(const RiskZone& stored)
{
    auto zone = std::make_shared<RiskZone>(QString());
    copy(*zone, stored);
    return zone;
}

// A list naming stored objects again: each entry gets a copy of its own, but those beyond the
// reading's budget of copies are lost.
void reportOwned(const Source& source, const QString& key, const KeyedUnarchiver::Owned& owned)
{
    if (owned.copied > 0)
        report(source, key, localizedString("reader.risk.copied").arg(owned.copied));
    if (owned.leftOut > 0)
        report(source, key, localizedString("reader.risk.namedAgain").arg(owned.leftOut));
}

const RiskParamPtr& tolerableRiskOf(const RiskObject& riskCase, int i)
{
    switch (i) {
    case 0: return riskCase.Rt1();
    case 1: return riskCase.Rt2();
    case 2: return riskCase.Rt3();
    default: return riskCase.Rt4();
    }
}

void setTolerableRisk(RiskObject& riskCase, int i, RiskParamPtr value)
{
    switch (i) {
    case 0: riskCase.setRt1(std::move(value)); break;
    case 1: riskCase.setRt2(std::move(value)); break;
    case 2: riskCase.setRt3(std::move(value)); break;
    default: riskCase.setRt4(std::move(value)); break;
    }
}

} // namespace

void KeyedCoding<RiskObject>::encode(const RiskObject& riskCase, KeyedArchiver& coder)
{
    coder.encodeString(QStringLiteral("name"), riskCase.name());
    coder.encodeDouble(QStringLiteral("dimensionL"), numberOf(riskCase.dimensionL()));
    coder.encodeDouble(QStringLiteral("dimensionW"), numberOf(riskCase.dimensionW()));
    coder.encodeDouble(QStringLiteral("dimensionH"), numberOf(riskCase.dimensionH()));
    coder.encodeInteger(QStringLiteral("buildingConfig"), rawValue(riskCase.building()));
    coder.encodeDouble(QStringLiteral("customAd"), numberOf(riskCase.customAd()));
    coder.encodeDouble(QStringLiteral("customAm"), numberOf(riskCase.customAm()));
    coder.encodeDouble(QStringLiteral("Ng"), numberOf(riskCase.Ng()));
    coder.encodeInteger(QStringLiteral("Ks1"), riskCase.Ks1()->index());
    coder.encodeObjectList<RiskLine>(QStringLiteral("lines"), riskCase.lines());
    coder.encodeObjectList<RiskZone>(QStringLiteral("zones"), riskCase.zones());
    coder.encodeInteger(QStringLiteral("Cd"), riskCase.Cd()->index());
    coder.encodeInteger(QStringLiteral("Ce"), riskCase.Ce()->index());
    coder.encodeInteger(QStringLiteral("Pb"), riskCase.Pb()->index());
    coder.encodeInteger(QStringLiteral("Peb"), riskCase.Peb()->index());
    for (int i = 0; i < 4; ++i) {
        const RiskParamPtr& rt = tolerableRiskOf(riskCase, i);
        const QString key = QLatin1String(rtKeys[i]);
        coder.encodeDouble(key + QStringLiteral(".value"), numberOf(rt));
        coder.encodeBool(key + QStringLiteral(".state"), rt->boolField());
        coder.encodeInteger(key + QStringLiteral(".index"), rt->index());
    }
    coder.encodeBool(QStringLiteral("useNsg"), riskCase.useNsg()->boolField());
}

std::shared_ptr<RiskObject> KeyedCoding<RiskObject>::decode(KeyedUnarchiver& coder)
{
    const auto name = coder.decodeName(QStringLiteral("name"));
    if (!name) {
        coder.repair(localizedString("reader.risk.unnamedCase"));
        return nullptr;
    }
    if (!coder.spend(caseCost))
        return nullptr;
    const Source source{coder, textKey("reader.risk.case"), *name};
    auto lines = coder.decodeObjectList<RiskLine>(QStringLiteral("lines"), source.text());
    auto zones = lines ? coder.decodeObjectList<RiskZone>(QStringLiteral("zones"), source.text()) : std::nullopt;
    if (!lines || !zones) {
        if (!coder.failed())
            report(source, QLatin1String(lines ? "zones" : "lines"), localizedString("reader.risk.noList"));
        return nullptr;
    }

    auto riskCase = std::make_shared<RiskObject>();
    riskCase->setName(*name);
    riskCase->setDimensionL(readNumberParam(source, QStringLiteral("dimensionL"), paramL()));
    riskCase->setDimensionW(readNumberParam(source, QStringLiteral("dimensionW"), paramW()));
    riskCase->setDimensionH(readNumberParam(source, QStringLiteral("dimensionH"), paramH()));
    riskCase->setCustomAd(readNumberParam(source, QStringLiteral("customAd"), paramCustomAd()));
    riskCase->setCustomAm(readNumberParam(source, QStringLiteral("customAm"), paramCustomAm()));
    // Through the coupled setter: Td follows from Ng and is never read.
    riskCase->setNg(readNumberParam(source, QStringLiteral("Ng"), paramNg()));
    riskCase->setBuilding(readBuildingConfig(source, QStringLiteral("buildingConfig"), BuildingConfig::simpleFlat));
    readIndexInto(source, QStringLiteral("Ks1"), riskCase->Ks1());
    readIndexInto(source, QStringLiteral("Cd"), riskCase->Cd());
    readIndexInto(source, QStringLiteral("Ce"), riskCase->Ce());
    readIndexInto(source, QStringLiteral("Pb"), riskCase->Pb());
    readIndexInto(source, QStringLiteral("Peb"), riskCase->Peb());
    for (int i = 0; i < 4; ++i) {
        const QString key = QLatin1String(rtKeys[i]);
        const bool assessed = coder.decodeBool(key + QStringLiteral(".state"));
        const double number = readNumber(source, key + QStringLiteral(".value"), paramRt().quantity);
        const int index = checkedIndex(readInteger(source, key + QStringLiteral(".index")), source,
                                       key + QStringLiteral(".index"), paramRt());
        setTolerableRisk(*riskCase, i, newTolerableRisk(assessed, number, index));
    }
    // A file can refer to one line or zone from two places (two cases, or twice in one list);
    // our writer never does. Each case gets objects of its own, so that an edit of one case
    // cannot change another and each zone's per-line lists can fit its own case.
    const KeyedUnarchiver::Owned ownedLines = coder.ownEach(
        *lines, [](const RiskLine&) { return lineCost; }, copiedLine);
    if (coder.failed())
        return nullptr;
    reportOwned(source, QStringLiteral("lines"), ownedLines);
    const KeyedUnarchiver::Owned ownedZones = coder.ownEach(
        *zones, [](const RiskZone& zone) { return zoneCost + 2 * zone.Pspd().size(); }, copiedZone);
    if (coder.failed())
        return nullptr;
    reportOwned(source, QStringLiteral("zones"), ownedZones);
    for (RiskZonePtr& zone : *zones) {
        if (!fitPerLineLists(coder, *zone, lines->size()))
            return nullptr;
    }
    riskCase->setLines(std::move(*lines));
    riskCase->setZones(std::move(*zones));
    riskCase->setUseNsg(std::make_shared<RiskParam>(paramUseNsg(), QString(),
                                                    coder.decodeBool(QStringLiteral("useNsg")), 0, std::nullopt));
    riskCase->update(false);
    return riskCase;
}

// ---- Deep copy ------------------------------------------------------------------------------

std::shared_ptr<RiskObject> copiedCase(const RiskObject& source)
{
    auto riskCase = std::make_shared<RiskObject>();
    copyObject(*riskCase, source);
    return riskCase;
}

std::uint64_t caseCopyCost(const RiskObject& source)
{
    const std::uint64_t lines = source.lines().size();
    return caseCost + lines * lineCost + source.zones().size() * (zoneCost + 2 * lines);
}

void copy(RiskLine& target, const RiskLine& source)
{
    target.setName(source.name());
    target.LL()->setRawDouble(source.LL()->rawDouble());
    target.dimensionLdj()->setRawDouble(source.dimensionLdj()->rawDouble());
    target.dimensionWdj()->setRawDouble(source.dimensionWdj()->rawDouble());
    target.dimensionHdj()->setRawDouble(source.dimensionHdj()->rawDouble());
    target.customAdj()->setRawDouble(source.customAdj()->rawDouble());
    target.LRs()->setIndex(source.LRs()->index());
    target.Cdj()->setIndex(source.Cdj()->index());
    target.Ct()->setIndex(source.Ct()->index());
    target.Ci()->setIndex(source.Ci()->index());
    target.Cld()->setIndex(source.Cld()->index());
    target.Cli()->setIndex(source.Cli()->index());
    target.Cldx()->setIndex(source.Cldx()->index());
    target.Clix()->setIndex(source.Clix()->index());
    target.Uw()->setIndex(source.Uw()->index());
    target.setDjBuilding(source.djBuilding());
}

void copy(RiskZone& target, const RiskZone& source)
{
    target.setName(source.name());
    target.nz()->setRawDouble(source.nz()->rawDouble());
    target.tz()->setRawDouble(source.tz()->rawDouble());
    target.nzL2()->setRawDouble(source.nzL2()->rawDouble());
    target.ca()->setRawDouble(source.ca()->rawDouble());
    target.cb()->setRawDouble(source.cb()->rawDouble());
    target.cc()->setRawDouble(source.cc()->rawDouble());
    target.cs()->setRawDouble(source.cs()->rawDouble());
    target.cz()->setRawDouble(source.cz()->rawDouble());
    target.setIsLPZ0(source.isLPZ0());
    target.Ptu()->setIndex(source.Ptu()->index());
    target.Pta()->setIndex(source.Pta()->index());
    target.rt()->setIndex(source.rt()->index());
    target.rf()->setIndex(source.rf()->index());
    target.hz()->setIndex(source.hz()->index());
    target.rp()->setIndex(source.rp()->index());
    target.Ks2()->setIndex(source.Ks2()->index());
    target.LfL1()->setIndex(source.LfL1()->index());
    target.LoL1()->setIndex(source.LoL1()->index());
    target.LfL2()->setIndex(source.LfL2()->index());
    target.LoL2()->setIndex(source.LoL2()->index());
    // One new pair per PSPD entry of the source. A source whose KS3 list fell short gives the
    // default choice for the missing entries rather than reading past its end.
    std::vector<RiskParamPtr> pspd;
    std::vector<RiskParamPtr> ks3;
    const std::size_t count = source.Pspd().size();
    for (std::size_t i = 0; i < count; ++i) {
        pspd.push_back(newPerLineEntry(paramPspd(), source.Pspd()[i]->index()));
        ks3.push_back(
            newPerLineEntry(paramKs3(), i < source.Ks3().size() ? source.Ks3()[i]->index() : paramKs3().index));
    }
    target.setPspd(std::move(pspd));
    target.setKs3(std::move(ks3));
}

void copyObject(RiskObject& target, const RiskObject& source)
{
    target.setName(source.name());
    target.setDimensionL(std::make_shared<RiskParam>(paramL(), source.dimensionL()->rawDouble()));
    target.setDimensionW(std::make_shared<RiskParam>(paramW(), source.dimensionW()->rawDouble()));
    target.setDimensionH(std::make_shared<RiskParam>(paramH(), source.dimensionH()->rawDouble()));
    target.setCustomAd(std::make_shared<RiskParam>(paramCustomAd(), source.customAd()->rawDouble()));
    target.setCustomAm(std::make_shared<RiskParam>(paramCustomAm(), source.customAm()->rawDouble()));
    target.setNg(std::make_shared<RiskParam>(paramNg(), source.Ng()->rawDouble()));
    target.setBuilding(source.building());
    target.Ks1()->setIndex(source.Ks1()->index());
    target.Cd()->setIndex(source.Cd()->index());
    target.Ce()->setIndex(source.Ce()->index());
    target.Pb()->setIndex(source.Pb()->index());
    target.Peb()->setIndex(source.Peb()->index());
    for (int i = 0; i < 4; ++i) {
        const RiskParamPtr& rt = tolerableRiskOf(source, i);
        setTolerableRisk(target, i, newTolerableRisk(rt->boolField(), rt->rawDouble(), rt->index()));
    }
    target.useNsg()->setBoolField(source.useNsg()->boolField());
    std::vector<RiskLinePtr> lines;
    for (const RiskLinePtr& line : source.lines()) {
        auto copied = std::make_shared<RiskLine>(QString());
        copy(*copied, *line);
        lines.push_back(std::move(copied));
    }
    target.setLines(std::move(lines));
    std::vector<RiskZonePtr> zones;
    for (const RiskZonePtr& zone : source.zones()) {
        auto copied = std::make_shared<RiskZone>(QString());
        copy(*copied, *zone);
        zones.push_back(std::move(copied));
    }
    target.setZones(std::move(zones));
    target.update(false);
}

} // namespace tavix
