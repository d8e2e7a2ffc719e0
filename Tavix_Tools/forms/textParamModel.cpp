/*
 * Binds a text field to a parameter's free text. The title is the given label, or the parameter's
 * own title while that label is empty, and the same label serves as placeholder.
 */
#include "forms/textParamModel.h"

namespace tavix {

TextParamModel::TextParamModel(DocumentController& document, QString label, ParamBinding param, CaseAccessor rsk,
                               QObject* parent)
    : ParamControlModel(document, std::move(param), std::move(rsk), parent)
    , label_(std::move(label))
{
}

QString TextParamModel::title() const
{
    if (!label_.isEmpty())
        return label_;
    const RiskParamPtr p = param();
    return p ? p->title() : QString();
}

QString TextParamModel::text() const
{
    const RiskParamPtr p = param();
    return p ? p->textField() : QString();
}

void TextParamModel::edit(const QString& text)
{
    // There is no equality check here, unlike TextFieldModel::edit, so every call writes, even one
    // with an unchanged text. The write goes through the binding with Renewal::updateOnly.
    applyEdit([&] { binding_.write([&text](RiskParam& rp) { rp.setTextField(text); }); },
              DocumentController::Renewal::updateOnly);
}

} // namespace tavix
