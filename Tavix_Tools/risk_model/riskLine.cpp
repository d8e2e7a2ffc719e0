#include "risk_model/riskLine.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tavix {

namespace {

// An entry of a fixed table of five, by the position of a choice; a position outside the table
// (only a damaged file could give one) reads as 0, as the value of a choice past the end does.
template <std::size_t N>
double entryAt(const std::array<double, N>& table, int position)
{
    return position >= 0 && std::size_t(position) < N ? table[std::size_t(position)] : 0.0;
}

// The rows of the CLD/CLI table that one choice allows, as a bit set. Only whole numbers within
// the table count; anything else names no row.
std::uint64_t allowedRows(const RiskParam& selector, int rowCount)
{
    std::uint64_t rows = 0;
    for (double row : selector.valueArray()) {
        if (!(row >= 0 && row < rowCount))
            continue;
        const int whole = static_cast<int>(row); // in range, so the conversion is defined
        if (whole == row)
            rows |= std::uint64_t(1) << whole;
    }
    return rows;
}

} // namespace

RiskLine::RiskLine(const QString& name)
{
    LL_ = newNumberParam(paramLineLength(), 1000);
    LRs_ = newChoiceParam(paramRs());
    dimensionLdj_ = newNumberParam(paramLdj(), 0);
    dimensionWdj_ = newNumberParam(paramWdj(), 0);
    dimensionHdj_ = newNumberParam(paramHdj(), 0);
    djBuilding_ = BuildingConfig::none;
    Cdj_ = newChoiceParam(paramCdj());
    customAdj_ = newNumberParam(paramCustomAdj(), 0);
    Ct_ = newChoiceParam(paramCt());
    Ci_ = newChoiceParam(paramCi());
    Cld_ = newChoiceParam(paramCld());
    Cli_ = newChoiceParam(paramCli());
    Cldx_ = newChoiceParam(paramCldx());
    Clix_ = newChoiceParam(paramClix());
    Uw_ = newChoiceParam(paramUw());
    name_ = name;
}

double RiskLine::Pld() const
{
    const std::vector<double>& perWithstandVoltage = LRs_->valueArray();
    const int position = Uw_->index();
    return position >= 0 && std::size_t(position) < perWithstandVoltage.size()
               ? perWithstandVoltage[std::size_t(position)]
               : 0.0;
}

double RiskLine::length() const
{
    return LL_->takenValue();
}

double RiskLine::Ldj() const
{
    return dimensionLdj_->value();
}
double RiskLine::Wdj() const
{
    return dimensionWdj_->value();
}
double RiskLine::Hdj() const
{
    return dimensionHdj_->value();
}

double RiskLine::Ks4() const
{
    return 1 / Uw_->value();
}

double RiskLine::Pli() const
{
    // PLI by withstand voltage: the second line type has its own column.
    static constexpr std::array<double, 5> secondType{1, 0.5, 0.2, 0.08, 0.04};
    static constexpr std::array<double, 5> otherTypes{1, 0.6, 0.3, 0.16, 0.1};
    return entryAt(Ct_->index() == 1 ? secondType : otherTypes, Uw_->index());
}

double RiskLine::Al() const
{
    return 40 * length();
}

double RiskLine::Adj() const
{
    if (djBuilding_ == BuildingConfig::complex)
        return customAdj_->value();
    const double l = Ldj();
    const double w = Wdj();
    const double h = 3 * Hdj();
    return l * w + (2 * h) * (l + w) + M_PI * h * h;
}

double RiskLine::Ai() const
{
    return 4000 * length();
}

double RiskLine::Nl(double ng, double ce) const
{
    return ng * Al() * ce * Ci_->value() * Ct_->value() * 0.000001;
}

double RiskLine::Ni(double ng, double ce) const
{
    return ng * Ai() * ce * Ci_->value() * Ct_->value() * 0.000001;
}

double RiskLine::Ndj(double ng) const
{
    return ng * Adj() * Cdj_->value() * Ct_->value() * 0.000001;
}

void RiskLine::setVariableClid()
{
    const int rowCount = int(std::min({Cld_->param().list.size(), Cli_->param().list.size(), std::size_t(64)}));
    const std::uint64_t shared = allowedRows(*Ci_, rowCount) & allowedRows(*Cldx_, rowCount)
                                 & allowedRows(*Clix_, rowCount);
    const int row = shared == 0 ? 0 : std::countr_zero(shared);
    Cld_->setIndex(row);
    Cli_->setIndex(row);
}

} // namespace tavix
