#pragma once
// The value model of risk inputs and the catalogue of their definitions.
//
// Every input of the risk assessment is a RiskParam bound to its own copy of a definition (PcVar)
// whose choices are PcType values. The definitions themselves are process-wide entries
// (paramCd(), paramKs1(), ...), each built once on first use with its texts looked up in the
// interface language of that moment; a language change reaches them only in a new process.

#include <QString>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

// One choice of a parameter definition. A plain value: copies are independent.
struct PcType {
    QUuid id;
    QString text;   // finished text, ready to show (looked up when the entry was built)
    double value = 0;
    // Further numbers of the choice: rows of other entries that the choice admits (Ci, Cldx,
    // Clix) or one probability per choice of another entry (Rs: PLD per Uw choice).
    std::vector<double> valueArray;

    PcType(QString text, double value, std::vector<double> valueArray = {}, QUuid id = QUuid::createUuid());

    bool operator==(const PcType&) const = default;
};

// One parameter definition. A plain value: copies are independent; every RiskParam holds its own.
struct PcVar {
    QUuid id;
    QString title;
    QString shortTitle;
    QString symbol;       // fixed text such as "KS1", never looked up
    int symbolStyle = 1;  // leading characters drawn in normal size, the rest as subscript; -1: no symbol
    std::vector<PcType> list; // the choices in offered order; empty for a free number or switch
    int index = 0;        // the default choice

    explicit PcVar(std::vector<PcType> list, QString title = {}, QString shortTitle = {}, QString symbol = {},
                   int symbolStyle = 1, int index = 0, QUuid id = QUuid::createUuid());

    bool operator==(const PcVar&) const = default;
};

// The value of one risk input. A reference object held by std::shared_ptr: every holder sees the
// same fields. It publishes nothing; the controls that edit it refresh the owning case themselves.
class RiskParam {
public:
    // The long form. Index 0 stands for the definition's default choice; any other index is taken
    // as given, unchecked. A definition without choices makes the value typed (fieldTextType).
    RiskParam(const PcVar& param, QString defaultTextField, bool defaultBoolField, int index,
              std::optional<double> defaultDouble);
    // The short form for free numbers: starts on the definition's default choice and is never
    // typed, even for a definition without choices.
    RiskParam(const PcVar& param, std::optional<double> defaultDouble);

    // A value has an identity of its own; a copy of a case makes new values and copies fields.
    RiskParam(const RiskParam&) = delete;
    RiskParam& operator=(const RiskParam&) = delete;

    const QUuid& id() const { return id_; }
    const PcVar& param() const { return param_; }

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    const QString& textField() const { return textField_; }
    void setTextField(const QString& text) { textField_ = text; }

    bool boolField() const { return boolField_; }
    void setBoolField(bool on) { boolField_ = on; }

    bool fieldTextType() const { return fieldTextType_; }
    void setFieldTextType(bool typed) { fieldTextType_ = typed; }

    const std::optional<double>& rawDouble() const { return rawDouble_; }
    void setRawDouble(std::optional<double> number) { rawDouble_ = number; }

    // Computed from the current fields at every read.
    const QString& title() const { return param_.title; }
    const QString& symbol() const { return param_.symbol; }
    // rawDouble when present; else the leading number of textField for a typed value; else the
    // chosen choice's value, 0 when the index lies outside the choices.
    double value() const;
    // The chosen choice's valueArray; empty when the index lies outside the choices.
    const std::vector<double>& valueArray() const;
    // The chosen choice's text; empty for a typed value or an index outside the choices.
    QString valueText() const;

private:
    const PcType* chosen() const;

    QUuid id_ = QUuid::createUuid();
    PcVar param_;
    int index_ = 0;
    QString textField_;
    bool boolField_ = false;
    bool fieldTextType_ = false;
    std::optional<double> rawDouble_;
};

using RiskParamPtr = std::shared_ptr<RiskParam>;

// The names of the two lines and two zones of a new case, looked up on first use and then kept
// for the life of the process.
const QString& riskTextDefaultLine1();
const QString& riskTextDefaultLine2();
const QString& riskTextDefaultZone1();
const QString& riskTextDefaultZone2();

// The empty definition of a value read back by RiskParam's own archive coding, which carries no
// definition: no texts, symbolStyle 0, no choices.
const PcVar& paramInit();

// ---- Catalogue: structure, service line and protection entries ----
// Free values (no choices).
const PcVar& paramLineLength();
const PcVar& paramL();
const PcVar& paramW();
const PcVar& paramH();
const PcVar& paramLdj();
const PcVar& paramWdj();
const PcVar& paramHdj();
const PcVar& paramCustomAd();
const PcVar& paramCustomAm();
const PcVar& paramCustomAdj();
const PcVar& paramNg();
const PcVar& paramTd();
const PcVar& paramUseNsg();
// Choices.
const PcVar& paramRt();   // one choice per loss type, L1..L4 in order
const PcVar& paramKs1();
const PcVar& paramCd();
const PcVar& paramCe();
const PcVar& paramPb();
const PcVar& paramPeb();
const PcVar& paramCdj();
const PcVar& paramCt();
const PcVar& paramCi();   // valueArray: rows of paramCld/paramCli the choice admits
const PcVar& paramCld();
const PcVar& paramCli();
const PcVar& paramCldx(); // valueArray: rows of paramCld/paramCli the choice admits
const PcVar& paramClix(); // valueArray: rows of paramCld/paramCli the choice admits
const PcVar& paramUw();
const PcVar& paramRs();   // valueArray: PLD per choice of paramUw

// ---- Catalogue: zone and loss entries ----
// Free values (no choices).
const PcVar& paramnz();
const PcVar& paramtz();
const PcVar& paramnz2();
const PcVar& paramczL3();
const PcVar& paramcaL4();
const PcVar& paramcbL4();
const PcVar& paramccL4();
const PcVar& paramcsL4();
// Choices.
const PcVar& paramKs2();
const PcVar& paramPta();
const PcVar& paramPtu();
const PcVar& paramPspd();
const PcVar& paramKs3();
const PcVar& paramLrt();
const PcVar& paramLrp();
const PcVar& paramLrf();
const PcVar& paramLhz();
const PcVar& paramLfL1(); // one choice per kind of structure, shared with paramLfL4/paramLoL4
const PcVar& paramLoL1();
const PcVar& paramLfL2();
const PcVar& paramLoL2();
const PcVar& paramLfL4();
const PcVar& paramLoL4();

} // namespace tavix
