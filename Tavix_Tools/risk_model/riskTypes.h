#pragma once
// The vocabulary of the risk model: how collection areas are obtained, the loss types, the damage
// types and risk components that label the result rows, and the unit of risk values. The rows and
// cells of the result tables that these label are in riskComponentData.h.

#include <QString>
#include <optional>

namespace tavix {

// The unit of every risk value: components, risks, result cells and printed numbers are the risk
// divided by rtDivider (a stored 1.0 means 1e-5). Multiply by it before comparing with a tolerable risk.
inline constexpr double rtDivider = 0.00001;

// How the collection areas of a structure (or of the adjacent structure of a line) are obtained.
// The raw value is what the case archive stores.
enum class BuildingConfig : int {
    none = 0,       // from the entered dimensions; default of a line's adjacent structure
    gabled = 1,     // from the entered dimensions
    simpleFlat = 2, // from the entered dimensions; default of a case
    complex = 3,    // entered customAd/customAm (a line: customAdj)
    model = 4,      // customAd/customAm filled from the building model (a line: from dimensions)
};
int rawValue(BuildingConfig config);
// No case for an integer outside 0..4.
std::optional<BuildingConfig> buildingConfigFromRawValue(int raw);

// The loss types.
enum class RiskLoses {
    L1, // loss of human life
    L2, // loss of service to the public
    L3, // loss of cultural heritage
    L4, // loss of economic value
};
QString rawValue(RiskLoses loss); // "L1".."L4"
std::optional<RiskLoses> riskLosesFromRawValue(const QString& raw);
QString riskName(RiskLoses loss); // "R1".."R4"
// The default tolerable risk of the loss type as a plain number (not in units of rtDivider).
double Rt(RiskLoses loss);

// The damage types that head the rows of a result table.
enum class RiskDamages {
    D1,
    D2,
    D3,
    All,
};
QString rawValue(RiskDamages damage); // "D1", "D2", "D3", "Total"
std::optional<RiskDamages> riskDamagesFromRawValue(const QString& raw);
// The label of the damage type: the raw value.
QString get(RiskDamages damage);

// What one result row stands for: a risk component of a zone, a risk of a loss type, or the cost
// row of the R4 table. The raw values are sparse.
enum class RiskComponent : int {
    Ra = 0,
    Rb = 1,
    Ru = 2,
    Rv = 3,
    Rc = 4,
    Rm = 5,
    Rw = 6,
    Rz = 7,
    R1 = 100,
    R2 = 200,
    R3 = 300,
    R4 = 400,
    Cl = 10000,
};
int rawValue(RiskComponent component);
// No case for an integer that belongs to none (8, 99, 500, ...).
std::optional<RiskComponent> riskComponentFromRawValue(int raw);
// The symbol of the row: "Ra".."Rz", "R1".."R4", "CL".
QString getString(RiskComponent component);
// The description in the interface language, looked up anew at every call.
QString getDescription(RiskComponent component);

} // namespace tavix
