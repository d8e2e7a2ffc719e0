#pragma once
// Small rules the case and structure forms share.

#include "risk_catalogue/riskData.h"
#include "risk_model/riskTypes.h"

#include <array>

namespace tavix {

class RiskObject;

inline constexpr std::array<RiskLoses, 4> allRiskLosses{RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4};

// The tolerable-risk parameter of a case for a loss type: Rt1 for L1 ... Rt4 for L4.
const RiskParamPtr& tolerableRiskOf(const RiskObject& rsk, RiskLoses loss);
// Stores a parameter into that property (the case publishes).
void setTolerableRiskOf(RiskObject& rsk, RiskLoses loss, RiskParamPtr param);

} // namespace tavix
