#pragma once
// One cell of a result table (riskComponentData.h), with an identity of its own as the case
// archive keeps it.

#include <QUuid>
#include <optional>

namespace tavix {

// One cell of a result row: the value in units of rtDivider (the Cl row excepted: a yearly cost in
// the currency of the zones' values); absent when the
// row does not apply to that zone (shown as "-"), which is not the same as a computed 0.
struct RiskComponentValue {
    QUuid id;
    std::optional<double> value;

    explicit RiskComponentValue(std::optional<double> value, QUuid id = QUuid::createUuid());
};

} // namespace tavix
