/*
 * Keeps an optional cell value, empty when unset, beside its id.
 */
#include "risk_model/riskComponentValue.h"

namespace tavix {

RiskComponentValue::RiskComponentValue(std::optional<double> value, QUuid id)
    : id(id)
    , value(value)
{
}

} // namespace tavix
