#pragma once
// One zone of the structure of a case: the persons and their time of presence, the protection
// measures, the loss factors, the values at risk, and one PSPD and one KS3 per line of the case
// (entry i belongs to line i).

#include "platform/observable.h"
#include "risk_catalogue/riskData.h"
#include "risk_model/riskField.h"
#include "risk_model/riskTypes.h"

#include <QString>
#include <QUuid>
#include <cstdint>
#include <memory>
#include <vector>

namespace tavix {

class RiskZone : public Observable {
    Q_OBJECT
public:
    // Every choice starts at its catalogue entry's default; nz 1, tz 8760, nzL2 1, the values 0.
    // The per-line lists are taken as given: the same objects, neither copied nor checked.
    explicit RiskZone(const QString& name, std::vector<RiskParamPtr> Pspd = {}, std::vector<RiskParamPtr> Ks3 = {});

    const QUuid& id() const { return id_; }

    TAVIX_PUBLISHED_FIELD(QString, name, setName)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, nz, setNz)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, tz, setTz)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, nzL2, setNzL2)
    TAVIX_PUBLISHED_FIELD(int, indexLoL1, setIndexLoL1)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Ptu, setPtu)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Pta, setPta)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, rt, setRt)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, rf, setRf)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, hz, setHz)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, rp, setRp)
    TAVIX_PUBLISHED_FIELD(bool, isLPZ0, setIsLPZ0)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Ks2, setKs2)
    // The chosen kind of structure: LF for L1, and the row of the L4 tables below.
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, LfL1, setLfL1)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, LoL1, setLoL1)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, LfL2, setLfL2)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, LoL2, setLoL2)
    // Carry the L4 tables only; their own choice plays no part (LfL1 picks the row).
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, LfL4, setLfL4)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, LoL4, setLoL4)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, ca, setCa)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, cb, setCb)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, cc, setCc)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, cs, setCs)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, cz, setCz)
    TAVIX_PUBLISHED_FIELD(std::vector<RiskParamPtr>, Pspd, setPspd)
    TAVIX_PUBLISHED_FIELD(std::vector<RiskParamPtr>, Ks3, setKs3)
    TAVIX_PUBLISHED_FIELD(std::vector<RiskParamPtr>, Uw, setUw)

public:
    // The total value of the zone for loss L4: ca + cb + cc + cs (cz is the L3 value).
    double ctZone() const;

    // Loss factors of the zone. nt is the person total the zone's persons are weighed against and
    // cta the value total its values are weighed against; a total of 0 counts as 1.
    double Lt(RiskLoses loss) const;
    double Lf(RiskLoses loss) const;
    double Lo(RiskLoses loss) const;
    double La(RiskLoses loss, std::int64_t nt, double cta) const;
    double Lb(RiskLoses loss, std::int64_t nt, double cta) const;
    double Lc(RiskLoses loss, std::int64_t nt, double cta) const;

private:
    QUuid id_ = QUuid::createUuid();
};

using RiskZonePtr = std::shared_ptr<RiskZone>;

} // namespace tavix
