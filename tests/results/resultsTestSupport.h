#pragma once
// Helpers of the result and comparison tests: cases with more lines and zones than a new case has,
// and readable failure messages.

#include "platform/localization.h"
#include "platform/settings.h"
#include "risk_model/riskObject.h"
#include "support/test_support.h"

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}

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

// The texts of the tests are the Russian ones.
class RussianTextsTest : public RussianLocaleTest {
protected:
    void SetUp() override
    {
        RussianLocaleTest::SetUp();
        clearSettings();
        settings::setString("language", "ru");
    }
};

inline QString L(const char* key)
{
    return localizedString(QString::fromLatin1(key));
}

} // namespace tavix::test
