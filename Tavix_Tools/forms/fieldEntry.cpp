#include "forms/fieldEntry.h"

#include "platform/localization.h"

#include <QChar>
#include <cmath>

namespace tavix {

NumberFieldFormatter fieldFormatter(int digits, std::optional<QChar> separator)
{
    return NumberFieldFormatter(digits, separator.value_or(NumberFieldFormatter::systemDecimalSeparator()));
}

QString fieldText(std::optional<double> number, const NumberFieldFormatter& formatter)
{
    return number ? formatter.format(*number) : QString();
}

FieldEntry readFieldEntry(const QString& text, const NumberFieldFormatter& formatter, NumberSign sign)
{
    if (text.trimmed().isEmpty())
        return FieldEntry{FieldEntry::Empty, 0};
    const auto number = formatter.parse(text);
    if (!number)
        return FieldEntry{FieldEntry::Unreadable, 0};
    if (!std::isfinite(*number))
        return FieldEntry{FieldEntry::Infinite, *number};
    if (sign == NumberSign::nonNegative && *number < 0)
        return FieldEntry{FieldEntry::Negative, *number};
    return FieldEntry{FieldEntry::Number, *number};
}

FieldEntry readFieldEntry(const QString& text, const NumberFieldFormatter& formatter, NumberSign sign,
                          std::optional<double> stored)
{
    if (stored && text == formatter.format(*stored))
        return FieldEntry{FieldEntry::Number, *stored};
    return readFieldEntry(text, formatter, sign);
}

QString refusalText(const FieldEntry& entry, const QString& text)
{
    // A text of hundreds of digits is named by its start.
    constexpr int shownLength = 24;
    QString shown = text.trimmed();
    if (shown.size() > shownLength)
        shown = shown.left(shownLength - 1) + QChar(0x2026);
    switch (entry.kind) {
    case FieldEntry::Number:
        return {};
    case FieldEntry::Empty:
        return localizedString(QStringLiteral("numberField.refused.empty"));
    case FieldEntry::Unreadable:
        return localizedString(QStringLiteral("numberField.refused.notNumber")).arg(shown);
    case FieldEntry::Infinite:
        return localizedString(QStringLiteral("numberField.refused.tooLarge")).arg(shown);
    case FieldEntry::Negative:
        return localizedString(QStringLiteral("numberField.refused.negative")).arg(shown);
    }
    return {};
}

} // namespace tavix
