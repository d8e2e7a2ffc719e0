/*
 * Decides what the case check panel shows for a variant. getMaxSymbol has the case recompute its
 * tables, and maxSymbolOf finds the component with the largest total in the R1 table and the zone
 * where that component peaks. caseCheckContent turns that result into the panel's texts and
 * parameter rows, taking the parameters from componentHash and the form named after each from
 * componentRelatedTo. CaseCheckModel reads the shown case through the document at every call and
 * gives an empty content for the basic case.
 */
#include "case_analysis/caseCheckModel.h"

#include "document/caseNames.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/shownCaseModel.h"
#include "document/uaDocState.h"
#include "platform/console.h"
#include "platform/localization.h"
#include "platform/numbers.h"
#include "risk_model/riskObject.h"

#include <map>

namespace tavix {

// Returns a pointer into a static table, so it stays valid for the rest of the program; a
// component not in the table, such as R1, gives null, and the panel then lists no parameters.
const std::vector<PcVar>* componentHash(RiskComponent component)
{
    // Function-local statics: built once, on first use, safely from any thread.
    static const std::map<RiskComponent, std::vector<PcVar>> table = {
        {RiskComponent::Ra, {paramPta(), paramPb(), paramLrt()}},
        {RiskComponent::Rb, {paramPb(), paramLrp()}},
        {RiskComponent::Rc, {paramPspd(), paramCld()}},
        {RiskComponent::Ru, {paramPeb(), paramPtu(), paramCld(), paramLrt(), paramCi(), paramRs()}},
        {RiskComponent::Rv, {paramPeb(), paramLrp(), paramCld(), paramCi(), paramRs()}},
        {RiskComponent::Rw, {paramPspd(), paramCld(), paramCi(), paramRs()}},
        {RiskComponent::Rz, {paramPspd(), paramCli(), paramCi()}},
        {RiskComponent::Rm, {paramPspd(), paramKs1(), paramKs2(), paramKs3()}},
    };
    const auto it = table.find(component);
    return it == table.end() ? nullptr : &it->second;
}

std::optional<ParamDialog> componentRelatedTo(const QString& symbol)
{
    // Keys are compared as whole QStrings, case included, so "rt" and "RT" differ; a symbol
    // missing here gives a parameter row with no form text.
    static const std::map<QString, ParamDialog> table = {
        {QStringLiteral("rt"), ParamDialog::zones},   {QStringLiteral("KS1"), ParamDialog::general},
        {QStringLiteral("KS2"), ParamDialog::zones},  {QStringLiteral("KS3"), ParamDialog::zones},
        {QStringLiteral("rp"), ParamDialog::zones},   {QStringLiteral("PSPD"), ParamDialog::zones},
        {QStringLiteral("PB"), ParamDialog::general}, {QStringLiteral("PEB"), ParamDialog::general},
        {QStringLiteral("PTU"), ParamDialog::zones},  {QStringLiteral("PTA"), ParamDialog::zones},
        {QStringLiteral("CI"), ParamDialog::lines},   {QStringLiteral("CLD"), ParamDialog::lines},
        {QStringLiteral("CLI"), ParamDialog::lines},  {QStringLiteral("RS"), ParamDialog::lines},
    };
    const auto it = table.find(symbol);
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

MaxSymbol getMaxSymbol(RiskObject& rsk)
{
    // update(true) refreshes riskR1() and zones() before they are read; code that must not trigger
    // a recompute calls maxSymbolOf on the tables as they stand.
    rsk.update(true);
    return maxSymbolOf(rsk.riskR1(), rsk.zones());
}

MaxSymbol maxSymbolOf(const std::vector<RiskComponentData>& riskR1, const std::vector<RiskZonePtr>& zones)
{
    // result starts with maximum 0 and the default symbol, so when no component total exceeds 0
    // the symbol keeps its default and maximum stays 0.
    MaxSymbol result;
    for (const RiskComponentData& row : riskR1) {
        // The last cell of a row is its total; a row with no cells or an empty total is ignored.
        if (row.values.empty() || !row.values.back().value)
            continue;
        const double total = *row.values.back().value;
        // The R1 row only gives the denominator of the share and never competes as a component.
        if (row.symbol == RiskComponent::R1) {
            result.r1Total = total;
            continue;
        }
        // Only a strictly larger total takes over, so on a tie the earlier row in the table keeps
        // the lead.
        if (total <= result.maximum)
            continue;
        result.maximum = total;
        result.symbol = row.symbol;
        double best = 0;
        // The zone search restarts for every new leader, so zoneIndex belongs to the final leading
        // component; it stays 0 when no zone outside LPZ 0 has a positive value.
        result.zoneIndex = 0;
        // Cells before the total line up with zones by position: cells 2, 5, 3 and a total of 10,
        // with zone 1 in LPZ 0, give zoneIndex 2, since 5 is skipped and 3 beats 2.
        for (std::size_t j = 0; j + 1 < row.values.size() && j < zones.size(); ++j) {
            const double v = row.values[j].value.value_or(0);
            if (v > best && !zones[j]->isLPZ0()) {
                best = v;
                result.zoneIndex = int(j);
            }
        }
    }
    return result;
}

CaseCheckModel::CaseCheckModel(DocumentController& document, QObject* parent)
    : ShownCaseModel(document, parent)
{
}

CaseCheckContent CaseCheckModel::content() const
{
    // The panel speaks of variants only: on the basic case it is not shown, and it must not
    // recompute the case's tables behind the pages' backs.
    RiskObject* rsk = shownCase();
    // A missing shown index counts as 0, the basic case, so both this case and having no case give
    // a default content with empty set.
    if (!rsk || document_.shownCaseIndex().value_or(0) <= 0)
        return {};
    return caseCheckContent(getMaxSymbol(*rsk), *rsk, document_.shownCaseIndex().value_or(0));
}

CaseCheckContent caseCheckContent(const MaxSymbol& max, const RiskObject& rsk, int currentCase)
{
    CaseCheckContent c;
    if (max.r1Total == 0 || !max.symbol)
        return c;
    c.empty = false;
    c.lead = localizedString("case.competedValue") + QStringLiteral(" ");
    c.symbol = getString(*max.symbol);
    c.description = getDescription(*max.symbol);
    c.dash = QString::fromUtf8(" \u2013 ");
    // The leader's share of R1 in percent with one decimal: a maximum of 2.5 against an R1 total
    // of 10 gives 25.0.
    c.share = formatFixedNonZero(max.maximum / max.r1Total * 100, 1) + QStringLiteral("% ");
    c.of = localizedString("case.competedOf") + QStringLiteral(" ");
    c.r1Symbol = QStringLiteral("R1") + caseSubscript(currentCase);
    c.improve = localizedString("case.improveParam");
    const auto& zones = rsk.zones();
    // An index outside the case's zones gives an empty name inside the guillemets instead of a
    // lookup past the end.
    const QString zoneName = max.zoneIndex >= 0 && std::size_t(max.zoneIndex) < zones.size()
                                 ? isolatedName(zones[std::size_t(max.zoneIndex)]->name())
                                 : QString();
    if (const std::vector<PcVar>* params = componentHash(*max.symbol)) {
        for (const PcVar& p : *params) {
            CaseCheckParamRow row{p.id, p.title + QStringLiteral(" "), p.symbol, p.symbolStyle, {}};
            if (const auto form = componentRelatedTo(p.symbol)) {
                switch (*form) {
                case ParamDialog::lines:
                    row.formText = QStringLiteral(" (") + localizedString("case.dialogLines") + QStringLiteral(")");
                    break;
                case ParamDialog::general:
                    row.formText = QStringLiteral(" (") + localizedString("case.dialogGeneral") + QStringLiteral(")");
                    break;
                // Only zone parameters name a zone, and it is the one where the leading component
                // is largest.
                case ParamDialog::zones:
                    row.formText = QStringLiteral(" (") + localizedString("case.dialogZones") + QString::fromUtf8(" «")
                                   + zoneName + QString::fromUtf8("»)");
                    break;
                }
            }
            c.params.push_back(std::move(row));
        }
    }
    return c;
}

} // namespace tavix
