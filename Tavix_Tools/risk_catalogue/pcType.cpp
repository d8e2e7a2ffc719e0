/*
 * Builds one choice of a parameter definition, moving its text and further numbers in.
 */
#include "risk_catalogue/pcType.h"

#include <utility>

namespace tavix {

PcType::PcType(QString text, double value, std::vector<double> valueArray, QUuid id)
    : id(id)
    , text(std::move(text))
    , value(value)
    , valueArray(std::move(valueArray))
{
}

} // namespace tavix
