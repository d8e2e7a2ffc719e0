#pragma once
// The rules of the form controls that need no widget: how a symbol is split into its normal part
// and its subscript, how values and case labels are written, and how the slider of the dimension
// panel turns into raster precisions. The widgets in formElements only show what these give.

#include "document/caseNames.h"
#include "platform/numberFieldFormatter.h"

#include <QString>
#include <optional>

namespace tavix {

// A symbol as the formulas write it: `head` in the normal size, `tail` as a lowered subscript.
struct SymbolParts {
    QString head;
    QString tail;
    bool operator==(const SymbolParts&) const = default;
};

// Splits `symbol` after its first `symbolStyle` user-perceived characters (grapheme clusters, so a
// character made of several code units is never cut). None when nothing is drawn: an empty symbol,
// or a style of -1 (the catalogue's "no symbol"); a style below -1 is treated as -1, and a style past
// the end puts the whole symbol in the head.
std::optional<SymbolParts> splitSymbol(const QString& symbol, int symbolStyle);

// The value in the label line of a picker: printf "%g" with a point, whatever the locale.
QString valueLabelText(double value);

// The raster precisions (pixels per metre) of one model computation at a slider setting: Ad at twice
// the setting, Am at the setting. The setting is taken in whole steps from 1 to 10.
struct AreaPrecisions {
    double ad = 2;
    double am = 1;
    bool operator==(const AreaPrecisions&) const = default;
};
AreaPrecisions areaPrecisions(double sliderSetting);
constexpr int modelPrecisionMin = 1;
constexpr int modelPrecisionMax = 10;

// A computed area as it is stored: rounded to two decimals, halves away from zero (0.125 -> 0.13).
double roundToHundredths(double value);

// A computed area as the result line writes it after its key's text and " ≈ ": the shortest decimal
// form that reads back as the same number, with ".0" after a whole number (1500 -> "1500.0").
QString areaResultText(double value);

// What a number field makes of the text the user leaves in it. A field never takes what no quantity
// of it can be: text that is no number, a number too large to hold (it would be stored as infinity),
// or a number below zero for a quantity that cannot be negative. Blank text is Empty, which a field
// either takes (the number is removed) or refuses.
struct FieldEntry {
    enum Kind { Number, Empty, Unreadable, Infinite, Negative } kind = Empty;
    double number = 0;
};

// Whether a field's quantity may be negative: lengths, areas, heights, densities, counts, times and
// risks may not; positions and offsets may.
enum class NumberSign { nonNegative, any };

// The number field's formatter: at most `digits` fraction digits (half to even, no trailing zeros),
// the system locale's decimal separator unless one is given.
NumberFieldFormatter fieldFormatter(int digits, std::optional<QChar> separator = std::nullopt);
// The text a number field shows for a parameter's number: empty when there is none.
QString fieldText(std::optional<double> number, const NumberFieldFormatter& formatter);
// Reads what the user left in a field with the same formatter. Blank text is Empty; text the
// formatter cannot read is Unreadable; a number too large to hold is Infinite; a number below zero
// is Negative unless the sign may be any.
FieldEntry readFieldEntry(const QString& text, const NumberFieldFormatter& formatter,
                          NumberSign sign = NumberSign::nonNegative);
// The same for a field that shows `stored`: the text it shows for that number stands for the number
// itself, so that a rounded display entered again never replaces it (4.2125 shown as "4.213").
FieldEntry readFieldEntry(const QString& text, const NumberFieldFormatter& formatter, NumberSign sign,
                          std::optional<double> stored);
// Why a field did not take `text` (read as `entry`), for the user, in the interface language; empty
// for a Number.
QString refusalText(const FieldEntry& entry, const QString& text);

} // namespace tavix
