#pragma once
// One risk case of a structure: its dimensions and collection-area configuration, environment,
// protection measures, tolerable risks, service lines and zones; the quantities, risk components
// and risks computed from them; and the four result tables.
//
// Every quantity, component and risk is computed afresh from the current parameters at each call:
// the controls edit parameter values in place, so nothing derived may be kept. Risks are in units
// of rtDivider; a component that does not apply to a zone and loss type is absent (not 0).

#include "platform/observable.h"
#include "risk_catalogue/riskData.h"
#include "risk_model/riskComponentData.h"
#include "risk_model/riskField.h"
#include "risk_model/riskLine.h"
#include "risk_model/riskTypes.h"
#include "risk_model/riskZone.h"

#include <QString>
#include <QUuid>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavix {

class RiskObject : public Observable {
    Q_OBJECT
public:
    // The default case: L = W = H = 10 m, simple flat, Td 40 and Ng 4, every choice at its entry's
    // default, two default lines, two default zones with one PSPD and one KS3 per line, R1 assessed
    // against 1e-5 and R2..R4 switched off. Nothing is shared with any other case.
    RiskObject();

    const QUuid& id() const { return id_; }

    TAVIX_PUBLISHED_FIELD(QString, name, setName)
    TAVIX_PUBLISHED_FIELD(QString, symbol, setSymbol)
    // The refresh token: a control that changed a value in place assigns a fresh one so that the
    // case announces the change.
    TAVIX_PUBLISHED_FIELD(QUuid, someId, setSomeId)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, dimensionL, setDimensionL)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, dimensionW, setDimensionW)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, dimensionH, setDimensionH)
    TAVIX_PUBLISHED_FIELD(BuildingConfig, building, setBuilding)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, customAd, setCustomAd)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, customAm, setCustomAm)

public:
    // Thunderstorm days and ground flash density are coupled: assigning one derives the number of
    // the other in place (Ng = ceil(Td^1.25 * 0.04 * 100) / 100, Td = round((Ng / 0.04)^0.8)).
    // A value without a usable number (absent, not finite, negative) leaves the partner as it is.
    // A derived number stays within its field's bound (Td at most 365 days, Ng at most 1000); Td at
    // its bound keeps an Ng whose days reach the bound (Td entered again then lowers no Ng).
    const RiskParamPtr& Td() const { return Td_; }
    void setTd(RiskParamPtr value);
    const RiskParamPtr& Ng() const { return Ng_; }
    void setNg(RiskParamPtr value);

    TAVIX_PUBLISHED_FIELD(RiskParamPtr, useNsg, setUseNsg)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Ks1, setKs1)

public:
    // The lines and the zones. A case speaks for them: a field of one of its lines or zones that
    // changes is announced by the case's fieldChanged as well (changed() stays the case's own), so
    // one connection to a case hears all of it. The case follows its lists as they are assigned.
    const std::vector<RiskLinePtr>& lines() const { return lines_; }
    void setLines(std::vector<RiskLinePtr> value);
    const std::vector<RiskZonePtr>& zones() const { return zones_; }
    void setZones(std::vector<RiskZonePtr> value);

    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Cd, setCd)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Ce, setCe)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Pb, setPb)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Peb, setPeb)
    // Tolerable risks: rawDouble is the tolerable value (a plain number), boolField whether the
    // risk is assessed, index the loss type's choice of paramRt.
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Rt1, setRt1)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Rt2, setRt2)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Rt3, setRt3)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Rt4, setRt4)

public:
    // The result tables are plain fields: assigning them announces nothing.
    const std::vector<RiskComponentData>& riskR1() const { return riskR1_; }
    void setRiskR1(std::vector<RiskComponentData> rows) { riskR1_ = std::move(rows); }
    const std::vector<RiskComponentData>& riskR2() const { return riskR2_; }
    void setRiskR2(std::vector<RiskComponentData> rows) { riskR2_ = std::move(rows); }
    const std::vector<RiskComponentData>& riskR3() const { return riskR3_; }
    void setRiskR3(std::vector<RiskComponentData> rows) { riskR3_ = std::move(rows); }
    const std::vector<RiskComponentData>& riskR4() const { return riskR4_; }
    void setRiskR4(std::vector<RiskComponentData> rows) { riskR4_ = std::move(rows); }

    // Removes the zone at the position and announces it; an absent position or one outside the
    // list leaves the case as it is.
    void removeZone(std::optional<qsizetype> at);

    // ---- Quantities of the structure ----
    double width() const;
    double height() const;
    double length() const;
    // Persons over the zones, each count cut to a whole number toward zero. A count that is not a
    // finite number within the 64-bit range counts as 0; the sum stops at the 64-bit limits.
    std::int64_t nt() const;
    std::int64_t nt2() const;
    double total4Cost() const; // sum of the zones' ctZone
    double total3Cost() const; // sum of the zones' cz
    double Ad() const;         // m2
    double Am() const;         // m2
    double Nd() const;         // events per year
    double Nm() const;         // events per year

    // Not published, not archived, not copied; nothing reads it.
    bool pDisabledLoL1() const { return pDisabledLoL1_; }
    void setPDisabledLoL1(bool on) { pDisabledLoL1_ = on; }

    // ---- Risk components and risks (units of rtDivider) ----
    // `zone` is a position in zones() (std::out_of_range otherwise). Entry j of a zone's Pspd/Ks3
    // belongs to line j; a missing entry counts as 1. Every computation that reads a line's Cld or
    // Cli first puts them on the row of the line's current choices (setVariableClid()): the one
    // write of these otherwise read-only operations, and it announces nothing.
    double Pc(std::size_t zone) const;
    double Pm(std::size_t zone) const;
    std::optional<double> calcZRa(RiskLoses loss, std::size_t zone = 0) const;
    std::optional<double> calcZRu(RiskLoses loss, std::size_t zone = 0) const;
    std::optional<double> calcZRb(RiskLoses loss, std::size_t zone = 0) const;
    std::optional<double> calcZRv(RiskLoses loss, std::size_t zone = 0) const;
    std::optional<double> calcZRc(RiskLoses loss, std::size_t zone = 0) const;
    std::optional<double> calcZRm(RiskLoses loss, std::size_t zone = 0) const;
    std::optional<double> calcZRw(RiskLoses loss, std::size_t zone = 0) const;
    std::optional<double> calcZRz(RiskLoses loss, std::size_t zone = 0) const;
    // The sum of the present components of the zone; 0 when none applies.
    double calcZR(RiskLoses loss, std::size_t zone = 0) const;
    // The sum of the zone risks; 0 for a case without zones.
    double calcR(RiskLoses loss) const;

    // ---- Result tables ----
    // One row's cells: one per zone in zone order, then the total of the present ones.
    std::vector<RiskComponentValue> calcComponentAllZones(RiskLoses loss, RiskComponent component) const;
    void calcR1Table();
    void calcR2Table();
    void calcR3Table();
    void calcR4Table();
    // With full set: recomputes the R1 table, and the R2..R4 tables of the risks switched on.
    // Without it: nothing (the edit path calls it so).
    void update(bool full = false);
    bool makeUpdate();

private:
    double kNsg() const;
    // The sums over the zones that every zone's loss factors are weighed against. A computation
    // over all zones takes them once: taken again for each zone, they make the risk of a case
    // quadratic in its zones.
    struct CaseTotals {
        std::int64_t nt;
        std::int64_t nt2;
        double total3Cost;
        double total4Cost;
        std::int64_t persons(RiskLoses loss) const; // the person total of the loss type
    };
    CaseTotals totals() const;
    // The loss factors of one zone and loss type, weighed against the totals.
    double LA(RiskLoses loss, const RiskZone& zone, const CaseTotals& t) const;
    double LB(RiskLoses loss, const RiskZone& zone, const CaseTotals& t) const;
    double LC(RiskLoses loss, const RiskZone& zone, const CaseTotals& t) const;
    // The components of one zone with the totals already taken.
    std::optional<double> calcZRa(RiskLoses loss, std::size_t zone, const CaseTotals& t) const;
    std::optional<double> calcZRu(RiskLoses loss, std::size_t zone, const CaseTotals& t) const;
    std::optional<double> calcZRb(RiskLoses loss, std::size_t zone, const CaseTotals& t) const;
    std::optional<double> calcZRv(RiskLoses loss, std::size_t zone, const CaseTotals& t) const;
    std::optional<double> calcZRc(RiskLoses loss, std::size_t zone, const CaseTotals& t) const;
    std::optional<double> calcZRm(RiskLoses loss, std::size_t zone, const CaseTotals& t) const;
    std::optional<double> calcZRw(RiskLoses loss, std::size_t zone, const CaseTotals& t) const;
    std::optional<double> calcZRz(RiskLoses loss, std::size_t zone, const CaseTotals& t) const;

    // What every line share of one component sum reads of the case and the zone: the flash density
    // and environment factor of the lines, PEB, and the zone's loss factor (LA for Ru, LB for Rv,
    // LC for Rw and Rz). The sum computes them once for its lines, afresh on every call.
    struct LineInputs {
        double ng;
        double ce;
        double Peb;
        double lossFactor;
    };
    LineInputs lineInputs(double lossFactor) const;
    // The share of one line in a component of a zone, or absent.
    std::optional<double> calcLZRu(RiskLoses loss, std::size_t line, std::size_t zone, const LineInputs& in) const;
    std::optional<double> calcLZRv(RiskLoses loss, std::size_t line, std::size_t zone, const LineInputs& in) const;
    std::optional<double> calcLZRw(RiskLoses loss, std::size_t line, std::size_t zone, const LineInputs& in) const;
    std::optional<double> calcLZRz(RiskLoses loss, std::size_t line, std::size_t zone, const LineInputs& in) const;
    template <typename Share>
    std::optional<double> lineSum(std::size_t zone, Share share) const;
    // The eight components of a zone, Ra Rb Ru Rv Rc Rm Rw Rz, and their sum (the zone risk).
    using ZoneComponents = std::array<std::optional<double>, 8>;
    ZoneComponents zoneComponents(RiskLoses loss, std::size_t zone, const CaseTotals& t) const;
    static double zoneRiskOf(const ZoneComponents& components);
    void calcTable(std::vector<RiskComponentData>& table, RiskLoses loss) const;

    // Hears the lines and zones of the lists held now.
    void followParts();

    QUuid id_ = QUuid::createUuid();
    RiskParamPtr Td_;
    RiskParamPtr Ng_;
    std::vector<RiskLinePtr> lines_;
    std::vector<RiskZonePtr> zones_;
    std::vector<QMetaObject::Connection> partConnections_;
    std::vector<RiskComponentData> riskR1_;
    std::vector<RiskComponentData> riskR2_;
    std::vector<RiskComponentData> riskR3_;
    std::vector<RiskComponentData> riskR4_;
    bool pDisabledLoL1_ = true;
};

// The losses a case assesses, in order: L1 always, L2 to L4 where the case's tolerable risk of the
// loss is switched on. L1 alone without a case.
std::vector<RiskLoses> assessedLosses(const RiskObject* rsk);

} // namespace tavix
