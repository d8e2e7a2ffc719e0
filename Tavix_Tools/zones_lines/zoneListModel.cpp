/*
 * Lists the zones of the shown case and keeps its selection in the document's zone selection
 * fields, with the temporary pair holding the selection the case selector saves. A new zone is
 * built complete, with one PSPD and one KS3 per line, before the case's zone list is replaced.
 * Removal is left to the case's own removeZone, and the lines are not touched.
 */
#include "zones_lines/zoneListModel.h"

#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "document/frozenInputs.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"
#include "risk_model/riskZone.h"

namespace tavix {

ZoneListModel::ZoneListModel(DocumentController& document, QObject* parent)
    : ListEditorModel(document,
                      {&UADocState::zoneSelection, &UADocState::setZoneSelection, &UADocState::zoneSelectionTemp,
                       &UADocState::setZoneSelectionTemp},
                      parent)
{
    // Records the zone selection present at construction as the last one seen.
    start();
}

int ZoneListModel::entryCount(const RiskObject& rsk) const
{
    return int(rsk.zones().size());
}

QStringList ZoneListModel::entryNames(const RiskObject& rsk) const
{
    return namesOf(rsk.zones());
}

void ZoneListModel::addEntry(RiskObject& rsk)
{
    auto zone = std::make_shared<RiskZone>(localizedString("zoneView.newZone"));
    std::vector<RiskParamPtr> pspd;
    std::vector<RiskParamPtr> ks3;
    // E.g. a case with 3 lines gives the new zone 3 PSPD and 3 KS3 entries, each a new choice
    // parameter.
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
    // The base model calls this only with an index in range and while more than one zone remains.
    rsk.removeZone(index);
}

} // namespace tavix
