#include "risk_model/riskArchive.h"

#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/numbers.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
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

// The label of a field as the window shows it, its subscript after "_": N_G, t_z, K_S1. A field
// without a symbol is named by its key.
QString fieldLabel(const PcVar& entry, const QString& key)
{
    if (entry.symbol.isEmpty() || entry.symbolStyle < 0)
        return key;
    if (entry.symbolStyle >= entry.symbol.size())
        return entry.symbol;
    return entry.symbol.left(entry.symbolStyle) + QLatin1Char('_') + entry.symbol.mid(entry.symbolStyle);
}

// Tells one repair: whose value (KeyedUnarchiver::whose(), as the window names the case, zone or
// line), the field's label, and what became of what the file held.
void report(KeyedUnarchiver& coder, const QString& label, const QString& what)
{
    // A case that has its reason to be left out tells no more: no words are made for it.
    if (!coder.tellsRepairs())
        return;
    const QString who = coder.whose();
    coder.repair(who.isEmpty() ? QStringLiteral("%1: %2").arg(label, what)
                               : QStringLiteral("%1, %2: %3").arg(who, label, what));
}

// Tells a value that the file does not say in a usable form, where no stand-in is safe: the case
// that holds it is then left out (see KeyedCoding<RiskObject>::decode).
void reportUnusable(KeyedUnarchiver& coder, const QString& label, const QString& what)
{
    coder.markUnusable();
    report(coder, label, what);
}

// A stored number of a free value. A text that holds one number without doubt is that number,
// told, and so is a number object the key refers to; the line says the number the case keeps (and
// a save writes back), every digit of it, not what the computation makes of it (a line longer than
// 1000 m counts as 1000 m). Where the file says no number the field
// takes (a missing key, another type, a text in doubt, NaN, a number outside the field's range at
// either end), any stand-in could make the case look safer than the file meant, so the case is
// left out; only a tolerable risk takes its lowest, 0, for NaN or below 0 (every risk then stands
// above it) and its bound beyond it.
double readNumber(KeyedUnarchiver& coder, const QString& key, const PcVar& entry, const char* labelSuffix = nullptr)
{
    using Stored = KeyedUnarchiver::StoredQuantity;
    const Stored number = coder.decodeQuantity(key, entry.quantity);
    if (number.repair == Stored::none)
        return number.value;
    const QString label = fieldLabel(entry, key) + QLatin1String(labelSuffix);
    const bool tolerableRisk = entry.quantity == Quantity::risk;
    switch (number.repair) {
    case Stored::none: break;
    case Stored::missing: reportUnusable(coder, label, systemLocalizedString("reader.risk.unusable.missing")); break;
    case Stored::noNumber:
        reportUnusable(coder, label, systemLocalizedString("reader.risk.unusable.notNumber").arg(number.held));
        break;
    case Stored::inDoubt:
        reportUnusable(coder, label, systemLocalizedString("reader.risk.unusable.inDoubt").arg(number.held));
        break;
    case Stored::notANumber:
        if (tolerableRisk)
            report(coder, label, systemLocalizedString("reader.risk.taken.nanRisk").arg(exactNumberText(number.value)));
        else
            reportUnusable(coder, label, systemLocalizedString("reader.risk.unusable.nan"));
        break;
    case Stored::belowLowest:
        if (tolerableRisk)
            report(coder, label,
                   systemLocalizedString("reader.risk.taken.below").arg(number.held, exactNumberText(number.value)));
        else
            reportUnusable(coder, label,
                           systemLocalizedString("reader.risk.unusable.below").arg(number.held, formatG(number.value)));
        break;
    case Stored::beyondBound:
        if (tolerableRisk)
            report(coder, label,
                   systemLocalizedString("reader.risk.taken.beyond").arg(number.held, exactNumberText(number.value)));
        else
            reportUnusable(coder, label,
                           systemLocalizedString("reader.risk.unusable.beyond")
                               .arg(number.held, formatG(number.value)));
        break;
    case Stored::fromText:
        report(coder, label,
               systemLocalizedString("reader.risk.taken.fromText").arg(number.held, exactNumberText(number.value)));
        break;
    case Stored::fromObject:
        report(coder, label,
               systemLocalizedString("reader.number.fromObject").arg(number.held, exactNumberText(number.value)));
        break;
    }
    return number.value;
}

// The choice a window shows for an index of an entry: the index and its value.
QString choiceText(const PcVar& entry, int index)
{
    const auto count = static_cast<int>(entry.list.size());
    return index >= 0 && index < count ? systemLocalizedString("reader.risk.choice")
                                             .arg(index)
                                             .arg(formatG(entry.list[std::size_t(index)].value))
                                       : QString::number(index);
}

// A stored choice checked against its count of choices: the index the file says exactly (an
// integer, a whole real or a text that holds it without doubt, the last two told), else none,
// and the case is left out: any choice taken in its place could make the case look safer than
// the file meant (an explosion zone read as one without).
std::optional<int> checkedChoice(KeyedUnarchiver& coder, const KeyedUnarchiver::StoredChoice& choice,
                                 std::int64_t count, const std::function<QString()>& label,
                                 const std::function<QString(int)>& shown)
{
    using Stored = KeyedUnarchiver::StoredChoice;
    const bool inside = choice.index && *choice.index >= 0 && *choice.index < count;
    if (choice.repair == Stored::none && inside)
        return static_cast<int>(*choice.index);
    switch (choice.repair) {
    case Stored::missing:
        reportUnusable(coder, label(), systemLocalizedString("reader.risk.unusable.missing"));
        return std::nullopt;
    case Stored::noIndex:
        reportUnusable(coder, label(), systemLocalizedString("reader.risk.choice.noIndex").arg(choice.held));
        return std::nullopt;
    case Stored::none:
    case Stored::fromReal:
    case Stored::fromText: break;
    }
    if (!inside) {
        reportUnusable(coder, label(),
                       systemLocalizedString("reader.risk.choiceOutside")
                           .arg(choice.held.isEmpty() ? QString::number(*choice.index) : choice.held)
                           .arg(count - 1));
        return std::nullopt;
    }
    report(coder, label(),
           systemLocalizedString(choice.repair == Stored::fromText ? "reader.risk.choice.fromText"
                                                                   : "reader.risk.choice.fromReal")
               .arg(choice.held, shown(int(*choice.index))));
    return static_cast<int>(*choice.index);
}

// A stored choice index of an entry, as checkedChoice() takes it; the entry's default where the
// case is left out.
int readChoice(KeyedUnarchiver& coder, const QString& key, const PcVar& entry, const char* labelSuffix = nullptr)
{
    const KeyedUnarchiver::StoredChoice choice = coder.decodeChoice(key);
    // A sound file makes no words.
    if (choice.repair == KeyedUnarchiver::StoredChoice::none && *choice.index >= 0
        && *choice.index < static_cast<std::int64_t>(entry.list.size()))
        return static_cast<int>(*choice.index);
    const auto index = checkedChoice(
        coder, choice, static_cast<std::int64_t>(entry.list.size()),
        [&] { return fieldLabel(entry, key) + QLatin1String(labelSuffix); },
        [&](int i) { return choiceText(entry, i); });
    return index.value_or(entry.index);
}

// Reads a stored index into a value that the new object already holds, checked against the
// value's own entry.
void readIndexInto(KeyedUnarchiver& coder, const QString& key, const RiskParamPtr& value)
{
    value->setIndex(readChoice(coder, key, value->param()));
}

// A stored switch: a Boolean, or a number that means it (1 on, 0 off), told. Anything else, or a
// missing key, is no switch the case can be computed with: the case is left out.
bool readSwitch(KeyedUnarchiver& coder, const QString& key, const QString& label)
{
    using Stored = KeyedUnarchiver::StoredSwitch;
    const Stored stored = coder.decodeSwitch(key);
    switch (stored.repair) {
    case Stored::none: break;
    case Stored::missing: reportUnusable(coder, label, systemLocalizedString("reader.risk.unusable.missing")); break;
    case Stored::noSwitch:
        reportUnusable(coder, label, systemLocalizedString("reader.risk.unusable.noSwitch").arg(stored.held));
        break;
    case Stored::fromNumber:
    case Stored::fromText:
        report(coder, label,
               systemLocalizedString(stored.repair == Stored::fromText ? "reader.risk.switch.fromText"
                                                                       : "reader.risk.switch.fromNumber")
                   .arg(stored.held,
                        systemLocalizedString(*stored.on ? "reader.risk.switch.on" : "reader.risk.switch.off")));
        break;
    }
    return stored.on.value_or(false);
}

// The configuration of a building, a choice among five, read as readChoice() reads a choice.
BuildingConfig readBuildingConfig(KeyedUnarchiver& coder, const QString& key, BuildingConfig fallback)
{
    const auto index = checkedChoice(
        coder, coder.decodeChoice(key), 5, [&] { return key; }, [](int i) { return QString::number(i); });
    const auto config = index ? buildingConfigFromRawValue(*index) : std::nullopt;
    return config.value_or(fallback);
}

RiskParamPtr newNumber(const PcVar& entry, double number)
{
    return std::make_shared<RiskParam>(entry, number);
}

// A new free value of the entry holding the stored number, read within the entry's bound.
RiskParamPtr readNumberParam(KeyedUnarchiver& coder, const QString& key, const PcVar& entry)
{
    return newNumber(entry, readNumber(coder, key, entry));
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

// The choice indexes of a per-line list, each read as readChoice() reads a choice; none when the
// key holds no list, and the case is left out. Entry i belongs to line i + 1. Entries beyond the
// case's lines belong to no line: they are dropped unjudged, and one line tells how many.
std::vector<int> readPerLineIndexes(KeyedUnarchiver& coder, const QString& key, const PcVar& entry)
{
    std::size_t storedCount = 0;
    const std::size_t lines = coder.entriesExpected().value_or(KeyedUnarchiver::maxListLength);
    const auto stored = coder.decodeChoiceList(key, lines, &storedCount);
    if (!stored) {
        if (!coder.failed())
            reportUnusable(coder, fieldLabel(entry, key), systemLocalizedString("reader.risk.noChoices"));
        return {};
    }
    if (storedCount > stored->size())
        report(coder, fieldLabel(entry, key),
               systemLocalizedString("reader.risk.moreEntries")
                   .arg(systemLocalizedString("reader.count.entries", qint64(storedCount)),
                        systemLocalizedString("reader.count.lines", qint64(lines))));
    const auto count = static_cast<std::int64_t>(entry.list.size());
    std::vector<int> indexes;
    indexes.reserve(stored->size());
    for (std::size_t i = 0; i < stored->size(); ++i) {
        const KeyedUnarchiver::StoredChoice& choice = (*stored)[i];
        if (choice.repair == KeyedUnarchiver::StoredChoice::none && *choice.index >= 0 && *choice.index < count) {
            indexes.push_back(static_cast<int>(*choice.index));
            continue;
        }
        // The words of a repair line are made only for a repair.
        const auto index = checkedChoice(
            coder, choice, count,
            [&] { return systemLocalizedString("reader.whose.perLine").arg(fieldLabel(entry, key)).arg(i + 1); },
            [&](int shown) { return choiceText(entry, shown); });
        indexes.push_back(index.value_or(entry.index));
    }
    return indexes;
}

// Gives a zone exactly one entry per line: the computation and the editors take entry i to be
// line i's. Missing entries are new default ones; extra ones are dropped. The zone's reader has
// made its KS3 list as long as its PSPD list (and told it), so one line tells both as the file
// held them. False when the padding would pass the reading's budget.
bool fitPerLineLists(KeyedUnarchiver& coder, RiskZone& zone, std::size_t place, std::size_t lineCount)
{
    const std::size_t stored = zone.Pspd().size();
    if (stored == lineCount && zone.Ks3().size() == lineCount)
        return true;
    if (stored < lineCount && !coder.spend(2 * (lineCount - stored)))
        return false;
    const KeyedUnarchiver::Whose whose(coder, textKey("reader.whose.zone"), place, zone.name());
    if (stored != lineCount)
        report(coder, QStringLiteral("%1, %2").arg(fieldLabel(paramPspd(), {}), fieldLabel(paramKs3(), {})),
               systemLocalizedString(stored < lineCount ? textKey("reader.risk.fewerEntries")
                                                        : textKey("reader.risk.moreEntries"))
                   .arg(systemLocalizedString("reader.count.entries", qint64(stored)),
                        systemLocalizedString("reader.count.lines", qint64(lineCount))));
    auto fit = [&](const std::vector<RiskParamPtr>& list, const PcVar& entry) {
        std::vector<RiskParamPtr> fitted(list.begin(), list.begin() + std::ptrdiff_t(std::min(list.size(), lineCount)));
        while (fitted.size() < lineCount)
            fitted.push_back(newPerLineEntry(entry, 0));
        return fitted;
    };
    zone.setPspd(fit(zone.Pspd(), paramPspd()));
    zone.setKs3(fit(zone.Ks3(), paramKs3()));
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
        report(coder, QStringLiteral("index"), systemLocalizedString("reader.risk.noIndex").arg(index));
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
    qsizetype storedLength = 0;
    const QString name = coder.decodeName(QStringLiteral("name"), &storedLength).value_or(QString());
    const KeyedUnarchiver::Whose whose(coder, textKey("reader.whose.line"), coder.place(), name,
                                       textKey("reader.whose.lineAlone"));
    coder.tellNameCut(QStringLiteral("name"), storedLength, name);
    coder.tellBadKeys();
    auto line = std::make_shared<RiskLine>(name);
    line->setLL(readNumberParam(coder, QStringLiteral("LL"), paramLineLength()));
    readIndexInto(coder, QStringLiteral("LRs"), line->LRs());
    readIndexInto(coder, QStringLiteral("Cdj"), line->Cdj());
    readIndexInto(coder, QStringLiteral("Ct"), line->Ct());
    readIndexInto(coder, QStringLiteral("Ci"), line->Ci());
    readIndexInto(coder, QStringLiteral("Cldx"), line->Cldx());
    readIndexInto(coder, QStringLiteral("Clix"), line->Clix());
    readIndexInto(coder, QStringLiteral("Uw"), line->Uw());
    line->setDjBuilding(readBuildingConfig(coder, QStringLiteral("djBuilding"), BuildingConfig::none));
    line->setDimensionLdj(readNumberParam(coder, QStringLiteral("dimensionLdj"), paramLdj()));
    line->setDimensionWdj(readNumberParam(coder, QStringLiteral("dimensionWdj"), paramWdj()));
    line->setDimensionHdj(readNumberParam(coder, QStringLiteral("dimensionHdj"), paramHdj()));
    line->setCustomAdj(readNumberParam(coder, QStringLiteral("customAdj"), paramCustomAdj()));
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
    qsizetype storedLength = 0;
    const QString name = coder.decodeName(QStringLiteral("name"), &storedLength).value_or(QString());
    const KeyedUnarchiver::Whose whose(coder, textKey("reader.whose.zone"), coder.place(), name,
                                       textKey("reader.whose.zoneAlone"));
    coder.tellNameCut(QStringLiteral("name"), storedLength, name);
    coder.tellBadKeys();
    auto zone = std::make_shared<RiskZone>(name);
    zone->setNz(readNumberParam(coder, QStringLiteral("nz"), paramnz()));
    zone->setTz(readNumberParam(coder, QStringLiteral("tz"), paramtz()));
    // n_z of loss L2 shares its symbol with n_z; the loss tells them apart.
    zone->setNzL2(newNumber(paramnz2(), readNumber(coder, QStringLiteral("nzL2"), paramnz2(), " (L2)")));
    zone->setIsLPZ0(readSwitch(coder, QStringLiteral("isLPZ0"), QStringLiteral("LPZ 0")));
    zone->setCa(readNumberParam(coder, QStringLiteral("ca"), paramcaL4()));
    zone->setCb(readNumberParam(coder, QStringLiteral("cb"), paramcbL4()));
    zone->setCc(readNumberParam(coder, QStringLiteral("cc"), paramccL4()));
    zone->setCs(readNumberParam(coder, QStringLiteral("cs"), paramcsL4()));
    zone->setCz(readNumberParam(coder, QStringLiteral("cz"), paramczL3()));
    readIndexInto(coder, QStringLiteral("Ptu"), zone->Ptu());
    readIndexInto(coder, QStringLiteral("Pta"), zone->Pta());
    readIndexInto(coder, QStringLiteral("rt"), zone->rt());
    readIndexInto(coder, QStringLiteral("rf"), zone->rf());
    readIndexInto(coder, QStringLiteral("hz"), zone->hz());
    readIndexInto(coder, QStringLiteral("rp"), zone->rp());
    readIndexInto(coder, QStringLiteral("Ks2"), zone->Ks2());
    readIndexInto(coder, QStringLiteral("LfL1"), zone->LfL1());
    readIndexInto(coder, QStringLiteral("LoL1"), zone->LoL1());
    readIndexInto(coder, QStringLiteral("LfL2"), zone->LfL2());
    readIndexInto(coder, QStringLiteral("LoL2"), zone->LoL2());

    // One PSPD entry per element of "pspd", and the KS3 entry of the same position from "ks3".
    const std::vector<int> pspd = readPerLineIndexes(coder, QStringLiteral("pspd"), paramPspd());
    const std::vector<int> ks3 = readPerLineIndexes(coder, QStringLiteral("ks3"), paramKs3());
    // Entries beyond the PSPD list belong to no line: they are dropped, and told as the short list is.
    if (ks3.size() != pspd.size())
        report(coder, fieldLabel(paramKs3(), {}),
               systemLocalizedString(ks3.size() < pspd.size() ? textKey("reader.risk.fewerKs3")
                                                              : textKey("reader.risk.moreKs3"))
                   .arg(systemLocalizedString("reader.count.entries", qint64(ks3.size())),
                        systemLocalizedString("reader.count.entries", qint64(pspd.size()))));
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
void reportOwned(KeyedUnarchiver& coder, const QString& key, const KeyedUnarchiver::Owned& owned)
{
    if (owned.copied > 0)
        report(coder, key,
               systemLocalizedString("reader.risk.copied")
                   .arg(systemLocalizedString("reader.count.entriesCopied", qint64(owned.copied))));
    if (owned.leftOut > 0)
        report(coder, key,
               systemLocalizedString("reader.risk.namedAgain")
                   .arg(systemLocalizedString("reader.count.entriesLeftOut", qint64(owned.leftOut))));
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
    qsizetype storedLength = 0;
    const auto name = coder.decodeName(QStringLiteral("name"), &storedLength);
    // The project reader names the case as the window will show it; a case read by itself is
    // named by its stored name.
    std::optional<KeyedUnarchiver::Whose> whose;
    if (!coder.namesWhose())
        whose.emplace(coder, systemLocalizedString("reader.whose.case").arg(name.value_or(QString())));
    if (name) {
        coder.nameHeldCase(*name);
        coder.tellNameCut(QStringLiteral("name"), storedLength, *name);
    }
    if (!name) {
        coder.tellLeftOut(
            QStringLiteral("%1, name: %2").arg(coder.whose(), systemLocalizedString("reader.risk.unnamedCase")));
        return nullptr;
    }
    // A key the case holds twice, or one holding a NUL, leaves it out, told as the case's.
    coder.tellBadKeys();
    if (!coder.spend(caseCost))
        return nullptr;
    // Whatever the case's parts hold in no usable form leaves the whole case out: a case computed
    // from a guess could look safer than the file meant. The case is told by its first reason.
    const std::uint64_t unusableBefore = coder.unusableAtEntry();
    std::vector<std::size_t> strangers;
    auto lines = coder.decodeObjectList<RiskLine>(QStringLiteral("lines"), {}, &strangers);
    // Each zone's per-line lists hold an entry for each of these lines and no more.
    const std::optional<std::size_t> expectedBefore = coder.entriesExpected();
    if (lines)
        coder.setEntriesExpected(lines->size() + strangers.size());
    auto zones = lines ? coder.decodeObjectList<RiskZone>(QStringLiteral("zones"), {}, &strangers) : std::nullopt;
    coder.setEntriesExpected(expectedBefore);
    if (!lines || !zones) {
        // A list that holds a key twice said so itself: the list is there, but not one list.
        if (!coder.failed() && coder.unusableCount() != unusableBefore)
            coder.tellLeftOut(systemLocalizedString("reader.risk.caseLeftOut").arg(coder.whose()));
        else if (!coder.failed())
            coder.tellLeftOut(QStringLiteral("%1, %2: %3")
                                  .arg(coder.whose(), QLatin1String(lines ? "zones" : "lines"),
                                       systemLocalizedString("reader.risk.noList")));
        return nullptr;
    }
    if (zones->empty() && strangers.empty())
        reportUnusable(coder, QStringLiteral("zones"), systemLocalizedString("reader.risk.noZone"));
    // One stored zone or line named twice in a case's list would count twice (a zone taking its
    // share of the persons from the others); our writer never names one twice.
    const auto namedTwice = [&](const auto& list, const char* kindKey) {
        std::unordered_map<const void*, std::size_t> places;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto [first, isFirst] = places.emplace(list[i].get(), i + 1);
            if (!isFirst) {
                reportUnusable(coder, systemLocalizedString(kindKey).arg(i + 1),
                               systemLocalizedString("reader.risk.namedTwice").arg(first->second));
                return;
            }
        }
    };
    namedTwice(*lines, "reader.whose.line");
    namedTwice(*zones, "reader.whose.zone");

    auto riskCase = std::make_shared<RiskObject>();
    riskCase->setName(*name);
    riskCase->setDimensionL(readNumberParam(coder, QStringLiteral("dimensionL"), paramL()));
    riskCase->setDimensionW(readNumberParam(coder, QStringLiteral("dimensionW"), paramW()));
    riskCase->setDimensionH(readNumberParam(coder, QStringLiteral("dimensionH"), paramH()));
    riskCase->setCustomAd(readNumberParam(coder, QStringLiteral("customAd"), paramCustomAd()));
    riskCase->setCustomAm(readNumberParam(coder, QStringLiteral("customAm"), paramCustomAm()));
    // Through the coupled setter: Td follows from Ng and is never read.
    riskCase->setNg(readNumberParam(coder, QStringLiteral("Ng"), paramNg()));
    riskCase->setBuilding(readBuildingConfig(coder, QStringLiteral("buildingConfig"), BuildingConfig::simpleFlat));
    readIndexInto(coder, QStringLiteral("Ks1"), riskCase->Ks1());
    readIndexInto(coder, QStringLiteral("Cd"), riskCase->Cd());
    readIndexInto(coder, QStringLiteral("Ce"), riskCase->Ce());
    readIndexInto(coder, QStringLiteral("Pb"), riskCase->Pb());
    readIndexInto(coder, QStringLiteral("Peb"), riskCase->Peb());
    for (int i = 0; i < 4; ++i) {
        const QString key = QLatin1String(rtKeys[i]);
        const char* const loss[4] = {" (R1)", " (R2)", " (R3)", " (R4)"};
        const bool assessed = readSwitch(coder, key + QStringLiteral(".state"),
                                         fieldLabel(paramRt(), key) + QLatin1String(loss[i]));
        const double number = readNumber(coder, key + QStringLiteral(".value"), paramRt(), loss[i]);
        const int index = readChoice(coder, key + QStringLiteral(".index"), paramRt(), loss[i]);
        setTolerableRisk(*riskCase, i, newTolerableRisk(assessed, number, index));
    }
    const bool useNsg = readSwitch(coder, QStringLiteral("useNsg"),
                                   fieldLabel(paramUseNsg(), QStringLiteral("useNsg")));
    if (coder.failed())
        return nullptr;
    if (!strangers.empty() || coder.unusableCount() != unusableBefore) {
        coder.tellLeftOut(systemLocalizedString("reader.risk.caseLeftOut").arg(coder.whose()));
        return nullptr;
    }
    // A file can refer to one line or zone from two places (two cases, or twice in one list);
    // our writer never does. Each case gets objects of its own, so that an edit of one case
    // cannot change another and each zone's per-line lists can fit its own case.
    const KeyedUnarchiver::Owned ownedLines = coder.ownEach(
        *lines, [](const RiskLine&) { return lineCost; }, copiedLine);
    if (coder.failed())
        return nullptr;
    reportOwned(coder, QStringLiteral("lines"), ownedLines);
    const KeyedUnarchiver::Owned ownedZones = coder.ownEach(
        *zones, [](const RiskZone& zone) { return zoneCost + 2 * zone.Pspd().size(); }, copiedZone);
    if (coder.failed())
        return nullptr;
    reportOwned(coder, QStringLiteral("zones"), ownedZones);
    // A line or zone lost to the budget of copies would leave the case with less than it holds.
    if (ownedLines.leftOut > 0 || ownedZones.leftOut > 0) {
        coder.tellLeftOut(systemLocalizedString("reader.risk.caseLeftOut").arg(coder.whose()));
        return nullptr;
    }
    for (std::size_t i = 0; i < zones->size(); ++i) {
        if (!fitPerLineLists(coder, *(*zones)[i], i + 1, lines->size()))
            return nullptr;
    }
    riskCase->setLines(std::move(*lines));
    riskCase->setZones(std::move(*zones));
    riskCase->setUseNsg(std::make_shared<RiskParam>(paramUseNsg(), QString(), useNsg, 0, std::nullopt));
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
