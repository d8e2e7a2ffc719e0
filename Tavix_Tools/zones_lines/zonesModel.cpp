/*
 * Supplies the zone editor's two models. ZoneListModel lists, adds and removes the zones of the
 * current case and keeps the zone selection and its saved copy in the document state.
 * ZonePanelModel looks up the selected zone afresh on each call from the project and the document
 * state, applies the lock rules to its controls and binds zone parameters for the panel's widgets.
 * It connects again to the current case, its lines and its zone whenever the project, the document
 * state or the case changes, and reports each change through changed.
 */
#include "zones_lines/zonesModel.h"

#include "app/lpsDoc.h"
#include "app/uaDocState.h"
#include "forms/formModels.h"
#include "forms/lockPolicy.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"
#include "risk_model/riskZone.h"

namespace tavix {

// ---- ZoneListModel ----

ZoneListModel::ZoneListModel(LpsProject& project, UADocState& docState, QObject* parent)
    : ListEditorModel(project, docState, parent)
{
    start();
}

int ZoneListModel::entryCount(const RiskObject& rsk) const
{
    return int(rsk.zones().size());
}

QStringList ZoneListModel::entryNames(const RiskObject& rsk) const
{
    QStringList names;
    for (const RiskZonePtr& zone : rsk.zones())
        names << zone->name();
    return names;
}

std::vector<Observable*> ZoneListModel::entryObjects(const RiskObject& rsk) const
{
    std::vector<Observable*> out;
    for (const RiskZonePtr& zone : rsk.zones())
        out.push_back(zone.get());
    return out;
}

// The new zone gets one PSPD choice and one KS3 choice per line of the case, so entry i of each
// list matches line i; with three lines both lists hold three entries.
void ZoneListModel::addEntry(RiskObject& rsk)
{
    auto zone = std::make_shared<RiskZone>(localizedString(textKey("zoneView.newZone")));
    std::vector<RiskParamPtr> pspd;
    std::vector<RiskParamPtr> ks3;
    for (std::size_t i = 0; i < rsk.lines().size(); ++i) {
        pspd.push_back(newChoiceParam(paramPspd()));
        ks3.push_back(newChoiceParam(paramKs3()));
    }
    zone->setPspd(std::move(pspd));
    zone->setKs3(std::move(ks3));
    // The zone is complete before the case publishes it: every view of the case then sees one
    // entry per line in every zone.
    std::vector<RiskZonePtr> zones = rsk.zones();
    zones.push_back(std::move(zone));
    rsk.setZones(std::move(zones));
}

void ZoneListModel::removeEntry(RiskObject& rsk, int index)
{
    rsk.removeZone(index);
}

std::optional<int> ZoneListModel::readSelection() const
{
    return docState().zoneSelection();
}

void ZoneListModel::writeSelection(std::optional<int> value)
{
    docState().setZoneSelection(value);
}

std::optional<int> ZoneListModel::readSavedSelection() const
{
    return docState().zoneSelectionTemp();
}

void ZoneListModel::writeSavedSelection(std::optional<int> value)
{
    docState().setZoneSelectionTemp(value);
}

// ---- ZonePanelModel ----

ZonePanelModel::ZonePanelModel(LpsProject& project, UADocState& docState, QObject* parent)
    : QObject(parent)
    , project_(project)
    , docState_(docState)
{
    connect(&project_, &Observable::changed, this, &ZonePanelModel::sourceChanged);
    connect(&docState_, &Observable::changed, this, &ZonePanelModel::sourceChanged);
    follow();
}

ZonePanelModel::~ZonePanelModel()
{
    // Disconnects the connections follow() made to the case, its lines and its zone.
    for (const auto& c : followed_)
        disconnect(c);
}

RiskObject* ZonePanelModel::currentCase() const
{
    return currentCaseOf(project_, docState_)();
}

CaseAccessor ZonePanelModel::caseAccessor() const
{
    return currentCaseOf(project_, docState_);
}

RiskZone* ZonePanelModel::zone() const
{
    const RiskObject* rsk = currentCase();
    const std::optional<int> s = docState_.zoneSelection();
    // A selection outside the zone list gives no zone: with three zones, a selection of 3 or -1
    // gives nullptr.
    if (!rsk || !s || *s < 0 || *s >= int(rsk->zones().size()))
        return nullptr;
    return rsk->zones()[std::size_t(*s)].get();
}

std::function<RiskZone*()> ZonePanelModel::zoneAccessor() const
{
    // The accessor captures this and looks up the zone at each call, so bindings made from it
    // follow the selection but must not outlive the model.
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
    // Writes nothing without a case, a zone and the Name control enabled. The case is handed its
    // own zone list back, but unlike in setLPZ0, edit::caseUpdated is not called.
    if (!rsk || !z || !enabled(Control::Name))
        return;
    z->setName(name);
    rsk->setZones(rsk->zones());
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
    // Also returns when the zone already matches `on`, so a repeated click makes no edit.
    if (!rsk || !z || !enabled(Control::LPZ0) || z->isLPZ0() == on)
        return;
    z->setIsLPZ0(on);
    rsk->setZones(rsk->zones());
    edit::caseUpdated(rsk);
}

bool ZonePanelModel::showsShielding() const
{
    const RiskZone* z = zone();
    return z && !z->isLPZ0();
}

bool ZonePanelModel::enabled(Control control) const
{
    // The first group is locked whenever locks::severalCases holds for the number of cases; the
    // second is locked while locks::basicCaseWithVariants holds for that number and the shown
    // case. A value outside the listed controls is never enabled.
    const int cases = int(project_.rsk().size());
    const bool several = locks::severalCases(cases);
    const bool basicWithVariants = locks::basicCaseWithVariants(cases, docState_.currentCase());
    switch (control) {
    case Control::Name:
    case Control::LfL1:
    case Control::LPZ0:
    case Control::rf:
    case Control::hz:
    case Control::nz:
    case Control::tz:
    case Control::LoL1:
    case Control::cz:
    case Control::L4Values:
        return !several;
    case Control::rt:
    case Control::rp:
    case Control::Pta:
    case Control::Ptu:
    case Control::Ks2:
    case Control::InternalLines:
    case Control::nzL2:
    case Control::LfL2:
    case Control::LoL2:
        return !basicWithVariants;
    }
    return false;
}

QStringList ZonePanelModel::lineTabs() const
{
    QStringList out;
    if (const RiskObject* rsk = currentCase())
        for (const RiskLinePtr& line : rsk->lines())
            out << line->name();
    return out;
}

ParamBinding ZonePanelModel::perLine(int line, bool isPspd) const
{
    // Both closures capture the line index by value and resolve the zone per call, so a missing
    // zone or an index past the zone's list reads as an empty param and writes nothing.
    auto zoneAt = zoneAccessor();
    return ParamBinding{
        [zoneAt, line, isPspd]() -> RiskParamPtr {
            const RiskZone* z = zoneAt();
            if (!z)
                return {};
            const auto& list = isPspd ? z->Pspd() : z->Ks3();
            return line >= 0 && line < int(list.size()) ? list[std::size_t(line)] : RiskParamPtr();
        },
        [zoneAt, line, isPspd](RiskParamPtr p) {
            RiskZone* z = zoneAt();
            if (!z)
                return;
            // Copies the whole list, replaces one entry and hands the list back through setPspd or
            // setKs3.
            std::vector<RiskParamPtr> list = isPspd ? z->Pspd() : z->Ks3();
            if (line < 0 || line >= int(list.size()))
                return;
            list[std::size_t(line)] = std::move(p);
            if (isPspd)
                z->setPspd(std::move(list));
            else
                z->setKs3(std::move(list));
        }};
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
    // L1 always leads; L2 to L4 follow in order only where Rt2 to Rt4 exist and their boolField is
    // true, so with Rt2 and Rt4 set the result is L1, L2, L4.
    std::vector<RiskLoses> tabs{RiskLoses::L1};
    const RiskObject* rsk = currentCase();
    if (!rsk)
        return tabs;
    if (rsk->Rt2() && rsk->Rt2()->boolField())
        tabs.push_back(RiskLoses::L2);
    if (rsk->Rt3() && rsk->Rt3()->boolField())
        tabs.push_back(RiskLoses::L3);
    if (rsk->Rt4() && rsk->Rt4()->boolField())
        tabs.push_back(RiskLoses::L4);
    return tabs;
}

QString ZonePanelModel::lossTabLabel(RiskLoses loss)
{
    switch (loss) {
    case RiskLoses::L1: return localizedString(textKey("riskForm.L1"));
    case RiskLoses::L2: return localizedString(textKey("riskForm.L2"));
    case RiskLoses::L3: return localizedString(textKey("riskForm.L3"));
    case RiskLoses::L4: return localizedString(textKey("riskForm.L4"));
    }
    return {};
}

void ZonePanelModel::follow()
{
    // Drops every earlier connection before making new ones, so switching cases or zones leaves no
    // duplicates.
    for (const auto& c : followed_)
        disconnect(c);
    followed_.clear();
    RiskObject* rsk = currentCase();
    if (!rsk)
        return;
    // A change of the case goes through sourceChanged, which follows again because the lines and
    // zones to follow may have changed; changes of lines and of the zone only re-emit changed.
    followed_.push_back(connect(rsk, &Observable::changed, this, &ZonePanelModel::sourceChanged));
    // The tab labels follow the names of the lines; the panel follows its zone.
    for (const RiskLinePtr& line : rsk->lines())
        followed_.push_back(connect(line.get(), &Observable::changed, this, &ZonePanelModel::changed));
    if (RiskZone* z = zone())
        followed_.push_back(connect(z, &Observable::changed, this, &ZonePanelModel::changed));
}

void ZonePanelModel::sourceChanged()
{
    follow();
    emit changed();
}

} // namespace tavix
