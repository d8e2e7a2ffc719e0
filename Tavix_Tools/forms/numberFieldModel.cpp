#include "forms/numberFieldModel.h"

#include "forms/fieldEntry.h"
#include "risk_model/riskObject.h"

namespace tavix {

NumberFieldModel::NumberFieldModel(DocumentController& document, QString label, ParamBinding param, CaseAccessor rsk,
                                   int digits, std::optional<QChar> decimalSeparator, QObject* parent)
    : ParamControlModel(document, std::move(param), std::move(rsk), parent)
    , label_(std::move(label))
    , digits_(digits)
    , separator_(decimalSeparator)
{
    // A refusal kept the value it refused to replace; once that value is written by any road (Ng
    // deriving Td, a file, another case's copy), the mark and its reason go with it.
    connect(&document, &DocumentController::caseEdited, this, [this](RiskObject*, const EditedFields& fields) {
        if (refusal_ && fields.names(refusal_->field)) {
            refusal_.reset();
            emit changed();
        }
    });
}

QString NumberFieldModel::title() const
{
    if (!label_.isEmpty())
        return label_;
    const RiskParamPtr p = param();
    return p ? p->title() : QString();
}

QString NumberFieldModel::placeholder() const
{
    const RiskParamPtr p = param();
    return p ? fallbackText(*p, fieldFormatter(digits_, separator_)) : QString();
}

QString NumberFieldModel::text() const
{
    const RiskParamPtr p = param();
    return p ? fieldText(p->rawDouble(), fieldFormatter(digits_, separator_)) : QString();
}

void NumberFieldModel::type(const QString& text)
{
    if (!typing_)
        typing_ = Typing{binding_.pinned(), currentCase(), {}};
    typing_->text = text;
    refusal_.reset();
}

std::optional<QString> NumberFieldModel::enter(const QString& text)
{
    const NumberFieldFormatter formatter = fieldFormatter(digits_, separator_);
    const ParamBinding target = typing_ ? typing_->target : binding_;
    RiskObject* rsk = typing_ ? typing_->rsk.data() : currentCase();
    typing_.reset();
    const RiskParamPtr p = target.get ? target.get() : RiskParamPtr();
    const FieldEntry entry = readFieldEntry(text, formatter, p ? p->param().quantity : std::nullopt,
                                            NumberSign::nonNegative, p ? p->rawDouble() : std::nullopt);
    if (entry.kind != FieldEntry::Number && entry.kind != FieldEntry::Empty) {
        const QString reason = refusalText(entry, text);
        refusal_ = Refusal{target.field(), reason};
        emit changed(); // the field shows the stored number again, marked
        return reason;
    }
    refusal_.reset();
    const std::optional<double> number = entry.kind == FieldEntry::Number ? std::optional<double>(entry.number)
                                                                          : std::nullopt;
    applyEdit(rsk, [&] { target.write([number](RiskParam& rp) { rp.setRawDouble(number); }); });
    return std::nullopt;
}

QString NumberFieldModel::refusal() const
{
    return refusal_ && refusal_->field == binding_.field() ? refusal_->reason : QString();
}

void NumberFieldModel::finishTyping()
{
    if (!typing_)
        return;
    const QString text = typing_->text;
    enter(text);
    emit typingTaken();
}

void NumberFieldModel::shownObjectMayHaveChanged()
{
    // The page shows another parameter now (another case, zone or line): what was typed for the
    // former one is written there first.
    if (typing_ && typing_->target.field() != binding_.field())
        finishTyping();
    if (refusal_ && refusal_->field != binding_.field())
        refusal_.reset();
    ParamControlModel::shownObjectMayHaveChanged();
}

} // namespace tavix
