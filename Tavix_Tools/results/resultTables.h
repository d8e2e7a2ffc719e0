#pragma once
// The tables of the result page as data: the rows of its input-data, collection-area and event
// tables for a case, and the width every table of the page takes. The widgets of resultsView draw
// exactly what these give; every text and number the page shows is decided here and in the row
// (resultDataTable.h), component table (componentTable.h) and page model (resultsPageModel.h)
// beside them.

#include "results/resultTableItem.h"

namespace tavix {

class RiskObject;

// The input data of the structure: flash density, size or given area, Cd, Pb, Peb.
ResultTableItems resultSourceTable(const RiskObject& rsk);
// Per line: its name, then length, factors, withstand voltage, screen class and adjacent structure.
ResultTableItems resultSourceLines(const RiskObject& rsk);
// Per zone: its title, persons and hours, factors, and (outside LPZ 0) PSPD and KS3 per line.
ResultTableItems resultSourceZones(const RiskObject& rsk);
// Collection areas of the structure and of every line.
ResultTableItems resultCalcBasicAd(const RiskObject& rsk);
// Annual dangerous events on and near the structure and for every line.
ResultTableItems resultCalcBasicNd(const RiskObject& rsk);

// The width of every table of the page for the width the page's host gives it.
double resultTableWidth(double available);

} // namespace tavix
