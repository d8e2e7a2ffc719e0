#pragma once
// One service line entering the structure of a case: its inputs, the quantities derived from them
// (collection areas, dangerous events, probabilities) and the choice of the CLD/CLI row.

#include "platform/observable.h"
#include "risk_catalogue/riskData.h"
#include "risk_model/riskField.h"
#include "risk_model/riskTypes.h"

#include <QString>
#include <QUuid>
#include <memory>

namespace tavix {

class RiskLine : public Observable {
    Q_OBJECT
public:
    // Every choice starts at its catalogue entry's default; LL is 1000 m, the adjacent structure
    // has no dimensions and no given area. Cld/Cli start on row 0, which is what setVariableClid()
    // yields for the start choices.
    explicit RiskLine(const QString& name);

    const QUuid& id() const { return id_; }

    TAVIX_PUBLISHED_FIELD(QString, name, setName)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, LL, setLL)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, LRs, setLRs)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, dimensionLdj, setDimensionLdj)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, dimensionWdj, setDimensionWdj)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, dimensionHdj, setDimensionHdj)
    TAVIX_PUBLISHED_FIELD(BuildingConfig, djBuilding, setDjBuilding)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Cdj, setCdj)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, customAdj, setCustomAdj)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Ct, setCt)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Ci, setCi)
    // Derived by setVariableClid(); never chosen directly, always on the same row.
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Cld, setCld)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Cli, setCli)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Cldx, setCldx)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Clix, setClix)
    TAVIX_PUBLISHED_FIELD(RiskParamPtr, Uw, setUw)

public:
    // Derived quantities, computed from the current values at every call.
    double Pld() const;    // PLD of the screen class at the chosen withstand voltage
    double length() const; // m; 0 and anything above 1000 count as 1000
    double Ldj() const;
    double Wdj() const;
    double Hdj() const;
    double Ks4() const; // 1 / UW
    double Pli() const;
    double Al() const;  // m2
    double Adj() const; // m2, collection area of the adjacent structure
    double Ai() const;  // m2
    double Nl(double ng, double ce) const;
    double Ni(double ng, double ce) const;
    double Ndj(double ng) const;

    // Puts Cld and Cli on the row that the current choices of Ci, Cldx and Clix all allow, row 0
    // when they share none. Changes the two values in place and announces nothing.
    void setVariableClid();

private:
    QUuid id_ = QUuid::createUuid();
};

using RiskLinePtr = std::shared_ptr<RiskLine>;

} // namespace tavix
