/*
 * Makes an edit in place on the bound parameter, assigns it back, then updates the case without
 * recomputation and gives it a fresh someId.
 */
#include "forms/editProtocol.h"

#include "risk_model/riskObject.h"

#include <QUuid>

namespace tavix::edit {

bool writeParam(const ParamBinding& binding, const std::function<void(RiskParam&)>& change)
{
    // A binding without a getter reads as no parameter, so nothing is written.
    RiskParamPtr param = binding.get ? binding.get() : RiskParamPtr();
    if (!param)
        return false;
    change(*param);
    if (binding.set)
        binding.set(param);
    return true;
}

void caseChanged(RiskObject* rsk)
{
    if (!rsk)
        return;
    rsk->update(false);
    rsk->setSomeId(QUuid::createUuid());
}

bool editParam(const ParamBinding& binding, RiskObject* rsk, const std::function<void(RiskParam&)>& change)
{
    // With no parameter, the case is neither updated nor renewed.
    if (!writeParam(binding, change))
        return false;
    caseChanged(rsk);
    return true;
}

void caseUpdated(RiskObject* rsk)
{
    if (rsk)
        rsk->update(false);
}

} // namespace tavix::edit
