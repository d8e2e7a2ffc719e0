#pragma once
// What a number field makes of the text the user leaves in it, and why it refuses what it does
// not take. Every number field reads and writes through these, so all of them agree on what a
// number is.

#include "platform/numberFieldFormatter.h"
#include "platform/quantity.h"

#include <QChar>
#include <QString>
#include <optional>

namespace tavix {

class RiskParam;

// What a number field makes of the text the user leaves in it. A field never takes what no quantity
// of it can be: text that is no number, a number beyond the largest value of its kind of quantity
// (infinity included), or a number below zero for a quantity that cannot be negative. Blank text is
// Empty, which a field either takes (the number is removed) or refuses.
struct FieldEntry {
    enum Kind { Number, Empty, Unreadable, TooLarge, Negative } kind = Empty;
    double number = 0;
    // The kind of quantity the entry was read for: the bound a TooLarge entry passed.
    std::optional<Quantity> quantity;
};

// Whether a field's quantity may be negative: lengths, areas, heights, densities, counts, times and
// risks may not; positions and offsets may.
enum class NumberSign { nonNegative, any };

// The number field's formatter: at most `digits` fraction digits (half to even, no trailing zeros),
// the system locale's decimal separator unless one is given.
NumberFieldFormatter fieldFormatter(int digits, std::optional<QChar> separator = std::nullopt);
// The text a number field shows for a parameter's number: empty when there is none.
QString fieldText(std::optional<double> number, const NumberFieldFormatter& formatter);
// The number a parameter reads while it holds none, which the computation takes in place of an
// emptied field: the leading number of a typed text, else the value of the chosen catalogue choice
// (a tolerable risk's catalogue value), else 0, as the computation takes it (the definition's
// takenAs: an emptied line length counts as 1000 m). Also while a number is still stored, so that
// a field the user is clearing shows what its emptying will leave.
double fallbackNumber(const RiskParam& param);
// The fallback as the field writes its numbers.
QString fallbackText(const RiskParam& param, const NumberFieldFormatter& formatter);
// Reads what the user left in a field of the quantity with the same formatter. Blank text is Empty;
// text the formatter cannot read is Unreadable; a number too large to hold, or beyond the largest
// value of the quantity on either side of zero, is TooLarge; a number below zero is Negative unless
// the sign may be any. A field of no kind of quantity takes any finite number.
FieldEntry readFieldEntry(const QString& text, const NumberFieldFormatter& formatter, std::optional<Quantity> quantity,
                          NumberSign sign = NumberSign::nonNegative);
// The same for a field that shows `stored`: the text it shows for that number stands for the number
// itself, so that a rounded display entered again never replaces it (4.2125 shown as "4.213"), and
// is taken as it is (a number a file or a derivation brought is no typing slip).
FieldEntry readFieldEntry(const QString& text, const NumberFieldFormatter& formatter, std::optional<Quantity> quantity,
                          NumberSign sign, std::optional<double> stored);
// Why a field did not take `text` (read as `entry`), for the user, in the interface language; a
// number too large names the largest value of its quantity. Empty for a Number.
QString refusalText(const FieldEntry& entry, const QString& text);

} // namespace tavix
