/*
 * Maps a loss type to its case's tolerable-risk property, Rt1 to Rt4, for reading and for storing.
 */
#include "risk_forms/riskFormRules.h"

#include "risk_model/riskObject.h"

namespace tavix {

const RiskParamPtr& tolerableRiskOf(const RiskObject& rsk, RiskLoses loss)
{
    switch (loss) {
    case RiskLoses::L1: return rsk.Rt1();
    case RiskLoses::L2: return rsk.Rt2();
    case RiskLoses::L3: return rsk.Rt3();
    // L4 and any value the switch does not name leave it and reach the Rt4 line below.
    case RiskLoses::L4: break;
    }
    return rsk.Rt4();
}

void setTolerableRiskOf(RiskObject& rsk, RiskLoses loss, RiskParamPtr param)
{
    switch (loss) {
    case RiskLoses::L1: rsk.setRt1(std::move(param)); return;
    case RiskLoses::L2: rsk.setRt2(std::move(param)); return;
    case RiskLoses::L3: rsk.setRt3(std::move(param)); return;
    case RiskLoses::L4: break;
    }
    rsk.setRt4(std::move(param));
}

} // namespace tavix
