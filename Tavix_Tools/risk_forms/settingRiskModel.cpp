#include "risk_forms/settingRiskModel.h"

#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "document/caseNames.h"
#include "document/frozenInputs.h"
#include "platform/localization.h"
#include "risk_forms/riskFormRules.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"

namespace tavix {

SettingRiskModel::SettingRiskModel(DocumentController& document, QObject* parent)
    : QObject(parent)
    , document_(document)
{
    // The tolerable risks are those of the basic case: its edits change what the page shows.
    connect(&document_, &DocumentController::projectChanged, this, &SettingRiskModel::projectChanged);
    connect(&document_, &DocumentController::caseEdited, this, [this](RiskObject* rsk) {
        if (rsk == basicCase()())
            emit changed();
    });
}

LpsProject& SettingRiskModel::project() const
{
    return document_.project();
}

void SettingRiskModel::projectChanged()
{
    // The selection always names a case of the list.
    if (selectedCase_ && *selectedCase_ >= caseCount())
        selectedCase_ = std::max(0, caseCount() - 1);
    emit changed();
}

QString SettingRiskModel::casesTitle() const
{
    return localizedString("riskForm.settingCases");
}

int SettingRiskModel::caseCount() const
{
    return static_cast<int>(project().rsk().size());
}

QStringList SettingRiskModel::caseLabels() const
{
    QStringList labels;
    for (int i = 0; i < caseCount(); ++i)
        labels << caseLabel(i);
    return labels;
}

void SettingRiskModel::select(std::optional<int> index)
{
    if (!index)
        index = 0;
    if (*index < 0 || *index >= caseCount())
        return;
    selectedCase_ = index;
    emit changed();
}

bool SettingRiskModel::canAdd() const
{
    return caseCount() >= 1 && caseCount() < maxCases;
}

bool SettingRiskModel::canRemove() const
{
    return selectedCase_ && *selectedCase_ > 0 && *selectedCase_ < caseCount();
}

void SettingRiskModel::add()
{
    if (!canAdd())
        return;
    auto variant = std::make_shared<RiskObject>();
    copyObject(*variant, *project().rsk().front());
    std::vector<RiskObjectPtr> cases = project().rsk();
    cases.push_back(std::move(variant));
    project().setRsk(std::move(cases));
}

void SettingRiskModel::remove()
{
    if (!canRemove())
        return;
    const int removed = *selectedCase_;
    // The pages must not be left on a case that is about to go.
    document_.docState().setCurrentCase(0);
    std::vector<RiskObjectPtr> cases = project().rsk();
    cases.erase(cases.begin() + removed);
    if (removed >= static_cast<int>(cases.size()))
        selectedCase_ = static_cast<int>(cases.size()) - 1;
    project().setRsk(std::move(cases));
}

bool SettingRiskModel::tolerableRisksLocked() const
{
    return frozenInputs::tolerableRisksFrozen(caseCount());
}

QString SettingRiskModel::riskGroupTitle(RiskLoses loss) const
{
    const RiskObject* basic = basicCase()();
    const RiskParamPtr rt = basic ? tolerableRiskOf(*basic, loss) : RiskParamPtr();
    // The whole title is the key; without a text of its own it reads as the prefix and the choice.
    return localizedString(rawValue(loss) + QStringLiteral(" - ") + (rt ? rt->valueText() : QString()));
}

QString SettingRiskModel::riskSwitchText(RiskLoses loss) const
{
    return localizedString("riskForm.riskCalc") + QStringLiteral(" ") + riskName(loss);
}

QString SettingRiskModel::riskHelpText(RiskLoses loss) const
{
    switch (loss) {
    case RiskLoses::L1: return localizedString("risk.Rt1Help");
    case RiskLoses::L2: return localizedString("risk.Rt2Help");
    case RiskLoses::L3: return localizedString("risk.Rt3Help");
    case RiskLoses::L4: break;
    }
    return localizedString("risk.Rt4Help");
}

bool SettingRiskModel::assessed(RiskLoses loss) const
{
    const RiskObject* basic = basicCase()();
    const RiskParamPtr rt = basic ? tolerableRiskOf(*basic, loss) : RiskParamPtr();
    return rt && rt->boolField();
}

void SettingRiskModel::setAssessed(RiskLoses loss, bool on)
{
    if (tolerableRisksLocked())
        return;
    const bool before = assessed(loss);
    // A switch is a user's edit like any other: it goes through the document's edit call, which
    // tells it once.
    // The risk to life is always assessed: any change of its switch turns it on again. A case read
    // from a file with the switch off keeps it off until the switch is used.
    const bool stored = loss == RiskLoses::L1 && before != on ? true : on;
    const ParamBinding binding = tolerableRisk(loss);
    document_.editCase(basicCase()(), [&] { binding.write([stored](RiskParam& p) { p.setBoolField(stored); }); });
}

CaseAccessor SettingRiskModel::basicCase() const
{
    const DocumentController* document = &document_;
    return [document]() -> RiskObject* {
        const auto& cases = document->project().rsk();
        return cases.empty() ? nullptr : cases.front().get();
    };
}

ParamBinding SettingRiskModel::tolerableRisk(RiskLoses loss) const
{
    return ParamBinding::over<RiskObject>(
        basicCase(), [loss](RiskObject& c) { return tolerableRiskOf(c, loss); },
        [loss](RiskObject& c, RiskParamPtr p) { setTolerableRiskOf(c, loss, std::move(p)); },
        [loss](RiskObject& c) { return fieldKey(tolerableRiskOf(c, loss)); });
}

QString SettingRiskModel::description() const
{
    // The inputs the lock rules leave open in every case, as their fields name them: the cases
    // may differ in them.
    QStringList open;
    const auto name = [&open](auto input) {
        if (frozenInputs::freezeOf(input) == frozenInputs::Freeze::never)
            open << localizedString(QString::fromLatin1(frozenInputs::titleKeyOf(input)));
    };
    for (frozenInputs::ZoneInput input : frozenInputs::zoneInputs)
        name(input);
    for (frozenInputs::LineInput input : frozenInputs::lineInputs)
        name(input);
    QString text = localizedString("riskForm.settingCasesDescription");
    if (!open.isEmpty())
        text += QLatin1Char(' ')
                + localizedString("riskForm.openInEveryCase")
                      .arg(QChar(0x00ab) + open.join(QChar(0x00bb) + QStringLiteral(", ") + QChar(0x00ab))
                           + QChar(0x00bb));
    return text;
}

} // namespace tavix
