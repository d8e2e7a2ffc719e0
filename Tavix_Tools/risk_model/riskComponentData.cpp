/*
 * Builds result-table rows. The constructor stores a row's label, its cell values and its id.
 * initialRiskRows picks a fixed list of damage and component pairs for the loss type and turns
 * each pair into a row with no values and a fresh id from the constructor's default.
 */
#include "risk_model/riskComponentData.h"

#include <utility>

namespace tavix {

RiskComponentData::RiskComponentData(RiskDamages damage, RiskComponent symbol, std::vector<RiskComponentValue> values,
                                     QUuid id)
    : id(id)
    , damage(damage)
    , symbol(symbol)
    , values(std::move(values))
{
}

std::vector<RiskComponentData> initialRiskRows(RiskLoses loss)
{
    using D = RiskDamages;
    using C = RiskComponent;
    std::vector<std::pair<D, C>> rows;
    // There is no default branch, so a loss outside L1 to L4 leaves rows empty and gives an empty
    // table.
    switch (loss) {
    case RiskLoses::L1:
        rows = {{D::D1, C::Ra}, {D::D1, C::Ru}, {D::D2, C::Rb}, {D::D2, C::Rv}, {D::D3, C::Rc},
                {D::D3, C::Rm}, {D::D3, C::Rw}, {D::D3, C::Rz}, {D::All, C::R1}};
        break;
    case RiskLoses::L2:
        rows = {{D::D2, C::Rb}, {D::D2, C::Rv}, {D::D3, C::Rc}, {D::D3, C::Rm},
                {D::D3, C::Rw}, {D::D3, C::Rz}, {D::All, C::R2}};
        break;
    case RiskLoses::L3: rows = {{D::D2, C::Rb}, {D::D2, C::Rv}, {D::All, C::R3}}; break;
    // L4 alone ends with two total rows, R4 then Cl, giving ten rows; L3 gives three.
    case RiskLoses::L4:
        rows = {{D::D1, C::Ra}, {D::D1, C::Ru}, {D::D2, C::Rb}, {D::D2, C::Rv},  {D::D3, C::Rc},
                {D::D3, C::Rm}, {D::D3, C::Rw}, {D::D3, C::Rz}, {D::All, C::R4}, {D::All, C::Cl}};
        break;
    }
    std::vector<RiskComponentData> table;
    // Reserving first means the loop never reallocates.
    table.reserve(rows.size());
    for (const auto& [damage, symbol] : rows)
        table.emplace_back(damage, symbol);
    return table;
}

} // namespace tavix
