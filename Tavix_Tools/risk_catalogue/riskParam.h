#pragma once
// The value of one risk input, bound to its definition. The case, its lines and its zones hold
// these; the catalogue (riskData.h) makes the definitions they are bound to.

#include "risk_catalogue/pcVar.h"

#include <QString>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

// The value of one risk input. A reference object held by std::shared_ptr: every holder sees the
// same fields. It publishes nothing; the controls that edit it refresh the owning case themselves.
//
// A value of a catalogue entry shares the entry, which nothing changes: a value costs the same
// whatever its entry holds. A definition made elsewhere (held by no shared pointer) is copied, so
// that a later change of it does not reach the value.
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
    const PcVar& param() const { return *param_; }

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
    const QString& title() const { return param_->title; }
    const QString& symbol() const { return param_->symbol; }
    // rawDouble when present; else the leading number of textField for a typed value; else the
    // chosen choice's value, 0 when the index lies outside the choices.
    double value() const;
    // value() as the computation takes it (the definition's takenAs).
    double takenValue() const;
    // The chosen choice's valueArray; empty when the index lies outside the choices.
    const std::vector<double>& valueArray() const;
    // The chosen choice's text; empty for a typed value or an index outside the choices.
    QString valueText() const;

private:
    const PcType* chosen() const;

    QUuid id_ = QUuid::createUuid();
    std::shared_ptr<const PcVar> param_;
    int index_ = 0;
    QString textField_;
    bool boolField_ = false;
    bool fieldTextType_ = false;
    std::optional<double> rawDouble_;
};

using RiskParamPtr = std::shared_ptr<RiskParam>;

// A new choice value on the entry's default choice (index 0 stands for the default).
inline RiskParamPtr newChoiceParam(const PcVar& entry)
{
    return std::make_shared<RiskParam>(entry, QString(), false, 0, std::nullopt);
}

// A new free number of the entry.
inline RiskParamPtr newNumberParam(const PcVar& entry, double value)
{
    return std::make_shared<RiskParam>(entry, value);
}

} // namespace tavix
