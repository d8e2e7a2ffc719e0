// The result page's rows and tables, which build their texts alike (the helpers below).
#include "results/componentTable.h"
#include "results/resultDataTable.h"
#include "results/resultTables.h"

#include "platform/console.h"
#include "platform/localization.h"
#include "platform/numbers.h"
#include "risk_model/riskObject.h"
#include "risk_model/valueUnit.h"

#include <algorithm>
#include <cmath>

namespace tavix {

namespace {

// The interface-language text for a key passed as Latin-1 bytes. Every table text on the page that
// comes from a key is looked up here.
QString L(const char* key)
{
    return localizedString(QString::fromLatin1(key));
}

// Turns a zero-based position into a one-based symbol suffix: position 0 gives "_1" and position 2
// gives "_3". The suffix tells apart the rows of each line or zone.
QString suffixOf(std::size_t position)
{
    return QStringLiteral("_") + QString::number(position + 1);
}

// Builds one row in cell order: name, comment, symbol, value. The four strings are moved in, so
// callers pass temporaries or copies.
ResultDataTable row(QString name, QString comment, QString symbol, QString value)
{
    ResultDataTable r;
    r.name = std::move(name);
    r.comment = std::move(comment);
    r.symbol = std::move(symbol);
    r.value = std::move(value);
    return r;
}

// Joins three sizes with " x ": l = 12, w = 8, h = 5 reads "12 x 8 x 5", each number through
// plainNumberText.
QString dimensions(double l, double w, double h)
{
    return plainNumberText(l) + QStringLiteral(" x ") + plainNumberText(w) + QStringLiteral(" x ") + plainNumberText(h);
}

// The flash density with which the case computes its event frequencies.
double flashDensityInForce(const RiskObject& rsk)
{
    // The Ng row's value and the Nl and Ndj computations both come from here, so the table and the
    // computation agree. For example, Ng 4 with useNsg set gives 8, and with it unset gives 4.
    return rsk.Ng()->value() * (rsk.useNsg()->boolField() ? 2 : 1);
}

const std::vector<RiskComponentData>& tableOf(const RiskObject& rsk, RiskLoses loss)
{
    switch (loss) {
    case RiskLoses::L1: return rsk.riskR1();
    case RiskLoses::L2: return rsk.riskR2();
    case RiskLoses::L3: return rsk.riskR3();
    case RiskLoses::L4: return rsk.riskR4();
    }
    // Reached only for a loss value outside the four cases of the switch; it falls back to the R1
    // list.
    return rsk.riskR1();
}

} // namespace

// ---- Rows ----

ResultDataTable resultListParamRow(const RiskParam& item, const QString& symbolSuffix)
{
    // A list parameter's row: its title, the text of its chosen entry as comment, its symbol plus
    // the suffix, and its value with four decimals through formatFixedNonZero.
    return row(item.title(), item.valueText(), item.symbol() + symbolSuffix, formatFixedNonZero(item.value(), 4));
}

ResultDataTable resultTextParamRow(const RiskParam& item, const QString& comment, const QString& symbolSuffix)
{
    // A number as its field holds it (a line of 2500 m shows 2500); an emptied field as the number
    // the computation takes in its place, the one its field shows (the 1000 m of a line).
    const double shown = item.rawDouble() ? item.value() : item.takenValue();
    // The comment is the caller's, not the parameter's; the default suffix leaves the symbol as
    // the parameter gives it.
    return row(item.title(), comment, item.symbol() + symbolSuffix, plainNumberText(shown));
}

ResultDataTable resultDTable(const PcVar& item, const QString& symbolSuffix)
{
    // An index that is negative or past the list's end gives an empty comment and a value of 0
    // instead of reading outside the list.
    const bool listed = item.index >= 0 && std::size_t(item.index) < item.list.size();
    const QString text = listed ? item.list[std::size_t(item.index)].text : QString();
    const double value = listed ? item.list[std::size_t(item.index)].value : 0.0;
    return row(item.title, text, item.symbol + symbolSuffix, formatFixedNonZero(value, 4));
}

ResultRowWidths resultRowWidths(double width)
{
    // The symbol and value cells are fixed at 100 and 150, and the rest is split evenly. Width 850
    // gives 300 each for name and comment. A width under 250 makes both negative, which the
    // overload below leaves untouched.
    const double shared = (width - 250) / 2;
    return {shared, shared, 100, 150};
}

ResultRowWidths resultRowWidths(double width, const std::vector<ResultTextNeed>& rows)
{
    // Starts from the even split and keeps the summed room of name and comment. Only how that room
    // is shared between the two changes, chosen to give the table the fewest wrapped lines.
    ResultRowWidths w = resultRowWidths(width);
    const double shared = w.name + w.comment;
    // With no room or no rows the even split stands; this also keeps a zero room out of the
    // division in lines.
    if (shared <= 0 || rows.empty())
        return w;
    // The lines a text of measured width needs in a cell of given room. A need of 250 in room 100
    // gives ceil(2.5) = 3; a need that fits, zero included, gives 1.
    const auto lines = [](double need, double room) { return need <= room ? 1.0 : std::ceil(need / room); };
    // The lines of the table for a width of the name cell.
    const auto height = [&](double name) {
        double total = 0;
        for (const ResultTextNeed& r : rows)
            total += std::max(lines(r.name, name), lines(r.comment, shared - name));
        return total;
    };
    // The half is scored first, so any other split must give fewer lines, or as few lines while
    // lying closer to the half. At equal height the half itself always wins.
    const double half = shared / 2;
    double best = half;
    double bestHeight = height(half);
    // Tries every whole width of the name cell from an eighth to seven eighths of the room. For a
    // room of 600 that is 75 through 525, each scored over all rows, so the cost grows with the
    // rows times the room.
    for (double name = std::ceil(shared / 8); name <= shared - shared / 8; name += 1) {
        const double h = height(name);
        if (h < bestHeight || (h == bestHeight && std::abs(name - half) < std::abs(best - half))) {
            best = name;
            bestHeight = h;
        }
    }
    w.name = best;
    w.comment = shared - best;
    return w;
}

// ---- Input data ----

ResultTableItems resultSourceTable(const RiskObject& rsk)
{
    // The structure's table in fixed order: title, a blank item, the object subtitle, then its
    // rows.
    ResultTableItems items;
    items.push_back(ResultTableItem::title(L(textKey("result.sourceData"))));
    items.push_back(ResultTableItem::space());
    items.push_back(ResultTableItem::subtitle(L(textKey("result.objectInfo"))));

    // Under NSG the symbol reads NSG and the value shown is already doubled by
    // flashDensityInForce.
    const bool doubled = rsk.useNsg()->boolField();
    items.push_back(ResultTableItem::of(row(L(textKey("risk.Ng")), QStringLiteral(" "),
                                            doubled ? QStringLiteral("NSG") : L(textKey("risk.Ng.symbol")),
                                            plainNumberText(flashDensityInForce(rsk)))));

    // The size row shows what the case computes its areas from: the dimensions, unless the areas
    // are given (complex, model), where the given Ad is what counts.
    const BuildingConfig config = rsk.building();
    if (config == BuildingConfig::complex || config == BuildingConfig::model)
        items.push_back(
            ResultTableItem::of(resultTextParamRow(*rsk.customAd(), L(textKey("result.comment.customAd")))));
    else
        items.push_back(
            ResultTableItem::of(row(L(textKey("result.text.dimension")), QStringLiteral("L x W x H"),
                                    QStringLiteral(" "), dimensions(rsk.length(), rsk.width(), rsk.height()))));

    // Cd, Pb and Peb belong to the structure alone and carry no suffix.
    items.push_back(ResultTableItem::of(resultListParamRow(*rsk.Cd())));
    items.push_back(ResultTableItem::of(resultListParamRow(*rsk.Pb())));
    items.push_back(ResultTableItem::of(resultListParamRow(*rsk.Peb())));
    return items;
}

ResultTableItems resultSourceLines(const RiskObject& rsk)
{
    ResultTableItems items;
    // Texts of the interface language, looked up once for all lines.
    const QString ks4 = L(textKey("risk.Ks4"));
    const QString pld = L(textKey("risk.Pld"));
    const QString pldSymbol = L(textKey("risk.Pld.symbol"));
    const QString customAd = L(textKey("result.comment.customAd"));
    const QString dimension = L(textKey("result.text.dimension"));
    const auto& lines = rsk.lines();
    // Each line gives its name as subtitle, then rows in fixed order, with symbols suffixed by its
    // one-based position: "_1" for the first line.
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const RiskLine& line = *lines[n];
        const QString s = suffixOf(n);
        items.push_back(ResultTableItem::subtitle(line.name()));
        items.push_back(ResultTableItem::of(resultTextParamRow(*line.LL(), QStringLiteral(" "), s)));
        items.push_back(ResultTableItem::of(resultListParamRow(*line.Ci(), s)));
        items.push_back(ResultTableItem::of(resultListParamRow(*line.Ct(), s)));
        // Ce is the structure's factor, so it repeats unsuffixed under every line.
        items.push_back(ResultTableItem::of(resultListParamRow(*rsk.Ce())));
        items.push_back(ResultTableItem::of(resultListParamRow(*line.Cld(), s)));
        items.push_back(ResultTableItem::of(resultListParamRow(*line.Cli(), s)));
        items.push_back(ResultTableItem::of(resultListParamRow(*line.Uw(), s)));
        // Ks4 is shown as the line computes it, with "1/Uw" as its comment.
        items.push_back(ResultTableItem::of(
            row(ks4, QStringLiteral("1/Uw"), QStringLiteral("Ks4") + s, formatFixedNonZero(line.Ks4(), 4))));
        items.push_back(ResultTableItem::of(resultListParamRow(*line.LRs(), s)));
        items.push_back(
            ResultTableItem::of(row(pld, QStringLiteral(" "), pldSymbol + s, formatFixedNonZero(line.Pld(), 4))));

        const BuildingConfig config = line.djBuilding();
        // Without an adjacent structure the line's rows end at Pld; the continue skips the area
        // row and Cdj.
        if (config == BuildingConfig::none)
            continue;
        // As for the structure: the given area only where the line computes Adj from it.
        if (config == BuildingConfig::complex)
            items.push_back(ResultTableItem::of(resultTextParamRow(*line.customAdj(), customAd)));
        else
            items.push_back(ResultTableItem::of(row(dimension, QStringLiteral("Ldj x Wdj x Hdj"), QStringLiteral(" "),
                                                    dimensions(line.Ldj(), line.Wdj(), line.Hdj()))));
        // Cdj appears only when an adjacent structure is set for the line.
        items.push_back(ResultTableItem::of(resultListParamRow(*line.Cdj(), s)));
    }
    return items;
}

ResultTableItems resultSourceZones(const RiskObject& rsk)
{
    ResultTableItems items;
    const QString zoneTitle = L(textKey("result.zone"));
    const auto& zones = rsk.zones();
    const auto& lines = rsk.lines();
    // Each zone gives a subtitle such as "… Z2 - name" for the second zone, then its rows; factor
    // symbols take the zone's suffix.
    for (std::size_t m = 0; m < zones.size(); ++m) {
        const RiskZone& zone = *zones[m];
        const QString s = suffixOf(m);
        items.push_back(ResultTableItem::subtitle(zoneTitle + QStringLiteral(" Z") + QString::number(m + 1)
                                                  + QStringLiteral(" - ") + isolatedName(zone.name())));
        // nz and tz take no suffix, since the default empty suffix is used.
        items.push_back(ResultTableItem::of(resultTextParamRow(*zone.nz())));
        items.push_back(ResultTableItem::of(resultTextParamRow(*zone.tz())));
        items.push_back(ResultTableItem::of(resultListParamRow(*zone.rt(), s)));
        items.push_back(ResultTableItem::of(resultListParamRow(*zone.rf(), s)));
        items.push_back(ResultTableItem::of(resultListParamRow(*zone.rp(), s)));
        items.push_back(ResultTableItem::of(resultListParamRow(*zone.Pta(), s)));
        items.push_back(ResultTableItem::of(resultListParamRow(*zone.Ptu(), s)));
        items.push_back(ResultTableItem::of(resultListParamRow(*zone.hz(), s)));
        // Zones that are LPZ 0 end after hz, with no PSPD or KS3 rows.
        if (zone.isLPZ0())
            continue;
        const auto& pspd = zone.Pspd();
        const auto& ks3 = zone.Ks3();
        for (std::size_t n = 0; n < lines.size(); ++n) {
            if (n >= pspd.size())
                break;
            const QString lineName = QStringLiteral(" - '") + isolatedName(lines[n]->name()) + QStringLiteral("'");
            const QString symbolSuffix = s + suffixOf(n);
            std::vector<const RiskParam*> pair{pspd[n].get()};
            if (n < ks3.size()) // the editors keep both lists in step; a short KS3 list only drops its row
                pair.push_back(ks3[n].get());
            // These rows show the value through plainNumberText, unlike the four-decimal rows
            // above.
            for (const RiskParam* p : pair)
                items.push_back(ResultTableItem::of(row(p->title() + lineName, p->valueText(),
                                                        p->symbol() + symbolSuffix, plainNumberText(p->value()))));
        }
    }
    return items;
}

// ---- Computed values ----

ResultTableItems resultCalcBasicAd(const RiskObject& rsk)
{
    // A subtitle, then Ad and Am, then AL, AI and ADJ for each line, all with one decimal.
    ResultTableItems items;
    const QString blank = QStringLiteral(" ");
    items.push_back(ResultTableItem::subtitle(L(textKey("result.calcBasic"))));
    items.push_back(ResultTableItem::of(
        row(L(textKey("risk.Ad")), blank, L(textKey("risk.Ad.symbol")), formatFixedNonZero(rsk.Ad(), 1))));
    items.push_back(ResultTableItem::of(
        row(L(textKey("risk.Am")), blank, L(textKey("risk.Am.symbol")), formatFixedNonZero(rsk.Am(), 1))));
    const QString al = L(textKey("risk.Al"));
    const QString ai = L(textKey("risk.Ai"));
    const QString adj = L(textKey("risk.Adj"));
    const auto& lines = rsk.lines();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const RiskLine& line = *lines[n];
        const QString named = QStringLiteral(" '") + isolatedName(line.name()) + QStringLiteral("'");
        const QString s = suffixOf(n);
        items.push_back(
            ResultTableItem::of(row(al + named, blank, QStringLiteral("AL") + s, formatFixedNonZero(line.Al(), 1))));
        items.push_back(
            ResultTableItem::of(row(ai + named, blank, QStringLiteral("AI") + s, formatFixedNonZero(line.Ai(), 1))));
        items.push_back(
            ResultTableItem::of(row(adj + named, blank, QStringLiteral("ADJ") + s, formatFixedNonZero(line.Adj(), 1))));
    }
    return items;
}

ResultTableItems resultCalcBasicNd(const RiskObject& rsk)
{
    // Unlike the areas, this table has no subtitle of its own; in its group it follows the areas
    // table directly.
    ResultTableItems items;
    const QString annual = L(textKey("result.annual"));
    items.push_back(ResultTableItem::of(
        row(L(textKey("risk.Nd")), annual, L(textKey("risk.Nd.symbol")), formatFixedNonZero(rsk.Nd(), 4))));
    items.push_back(ResultTableItem::of(
        row(L(textKey("risk.Nm")), annual, L(textKey("risk.Nm.symbol")), formatFixedNonZero(rsk.Nm(), 4))));
    // The same density the Ng input row shows, doubled under NSG, so the event rows match their
    // input.
    const double ng = flashDensityInForce(rsk);
    const double ce = rsk.Ce()->value();
    const QString forLine = L(textKey("resulf.forLine"));
    const QString nl = L(textKey("risk.Nl"));
    const QString nlSymbol = L(textKey("risk.Nl.symbol"));
    const QString ndj = L(textKey("risk.Ndj"));
    const QString ndjSymbol = L(textKey("risk.Ndj.symbol"));
    const auto& lines = rsk.lines();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const RiskLine& line = *lines[n];
        const QString comment = forLine + QStringLiteral(" '") + isolatedName(line.name()) + QStringLiteral("', ")
                                + annual;
        const QString s = suffixOf(n);
        // Each line's Nl and Ndj share the comment naming the line, with four decimals.
        items.push_back(ResultTableItem::of(row(nl, comment, nlSymbol + s, formatFixedNonZero(line.Nl(ng, ce), 4))));
        items.push_back(ResultTableItem::of(row(ndj, comment, ndjSymbol + s, formatFixedNonZero(line.Ndj(ng), 4))));
    }
    return items;
}

// ---- Component tables ----

QString riskValueText(const std::optional<double>& value)
{
    // An absent value reads "-"; a present one has three decimals.
    return value ? formatFixedNonZero(*value, 3) : QStringLiteral("-");
}

namespace {

// The rows of the loss's result table of one unit, the yearly cost or the risks, under a header
// that names it.
ComponentTable tableOfUnit(const RiskObject& rsk, RiskLoses loss, double width, bool cost)
{
    ComponentTable table;
    const auto& zones = rsk.zones();
    // The columns are damage, the assi column, one per zone and the total, so zones + 3 share the
    // width evenly. Width 900 with 3 zones gives 150 each.
    table.columnWidth = width / double(zones.size() + 3);
    table.header << L(textKey("risk.D")) << L(textKey("text.assi"));
    for (std::size_t z = 0; z < zones.size(); ++z)
        table.header << QStringLiteral("Z%1").arg(z + 1);
    table.header << L(textKey("text.total"));
    // The cost in the unit its values are typed in, per year.
    table.unit = cost ? L(textKey("result.costUnit")).arg(valueUnit().text()) : L(textKey("result.riskUnit"));
    for (const RiskComponentData& data : tableOf(rsk, loss)) {
        // Cost tables keep only the Cl rows and risk tables keep every other row, both from the
        // same loss list.
        if ((data.symbol == RiskComponent::Cl) != cost)
            continue;
        ComponentTableRow r{get(data.damage), getString(data.symbol), getDescription(data.symbol), {}};
        // The value texts follow the order of data.values, one per entry.
        for (const RiskComponentValue& v : data.values)
            r.values << riskValueText(v.value);
        table.rows.push_back(std::move(r));
    }
    return table;
}

} // namespace

ComponentTable componentTable(RiskObject& rsk, RiskLoses loss, double width)
{
    // Only the L1 table has the case run makeUpdate before its list is read. Every other table and
    // the cost table read the lists as they stand, so they depend on L1 being built first in the
    // same pass.
    if (loss == RiskLoses::L1)
        rsk.makeUpdate();
    return tableOfUnit(rsk, loss, width, false);
}

ComponentTable costTable(const RiskObject& rsk, double width)
{
    // The cost table reads the L4 list, keeping its Cl rows.
    return tableOfUnit(rsk, RiskLoses::L4, width, true);
}

// ---- Page width ----

double resultTableWidth(double available)
{
    // The page's width minus 50, with a floor. 740 gives 690, which is under 700, so the tables
    // take 800; 900 gives 850.
    const double w = available - 50;
    return w < 700 ? 800 : w;
}

} // namespace tavix
