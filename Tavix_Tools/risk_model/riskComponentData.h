#pragma once
// The rows of a case's result tables: each row labelled by its damage type and risk component
// (riskTypes.h), one cell per zone and the total. The engine fills them; the result page and the
// case analysis read them.

#include "risk_model/riskComponentValue.h"
#include "risk_model/riskTypes.h"

#include <QUuid>
#include <vector>

namespace tavix {

// One row of a result table: one value per zone in zone order, then the total.
struct RiskComponentData {
    QUuid id;
    RiskDamages damage;
    RiskComponent symbol;
    std::vector<RiskComponentValue> values;

    RiskComponentData(RiskDamages damage, RiskComponent symbol, std::vector<RiskComponentValue> values = {},
                      QUuid id = QUuid::createUuid());
};

// The rows a result table of a new case starts with, in their fixed order, each with a fresh id
// and no values: riskR1 from L1, riskR2 from L2, riskR3 from L3, riskR4 from L4.
std::vector<RiskComponentData> initialRiskRows(RiskLoses loss);

} // namespace tavix
