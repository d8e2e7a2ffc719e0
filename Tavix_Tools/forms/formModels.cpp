/*
 * Implements the view-models behind the form controls. FormControlModel turns project,
 * document-state and case-edit notifications into one changed() signal. Before emitting, it lets
 * the subclass's watchValue compare the bound value with what it last held, and run the change
 * handler only when the control is shown. User edits go through applyEdit, which marks editing_
 * around the write so that the write's own notification only takes the value in. Parameter models
 * fetch their parameter through the binding afresh at every call. CasePanelModel instead mirrors
 * the document state's current case and the project's case count.
 */
#include "forms/formModels.h"

#include "document/documentEvents.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "platform/localization.h"
#include "platform/observable.h"
#include "risk_model/riskObject.h"

#include <algorithm>
#include <cstdio>

namespace tavix {

// ---- FormControlModel ----

FormControlModel::FormControlModel(CaseAccessor rsk, QObject* parent)
    : QObject(parent)
    , rsk_(std::move(rsk))
{
}

RiskObject* FormControlModel::currentCase() const
{
    // Asked anew on every call; an empty accessor yields null, so every caller must cope with no
    // case.
    return rsk_ ? rsk_() : nullptr;
}

void FormControlModel::listenTo(const DocumentEvents& events)
{
    connect(&events, &DocumentEvents::projectChanged, this, &FormControlModel::sourceChanged);
    connect(&events, &DocumentEvents::docStateChanged, this, &FormControlModel::sourceChanged);
    // Only edits of the case shown at the moment the signal arrives concern the control; edits of
    // other cases are ignored.
    connect(&events, &DocumentEvents::caseEdited, this, [this](RiskObject* rsk) {
        if (rsk == currentCase())
            sourceChanged();
    });
}

void FormControlModel::listenToObject(Observable* source)
{
    if (source)
        connect(source, &Observable::changed, this, &FormControlModel::sourceChanged);
}

void FormControlModel::sourceChanged()
{
    // While applyEdit is writing, the write's own announcement must not run the change handler, so
    // the watch is skipped; a hidden control passes false and only takes the new value in.
    if (!editing_)
        watchValue(isShown());
    emit changed();
}

void FormControlModel::applyEdit(const std::function<void()>& write, bool renew)
{
    // With renew the edit goes through edit::commit for the current case; without it the write
    // runs here and only edit::caseUpdated follows. Both paths end with watchValue(false) and
    // changed().
    if (renew) {
        applyEdit(currentCase(), write);
        return;
    }
    editing_ = true;
    write();
    edit::caseUpdated(currentCase());
    editing_ = false;
    watchValue(false);
    emit changed();
}

// The case is passed in so that a number typed for one case is committed there even if the page
// has since switched to another.
void FormControlModel::applyEdit(RiskObject* rsk, const std::function<void()>& write)
{
    editing_ = true;
    edit::commit(rsk, write);
    editing_ = false;
    watchValue(false); // the funnel has announced the edit; the watch takes the new value in
    emit changed();
}

// ---- ParamControlModel ----

ParamControlModel::ParamControlModel(ParamBinding param, CaseAccessor rsk, QObject* parent)
    : FormControlModel(std::move(rsk), parent)
    , binding_(std::move(param))
{
}

RiskParamPtr ParamControlModel::param() const
{
    // A binding without a getter yields a null pointer; every accessor below tests it.
    return binding_.get ? binding_.get() : RiskParamPtr();
}

bool ParamControlModel::showsSymbol() const
{
    const RiskParamPtr p = param();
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

// ---- PickerModel ----

PickerModel::PickerModel(ParamBinding param, CaseAccessor rsk, QString customLabel, QObject* parent)
    : ParamControlModel(std::move(param), std::move(rsk), parent)
    , customLabel_(std::move(customLabel))
{
    watchValue(false); // the first look only takes the index in
}

QString PickerModel::label() const
{
    // A non-empty page label overrides the parameter's own title.
    if (!customLabel_.isEmpty())
        return customLabel_;
    const RiskParamPtr p = param();
    return p ? p->title() : QString();
}

QString PickerModel::valueText() const
{
    const RiskParamPtr p = param();
    return p ? valueLabelText(p->value()) : QString();
}

bool PickerModel::hasPicker() const
{
    const RiskParamPtr p = param();
    // For a typed value the picker is hidden, and choose, appear and watchValue all skip it.
    return p && !p->fieldTextType();
}

QStringList PickerModel::choices() const
{
    QStringList out;
    if (const RiskParamPtr p = param())
        for (const PcType& choice : p->param().list)
            out << choice.text;
    return out;
}

int PickerModel::selectedIndex() const
{
    const RiskParamPtr p = param();
    return p ? p->index() : -1;
}

void PickerModel::choose(int index)
{
    const RiskParamPtr p = param();
    // With three choices, index 3 or -1 is rejected and index 2 is accepted.
    if (!p || p->fieldTextType() || index < 0 || index >= static_cast<int>(p->param().list.size()))
        return;
    // Choosing the entry already selected writes and announces nothing.
    if (index == p->index())
        return;
    applyEdit([&] { edit::writeParam(binding_, [index](RiskParam& rp) { rp.setIndex(index); }); });
}

void PickerModel::appear()
{
    // With two choices and a stored index of 5, the index is reset to 0 and committed like a user
    // edit.
    const RiskParamPtr p = param();
    if (!p || p->fieldTextType())
        return;
    // Changed directly, not through the binding.
    if (p->index() >= static_cast<int>(p->param().list.size()))
        applyEdit([&] { p->setIndex(0); });
}

void PickerModel::watchValue(bool act)
{
    const RiskParamPtr p = param();
    const bool watched = p && !p->fieldTextType();
    // The watch holds the owner pointer and the index, or no value for a typed parameter; only a
    // reported difference with act true runs caseChanged.
    if (watch_.changed(p.get(), watched ? std::optional<int>(p->index()) : std::nullopt) && act)
        edit::caseChanged(currentCase());
}

// ---- NumberFieldModel ----

NumberFieldModel::NumberFieldModel(QString label, ParamBinding param, CaseAccessor rsk, int digits,
                                   std::optional<QChar> decimalSeparator, QObject* parent)
    : ParamControlModel(std::move(param), std::move(rsk), parent)
    , label_(std::move(label))
    , digits_(digits)
    , separator_(decimalSeparator)
{
    watchValue(false);
}

QString NumberFieldModel::title() const
{
    if (!label_.isEmpty())
        return label_;
    const RiskParamPtr p = param();
    return p ? p->title() : QString();
}

QString NumberFieldModel::text() const
{
    const RiskParamPtr p = param();
    return p ? fieldText(p->rawDouble(), fieldFormatter(digits_, separator_)) : QString();
}

void NumberFieldModel::type(const QString& text)
{
    // Only the first keystroke pins the target binding and case; later keystrokes replace just the
    // text.
    if (!typing_)
        typing_ = Typing{binding_.pinned(), currentCase(), {}};
    typing_->text = text;
}

std::optional<QString> NumberFieldModel::enter(const QString& text)
{
    const NumberFieldFormatter formatter = fieldFormatter(digits_, separator_);
    // Without a typing record the entry goes to what the page shows now. typing_ is cleared before
    // the write, so the watchValue that runs after it finds no entry left to finish.
    const ParamBinding target = typing_ ? typing_->target : binding_;
    RiskObject* rsk = typing_ ? typing_->rsk.data() : currentCase();
    typing_.reset();
    const RiskParamPtr p = target.get ? target.get() : RiskParamPtr();
    // The stored number is passed so that the text shown for it can be read back as that number
    // unrounded.
    const FieldEntry entry =
        readFieldEntry(text, formatter, NumberSign::nonNegative, p ? p->rawDouble() : std::nullopt);
    if (entry.kind != FieldEntry::Number && entry.kind != FieldEntry::Empty) {
        emit changed(); // the field shows the stored number again
        return refusalText(entry, text);
    }
    // An empty entry becomes no value, which removes the stored number.
    const std::optional<double> number =
        entry.kind == FieldEntry::Number ? std::optional<double>(entry.number) : std::nullopt;
    applyEdit(rsk, [&] { edit::writeParam(target, [number](RiskParam& rp) { rp.setRawDouble(number); }); });
    return std::nullopt;
}

void NumberFieldModel::finishTyping()
{
    if (!typing_)
        return;
    // Copied first, because enter clears typing_ and would drop the referenced text.
    const QString text = typing_->text;
    enter(text);
    // Emitted after the write so the field drops its typing state and shows the stored value.
    emit typingTaken();
}

void NumberFieldModel::watchValue(bool act)
{
    // The page shows another parameter now (another case, zone or line): what was typed for the
    // former one is written there first.
    if (typing_ && typing_->target.get && binding_.get && typing_->target.get() != binding_.get())
        finishTyping();
    const RiskParamPtr p = param();
    // Both a different parameter object and a different raw number count as a change.
    if (watch_.changed(p.get(), p ? std::optional(p->rawDouble()) : std::nullopt) && act)
        edit::caseChanged(currentCase());
}

// ---- TextParamModel ----

TextParamModel::TextParamModel(QString label, ParamBinding param, CaseAccessor rsk, QObject* parent)
    : ParamControlModel(std::move(param), std::move(rsk), parent)
    , label_(std::move(label))
{
    watchValue(false);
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
    // renew is false: each keystroke only asks the case for an update, without a commit.
    applyEdit([&] { edit::writeParam(binding_, [&text](RiskParam& rp) { rp.setTextField(text); }); }, false);
}

void TextParamModel::watchValue(bool act)
{
    const RiskParamPtr p = param();
    // A change seen from outside runs caseUpdated, matching what an edit of this text triggers.
    if (watch_.changed(p.get(), p ? std::optional(p->textField()) : std::nullopt) && act)
        edit::caseUpdated(currentCase());
}

// ---- TextFieldModel ----

TextFieldModel::TextFieldModel(QString label, TextBinding field, CaseAccessor rsk, QObject* parent)
    : FormControlModel(std::move(rsk), parent)
    , label_(std::move(label))
    , field_(std::move(field))
{
    watchValue(false);
}

QString TextFieldModel::text() const
{
    return field_.get ? field_.get() : QString();
}

void TextFieldModel::edit(const QString& text)
{
    // Retyping the same text writes nothing.
    if (field_.get && field_.get() == text)
        return;
    applyEdit([&] {
        if (field_.set)
            field_.set(text);
    });
}

void TextFieldModel::watchValue(bool act)
{
    // Without an owner getter the current case stands in as owner, so switching cases counts as a
    // change even if the text is equal.
    const void* owner = field_.owner ? field_.owner() : static_cast<const void*>(currentCase());
    if (watch_.changed(owner, field_.get ? std::optional(field_.get()) : std::nullopt) && act)
        edit::caseChanged(currentCase());
}

// ---- CasePanelModel ----

CasePanelModel::CasePanelModel(std::function<int()> caseCount, Observable* project, UADocState& docState,
                               QObject* parent)
    : QObject(parent)
    , caseCount_(std::move(caseCount))
    , docState_(docState)
    , lastCase_(docState.currentCase())
{
    // A project publish may add or remove cases, so the segments are rebuilt.
    if (project)
        connect(project, &Observable::changed, this, &CasePanelModel::changed);
    connect(&docState_, &Observable::changed, this, &CasePanelModel::docStateChanged);
}

// The case count is read live from the project's list; the lambda holds the project by reference,
// so the project must outlive the model.
CasePanelModel::CasePanelModel(LpsProject& project, UADocState& docState, QObject* parent)
    : CasePanelModel([&project] { return static_cast<int>(project.rsk().size()); }, &project, docState, parent)
{
}

QString CasePanelModel::title() const
{
    return localizedString(QStringLiteral("riskForm.settingCases"));
}

QStringList CasePanelModel::labels() const
{
    QStringList out;
    // A missing counter gives no segments.
    const int n = caseCount_ ? caseCount_() : 0;
    for (int i = 0; i < n; ++i)
        out << caseLabel(i);
    return out;
}

int CasePanelModel::currentCase() const
{
    return docState_.currentCase();
}

void CasePanelModel::choose(int index)
{
    const int n = caseCount_ ? caseCount_() : 0;
    // An out-of-range index, or the case already current, changes nothing.
    if (index < 0 || index >= n || index == docState_.currentCase())
        return;
    docState_.setCurrentCase(index);
}

void CasePanelModel::docStateChanged()
{
    const int now = docState_.currentCase();
    if (now != lastCase_) {
        lastCase_ = now; // first, since the writes below publish again
        // Only on a real case switch are the zone and line selections read and written back
        // through the Temp setters; a repeat publish with the same case skips this.
        const std::optional<int> zone = docState_.zoneSelection();
        const std::optional<int> line = docState_.lineSelection();
        docState_.setZoneSelectionTemp(zone);
        docState_.setLineSelectionTemp(line);
    }
    emit changed();
}

} // namespace tavix
