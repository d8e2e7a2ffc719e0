#include "document/editProtocol.h"

#include "risk_model/riskObject.h"

#include <QSignalBlocker>
#include <QUuid>
#include <vector>

namespace tavix::edit {

namespace {
// Main thread only, like every page.
int announcing = 0;
int committing = 0;

void renew(RiskObject& rsk)
{
    rsk.update(false);
    rsk.setSomeId(QUuid::createUuid());
}

void resizeList(RiskZone& zone, bool pspd, std::size_t count)
{
    std::vector<RiskParamPtr> list = pspd ? zone.Pspd() : zone.Ks3();
    if (list.size() == count)
        return;
    if (list.size() > count)
        list.resize(count);
    while (list.size() < count)
        list.push_back(newChoiceParam(pspd ? paramPspd() : paramKs3()));
    if (pspd)
        zone.setPspd(std::move(list));
    else
        zone.setKs3(std::move(list));
}
} // namespace

bool writeParam(const ParamBinding& binding, const std::function<void(RiskParam&)>& change)
{
    RiskParamPtr param = binding.get ? binding.get() : RiskParamPtr();
    if (!param)
        return false;
    change(*param);
    if (binding.set)
        binding.set(param);
    return true;
}

void keepLinesInStep(RiskObject& rsk)
{
    const std::size_t lines = rsk.lines().size();
    for (const RiskZonePtr& zone : rsk.zones()) {
        if (!zone)
            continue;
        resizeList(*zone, true, lines);
        resizeList(*zone, false, lines);
    }
}

void commit(RiskObject* rsk, const std::function<void()>& write, bool renewCase)
{
    if (!rsk) {
        write();
        return;
    }
    {
        // The case stays silent until the edit is whole: no view of it ever sees a line without
        // its zone entries or a case that publishes before its update. Its zones and lines still
        // publish their own changes; listeners that hear the whole edit once skip those.
        const QSignalBlocker silent(rsk);
        ++committing;
        write();
        keepLinesInStep(*rsk);
        if (renewCase)
            renew(*rsk);
        --committing;
    }
    ++announcing;
    emit rsk->changed();
    --announcing;
}

bool editParam(const ParamBinding& binding, RiskObject* rsk, const std::function<void(RiskParam&)>& change)
{
    bool written = false;
    commit(rsk, [&] { written = writeParam(binding, change); });
    return written;
}

void caseChanged(RiskObject* rsk)
{
    // A change that a control sees while an edit is announced belongs to that edit, which has
    // renewed the case already (Td entered sets Ng: one edit, one renewal).
    if (!rsk || announcing > 0)
        return;
    renew(*rsk);
}

void caseUpdated(RiskObject* rsk)
{
    if (rsk)
        rsk->update(false);
}

bool quiet()
{
    return committing > 0;
}

} // namespace tavix::edit
