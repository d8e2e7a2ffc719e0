/*
 * Gives the zone panel the zone at the shown case's zone selection: its name as title and name
 * edits, its LPZ0 flag, the line tabs, a PSPD and a KS3 binding per line, and the loss tabs. Every
 * binding gets zoneAccessor, which resolves the zone again on each use, so bindings follow the
 * current case and selection. Edits go through editCase on the current case and are gated by
 * enabled() for the project's case count and the shown case.
 */
#include "zones_lines/zonePanelModel.h"

#include "document/lpsDoc.h"
#include "document/shownCaseModel.h"
#include "document/uaDocState.h"
#include "document/frozenInputs.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"
#include "risk_model/riskZone.h"

namespace tavix {

ZonePanelModel::ZonePanelModel(DocumentController& document, QObject* parent)
    : CaseViewModel(document, parent)
{
}

RiskZone* ZonePanelModel::zone() const
{
    const RiskObject* rsk = currentCase();
    // Null while there is no shown case.
    return rsk ? entryAt(rsk->zones(), docState().zoneSelection()) : nullptr;
}

std::function<RiskZone*()> ZonePanelModel::zoneAccessor() const
{
    return [this] { return zone(); };
}

ParamBinding ZonePanelModel::zoneParam(const RiskParamPtr& (RiskZone::*getter)() const,
                                       void (RiskZone::*setter)(RiskParamPtr)) const
{
    return ParamBinding::to<RiskZone>(zoneAccessor(), getter, setter);
}

QString ZonePanelModel::title() const
{
    const RiskZone* z = zone();
    return z ? z->name() : QString();
}

void ZonePanelModel::setName(const QString& name)
{
    RiskObject* rsk = currentCase();
    RiskZone* z = zone();
    // Name edits are dropped without a case, without a zone, or while the name control is frozen.
    if (!rsk || !z || !enabled(Control::Name))
        return;
    // One announcement of the case per keystroke, as for every other edit; a name renews nothing.
    document().editCase(
        rsk, [&] { z->setName(name); }, DocumentController::Renewal::none);
}

bool ZonePanelModel::isLPZ0() const
{
    const RiskZone* z = zone();
    return z && z->isLPZ0();
}

void ZonePanelModel::setLPZ0(bool on)
{
    RiskObject* rsk = currentCase();
    RiskZone* z = zone();
    // An unchanged flag makes no edit, so the document announces nothing.
    if (!rsk || !z || !enabled(Control::LPZ0) || z->isLPZ0() == on)
        return;
    document().editCase(rsk, [&] { z->setIsLPZ0(on); });
}

bool ZonePanelModel::showsShielding() const
{
    const RiskZone* z = zone();
    // Without a zone nothing is shown; with an LPZ0 zone shielding stays hidden.
    return z && !z->isLPZ0();
}

bool ZonePanelModel::enabled(Control control) const
{
    // A missing shown case index counts as case 0.
    return !frozenInputs::frozen(frozenInputs::freezeOf(control), int(project().rsk().size()),
                                 document().shownCaseIndex().value_or(0));
}

QStringList ZonePanelModel::lineTabs() const
{
    const RiskObject* rsk = currentCase();
    // Tab i names line i, which entry i of the zone's PSPD and KS3 lists belongs to.
    return rsk ? namesOf(rsk->lines()) : QStringList();
}

ParamBinding ZonePanelModel::perLine(int line, bool isPspd) const
{
    // The getter and setter choose the PSPD or KS3 list by isPspd; the third function gives
    // fieldKey of that whole list.
    return ParamBinding::over<RiskZone>(
        zoneAccessor(),
        [line, isPspd](RiskZone& z) -> RiskParamPtr {
            const auto& list = isPspd ? z.Pspd() : z.Ks3();
            // An index outside the list gives an empty pointer, not an entry of another line.
            return line >= 0 && line < int(list.size()) ? list[std::size_t(line)] : RiskParamPtr();
        },
        [line, isPspd](RiskZone& z, RiskParamPtr p) {
            std::vector<RiskParamPtr> list = isPspd ? z.Pspd() : z.Ks3();
            if (line < 0 || line >= int(list.size()))
                return;
            list[std::size_t(line)] = std::move(p);
            if (isPspd)
                z.setPspd(std::move(list));
            else
                z.setKs3(std::move(list));
        },
        [isPspd](RiskZone& z) { return isPspd ? fieldKey(z.Pspd()) : fieldKey(z.Ks3()); });
}

ParamBinding ZonePanelModel::pspd(int line) const
{
    return perLine(line, true);
}

ParamBinding ZonePanelModel::ks3(int line) const
{
    return perLine(line, false);
}

std::vector<RiskLoses> ZonePanelModel::lossTabs() const
{
    // The loss tabs come from assessedLosses on the shown case.
    return assessedLosses(currentCase());
}

QString ZonePanelModel::lossTabLabel(RiskLoses loss)
{
    switch (loss) {
    case RiskLoses::L1: return localizedString("riskForm.L1");
    case RiskLoses::L2: return localizedString("riskForm.L2");
    case RiskLoses::L3: return localizedString("riskForm.L3");
    case RiskLoses::L4: return localizedString("riskForm.L4");
    }
    // Reached only for a value outside the four losses, which gets an empty label.
    return {};
}

} // namespace tavix
