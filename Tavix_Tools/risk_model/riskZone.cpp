/*
 * Builds a zone's parameters with their starting values and derives its loss factors from them.
 * La, Lb and Lc weigh the zone's persons or values against totals passed in by the caller, scaled
 * by the zone's protection and reduction factors. For L4, Lf and Lo read a table carried by LfL4
 * or LoL4 at the row chosen by LfL1.
 */
#include "risk_model/riskZone.h"

namespace tavix {

namespace {

RiskParamPtr choice(const PcVar& entry)
{
    // Index 0 stands for the entry's default choice.
    return std::make_shared<RiskParam>(entry, QString(), false, 0, std::nullopt);
}

RiskParamPtr number(const PcVar& entry, double value)
{
    return std::make_shared<RiskParam>(entry, value);
}

// The value of the L4 table carried by `table` in the row of the chosen kind of structure; a row
// outside the table reads as 0, as a choice past the end does.
double rowValue(const RiskParam& table, const RiskParam& kind)
{
    const std::vector<PcType>& rows = table.param().list;
    const int row = kind.index();
    return row >= 0 && std::size_t(row) < rows.size() ? rows[std::size_t(row)].value : 0.0;
}

// The hours of a 365-day year: tz at its starting value of 8760 makes tz / hoursPerYear equal 1,
// which means presence all year round.
constexpr double hoursPerYear = 8760;

} // namespace

RiskZone::RiskZone(const QString& name, std::vector<RiskParamPtr> Pspd, std::vector<RiskParamPtr> Ks3)
{
    nz_ = number(paramnz(), 1);
    tz_ = number(paramtz(), hoursPerYear);
    nzL2_ = number(paramnz2(), 1);
    indexLoL1_ = 2;
    Ptu_ = choice(paramPtu());
    Pta_ = choice(paramPta());
    rt_ = choice(paramLrt());
    rf_ = choice(paramLrf());
    hz_ = choice(paramLhz());
    rp_ = choice(paramLrp());
    isLPZ0_ = false;
    Ks2_ = choice(paramKs2());
    LfL1_ = choice(paramLfL1());
    LoL1_ = choice(paramLoL1());
    LfL2_ = choice(paramLfL2());
    LoL2_ = choice(paramLoL2());
    LfL4_ = choice(paramLfL4());
    LoL4_ = choice(paramLoL4());
    ca_ = number(paramcaL4(), 0);
    cb_ = number(paramcbL4(), 0);
    cc_ = number(paramccL4(), 0);
    cs_ = number(paramcsL4(), 0);
    cz_ = number(paramczL3(), 0);
    name_ = name;
    Pspd_ = std::move(Pspd);
    Ks3_ = std::move(Ks3);
}

double RiskZone::ctZone() const
{
    return ca_->value() + cb_->value() + cc_->value() + cs_->value();
}

double RiskZone::Lt(RiskLoses loss) const
{
    // Only L1 and L4 use a Lt of 0.01; L2 and L3 use 1.
    return loss == RiskLoses::L1 || loss == RiskLoses::L4 ? 0.01 : 1;
}

double RiskZone::Lf(RiskLoses loss) const
{
    switch (loss) {
    case RiskLoses::L1: return LfL1_->value();
    case RiskLoses::L2: return LfL2_->value();
    case RiskLoses::L3: return 0.1;
    // The row comes from LfL1's choice, not from LfL4's own choice; a choice past the table's end
    // gives 0.
    case RiskLoses::L4: return rowValue(*LfL4_, *LfL1_);
    }
    return 0;
}

double RiskZone::Lo(RiskLoses loss) const
{
    switch (loss) {
    case RiskLoses::L1: return LoL1_->value();
    case RiskLoses::L2: return LoL2_->value();
    case RiskLoses::L3: return 0.1;
    case RiskLoses::L4: return rowValue(*LoL4_, *LfL1_);
    }
    return 0;
}

double RiskZone::La(RiskLoses loss, std::int64_t nt, double cta) const
{
    // A total of 0 is replaced by 1 to avoid dividing by zero: with nz 5 and nt 0, the share is 5
    // rather than infinity.
    const double n = nt == 0 ? 1.0 : double(nt);
    const double c = cta == 0 ? 1.0 : cta;
    switch (loss) {
    // Example: nz 5, nt 20 and tz 4380 give rt * 0.01 * 0.25 * 0.5 = rt * 0.00125.
    case RiskLoses::L1: return rt_->value() * Lt(loss) * nz_->value() / n * tz_->value() / hoursPerYear;
    case RiskLoses::L2:
    // For L2 and L3, La is 1 whatever the zone holds.
    case RiskLoses::L3: return 1;
    case RiskLoses::L4: return rt_->value() * Lt(loss) * ca_->value() / c;
    }
    return 0;
}

double RiskZone::Lb(RiskLoses loss, std::int64_t nt, double cta) const
{
    const double n = nt == 0 ? 1.0 : double(nt);
    const double c = cta == 0 ? 1.0 : cta;
    switch (loss) {
    case RiskLoses::L1:
        return rp_->value() * rf_->value() * hz_->value() * Lf(loss) * nz_->value() / n * tz_->value() / hoursPerYear;
    // L2 leaves out hz and the time share, and weighs nzL2 instead of nz.
    case RiskLoses::L2: return rp_->value() * rf_->value() * Lf(loss) * nzL2_->value() / n;
    case RiskLoses::L3: return rp_->value() * rf_->value() * Lf(loss) * cz_->value() / c;
    // Uses the zone's full value ctZone (ca + cb + cc + cs), whereas La for L4 uses ca alone and
    // Lc for L4 uses cs alone.
    case RiskLoses::L4: return rp_->value() * rf_->value() * Lf(loss) * ctZone() / c;
    }
    return 0;
}

double RiskZone::Lc(RiskLoses loss, std::int64_t nt, double cta) const
{
    const double n = nt == 0 ? 1.0 : double(nt);
    const double c = cta == 0 ? 1.0 : cta;
    switch (loss) {
    // The same person and time share as in La, scaled by Lo only.
    case RiskLoses::L1: return Lo(loss) * nz_->value() / n * tz_->value() / hoursPerYear;
    case RiskLoses::L2: return Lo(loss) * nzL2_->value() / n;
    // For L3, Lc is 1 whatever the zone holds.
    case RiskLoses::L3: return 1;
    case RiskLoses::L4: return Lo(loss) * cs_->value() / c;
    }
    return 0;
}

} // namespace tavix
