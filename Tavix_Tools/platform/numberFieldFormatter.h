#pragma once
// The formatter of the number fields, their text in and out. Like the free functions of numbers.h
// it is independent of the process locale: the separator is the one it is given, and the system's
// is read from QLocale, never from the C locale.

#include <QChar>
#include <QString>
#include <optional>

namespace tavix {

// The formatter of number fields: at most `maxFractionDigits` fraction digits, rounding half to
// even, the given decimal separator, no grouping; parsing accepts the same form.
class NumberFieldFormatter {
public:
    explicit NumberFieldFormatter(int maxFractionDigits, QChar decimalSeparator = systemDecimalSeparator());

    QString format(double value) const;
    // The number of a text in the formatter's own form (optional sign, digits, one decimal
    // separator, the formatter's own, a point or a comma, whatever the locale, and fraction digits,
    // surrounding white space allowed); none for anything else, grouped digits included ("1 234",
    // "1.234,5").
    std::optional<double> parse(const QString& text) const;

    int maxFractionDigits() const { return digits_; }
    QChar decimalSeparator() const { return separator_; }

    static QChar systemDecimalSeparator();

private:
    int digits_;
    QChar separator_;
};

} // namespace tavix
