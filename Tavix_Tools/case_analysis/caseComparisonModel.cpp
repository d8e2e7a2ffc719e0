/*
 * Compares every variant case with the basic case, which is the first in the project's list.
 * caseCompare gathers the chosen index of each parameter in every case, for one form and
 * optionally one line or zone position. It keeps a row only where the cases disagree and turns the
 * indices into choice texts. comparisonBlocks calls it once for the general form and at most once
 * per line or zone position, then reads each row at a variant's index to build that variant's
 * block, with a badge setting the basic case's tolerable value against the variant's R1.
 * CaseComparisonModel forwards the document's change signals and rebuilds the blocks at every
 * call.
 */
#include "case_analysis/caseComparisonModel.h"

#include "document/caseNames.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "platform/console.h"
#include "platform/localization.h"
#include "platform/numbers.h"
#include "risk_model/riskObject.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace tavix {

namespace {

// A choice that a case does not have (a variant with fewer lines, zones or per-line entries than
// the basic case, from a damaged file) or an index outside the choices: never equal to a real one.
constexpr int missingIndex = -1;

// Any index without a choice, missingIndex included, reads as "-", so a variant that lacks a line
// or zone shows a dash.
QString choiceText(const PcVar& param, int index)
{
    return index >= 0 && std::size_t(index) < param.list.size() ? param.list[std::size_t(index)].text
                                                                : QStringLiteral("-");
}

std::optional<CaseComparisonTable> caseRecord(const PcVar& param, const std::vector<int>& values,
                                              const QString& comment, ParamDialog dialog, std::int64_t entity)
{
    // Most parameters agree in every case: only a row that is kept is made (its id is random).
    if (std::all_of(values.begin(), values.end(), [&](int v) { return v == values.front(); }))
        return std::nullopt;
    // values hold one index per case in project order, so the first text is the basic case's and
    // text i is case i's.
    CaseComparisonTable row;
    row.dialog = dialog;
    row.entity = entity;
    row.symbol = param.symbol;
    row.title = param.title + comment;
    for (int v : values)
        row.values << choiceText(param, v);
    return row;
}

// Null for a position past the end of the list, which is how a variant with fewer lines or zones
// than the basic case is read.
template <typename T>
const T* at(const std::vector<std::shared_ptr<T>>& list, std::size_t i)
{
    return i < list.size() ? list[i].get() : nullptr;
}

int indexOf(const RiskParamPtr& p)
{
    return p ? p->index() : missingIndex;
}

// Reads the per-line entry i of a zone; a zone with fewer entries gives missingIndex.
int entryIndex(const std::vector<RiskParamPtr>& list, std::size_t i)
{
    return i < list.size() ? indexOf(list[i]) : missingIndex;
}

} // namespace

// An entity of -1 compares every line or zone position, and any other value compares only that
// position; the general form ignores it.
std::vector<CaseComparisonTable> caseCompare(const LpsProject& project, ParamDialog dialog, std::int64_t entity)
{
    std::vector<CaseComparisonTable> rows;
    const auto& cases = project.rsk();
    if (cases.empty())
        return rows;
    const RiskObject& basic = *cases.front();
    // Positions are counted on the basic case, so a variant's lines or zones beyond these counts
    // are never compared, and a variant with fewer gets missingIndex for the positions it lacks.
    const std::size_t lineCount = basic.lines().size();
    const std::size_t zoneCount = basic.zones().size();

    // The chosen index of every case for one parameter.
    const auto gather = [&](const std::function<int(const RiskObject&)>& read) {
        // One entry per case in the project's order, basic case first; caseRecord and the
        // per-variant reading in comparisonBlocks both rely on that order.
        std::vector<int> values;
        for (const RiskObjectPtr& c : cases)
            values.push_back(read(*c));
        return values;
    };
    // Builds the reader of line position l for one line parameter; a case without that line yields
    // missingIndex.
    const auto ofLine = [](std::size_t l, RiskParamPtr (*field)(const RiskLine&)) {
        return [l, field](const RiskObject& c) {
            const RiskLine* line = at(c.lines(), l);
            return line ? indexOf(field(*line)) : missingIndex;
        };
    };
    const auto ofZone = [](std::size_t z, std::function<int(const RiskZone&)> field) {
        return [z, field](const RiskObject& c) {
            const RiskZone* zone = at(c.zones(), z);
            return zone ? field(*zone) : missingIndex;
        };
    };
    const auto record = [&](const PcVar& param, const std::vector<int>& values, const QString& comment, ParamDialog d,
                            std::int64_t e) {
        if (auto row = caseRecord(param, values, comment, d, e))
            rows.push_back(std::move(*row));
    };
    // For example, entity 2 with four lines keeps only position 2, while -1 keeps all four.
    const auto selected = [entity](std::size_t position) { return entity == -1 || entity == std::int64_t(position); };

    switch (dialog) {
    case ParamDialog::general:
        // General rows always carry entity -1, whatever entity was asked for.
        record(paramPb(), gather([](const RiskObject& c) { return indexOf(c.Pb()); }), {}, ParamDialog::general, -1);
        record(paramPeb(), gather([](const RiskObject& c) { return indexOf(c.Peb()); }), {}, ParamDialog::general, -1);
        record(paramKs1(), gather([](const RiskObject& c) { return indexOf(c.Ks1()); }), {}, ParamDialog::general, -1);
        break;
    case ParamDialog::lines:
        for (std::size_t l = 0; l < lineCount; ++l) {
            if (!selected(l))
                continue;
            const auto e = std::int64_t(l);
            record(paramCld(), gather(ofLine(l, [](const RiskLine& x) { return x.Cld(); })), {}, ParamDialog::lines, e);
            record(paramCli(), gather(ofLine(l, [](const RiskLine& x) { return x.Cli(); })), {}, ParamDialog::lines, e);
            record(paramRs(), gather(ofLine(l, [](const RiskLine& x) { return x.LRs(); })), {}, ParamDialog::lines, e);
            record(paramCi(), gather(ofLine(l, [](const RiskLine& x) { return x.Ci(); })), {}, ParamDialog::lines, e);
        }
        break;
    case ParamDialog::zones: {
        // The rows of the per-line entries name their line; the same for every zone.
        QStringList lineComments;
        const QString forLine = localizedString("case.caseIntLine");
        for (std::size_t l = 0; l < lineCount; ++l)
            lineComments << QStringLiteral(" (") + forLine + QString::fromUtf8(" «")
                                + isolatedName(basic.lines()[l]->name()) + QString::fromUtf8("»)");
        for (std::size_t z = 0; z < zoneCount; ++z) {
            if (!selected(z))
                continue;
            const auto e = std::int64_t(z);
            const auto own = [&](const PcVar& param, RiskParamPtr (*field)(const RiskZone&)) {
                record(param, gather(ofZone(z, [field](const RiskZone& x) { return indexOf(field(x)); })), {},
                       ParamDialog::zones, e);
            };
            own(paramPta(), [](const RiskZone& x) { return x.Pta(); });
            own(paramPtu(), [](const RiskZone& x) { return x.Ptu(); });
            own(paramLrt(), [](const RiskZone& x) { return x.rt(); });
            own(paramLrp(), [](const RiskZone& x) { return x.rp(); });
            own(paramKs2(), [](const RiskZone& x) { return x.Ks2(); });
            for (std::size_t l = 0; l < lineCount; ++l) {
                const QString& comment = lineComments[qsizetype(l)];
                // Ks3 and Pspd hold one entry per line inside each zone, so each line gives its
                // own row, told apart by its line comment.
                record(paramKs3(), gather(ofZone(z, [l](const RiskZone& x) { return entryIndex(x.Ks3(), l); })),
                       comment, ParamDialog::zones, e);
                record(paramPspd(), gather(ofZone(z, [l](const RiskZone& x) { return entryIndex(x.Pspd(), l); })),
                       comment, ParamDialog::zones, e);
            }
        }
        break;
    }
    }
    return rows;
}

ComparisonBadge comparisonBadge(double rt, double r1)
{
    // The standard asks for R <= RT: a risk equal to its tolerable value is met.
    const QString sign = rt > r1 ? QStringLiteral(">") : rt == r1 ? QStringLiteral("=") : QStringLiteral("<");
    // The sign and the acceptable flag both follow rt against r1: rt 1 with r1 0.5 gives ">" and
    // acceptable, equal values give "=" and acceptable, and a larger r1 gives "<" and not
    // acceptable.
    return {QStringLiteral("Rt (") + formatFixedNonZero(rt, 6) + QStringLiteral(") ") + sign + QStringLiteral(" R1 (")
                + formatFixedNonZero(r1, 6) + QStringLiteral(")"),
            rt >= r1};
}

std::vector<ComparisonBlock> comparisonBlocks(const LpsProject& project)
{
    std::vector<ComparisonBlock> blocks;
    const auto& cases = project.rsk();
    if (cases.empty())
        return blocks;
    // The tolerable value as the basic case reads it: the number the risk side panel draws its
    // bar against, so that the two never disagree about a cleared or typed value.
    const double rt = cases.front()->Rt1() ? cases.front()->Rt1()->value() : 0.0;
    // Gives variant i each differing row's title and its own choice; a row with too few values
    // gives an empty text, though gather fills one value per case.
    const auto valueRows = [](const std::vector<CaseComparisonTable>& rows, std::size_t i) {
        std::vector<std::pair<QString, QString>> out;
        for (const CaseComparisonTable& row : rows)
            out.emplace_back(row.title + QStringLiteral(": "),
                             i < std::size_t(row.values.size()) ? row.values[int(i)] : QString());
        return out;
    };
    // The rows that differ hold the choice of every case: found once, read for each variant.
    const std::vector<CaseComparisonTable> generalRows = caseCompare(project, ParamDialog::general);
    // Keyed by form and position, so each line or zone position is compared at most once however
    // many variants ask for it.
    std::map<std::pair<ParamDialog, std::size_t>, std::vector<CaseComparisonTable>> entityRows;
    // Returns a reference into the map; std::map does not move its elements on insertion, so
    // earlier references stay valid as later positions are added.
    const auto rowsOf = [&](ParamDialog dialog, std::size_t p) -> const std::vector<CaseComparisonTable>& {
        const auto key = std::make_pair(dialog, p);
        auto it = entityRows.find(key);
        if (it == entityRows.end())
            it = entityRows.emplace(key, caseCompare(project, dialog, std::int64_t(p))).first;
        return it->second;
    };
    // Starts at 1 because the basic case is the reference and gets no block of its own.
    for (std::size_t i = 1; i < cases.size(); ++i) {
        const RiskObject& variant = *cases[i];
        ComparisonBlock block;
        block.caseIndex = int(i);
        block.title = caseTitle(int(i));
        // The variant's L1 risk is scaled by rtDivider before it is set against rt.
        const double r1 = variant.calcR(RiskLoses::L1) * rtDivider;
        block.badge = comparisonBadge(rt, r1);
        block.generalRows = valueRows(generalRows, i);
        // Iterates the variant's own lines: positions beyond the basic case's lines get no rows
        // from caseCompare and are skipped below.
        for (std::size_t p = 0; p < variant.lines().size(); ++p) {
            const auto& rows = rowsOf(ParamDialog::lines, p);
            // A line whose parameters agree in every case gets no group.
            if (rows.empty())
                continue;
            // The heading uses the variant's name for the line, while the per-line comments in
            // zone rows use the basic case's names.
            block.lineGroups.push_back({localizedString("case.dialogLines") + QString::fromUtf8(" «")
                                            + isolatedName(variant.lines()[p]->name()) + QString::fromUtf8("»: "),
                                        valueRows(rows, i)});
        }
        for (std::size_t p = 0; p < variant.zones().size(); ++p) {
            const auto& rows = rowsOf(ParamDialog::zones, p);
            if (rows.empty())
                continue;
            block.zoneGroups.push_back({localizedString("case.dialogZones") + QString::fromUtf8(" «")
                                            + isolatedName(variant.zones()[p]->name()) + QString::fromUtf8("»: "),
                                        valueRows(rows, i)});
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

CaseComparisonModel::CaseComparisonModel(DocumentController& document, QObject* parent)
    : QObject(parent)
    , document_(document)
{
    // A variant's edit changes its badge and rows, so the edits of every case count, not just the
    // shown one's.
    connect(&document_, &DocumentController::projectChanged, this, &CaseComparisonModel::changed);
    connect(&document_, &DocumentController::caseEdited, this, &CaseComparisonModel::changed);
}

// Nothing is kept between calls: each call compares the project as it stands.
std::vector<ComparisonBlock> CaseComparisonModel::blocks() const
{
    return comparisonBlocks(document_.project());
}

} // namespace tavix
