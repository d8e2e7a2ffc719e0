#pragma once
// Numbers to text and text to numbers. Everything here is independent of the process locale:
// a Qt application sets the C locale from the environment, and under ru_RU printf("%.4f") would
// print "0,5000". Never use the printf/strtod family or QString::toDouble on user text.

#include <QString>

namespace tavix {

// The number a text begins with, read the way the original platform's string reads a double:
// leading white space skipped, then an optional sign, digits, an optional '.' fraction and an
// optional exponent. Whatever follows is ignored; a text that begins with no number reads as 0.
// " 2.5e1 m" -> 25, "1,5" -> 1, "abc" -> 0.
double readLeadingDouble(const QString& text);

// printf("%.Nf") with a point.
QString formatFixed(double value, int fractionDigits);

// formatFixed, except that a number other than zero never reads as zero: where the fixed form
// would show no significant digit, the number is written with two significant digits in exponent
// form instead. Every figure that shows a digit keeps the fixed form. A risk of 1.5e-07 with six
// digits reads "1.5e-07", not "0.000000"; 1e-05 with six digits stays "0.000010".
QString formatFixedNonZero(double value, int fractionDigits);

// A share in percent, without the sign: whole percents from 1 on ("42", "250"); below one percent
// two significant digits in fixed form down to a hundredth ("0.16", "0.016"), smaller shares with
// two significant digits in exponent form ("1.6e-03"). A share other than zero never reads as zero.
QString formatPercentFigure(double percent);

// printf("%g") with a point: 1 -> "1", 0.0001 -> "0.0001", 1e-05 -> "1e-05", 1e6 -> "1e+06".
QString formatG(double value);

// The plain text of a number as the result tables print it: the shortest text that reads back
// as the same double, with a point and at least one fraction digit, exponent form below 1e-4 and
// from 2^53 on: 10 -> "10.0", 0.25 -> "0.25", 1e-05 -> "1e-05", 0 -> "0.0".
QString plainNumberText(double value);

// The shortest text that reads back as the same double, without a fraction for a whole number
// below 2^53: 4 -> "4", 1234.567 -> "1234.567" (where "%g" says 1234.57), 1e-05 -> "1e-05". For a
// line that says which number was taken: it never names a neighbour of it.
QString exactNumberText(double value);

} // namespace tavix
