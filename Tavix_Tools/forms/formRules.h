#pragma once
// The rules of the form controls that need no widget: how a picker's label line writes its value,
// and how a computed area is stored and written in its result line. The symbol's split
// (symbolParts.h), the number fields' entry (fieldEntry.h) and the dimension panel's precisions
// (areaPrecisions.h) are rules of the same kind; the form widgets only show what these give.

#include <QString>

namespace tavix {

// The value in the label line of a picker: printf "%g" with a point, whatever the locale.
QString valueLabelText(double value);

// A computed area as it is stored: rounded to two decimals, halves away from zero (0.125 -> 0.13).
double roundToHundredths(double value);

// A computed area as the result line writes it after its key's text and " ≈ ": the shortest decimal
// form that reads back as the same number, with ".0" after a whole number (1500 -> "1500.0").
QString areaResultText(double value);

} // namespace tavix
