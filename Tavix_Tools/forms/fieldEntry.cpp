/*
 * Turns a number field's text into a FieldEntry and turns a number back into field text.
 * readFieldEntry sorts text in a fixed order: blank, unparsable, non-finite, negative, then beyond
 * the quantity's largest value. refusalText words the result for the user and names the bound for
 * a TooLarge entry. fieldText and fallbackText write numbers with the same NumberFieldFormatter
 * that parses them. fallbackNumber picks what a parameter stands for once its number is gone, then
 * passes it through the definition's takenAs.
 */
#include "forms/fieldEntry.h"

#include "platform/localization.h"
#include "platform/numbers.h"
#include "risk_catalogue/riskParam.h"

#include <QChar>
#include <cmath>

namespace tavix {

NumberFieldFormatter fieldFormatter(int digits, std::optional<QChar> separator)
{
    // The system's decimal separator applies only when `separator` is empty; a given one always
    // wins.
    return NumberFieldFormatter(digits, separator.value_or(NumberFieldFormatter::systemDecimalSeparator()));
}

QString fieldText(std::optional<double> number, const NumberFieldFormatter& formatter)
{
    // No number gives an empty string rather than a formatted 0, so the field is blank instead of
    // showing a zero the parameter does not hold.
    return number ? formatter.format(*number) : QString();
}

double fallbackNumber(const RiskParam& param)
{
    // Stays 0 when the catalogue index below falls outside the list.
    double held = 0;
    // With no raw double, the parameter's own value() is the fallback. With one, value() would
    // still answer the stored number, so the text or catalogue choice it would read later is read
    // directly.
    if (!param.rawDouble()) {
        held = param.value();
    } else if (param.fieldTextType()) {
        // What value() reads once the number is gone.
        held = readLeadingDouble(param.textField());
    } else {
        const std::vector<PcType>& choices = param.param().list;
        const int at = param.index();
        // An index below 0, or at or past the list's size, gives 0: index 3 of a three-entry list
        // reads 0.0.
        held = at >= 0 && std::size_t(at) < choices.size() ? choices[std::size_t(at)].value : 0.0;
    }
    // As the computation takes it: an emptied line length is 1000 m, not the 0 it holds.
    return param.param().takenAs ? param.param().takenAs(held) : held;
}

QString fallbackText(const RiskParam& param, const NumberFieldFormatter& formatter)
{
    // Written with the field's own formatter, so it rounds to the same fraction digits the field
    // shows.
    return formatter.format(fallbackNumber(param));
}

FieldEntry readFieldEntry(const QString& text, const NumberFieldFormatter& formatter, std::optional<Quantity> quantity,
                          NumberSign sign)
{
    // Whitespace alone counts as blank: "  " is Empty with number 0. The quantity is carried along
    // with every kind.
    if (text.trimmed().isEmpty())
        return FieldEntry{FieldEntry::Empty, 0, quantity};
    // Parsing uses the formatter that wrote the field, so its decimal separator and digits apply
    // both ways.
    const auto number = formatter.parse(text);
    if (!number)
        return FieldEntry{FieldEntry::Unreadable, 0, quantity};
    // A non-finite result, infinite or NaN, is TooLarge whatever its sign, even for a field with
    // no quantity.
    if (!std::isfinite(*number))
        return FieldEntry{FieldEntry::TooLarge, *number, quantity};
    // The sign is checked before the bound, so -1e9 in a non-negative field is Negative, not
    // TooLarge.
    if (sign == NumberSign::nonNegative && *number < 0)
        return FieldEntry{FieldEntry::Negative, *number, quantity};
    // The bound holds on both sides of zero. With a largest value of 1000, -1500 in a field of any
    // sign is TooLarge, while 1000 itself passes.
    if (quantity && std::abs(*number) > largestValue(*quantity))
        return FieldEntry{FieldEntry::TooLarge, *number, quantity};
    return FieldEntry{FieldEntry::Number, *number, quantity};
}

FieldEntry readFieldEntry(const QString& text, const NumberFieldFormatter& formatter, std::optional<Quantity> quantity,
                          NumberSign sign, std::optional<double> stored)
{
    // Only exact equality with the stored number's own text counts, and it skips every check. At
    // three digits 4.2125 shows "4.213", and that text returns 4.2125; "4.2130" or " 4.213" goes
    // through the full reading.
    if (stored && text == formatter.format(*stored))
        return FieldEntry{FieldEntry::Number, *stored, quantity};
    return readFieldEntry(text, formatter, quantity, sign);
}

namespace {

// The key of the reason a number beyond the largest value of its kind was refused for; its %2 is
// that value.
const char* tooLargeKey(Quantity quantity)
{
    // Each enumerator has its own key; the general key after the switch serves a value outside
    // them.
    switch (quantity) {
    case Quantity::length: return textKey("numberField.refused.tooLarge.length");
    case Quantity::area: return textKey("numberField.refused.tooLarge.area");
    case Quantity::count: return textKey("numberField.refused.tooLarge.count");
    case Quantity::value: return textKey("numberField.refused.tooLarge.value");
    case Quantity::density: return textKey("numberField.refused.tooLarge.density");
    case Quantity::hoursPerYear: return textKey("numberField.refused.tooLarge.hoursPerYear");
    case Quantity::daysPerYear: return textKey("numberField.refused.tooLarge.daysPerYear");
    case Quantity::risk: return textKey("numberField.refused.tooLarge.risk");
    case Quantity::resistivity: return textKey("numberField.refused.tooLarge.resistivity");
    }
    return textKey("numberField.refused.tooLarge");
}

// A whole number in digits, the thousands of a number of five digits or more set apart by a narrow
// no-break space, as Russian and Ukrainian texts write them: 8760, 10 000, 1 000 000 000.
QString groupedWhole(double value)
{
    // formatFixed with no fraction digits gives the whole number; under five characters, as with
    // 8760, it stays ungrouped.
    QString digits = formatFixed(value, 0);
    if (digits.size() < 5)
        return digits;
    // Inserts from the right every three digits while the position is above 0. "1000000000" gets
    // separators at 7, 4 and 1, which gives 1 000 000 000; "10000" gets one at 2.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x202F));
    return digits;
}

} // namespace

QString refusalText(const FieldEntry& entry, const QString& text)
{
    // A text of hundreds of digits is named by its start.
    constexpr int shownLength = 24;
    // The quoted text is trimmed, then cut to 24 characters: 23 kept plus one closing mark.
    QString shown = text.trimmed();
    if (shown.size() > shownLength)
        shown = shown.left(shownLength - 1) + QChar(0x2026);
    // The kind picks the message; Unreadable, TooLarge and Negative quote the shortened text as
    // %1.
    switch (entry.kind) {
    case FieldEntry::Number: return {};
    case FieldEntry::Empty: return localizedString("numberField.refused.empty");
    case FieldEntry::Unreadable: return localizedString("numberField.refused.notNumber").arg(shown);
    case FieldEntry::TooLarge:
        // With a quantity, the message is that quantity's own and gives its largest value as %2,
        // grouped by groupedWhole. Without one, only the text is quoted.
        if (entry.quantity)
            return localizedString(QString::fromLatin1(tooLargeKey(*entry.quantity)))
                .arg(shown, groupedWhole(largestValue(*entry.quantity)));
        return localizedString("numberField.refused.tooLarge").arg(shown);
    case FieldEntry::Negative: return localizedString("numberField.refused.negative").arg(shown);
    }
    // A kind outside the enumeration gives no text.
    return {};
}

} // namespace tavix
