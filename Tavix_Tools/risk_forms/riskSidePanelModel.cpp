#include "risk_forms/riskSidePanelModel.h"

#include "document/caseNames.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "platform/numbers.h"
#include "risk_forms/riskFormRules.h"
#include "risk_model/riskObject.h"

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

    if (!std::isfinite(v.risk)) {
        v.riskColour = RiskBarColour::Red;
        v.riskFraction = 1;
        v.tolerableFraction = 0;
        v.percentText = noPercent;
        return v;
    }
    const bool above = v.risk > tolerable || std::isnan(tolerable);
    if (assessed)
        v.riskColour = above ? RiskBarColour::Red : RiskBarColour::Green;
    if (!(tolerable > 0) || !std::isfinite(tolerable)) {
        // No ratio to the tolerable risk exists.
        v.tolerableFraction = std::isinf(tolerable) && tolerable > 0 ? 1 : 0;
        v.riskFraction = v.risk > 0 && !std::isinf(tolerable) ? 1 : 0;
        v.percentText = noPercent;
        return v;
    }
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
    if (cases.empty())
        return groups;
    for (RiskLoses loss : allRiskLosses) {
        RiskBarGroup group;
        group.loss = loss;
        const RiskParamPtr& basicRt = tolerableRiskOf(*cases.front(), loss);
        group.opacity = basicRt && basicRt->boolField() ? 1.0 : 0.3;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const RiskObject& c = *cases[i];
            const RiskParamPtr& rt = tolerableRiskOf(c, loss);
            const bool on = rt && rt->boolField();
            RiskBarRow row;
            row.caseId = c.id();
            row.position = static_cast<int>(i);
            row.rText = riskName(loss);
            row.symbol = caseSubscript(row.position);
            row.basic = i == 0;
            row.values = riskBarValues(on ? c.calcR(loss) : 0.0, rt ? rt->value() : 0.0, on);
            group.bars.push_back(std::move(row));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace tavix
