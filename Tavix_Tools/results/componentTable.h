#pragma once
// A component table R1..R4 of the result page as it is drawn: its header, its unit and the text of
// every cell, from the case's result rows (riskComponentData.h).

#include "risk_model/riskTypes.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavix {

class RiskObject;

// A component table R1..R4 as it is drawn: every column of width columnWidth, one damage column,
// one component column, one per zone and the total.
struct ComponentTableRow {
    QString damage;      // "D1", "D2", "D3", "Total"
    QString symbol;      // "Rb", "R2", "CL"; drawn with the first character normal
    QString description; // the help of the question mark
    QStringList values;  // one per entry of the row: riskValueText of each
};
// The rows of one table share one unit, which its header names: a figure never stands under a
// header of another unit.
struct ComponentTable {
    double columnWidth = 0;
    QStringList header; // damage, component, "Z1".., total
    // The unit of the values, named under the header of every column of values: "×10⁻⁵" for the
    // risks (held in units of rtDivider), so that 0.676 is not read as an absolute risk; the
    // currency per year for the yearly cost.
    QString unit;
    std::vector<ComponentTableRow> rows;
};
// The risks of the loss's result table as the case holds it, the yearly cost of the R4 table left
// to costTable(). The R1 table first has the case recompute its result tables (the page shows it
// above the others, so they are fresh too).
ComponentTable componentTable(RiskObject& rsk, RiskLoses loss, double width = 1100);
// The cost row of the R4 table (C_L, a yearly cost in the currency of the zones' values) as a table
// of its own, whose header names that unit.
ComponentTable costTable(const RiskObject& rsk, double width = 1100);

// "%.3f" of a risk value (in units of rtDivider), "-" when absent; a value too small for three
// decimals in exponent form ("1.0e-04").
QString riskValueText(const std::optional<double>& value);

} // namespace tavix
