/*
 * Derives what the risk side panel draws from the document's project, afresh at each call: per
 * loss type a group with one bar per case, whose fractions, colours and percentage compare the
 * case's computed risk with its tolerable risk. The model relays the document's project changes
 * and case edits as changed. It also lists each case's inputs whose fields hold no number and
 * writes the rich-text line naming the fallbacks taken.
 */
#include "risk_forms/riskSidePanelModel.h"

#include "document/caseNames.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "forms/fieldEntry.h"
#include "forms/symbolParts.h"
#include "platform/console.h"
#include "platform/localization.h"
#include "platform/numbers.h"
#include "risk_forms/riskFormRules.h"
#include "risk_model/riskObject.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tavix {

RiskBarValues riskBarValues(double riskUnits, double tolerable, bool assessed)
{
    RiskBarValues v;
    v.assessed = assessed;
    v.tolerable = tolerable;
    v.risk = assessed ? riskUnits * rtDivider : 0.0;
    v.tolerableColour = assessed ? TolerableBarColour::Accent : TolerableBarColour::Faint;
    const QString noPercent = QStringLiteral("—");

    // Only an assessed risk can get here, as an unassessed one is 0; with no finite risk the bar
    // reads red and full whatever the tolerable risk.
    if (!std::isfinite(v.risk)) {
        v.riskColour = RiskBarColour::Red;
        v.riskFraction = 1;
        v.tolerableFraction = 0;
        v.percentText = noPercent;
        return v;
    }
    // A NaN tolerable risk counts as exceeded; an unassessed bar keeps its Faint colour.
    const bool above = v.risk > tolerable || std::isnan(tolerable);
    if (assessed)
        v.riskColour = above ? RiskBarColour::Red : RiskBarColour::Green;
    // Tolerable is 0 or below, NaN or infinite here: +inf fills only the tolerable row; 0 with
    // risk 2e-5 fills only the risk row.
    if (!(tolerable > 0) || !std::isfinite(tolerable)) {
        // No ratio to the tolerable risk exists.
        v.tolerableFraction = std::isinf(tolerable) && tolerable > 0 ? 1 : 0;
        v.riskFraction = v.risk > 0 && !std::isinf(tolerable) ? 1 : 0;
        v.percentText = noPercent;
        return v;
    }
    // Risk 2.5e-5 over tolerable 1e-5 gives tolerableFraction 0.4, riskFraction 1 and figure 250;
    // equal values fill both.
    if (above) {
        v.tolerableFraction = tolerable / v.risk;
        v.riskFraction = 1;
    } else {
        v.tolerableFraction = 1;
        v.riskFraction = std::max(0.0, v.risk / tolerable);
    }
    v.percentText = formatPercentFigure(100 * v.risk / tolerable) + QStringLiteral("%");
    return v;
}

int riskBarWidth(int panelWidth)
{
    // A panel of 180 px leaves 180 - 35 - 20 = 125 px.
    return std::max(0, panelWidth - riskLabelWidth - 20);
}

RiskSidePanelModel::RiskSidePanelModel(DocumentController& document, QObject* parent)
    : QObject(parent)
    , document_(document)
{
    // Every case has bars, so every edit of any case redraws them, once.
    connect(&document_, &DocumentController::projectChanged, this, &RiskSidePanelModel::changed);
    connect(&document_, &DocumentController::caseEdited, this, &RiskSidePanelModel::changed);
}

std::vector<RiskBarGroup> RiskSidePanelModel::groups() const
{
    return riskBarGroups(document_.project());
}

std::vector<RiskBarGroup> riskBarGroups(const LpsProject& project)
{
    std::vector<RiskBarGroup> groups;
    const auto& cases = project.rsk();
    // No cases gives no groups at all, not four empty ones.
    if (cases.empty())
        return groups;
    for (RiskLoses loss : allRiskLosses) {
        RiskBarGroup group;
        group.loss = loss;
        const RiskParamPtr& basicRt = tolerableRiskOf(*cases.front(), loss);
        // The group's opacity follows the first case's switch only; a variant's own switch affects
        // just its bar.
        group.opacity = basicRt && basicRt->boolField() ? 1.0 : 0.3;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const RiskObject& c = *cases[i];
            const RiskParamPtr& rt = tolerableRiskOf(c, loss);
            // An unassessed case skips calcR and gets risk 0; a missing tolerable parameter gives
            // a tolerable risk of 0, which has no ratio.
            const bool on = rt && rt->boolField();
            RiskBarRow row;
            row.caseId = c.id();
            row.position = static_cast<int>(i);
            row.rText = riskName(loss);
            row.symbol = caseSubscript(row.position);
            // Only the first case is basic: the panel gives it a tolerable row too.
            row.basic = i == 0;
            row.values = riskBarValues(on ? c.calcR(loss) : 0.0, rt ? rt->value() : 0.0, on);
            group.bars.push_back(std::move(row));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<EmptiedInput> RiskSidePanelModel::emptiedInputs() const
{
    return tavix::emptiedInputs(document_.project());
}

QString RiskSidePanelModel::emptiedInputsNote() const
{
    return tavix::emptiedInputsNote(emptiedInputs(), int(document_.project().rsk().size()));
}

namespace {

// The fallbacks are 0, 1000 m of a line or a tolerable risk's catalogue value; the note writes them
// with the digits of the tolerable risk's field, so that each reads as its own field shows it.
constexpr int noteDigits = 7;

} // namespace

std::vector<EmptiedInput> emptiedInputs(const LpsProject& project)
{
    std::vector<EmptiedInput> out;
    const NumberFieldFormatter formatter = fieldFormatter(noteDigits);
    const auto& cases = project.rsk();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RiskObject& c = *cases[i];
        const auto take = [&](const RiskParamPtr& p, const QString& owner = {}) {
            // Lists only a present parameter whose rawDouble() tests false; each entry records the
            // fallback and its text formatted with noteDigits.
            if (!p || p->rawDouble())
                return;
            const double value = fallbackNumber(*p);
            out.push_back({int(i), owner, p->symbol(), p->param().symbolStyle, value, formatter.format(value)});
        };
        take(c.Ng());
        // The complex and model configurations read the given areas; every other one reads the
        // three dimensions.
        if (c.building() == BuildingConfig::complex || c.building() == BuildingConfig::model) {
            take(c.customAd());
            take(c.customAm());
        } else {
            take(c.dimensionL());
            take(c.dimensionW());
            take(c.dimensionH());
        }
        const std::vector<RiskLoses> assessed = assessedLosses(&c);
        const auto assesses = [&](RiskLoses loss) {
            return std::find(assessed.begin(), assessed.end(), loss) != assessed.end();
        };
        for (RiskLoses loss : assessed)
            take(tolerableRiskOf(c, loss), riskName(loss));
        // A zone's or a line's name stands in the note's sentence: set apart, it turns no word round.
        for (const RiskZonePtr& zone : c.zones()) {
            const QString name = isolatedName(zone->name());
            take(zone->nz(), name);
            take(zone->tz(), name);
            // Loss-specific zone inputs count only while the case assesses that loss.
            if (assesses(RiskLoses::L2))
                take(zone->nzL2(), name);
            if (assesses(RiskLoses::L3))
                take(zone->cz(), name);
            if (assesses(RiskLoses::L4)) {
                for (const RiskParamPtr& p : {zone->ca(), zone->cb(), zone->cc(), zone->cs()})
                    take(p, name);
            }
        }
        for (const RiskLinePtr& line : c.lines()) {
            const QString name = isolatedName(line->name());
            take(line->LL(), name);
            // Unlike the case itself, only complex here takes the area; every other configuration
            // of the adjacent structure lists its dimensions.
            if (line->djBuilding() == BuildingConfig::complex) {
                take(line->customAdj(), name);
            } else {
                for (const RiskParamPtr& p : {line->dimensionLdj(), line->dimensionWdj(), line->dimensionHdj()})
                    take(p, name);
            }
        }
    }
    return out;
}

QString emptiedInputsNote(const std::vector<EmptiedInput>& inputs, int caseCount)
{
    if (inputs.empty())
        return {};
    QStringList perCase;
    QStringList named;
    // Inputs arrive grouped by case in list order; a case's inputs split by another case's would
    // yield two parts for it.
    int position = inputs.front().casePosition;
    const auto closeCase = [&] {
        QString part = named.join(QStringLiteral(", "));
        // A single case needs no title: its part is just the comma-joined list.
        if (caseCount > 1)
            part = caseTitle(position).toHtmlEscaped() + QStringLiteral(": ") + part;
        perCase << part;
        named.clear();
    };
    for (const EmptiedInput& in : inputs) {
        if (in.casePosition != position) {
            closeCase();
            position = in.casePosition;
        }
        QString symbol;
        // A symbol with a tail is written head<sub>tail</sub>; one splitSymbol cannot split is
        // escaped whole.
        if (const auto parts = splitSymbol(in.symbol, in.symbolStyle))
            symbol = parts->head.toHtmlEscaped()
                     + (parts->tail.isEmpty() ? QString()
                                              : QStringLiteral("<sub>%1</sub>").arg(parts->tail.toHtmlEscaped()));
        else
            symbol = in.symbol.toHtmlEscaped();
        if (!in.owner.isEmpty())
            symbol += QStringLiteral(" (%1)").arg(in.owner.toHtmlEscaped());
        named << symbol + QStringLiteral(" = ") + in.valueText;
    }
    closeCase();
    // The per-case parts, joined by "; ", fill the localized sentence's placeholder.
    return localizedString("riskSidePanel.emptiedInputs").arg(perCase.join(QStringLiteral("; ")));
}

} // namespace tavix
