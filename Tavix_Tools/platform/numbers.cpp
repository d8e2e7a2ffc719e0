// The free number functions and the number fields' formatter together: both write through
// toChars() and read through parseNumberText(), so a field and a table print a number alike.
#include "platform/numbers.h"
#include "platform/numberFieldFormatter.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace tavix {

namespace {

// Length of the longest prefix of s[pos..] that has the form [sign]digits[.digits][e[sign]digits]
// with at least one digit in the mantissa; 0 when there is none.
size_t numberPrefixLength(const std::string& s, size_t pos)
{
    size_t i = pos;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t mantissaDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        size_t j = i + 1;
        size_t frac = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            ++j;
            ++frac;
        }
        if (mantissaDigits + frac > 0) {
            i = j;
            mantissaDigits += frac;
        }
    }
    if (mantissaDigits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            i = j;
    }
    return i - pos;
}

// Whether the number of s (of the form [sign]digits[.digits][e[sign]digits], not zero) is below 1
// in size: the power of ten of its first digit other than zero, with the exponent added, is
// negative. "0.000...1" and "1000...0e-500" are told apart by this alone.
bool belowOne(const std::string& s)
{
    size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    // Counts saturate: a text of any length gives a power of the right sign.
    constexpr long long limit = 1000000000;
    long long power = 0; // of the first significant digit, without the exponent
    bool found = false;
    bool fraction = false;
    for (; i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'); ++i) {
        if (s[i] == '.') {
            fraction = true;
            continue;
        }
        if (!found && s[i] != '0') {
            found = true;
            power = fraction ? power - 1 : 0;
        } else if (found && !fraction) {
            power = std::min(power + 1, limit);
        } else if (!found && fraction) {
            power = std::max(power - 1, -limit);
        }
    }
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), limit);
        if (negative)
            exponent = -exponent;
    }
    return power + exponent < 0;
}

double parseNumberText(const std::string& s)
{
    // from_chars accepts no leading '+'.
    size_t start = (!s.empty() && s[0] == '+') ? 1 : 0;
    double v = 0;
    auto res = std::from_chars(s.data() + start, s.data() + s.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range: overflow gives infinity, underflow zero, as strtod does.
        bool negative = s[0] == '-';
        v = belowOne(s) ? 0.0 : HUGE_VAL;
        if (negative)
            v = -v;
    } else if (res.ec != std::errc()) {
        return 0;
    }
    return v;
}

std::string toChars(double value, std::chars_format fmt, int precision)
{
    std::array<char, 400> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, fmt, precision);
    return std::string(buf.data(), res.ptr);
}

std::string toCharsShortest(double value, std::chars_format fmt)
{
    std::array<char, 400> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, fmt);
    return std::string(buf.data(), res.ptr);
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
}

} // namespace

double readLeadingDouble(const QString& text)
{
    const std::string s = text.toStdString();
    size_t pos = 0;
    while (pos < s.size()
           && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\n' || s[pos] == '\r' || s[pos] == '\v' || s[pos] == '\f'))
        ++pos;
    const size_t len = numberPrefixLength(s, pos);
    if (len == 0)
        return 0;
    return parseNumberText(s.substr(pos, len));
}

QString formatFixed(double value, int fractionDigits)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return QString::fromStdString(toChars(value, std::chars_format::fixed, std::max(0, fractionDigits)));
}

QString formatFixedNonZero(double value, int fractionDigits)
{
    const QString fixed = formatFixed(value, fractionDigits);
    if (value == 0 || !std::isfinite(value))
        return fixed;
    const bool showsADigit = std::any_of(fixed.begin(), fixed.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (showsADigit)
        return fixed;
    return QString::fromStdString(toChars(value, std::chars_format::scientific, 1));
}

QString formatPercentFigure(double percent)
{
    if (percent == 0 || !std::isfinite(percent))
        return formatFixed(percent, 0);
    // The decade of the figure once rounded to two significant digits: 0.0996 counts as 0.10.
    const std::string scientific = toChars(percent, std::chars_format::scientific, 1);
    const char* exponent = scientific.data() + scientific.find('e') + 1;
    if (*exponent == '+')
        ++exponent;
    int decade = 0;
    std::from_chars(exponent, scientific.data() + scientific.size(), decade);
    if (decade >= 0)
        return formatFixed(percent, 0);
    if (decade >= -2)
        return formatFixed(percent, 1 - decade);
    return QString::fromStdString(scientific);
}

QString formatG(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return QString::fromStdString(toChars(value, std::chars_format::general, 6));
}

QString plainNumberText(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const double mag = std::fabs(value);
    if (value != 0 && (mag < 1e-4 || mag >= 9007199254740992.0)) {
        // Shortest digits in exponent form with at least two exponent digits: "1e-05", "2.5e+16".
        std::string s = toCharsShortest(value, std::chars_format::scientific);
        const auto e = s.find('e');
        std::string mant = s.substr(0, e);
        std::string exp = s.substr(e + 1);
        char sign = '+';
        if (!exp.empty() && (exp[0] == '-' || exp[0] == '+')) {
            sign = exp[0];
            exp = exp.substr(1);
        }
        while (exp.size() < 2)
            exp.insert(exp.begin(), '0');
        return QString::fromStdString(mant + "e" + sign + exp);
    }
    std::string s = toCharsShortest(value, std::chars_format::fixed);
    if (s.find('.') == std::string::npos)
        s += ".0";
    return QString::fromStdString(s);
}

QString exactNumberText(double value)
{
    QString text = plainNumberText(value);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

NumberFieldFormatter::NumberFieldFormatter(int maxFractionDigits, QChar decimalSeparator)
    : digits_(std::clamp(maxFractionDigits, 0, 20))
    , separator_(decimalSeparator)
{
}

QChar NumberFieldFormatter::systemDecimalSeparator()
{
    const QString dp = QLocale::system().decimalPoint();
    return dp.isEmpty() ? QChar('.') : dp.at(0);
}

QString NumberFieldFormatter::format(double value) const
{
    if (!std::isfinite(value))
        return nonFinite(value);
    // to_chars rounds the exact binary value, ties to even.
    std::string s = toChars(value, std::chars_format::fixed, digits_);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    QString out = QString::fromStdString(s);
    out.replace(QChar('.'), separator_);
    return out;
}

std::optional<double> NumberFieldFormatter::parse(const QString& text) const
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only the formatter's own form: [sign]digits[sep digits] or [sign]sep digits. A point and a
    // comma are read as the separator too, whatever the system's locale: the application prints
    // points in its labels and tables and users copy from there, and a Russian or Ukrainian user
    // types the comma under any locale. Nothing is ever read as a thousands separator (the fields
    // group no digits), so either can only separate the fraction.
    std::string s;
    s.reserve(t.size());
    int i = 0;
    if (t[0] == QChar('-') || t[0] == QChar('+') || t[0] == QChar(0x2212)) {
        s += (t[0] == QChar('+')) ? '+' : '-';
        ++i;
    }
    int digits = 0;
    bool seenSep = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QChar('0') && c <= QChar('9')) {
            s += static_cast<char>(c.unicode());
            ++digits;
        } else if ((c == separator_ || c == QChar('.') || c == QChar(',')) && !seenSep) {
            seenSep = true;
            s += '.';
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return parseNumberText(s);
}

} // namespace tavix
