#include "zones_lines/lineListModel.h"

#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "document/frozenInputs.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"

namespace tavix {

namespace {

// A zone's per-line list with entry `index` taken out (where the zone holds it) and then exactly
// `lineCount` entries: a list that a damaged file left out of step with the lines is brought back
// into step rather than left to pair entries with the wrong lines.
std::vector<RiskParamPtr> withoutEntry(const std::vector<RiskParamPtr>& list, int index, std::size_t lineCount,
                                       const PcVar& entry)
{
    std::vector<RiskParamPtr> out = list;
    if (index >= 0 && index < int(out.size()))
        out.erase(out.begin() + index);
    if (out.size() > lineCount)
        out.resize(lineCount);
    while (out.size() < lineCount)
        out.push_back(newChoiceParam(entry));
    return out;
}

} // namespace

LineListModel::LineListModel(DocumentController& document, QObject* parent)
    : ListEditorModel(document,
                      {&UADocState::lineSelection, &UADocState::setLineSelection, &UADocState::lineSelectionTemp,
                       &UADocState::setLineSelectionTemp},
                      parent)
{
    start();
}

int LineListModel::entryCount(const RiskObject& rsk) const
{
    return int(rsk.lines().size());
}

QStringList LineListModel::entryNames(const RiskObject& rsk) const
{
    return namesOf(rsk.lines());
}

void LineListModel::addEntry(RiskObject& rsk)
{
    const std::size_t lineCount = rsk.lines().size() + 1;
    // The zones take their entries for the new line first, so that no view of the case ever sees
    // a line without its entries. A zone that a damaged file left out of step is brought to one
    // entry per line.
    for (const RiskZonePtr& zone : rsk.zones()) {
        std::vector<RiskParamPtr> pspd = zone->Pspd();
        std::vector<RiskParamPtr> ks3 = zone->Ks3();
        pspd.resize(std::min(pspd.size(), lineCount - 1));
        ks3.resize(std::min(ks3.size(), lineCount - 1));
        while (pspd.size() < lineCount)
            pspd.push_back(newChoiceParam(paramPspd()));
        while (ks3.size() < lineCount)
            ks3.push_back(newChoiceParam(paramKs3()));
        zone->setPspd(std::move(pspd));
        zone->setKs3(std::move(ks3));
    }
    std::vector<RiskLinePtr> lines = rsk.lines();
    lines.push_back(std::make_shared<RiskLine>(localizedString("comView.newLine")));
    rsk.setLines(std::move(lines));
}

void LineListModel::removeEntry(RiskObject& rsk, int index)
{
    std::vector<RiskLinePtr> lines = rsk.lines();
    if (index < 0 || index >= int(lines.size()))
        return;
    lines.erase(lines.begin() + index);
    const std::size_t lineCount = lines.size();
    // The zones drop the line's entries first, as an addition gives them first: no view of the
    // case may pair a zone's entries with the wrong lines.
    for (const RiskZonePtr& zone : rsk.zones()) {
        zone->setPspd(withoutEntry(zone->Pspd(), index, lineCount, paramPspd()));
        zone->setKs3(withoutEntry(zone->Ks3(), index, lineCount, paramKs3()));
    }
    rsk.setLines(std::move(lines));
}

} // namespace tavix
