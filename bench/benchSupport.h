#pragma once
// What the risk benchmarks share: a case of a given size and the main() that keeps the language
// setting the catalogue reads (and may write) on first use away from the user's real settings.
#include "app/Tavix2App.h"
#include "risk_model/riskObject.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace tavix::bench {

inline RiskParamPtr choice(const PcVar& entry, int index)
{
    return std::make_shared<RiskParam>(entry, QString(), false, index, std::nullopt);
}

// A case of the given size with every risk assessed, the per-line lists of every zone in step with
// its lines, and a spread of choices so that every component has a value somewhere.
inline std::shared_ptr<RiskObject> makeAssessedCase(int zoneCount, int lineCount)
{
    auto risk = std::make_shared<RiskObject>();
    risk->Rt2()->setBoolField(true);
    risk->Rt3()->setBoolField(true);
    risk->Rt4()->setBoolField(true);

    std::vector<RiskLinePtr> lines;
    for (int j = 0; j < lineCount; ++j) {
        auto line = std::make_shared<RiskLine>(QStringLiteral("line %1").arg(j));
        line->Ci()->setIndex(j % 3);
        line->Cldx()->setIndex(j % 6);
        line->Clix()->setIndex(j % 2);
        line->LRs()->setIndex(j % 4);
        line->Uw()->setIndex(j % 5);
        line->LL()->setRawDouble(100.0 * (j + 1));
        lines.push_back(line);
    }
    std::vector<RiskZonePtr> zones;
    for (int i = 0; i < zoneCount; ++i) {
        std::vector<RiskParamPtr> pspd;
        std::vector<RiskParamPtr> ks3;
        for (int j = 0; j < lineCount; ++j) {
            pspd.push_back(choice(paramPspd(), (i + j) % 5));
            ks3.push_back(choice(paramKs3(), (i + j) % 4));
        }
        auto zone = std::make_shared<RiskZone>(QStringLiteral("zone %1").arg(i), std::move(pspd), std::move(ks3));
        zone->LfL1()->setIndex(i % 11);
        zone->nz()->setRawDouble(5 + i);
        zone->nzL2()->setRawDouble(10 + i);
        zone->ca()->setRawDouble(100 * i);
        zone->cb()->setRawDouble(1000);
        zone->cs()->setRawDouble(500);
        zone->cz()->setRawDouble(50 * i);
        zone->setIsLPZ0(i == zoneCount - 1);
        zones.push_back(zone);
    }
    risk->setLines(std::move(lines));
    risk->setZones(std::move(zones));
    return risk;
}

// Runs the registered benchmarks with the settings in a private temporary folder, under an
// application object of the given kind (a QApplication where widgets are measured).
template <typename Application = QCoreApplication>
inline int runWithPrivateSettings(int argc, char** argv)
{
    Application app(argc, argv);
    setApplicationIdentity();
    QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tavix::bench
