/*
 * Routes document notifications to a control's single changed() signal. A case edit counts only
 * when it is for the case shown now and names the shown field. A window-state or project change
 * counts only when the shown field's key differs from the last one seen. Edits go the other way,
 * through the DocumentController. ParamControlModel adds the parameter read through its binding,
 * and that parameter's symbol.
 */
#include "forms/formControlModel.h"

#include "risk_model/riskObject.h"

namespace tavix {

FormControlModel::FormControlModel(DocumentController& document, CaseAccessor rsk, QObject* parent)
    : QObject(parent)
    , document_(document)
    , rsk_(std::move(rsk))
{
    // The case is asked for at each notification, so an edit to a case no longer shown is ignored.
    connect(&document_, &DocumentController::caseEdited, this, [this](RiskObject* rsk, const EditedFields& fields) {
        if (rsk == currentCase() && shows(fields))
            emit changed();
    });
    connect(&document_, &DocumentController::docStateChanged, this, [this] { shownObjectMayHaveChanged(); });
    connect(&document_, &DocumentController::projectChanged, this, [this] { shownObjectMayHaveChanged(); });
}

RiskObject* FormControlModel::currentCase() const
{
    // With no accessor set there is no case: nullptr.
    return rsk_ ? rsk_() : nullptr;
}

void FormControlModel::shownObjectMayHaveChanged()
{
    const FieldKey now = shownField();
    // Comparing keys keeps a control whose field is unchanged from refreshing on every state
    // change.
    if (now == lastShown_)
        return;
    lastShown_ = now;
    emit changed();
}

void FormControlModel::applyEdit(RiskObject* rsk, const std::function<void()>& write,
                                 DocumentController::Renewal renewal)
{
    document_.editCase(rsk, write, renewal);
}

void FormControlModel::applyEdit(const std::function<void()>& write, DocumentController::Renewal renewal)
{
    // Targets whatever case is shown at the moment of the edit.
    applyEdit(currentCase(), write, renewal);
}

// ---- ParamControlModel ----

ParamControlModel::ParamControlModel(DocumentController& document, ParamBinding param, CaseAccessor rsk,
                                     QObject* parent)
    : FormControlModel(document, std::move(rsk), parent)
    , binding_(std::move(param))
{
    // Seeds the last key, so the first state change refreshes only if the field really changed.
    noteShownField(binding_.field());
}

RiskParamPtr ParamControlModel::param() const
{
    // An unset getter yields a null pointer, which each accessor below answers with its empty
    // result.
    return binding_.get ? binding_.get() : RiskParamPtr();
}

bool ParamControlModel::showsSymbol() const
{
    const RiskParamPtr p = param();
    // A symbolStyle of -1 marks a symbol the catalogue hides.
    return p && p->param().symbolStyle != -1;
}

QString ParamControlModel::symbol() const
{
    const RiskParamPtr p = param();
    return p ? p->symbol() : QString();
}

int ParamControlModel::symbolStyle() const
{
    const RiskParamPtr p = param();
    return p ? p->param().symbolStyle : -1;
}

} // namespace tavix
