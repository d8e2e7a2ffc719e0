#include "risk_catalogue/riskParam.h"

#include "platform/numbers.h"

#include <utility>

namespace tavix {

namespace {

// The definition itself when a shared pointer holds it (a catalogue entry), else a copy of it.
std::shared_ptr<const PcVar> definitionOf(const PcVar& param)
{
    if (std::shared_ptr<const PcVar> shared = param.weak_from_this().lock())
        return shared;
    return std::make_shared<PcVar>(param);
}

} // namespace

RiskParam::RiskParam(const PcVar& param, QString defaultTextField, bool defaultBoolField, int index,
                     std::optional<double> defaultDouble)
    : param_(definitionOf(param))
    , index_(index != 0 ? index : param.index)
    , textField_(std::move(defaultTextField))
    , boolField_(defaultBoolField)
    , fieldTextType_(param.list.empty())
    , rawDouble_(defaultDouble)
{
}

RiskParam::RiskParam(const PcVar& param, std::optional<double> defaultDouble)
    : param_(definitionOf(param))
    , index_(param.index)
    , rawDouble_(defaultDouble)
{
}

const PcType* RiskParam::chosen() const
{
    // An index outside the choices can come from a damaged file or from a value read back without
    // its definition; it selects nothing rather than reading past the list.
    if (index_ < 0 || static_cast<size_t>(index_) >= param_->list.size())
        return nullptr;
    return &param_->list[static_cast<size_t>(index_)];
}

double RiskParam::value() const
{
    if (rawDouble_)
        return *rawDouble_;
    if (fieldTextType_)
        return readLeadingDouble(textField_);
    const PcType* choice = chosen();
    return choice ? choice->value : 0;
}

double RiskParam::takenValue() const
{
    const double v = value();
    return param_->takenAs ? param_->takenAs(v) : v;
}

const std::vector<double>& RiskParam::valueArray() const
{
    static const std::vector<double> none;
    const PcType* choice = chosen();
    return choice ? choice->valueArray : none;
}

QString RiskParam::valueText() const
{
    if (fieldTextType_)
        return {};
    const PcType* choice = chosen();
    return choice ? choice->text : QString();
}

} // namespace tavix
