#pragma once
// Cases as the tests need them: more lines and zones than a new case has, variants of the basic
// case, and a case whose every loss has a value.

#include "document/lpsProject.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"

#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

namespace tavix::test {

// A line at the end of the case's list, with a PSPD and a KS3 for it in every zone, as the line
// editor adds it.
inline RiskLine& addLine(RiskObject& rsk, const QString& name)
{
    auto line = std::make_shared<RiskLine>(name);
    auto lines = rsk.lines();
    lines.push_back(line);
    for (const RiskZonePtr& zone : rsk.zones()) {
        auto pspd = zone->Pspd();
        pspd.push_back(newChoiceParam(paramPspd()));
        zone->setPspd(pspd);
        auto ks3 = zone->Ks3();
        ks3.push_back(newChoiceParam(paramKs3()));
        zone->setKs3(ks3);
    }
    rsk.setLines(lines);
    return *line;
}

// A zone at the end of the case's list with a PSPD and a KS3 per line.
inline RiskZone& addZone(RiskObject& rsk, const QString& name)
{
    std::vector<RiskParamPtr> pspd, ks3;
    for (std::size_t i = 0; i < rsk.lines().size(); ++i) {
        pspd.push_back(newChoiceParam(paramPspd()));
        ks3.push_back(newChoiceParam(paramKs3()));
    }
    auto zone = std::make_shared<RiskZone>(name, pspd, ks3);
    auto zones = rsk.zones();
    zones.push_back(zone);
    rsk.setZones(zones);
    return *zone;
}

inline void removeAllLines(RiskObject& rsk)
{
    for (const RiskZonePtr& zone : rsk.zones()) {
        zone->setPspd({});
        zone->setKs3({});
    }
    rsk.setLines({});
}

// A copy of a case, as the case list's copy button makes it.
inline RiskObjectPtr copyOf(const RiskObject& rsk)
{
    auto copy = std::make_shared<RiskObject>();
    copyObject(*copy, rsk);
    return copy;
}

// A copy of the basic case at the end of the project's cases.
inline RiskObject& addVariant(LpsProject& project)
{
    auto cases = project.rsk();
    cases.push_back(copyOf(*cases.front()));
    project.setRsk(cases);
    return *cases.back();
}

// The project holds `count` cases: its first ones, then copies of the basic case (a file may bring
// more than the list page allows).
inline void casesInProject(LpsProject& project, int count)
{
    auto cases = project.rsk();
    cases.resize(std::size_t(std::min<int>(count, int(cases.size()))));
    while (int(cases.size()) < count)
        cases.push_back(copyOf(*cases.front()));
    project.setRsk(cases);
}

// A case whose every table has non-zero values: the first zone holds values for L3 and L4 and the
// kind of structure for which L1 counts internal systems.
inline void giveEveryLossAValue(RiskObject& risk)
{
    RiskZone& zone = *risk.zones()[0];
    zone.ca()->setRawDouble(100);
    zone.cs()->setRawDouble(50);
    zone.cz()->setRawDouble(10);
    zone.LfL1()->setIndex(0);
}

// A project of `cases` cases of `zones` zones and `lines` lines each, as the list editors, the
// per-line choices and the case list's copy button make them: one case filled, then copied. The
// choices vary with the zone and the line, so that a list read short or shifted shows.
inline std::shared_ptr<LpsProject> largeProject(int cases, int zones, int lines)
{
    auto filled = std::make_shared<RiskObject>();
    std::vector<RiskLinePtr> lineList;
    for (int j = 0; j < lines; ++j) {
        auto line = std::make_shared<RiskLine>(QStringLiteral("Линия %1").arg(j + 1));
        line->Uw()->setIndex(j % int(paramUw().list.size()));
        lineList.push_back(line);
    }
    std::vector<RiskZonePtr> zoneList;
    for (int i = 0; i < zones; ++i) {
        std::vector<RiskParamPtr> pspd, ks3;
        for (int j = 0; j < lines; ++j) {
            pspd.push_back(newChoiceParam(paramPspd()));
            pspd.back()->setIndex((i + j) % int(paramPspd().list.size()));
            ks3.push_back(newChoiceParam(paramKs3()));
            ks3.back()->setIndex((i + 2 * j) % int(paramKs3().list.size()));
        }
        zoneList.push_back(std::make_shared<RiskZone>(QStringLiteral("Зона %1").arg(i + 1), pspd, ks3));
    }
    filled->setLines(std::move(lineList));
    filled->setZones(std::move(zoneList));
    filled->update(false);
    auto project = std::make_shared<LpsProject>();
    std::vector<RiskObjectPtr> list{filled};
    while (int(list.size()) < cases)
        list.push_back(copyOf(*filled));
    project->setRsk(list);
    return project;
}

} // namespace tavix::test
