/*
 * Maps the risk vocabulary to and from its stored raw values, and gives each value its label, its
 * localized description or its default tolerable risk. Each "from raw" function only accepts
 * values that its enum's matching function produces and returns nullopt for anything else, so
 * values read from an archive are checked rather than cast.
 */
#include "risk_model/riskTypes.h"

#include "platform/localization.h"

namespace tavix {

int rawValue(BuildingConfig config)
{
    // The raw value is the enumerator's own integer, so the archive stores 0..4 exactly as the
    // enum declares them.
    return static_cast<int>(config);
}

std::optional<BuildingConfig> buildingConfigFromRawValue(int raw)
{
    // An explicit switch rather than a cast, so that an unknown stored value such as 5 or -1 comes
    // back as nullopt and never as an out-of-range enumerator.
    switch (raw) {
    case 0: return BuildingConfig::none;
    case 1: return BuildingConfig::gabled;
    case 2: return BuildingConfig::simpleFlat;
    case 3: return BuildingConfig::complex;
    case 4: return BuildingConfig::model;
    default: return std::nullopt;
    }
}

QString rawValue(RiskLoses loss)
{
    switch (loss) {
    case RiskLoses::L1: return QStringLiteral("L1");
    case RiskLoses::L2: return QStringLiteral("L2");
    case RiskLoses::L3: return QStringLiteral("L3");
    case RiskLoses::L4: return QStringLiteral("L4");
    }
    // Reached only for a value that is none of the four enumerators; it gives an empty string.
    return {};
}

std::optional<RiskLoses> riskLosesFromRawValue(const QString& raw)
{
    // The reverse lookup compares against rawValue itself, so the two directions cannot drift
    // apart; the match is exact and case-sensitive ("l1" gives nullopt).
    for (RiskLoses loss : {RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4}) {
        if (rawValue(loss) == raw)
            return loss;
    }
    return std::nullopt;
}

QString riskName(RiskLoses loss)
{
    switch (loss) {
    case RiskLoses::L1: return QStringLiteral("R1");
    case RiskLoses::L2: return QStringLiteral("R2");
    case RiskLoses::L3: return QStringLiteral("R3");
    case RiskLoses::L4: return QStringLiteral("R4");
    }
    return {};
}

double Rt(RiskLoses loss)
{
    switch (loss) {
    // These are plain numbers: L1's 0.00001 is 1.0 in units of rtDivider, and L2's 0.001 is 100.
    case RiskLoses::L1: return 0.00001;
    case RiskLoses::L2: return 0.001;
    case RiskLoses::L3: return 0.0001;
    case RiskLoses::L4: return 0.001;
    }
    return 0;
}

QString rawValue(RiskDamages damage)
{
    switch (damage) {
    case RiskDamages::D1: return QStringLiteral("D1");
    case RiskDamages::D2: return QStringLiteral("D2");
    case RiskDamages::D3: return QStringLiteral("D3");
    // All is stored and shown as "Total", so riskDamagesFromRawValue("Total") gives All while
    // "All" gives nullopt.
    case RiskDamages::All: return QStringLiteral("Total");
    }
    return {};
}

std::optional<RiskDamages> riskDamagesFromRawValue(const QString& raw)
{
    for (RiskDamages damage : {RiskDamages::D1, RiskDamages::D2, RiskDamages::D3, RiskDamages::All}) {
        if (rawValue(damage) == raw)
            return damage;
    }
    return std::nullopt;
}

QString get(RiskDamages damage)
{
    return rawValue(damage);
}

int rawValue(RiskComponent component)
{
    return static_cast<int>(component);
}

std::optional<RiskComponent> riskComponentFromRawValue(int raw)
{
    // The raw values are sparse: 8 to 99, or 101, give nullopt, and only 100, 200, 300, 400 and
    // 10000 map beyond the eight components.
    switch (raw) {
    case 0: return RiskComponent::Ra;
    case 1: return RiskComponent::Rb;
    case 2: return RiskComponent::Ru;
    case 3: return RiskComponent::Rv;
    case 4: return RiskComponent::Rc;
    case 5: return RiskComponent::Rm;
    case 6: return RiskComponent::Rw;
    case 7: return RiskComponent::Rz;
    case 100: return RiskComponent::R1;
    case 200: return RiskComponent::R2;
    case 300: return RiskComponent::R3;
    case 400: return RiskComponent::R4;
    case 10000: return RiskComponent::Cl;
    default: return std::nullopt;
    }
}

QString getString(RiskComponent component)
{
    switch (component) {
    case RiskComponent::Ra: return QStringLiteral("Ra");
    case RiskComponent::Rb: return QStringLiteral("Rb");
    case RiskComponent::Ru: return QStringLiteral("Ru");
    case RiskComponent::Rv: return QStringLiteral("Rv");
    case RiskComponent::Rc: return QStringLiteral("Rc");
    case RiskComponent::Rm: return QStringLiteral("Rm");
    case RiskComponent::Rw: return QStringLiteral("Rw");
    case RiskComponent::Rz: return QStringLiteral("Rz");
    case RiskComponent::R1: return QStringLiteral("R1");
    case RiskComponent::R2: return QStringLiteral("R2");
    case RiskComponent::R3: return QStringLiteral("R3");
    case RiskComponent::R4: return QStringLiteral("R4");
    // The symbol of Cl is spelled in capitals, "CL".
    case RiskComponent::Cl: return QStringLiteral("CL");
    }
    return {};
}

QString getDescription(RiskComponent component)
{
    switch (component) {
    // Component rows use keys of the form "risk.Component<symbol>"; the risk rows and Cl use
    // "risk.<symbol>".
    case RiskComponent::Ra: return localizedString("risk.ComponentRa");
    case RiskComponent::Rb: return localizedString("risk.ComponentRb");
    case RiskComponent::Ru: return localizedString("risk.ComponentRu");
    case RiskComponent::Rv: return localizedString("risk.ComponentRv");
    case RiskComponent::Rc: return localizedString("risk.ComponentRc");
    case RiskComponent::Rm: return localizedString("risk.ComponentRm");
    case RiskComponent::Rw: return localizedString("risk.ComponentRw");
    case RiskComponent::Rz: return localizedString("risk.ComponentRz");
    case RiskComponent::R1: return localizedString("risk.R1");
    case RiskComponent::R2: return localizedString("risk.R2");
    case RiskComponent::R3: return localizedString("risk.R3");
    case RiskComponent::R4: return localizedString("risk.R4");
    case RiskComponent::Cl: return localizedString("risk.Cl");
    }
    return {};
}

} // namespace tavix
