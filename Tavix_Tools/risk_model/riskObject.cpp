#include "risk_model/riskObject.h"

#include "platform/quantity.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tavix {

namespace {

RiskParamPtr tolerableRisk(RiskLoses loss, bool assessed, int index)
{
    return std::make_shared<RiskParam>(paramRt(), QString(), assessed, index, Rt(loss));
}

RiskZonePtr defaultZone(const QString& name, std::size_t lineCount)
{
    std::vector<RiskParamPtr> pspd;
    std::vector<RiskParamPtr> ks3;
    for (std::size_t i = 0; i < lineCount; ++i) {
        pspd.push_back(newChoiceParam(paramPspd()));
        ks3.push_back(newChoiceParam(paramKs3()));
    }
    return std::make_shared<RiskZone>(name, std::move(pspd), std::move(ks3));
}

// A person count as a whole number toward zero. Converting a double outside the 64-bit range (or
// not a number at all) to an integer is undefined, so such a count is taken as nobody.
std::int64_t wholePersons(double count)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(count) || count >= limit || count < -limit)
        return 0;
    return static_cast<std::int64_t>(count);
}

std::int64_t addPersons(std::int64_t sum, std::int64_t count)
{
    std::int64_t result = 0;
    if (__builtin_add_overflow(sum, count, &result))
        return count > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return result;
}

// Entry j of a zone's per-line list, or 1 when the zone holds fewer entries than the case has lines.
double perLine(const std::vector<RiskParamPtr>& list, std::size_t j)
{
    return j < list.size() ? list[j]->value() : 1.0;
}

// The row of the kind of structure; rows 0 and 1 are the kinds for which L1 counts the failure of
// internal systems (Rc, Rm, Rw, Rz).
bool internalSystemsCountForL1(const RiskZone& zone)
{
    return zone.LfL1()->index() < 2;
}

// A usable number of a coupled Td/Ng value: present, finite and not negative (a negative number
// raised to a fractional power is no number and would spread into every risk).
std::optional<double> couplingNumber(const RiskParamPtr& value)
{
    if (!value || !value->rawDouble())
        return std::nullopt;
    const double number = *value->rawDouble();
    if (!std::isfinite(number) || number < 0)
        return std::nullopt;
    return number;
}

// The largest number the field of a coupled value takes. A derived number stays within it: the
// program never stores what its own field (and its reader) would refuse.
double largestOf(const RiskParam& value)
{
    const std::optional<Quantity> quantity = value.param().quantity;
    return quantity ? largestValue(*quantity) : std::numeric_limits<double>::max();
}

// The thunderstorm days of a flash density, whole days, at most the largest Td its field takes.
double daysOf(double density, const RiskParam& td)
{
    return std::min(std::round(std::pow(density / 0.04, 0.8)), largestOf(td));
}

} // namespace

RiskObject::RiskObject()
{
    someId_ = QUuid::createUuid();
    dimensionL_ = newNumberParam(paramL(), 10);
    dimensionW_ = newNumberParam(paramW(), 10);
    dimensionH_ = newNumberParam(paramH(), 10);
    building_ = BuildingConfig::simpleFlat;
    customAd_ = newNumberParam(paramCustomAd(), 0);
    customAm_ = newNumberParam(paramCustomAm(), 0);
    // Stored as they are, without the coupling (which would turn Td 40 into Ng 4.03).
    Td_ = newNumberParam(paramTd(), 40);
    Ng_ = newNumberParam(paramNg(), 4);
    useNsg_ = std::make_shared<RiskParam>(paramUseNsg(), QString(), false, 0, std::nullopt);
    Ks1_ = newChoiceParam(paramKs1());
    lines_ = {std::make_shared<RiskLine>(riskTextDefaultLine1()), std::make_shared<RiskLine>(riskTextDefaultLine2())};
    zones_ = {defaultZone(riskTextDefaultZone1(), lines_.size()), defaultZone(riskTextDefaultZone2(), lines_.size())};
    followParts();
    Cd_ = newChoiceParam(paramCd());
    Ce_ = newChoiceParam(paramCe());
    Pb_ = newChoiceParam(paramPb());
    Peb_ = newChoiceParam(paramPeb());
    Rt1_ = tolerableRisk(RiskLoses::L1, true, 0);
    Rt2_ = tolerableRisk(RiskLoses::L2, false, 1);
    Rt3_ = tolerableRisk(RiskLoses::L3, false, 2);
    Rt4_ = tolerableRisk(RiskLoses::L4, false, 3);
    riskR1_ = initialRiskRows(RiskLoses::L1);
    riskR2_ = initialRiskRows(RiskLoses::L2);
    riskR3_ = initialRiskRows(RiskLoses::L3);
    riskR4_ = initialRiskRows(RiskLoses::L4);
}

void RiskObject::setTd(RiskParamPtr value)
{
    publish(Td_, std::move(value));
    const std::optional<double> days = couplingNumber(Td_);
    if (!days)
        return;
    // Td at its largest value stands for every Ng whose days reach it (Ng above about 64 derives
    // the bound): such an Ng is kept, so that Td entered again never lowers the density typed.
    const std::optional<double> density = couplingNumber(Ng_);
    if (*days >= largestOf(*Td_) && density && daysOf(*density, *Td_) >= largestOf(*Td_))
        return;
    const double derived = std::ceil(std::pow(*days, 1.25) * 0.04 * 100) / 100;
    if (std::isfinite(derived)) {
        Ng_->setRawDouble(std::min(derived, largestOf(*Ng_)));
        announceDerived(Ng_);
    }
}

void RiskObject::setNg(RiskParamPtr value)
{
    publish(Ng_, std::move(value));
    const std::optional<double> density = couplingNumber(Ng_);
    if (!density)
        return;
    const double days = daysOf(*density, *Td_);
    if (std::isfinite(days)) {
        Td_->setRawDouble(days);
        announceDerived(Td_);
    }
}

void RiskObject::setLines(std::vector<RiskLinePtr> value)
{
    lines_ = std::move(value);
    followParts();
    announce(lines_);
}

void RiskObject::setZones(std::vector<RiskZonePtr> value)
{
    zones_ = std::move(value);
    followParts();
    announce(zones_);
}

void RiskObject::followParts()
{
    for (const QMetaObject::Connection& c : partConnections_)
        disconnect(c);
    partConnections_.clear();
    const auto follow = [this](Observable* part) {
        if (part)
            partConnections_.push_back(connect(part, &Observable::fieldChanged, this, &Observable::fieldChanged));
    };
    for (const RiskLinePtr& line : lines_)
        follow(line.get());
    for (const RiskZonePtr& zone : zones_)
        follow(zone.get());
}

void RiskObject::removeZone(std::optional<qsizetype> at)
{
    if (!at || *at < 0 || std::size_t(*at) >= zones_.size())
        return;
    std::vector<RiskZonePtr> kept = zones_;
    kept.erase(kept.begin() + *at);
    setZones(std::move(kept));
}

// ---- Quantities of the structure ----

double RiskObject::width() const
{
    return dimensionW_->value();
}
double RiskObject::height() const
{
    return dimensionH_->value();
}
double RiskObject::length() const
{
    return dimensionL_->value();
}

std::int64_t RiskObject::nt() const
{
    std::int64_t sum = 0;
    for (const RiskZonePtr& zone : zones_)
        sum = addPersons(sum, wholePersons(zone->nz()->value()));
    return sum;
}

std::int64_t RiskObject::nt2() const
{
    std::int64_t sum = 0;
    for (const RiskZonePtr& zone : zones_)
        sum = addPersons(sum, wholePersons(zone->nzL2()->value()));
    return sum;
}

double RiskObject::total4Cost() const
{
    double sum = 0;
    for (const RiskZonePtr& zone : zones_)
        sum += zone->ctZone();
    return sum;
}

double RiskObject::total3Cost() const
{
    double sum = 0;
    for (const RiskZonePtr& zone : zones_)
        sum += zone->cz()->value();
    return sum;
}

static bool areasAreGiven(BuildingConfig building)
{
    return building == BuildingConfig::complex || building == BuildingConfig::model;
}

double RiskObject::Ad() const
{
    if (areasAreGiven(building_))
        return customAd_->value();
    const double h = 3 * height();
    return width() * length() + (2 * h) * (width() + length()) + M_PI * h * h;
}

double RiskObject::Am() const
{
    if (areasAreGiven(building_))
        return customAm_->value();
    return 1000 * (width() + length()) + M_PI * 500 * 500;
}

double RiskObject::kNsg() const
{
    return useNsg_->boolField() ? 2 : 1;
}

double RiskObject::Nd() const
{
    return Ng_->value() * kNsg() * Ad() * Cd_->value() * 0.000001;
}

double RiskObject::Nm() const
{
    return Ng_->value() * kNsg() * Am() * 0.000001;
}

// ---- Shared quantities of the components ----

RiskObject::CaseTotals RiskObject::totals() const
{
    return {nt(), nt2(), total3Cost(), total4Cost()};
}

std::int64_t RiskObject::CaseTotals::persons(RiskLoses loss) const
{
    return loss == RiskLoses::L1 ? nt : nt2;
}

double RiskObject::LA(RiskLoses loss, const RiskZone& zone, const CaseTotals& t) const
{
    return zone.La(loss, t.persons(loss), t.total4Cost);
}

double RiskObject::LB(RiskLoses loss, const RiskZone& zone, const CaseTotals& t) const
{
    return zone.Lb(loss, t.persons(loss), loss == RiskLoses::L3 ? t.total3Cost : t.total4Cost);
}

double RiskObject::LC(RiskLoses loss, const RiskZone& zone, const CaseTotals& t) const
{
    return zone.Lc(loss, t.persons(loss), loss == RiskLoses::L4 ? t.total4Cost : 0.0);
}

// ---- Probabilities ----
// The computation reads the lines' Cld/Cli rows, which are derived state: each reader puts them
// on the rows that the line's current choices give first (setVariableClid(), which announces
// nothing). That is the only write of a computation, hence the const methods.

double RiskObject::Pc(std::size_t zoneIndex) const
{
    const RiskZone& zone = *zones_.at(zoneIndex);
    double p = 1;
    for (std::size_t j = 0; j < lines_.size(); ++j) {
        RiskLine& line = *lines_[j];
        line.setVariableClid();
        p = p * (1 - line.Cld()->value() * perLine(zone.Pspd(), j));
    }
    return 1 - p;
}

double RiskObject::Pm(std::size_t zoneIndex) const
{
    const RiskZone& zone = *zones_.at(zoneIndex);
    double p = 1;
    for (std::size_t j = 0; j < lines_.size(); ++j) {
        const double kms = Ks1_->value() * zone.Ks2()->value() * perLine(zone.Ks3(), j) * lines_[j]->Ks4();
        p = p * (1 - kms * kms * perLine(zone.Pspd(), j));
    }
    return 1 - p;
}

// ---- Components of one zone ----

std::optional<double> RiskObject::calcZRa(RiskLoses loss, std::size_t zone) const
{
    return calcZRa(loss, zone, totals());
}

std::optional<double> RiskObject::calcZRa(RiskLoses loss, std::size_t zoneIndex, const CaseTotals& t) const
{
    const RiskZone& zone = *zones_.at(zoneIndex);
    if (loss == RiskLoses::L2 || loss == RiskLoses::L3)
        return std::nullopt;
    std::optional<double> start = 0.0;
    if (loss == RiskLoses::L4) {
        if (!(zone.ca()->value() > 0))
            return std::nullopt;
        start = std::nullopt;
    }
    if (!(zone.nz()->value() > 0))
        return start;
    return Nd() * (Pb_->value() * zone.Pta()->value()) * LA(loss, zone, t) / rtDivider;
}

std::optional<double> RiskObject::calcZRb(RiskLoses loss, std::size_t zone) const
{
    return calcZRb(loss, zone, totals());
}

std::optional<double> RiskObject::calcZRb(RiskLoses loss, std::size_t zoneIndex, const CaseTotals& t) const
{
    const RiskZone& zone = *zones_.at(zoneIndex);
    if (zone.isLPZ0())
        return std::nullopt;
    return Nd() * Pb_->value() * LB(loss, zone, t) / rtDivider;
}

template <typename Share>
std::optional<double> RiskObject::lineSum(std::size_t zoneIndex, Share share) const
{
    if (zones_.at(zoneIndex)->isLPZ0())
        return std::nullopt;
    std::optional<double> sum;
    for (std::size_t j = 0; j < lines_.size(); ++j) {
        const std::optional<double> part = share(j);
        if (!part)
            continue;
        sum = sum ? *sum + *part : *part;
    }
    return sum;
}

RiskObject::LineInputs RiskObject::lineInputs(double lossFactor) const
{
    return {Ng_->value() * kNsg(), Ce_->value(), Peb_->value(), lossFactor};
}

// The loss-type gates of the line components. Each line share tests its gate first; a sum whose
// gate is closed has no share at all, so it ends without visiting the lines.
static bool ruApplies(RiskLoses loss, const RiskZone& zone)
{
    if (loss == RiskLoses::L2 || loss == RiskLoses::L3)
        return false;
    return loss != RiskLoses::L4 || zone.ca()->value() > 0;
}

static bool rwRzApply(RiskLoses loss, const RiskZone& zone)
{
    return !((loss == RiskLoses::L1 && !internalSystemsCountForL1(zone)) || loss == RiskLoses::L3);
}

std::optional<double> RiskObject::calcZRu(RiskLoses loss, std::size_t zone) const
{
    return calcZRu(loss, zone, totals());
}

std::optional<double> RiskObject::calcZRu(RiskLoses loss, std::size_t zone, const CaseTotals& t) const
{
    if (!ruApplies(loss, *zones_.at(zone)))
        return std::nullopt;
    const LineInputs in = lineInputs(LA(loss, *zones_.at(zone), t));
    return lineSum(zone, [&](std::size_t line) { return calcLZRu(loss, line, zone, in); });
}

std::optional<double> RiskObject::calcZRv(RiskLoses loss, std::size_t zone) const
{
    return calcZRv(loss, zone, totals());
}

std::optional<double> RiskObject::calcZRv(RiskLoses loss, std::size_t zone, const CaseTotals& t) const
{
    const LineInputs in = lineInputs(LB(loss, *zones_.at(zone), t));
    return lineSum(zone, [&](std::size_t line) { return calcLZRv(loss, line, zone, in); });
}

std::optional<double> RiskObject::calcZRw(RiskLoses loss, std::size_t zone) const
{
    return calcZRw(loss, zone, totals());
}

std::optional<double> RiskObject::calcZRw(RiskLoses loss, std::size_t zone, const CaseTotals& t) const
{
    if (!rwRzApply(loss, *zones_.at(zone)))
        return std::nullopt;
    const LineInputs in = lineInputs(LC(loss, *zones_.at(zone), t));
    return lineSum(zone, [&](std::size_t line) { return calcLZRw(loss, line, zone, in); });
}

std::optional<double> RiskObject::calcZRz(RiskLoses loss, std::size_t zone) const
{
    return calcZRz(loss, zone, totals());
}

std::optional<double> RiskObject::calcZRz(RiskLoses loss, std::size_t zone, const CaseTotals& t) const
{
    if (!rwRzApply(loss, *zones_.at(zone)))
        return std::nullopt;
    const LineInputs in = lineInputs(LC(loss, *zones_.at(zone), t));
    return lineSum(zone, [&](std::size_t line) { return calcLZRz(loss, line, zone, in); });
}

std::optional<double> RiskObject::calcZRc(RiskLoses loss, std::size_t zone) const
{
    return calcZRc(loss, zone, totals());
}

std::optional<double> RiskObject::calcZRc(RiskLoses loss, std::size_t zoneIndex, const CaseTotals& t) const
{
    const RiskZone& zone = *zones_.at(zoneIndex);
    if (!rwRzApply(loss, zone))
        return std::nullopt;
    if (zone.isLPZ0())
        return 0.0;
    return Nd() * Pc(zoneIndex) * LC(loss, zone, t) / rtDivider;
}

std::optional<double> RiskObject::calcZRm(RiskLoses loss, std::size_t zone) const
{
    return calcZRm(loss, zone, totals());
}

std::optional<double> RiskObject::calcZRm(RiskLoses loss, std::size_t zoneIndex, const CaseTotals& t) const
{
    const RiskZone& zone = *zones_.at(zoneIndex);
    if (!rwRzApply(loss, zone))
        return std::nullopt;
    if (zone.isLPZ0())
        return 0.0;
    return Nm() * LC(loss, zone, t) * Pm(zoneIndex) / rtDivider;
}

// ---- Shares of one line in a zone ----

std::optional<double> RiskObject::calcLZRu(RiskLoses loss, std::size_t lineIndex, std::size_t zoneIndex,
                                           const LineInputs& in) const
{
    const RiskZone& zone = *zones_.at(zoneIndex);
    if (!ruApplies(loss, zone))
        return std::nullopt;
    RiskLine& line = *lines_.at(lineIndex);
    line.setVariableClid();
    if (zone.isLPZ0())
        return std::nullopt;
    const double pu = line.Pld() * line.Cld()->value() * in.Peb * zone.Ptu()->value();
    return (line.Nl(in.ng, in.ce) + line.Ndj(in.ng)) * pu * in.lossFactor / rtDivider;
}

std::optional<double> RiskObject::calcLZRv(RiskLoses /*loss: Rv applies to every loss type*/, std::size_t lineIndex,
                                           std::size_t zoneIndex, const LineInputs& in) const
{
    const RiskZone& zone = *zones_.at(zoneIndex);
    RiskLine& line = *lines_.at(lineIndex);
    line.setVariableClid();
    if (zone.isLPZ0())
        return std::nullopt;
    const double pv = line.Pld() * line.Cld()->value() * in.Peb;
    return (line.Nl(in.ng, in.ce) + line.Ndj(in.ng)) * pv * in.lossFactor / rtDivider;
}

std::optional<double> RiskObject::calcLZRw(RiskLoses loss, std::size_t lineIndex, std::size_t zoneIndex,
                                           const LineInputs& in) const
{
    const RiskZone& zone = *zones_.at(zoneIndex);
    if (!rwRzApply(loss, zone))
        return std::nullopt;
    RiskLine& line = *lines_.at(lineIndex);
    line.setVariableClid();
    if (zone.isLPZ0())
        return std::nullopt;
    const double pw = line.Pld() * line.Cld()->value() * perLine(zone.Pspd(), lineIndex);
    return (line.Nl(in.ng, in.ce) + line.Ndj(in.ng)) * pw * in.lossFactor / rtDivider;
}

std::optional<double> RiskObject::calcLZRz(RiskLoses loss, std::size_t lineIndex, std::size_t zoneIndex,
                                           const LineInputs& in) const
{
    const RiskZone& zone = *zones_.at(zoneIndex);
    if (!rwRzApply(loss, zone))
        return std::nullopt;
    RiskLine& line = *lines_.at(lineIndex);
    line.setVariableClid();
    if (zone.isLPZ0())
        return std::nullopt;
    const double pz = line.Pli() * line.Cli()->value() * perLine(zone.Pspd(), lineIndex);
    return line.Ni(in.ng, in.ce) * pz * in.lossFactor / rtDivider;
}

// ---- Risks ----

RiskObject::ZoneComponents RiskObject::zoneComponents(RiskLoses loss, std::size_t zone, const CaseTotals& t) const
{
    // Braced initialisation evaluates in order: Ra, Rb, Ru, Rv, Rc, Rm, Rw, Rz.
    return {calcZRa(loss, zone, t), calcZRb(loss, zone, t), calcZRu(loss, zone, t), calcZRv(loss, zone, t),
            calcZRc(loss, zone, t), calcZRm(loss, zone, t), calcZRw(loss, zone, t), calcZRz(loss, zone, t)};
}

double RiskObject::zoneRiskOf(const ZoneComponents& components)
{
    double r = 0;
    for (const std::optional<double>& component : components) {
        if (component)
            r += *component;
    }
    return r;
}

double RiskObject::calcZR(RiskLoses loss, std::size_t zone) const
{
    return zoneRiskOf(zoneComponents(loss, zone, totals()));
}

double RiskObject::calcR(RiskLoses loss) const
{
    const CaseTotals t = totals();
    double r = 0;
    for (std::size_t zone = 0; zone < zones_.size(); ++zone)
        r += zoneRiskOf(zoneComponents(loss, zone, t));
    return r;
}

// ---- Result tables ----

// The cells of one row: the value of each zone in zone order, then the total of the present ones
// (0 when none is present).
template <typename ValueOfZone>
static std::vector<RiskComponentValue> rowCells(std::size_t zoneCount, ValueOfZone valueOfZone)
{
    std::vector<RiskComponentValue> cells;
    cells.reserve(zoneCount + 1);
    double total = 0;
    for (std::size_t i = 0; i < zoneCount; ++i) {
        const std::optional<double> v = valueOfZone(i);
        cells.emplace_back(v);
        if (v)
            total += *v;
    }
    cells.emplace_back(total);
    return cells;
}

// The yearly cost of the loss of economic value of a zone, in the currency of its values: its R4
// as a probability (held in units of rtDivider) times the value total, C_L = R4 x c_t.
static double costOf(double zoneRiskL4, double total4Cost)
{
    return zoneRiskL4 * rtDivider * total4Cost;
}

std::vector<RiskComponentValue> RiskObject::calcComponentAllZones(RiskLoses loss, RiskComponent component) const
{
    const CaseTotals t = totals();
    return rowCells(zones_.size(), [&](std::size_t i) -> std::optional<double> {
        switch (component) {
        case RiskComponent::Ra: return calcZRa(loss, i, t);
        case RiskComponent::Rb: return calcZRb(loss, i, t);
        case RiskComponent::Ru: return calcZRu(loss, i, t);
        case RiskComponent::Rv: return calcZRv(loss, i, t);
        case RiskComponent::Rc: return calcZRc(loss, i, t);
        case RiskComponent::Rm: return calcZRm(loss, i, t);
        case RiskComponent::Rw: return calcZRw(loss, i, t);
        case RiskComponent::Rz: return calcZRz(loss, i, t);
        case RiskComponent::R1:
        case RiskComponent::R2:
        case RiskComponent::R3:
        case RiskComponent::R4: return zoneRiskOf(zoneComponents(loss, i, t));
        case RiskComponent::Cl:
            if (loss == RiskLoses::L4 && Rt4_->boolField())
                return costOf(zoneRiskOf(zoneComponents(RiskLoses::L4, i, t)), t.total4Cost);
            return std::nullopt;
        }
        return std::nullopt;
    });
}

void RiskObject::calcTable(std::vector<RiskComponentData>& table, RiskLoses loss) const
{
    // Every row of a table gives what calcComponentAllZones gives for it, but one pass computes the
    // eight components of each zone once and lets the component rows, the risk row and the cost
    // row read them: the risk row adds them in the order of calcZR, so it is the same number, and
    // the result page rebuilds every table of every case each time it is shown.
    const CaseTotals t = totals();
    std::vector<ZoneComponents> perZone;
    perZone.reserve(zones_.size());
    for (std::size_t i = 0; i < zones_.size(); ++i)
        perZone.push_back(zoneComponents(loss, i, t));
    const bool costs = loss == RiskLoses::L4 && Rt4_->boolField();
    const double valueTotal = costs ? t.total4Cost : 0.0;

    for (RiskComponentData& row : table) {
        row.values.clear();
        row.values = rowCells(zones_.size(), [&](std::size_t i) -> std::optional<double> {
            const ZoneComponents& components = perZone[i];
            switch (row.symbol) {
            case RiskComponent::Ra: return components[0];
            case RiskComponent::Rb: return components[1];
            case RiskComponent::Ru: return components[2];
            case RiskComponent::Rv: return components[3];
            case RiskComponent::Rc: return components[4];
            case RiskComponent::Rm: return components[5];
            case RiskComponent::Rw: return components[6];
            case RiskComponent::Rz: return components[7];
            case RiskComponent::R1:
            case RiskComponent::R2:
            case RiskComponent::R3:
            case RiskComponent::R4: return zoneRiskOf(components);
            case RiskComponent::Cl:
                if (costs)
                    return costOf(zoneRiskOf(components), valueTotal);
                return std::nullopt;
            }
            return std::nullopt;
        });
    }
}

void RiskObject::calcR1Table()
{
    calcTable(riskR1_, RiskLoses::L1);
}
void RiskObject::calcR2Table()
{
    calcTable(riskR2_, RiskLoses::L2);
}
void RiskObject::calcR3Table()
{
    calcTable(riskR3_, RiskLoses::L3);
}
void RiskObject::calcR4Table()
{
    calcTable(riskR4_, RiskLoses::L4);
}

void RiskObject::update(bool full)
{
    if (!full)
        return;
    calcR1Table();
    if (Rt2_->boolField())
        calcR2Table();
    if (Rt3_->boolField())
        calcR3Table();
    if (Rt4_->boolField())
        calcR4Table();
}

bool RiskObject::makeUpdate()
{
    update(true);
    return true;
}

std::vector<RiskLoses> assessedLosses(const RiskObject* rsk)
{
    std::vector<RiskLoses> losses{RiskLoses::L1};
    if (!rsk)
        return losses;
    if (rsk->Rt2() && rsk->Rt2()->boolField())
        losses.push_back(RiskLoses::L2);
    if (rsk->Rt3() && rsk->Rt3()->boolField())
        losses.push_back(RiskLoses::L3);
    if (rsk->Rt4() && rsk->Rt4()->boolField())
        losses.push_back(RiskLoses::L4);
    return losses;
}

} // namespace tavix
