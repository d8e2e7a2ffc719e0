#pragma once
// The panel of the zone editor: the selected zone of the shown case with the loss tabs.

#include "document/frozenInputs.h"
#include "document/paramBinding.h"
#include "risk_model/riskTypes.h"
#include "zones_lines/caseViewModel.h"

#include <vector>

namespace tavix {

class RiskZone;

// The panel of the selected zone of the shown case, with its loss tabs.
class ZonePanelModel : public CaseViewModel {
    Q_OBJECT
public:
    // The controls of the panel as the lock rules see them.
    using Control = frozenInputs::ZoneInput;

    ZonePanelModel(DocumentController& document, QObject* parent = nullptr);

    // The zone of the shown case at the zone selection; none while the selection names no zone.
    RiskZone* zone() const;
    std::function<RiskZone*()> zoneAccessor() const;
    // A binding to one parameter of the selected zone.
    ParamBinding zoneParam(const RiskParamPtr& (RiskZone::*getter)() const,
                           void (RiskZone::*setter)(RiskParamPtr)) const;

    // The title of the panel: the zone's name as stored.
    QString title() const;
    // The name field writes each keystroke; the document tells it once, without an update.
    void setName(const QString& name);

    bool isLPZ0() const;
    // The LPZ 0 switch: an edit of the zone like any other.
    void setLPZ0(bool on);
    // The shielding and internal-lines groups stand only for a zone outside LPZ 0.
    bool showsShielding() const;

    bool enabled(Control control) const;

    // One tab per line of the case, labelled with the line's name.
    QStringList lineTabs() const;
    // Entry `line` of the zone's PSPD and KS3: none where the zone holds no such entry.
    ParamBinding pspd(int line) const;
    ParamBinding ks3(int line) const;

    // The loss tabs: L1 always, L2 to L4 while the case assesses R2 to R4.
    std::vector<RiskLoses> lossTabs() const;
    static QString lossTabLabel(RiskLoses loss);

private:
    ParamBinding perLine(int line, bool isPspd) const;
};

} // namespace tavix
