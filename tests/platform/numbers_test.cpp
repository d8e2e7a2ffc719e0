// The number helpers must give the same texts whatever the process locale: these tests run with
// the C locale set to ru_RU.UTF-8, where printf("%.4f", 0.5) prints "0,5000".
#include "platform/numberFieldFormatter.h"
#include "platform/numbers.h"
#include "support/test_support.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace tavix;

using RussianLocale = test::RussianLocaleTest;

TEST_F(RussianLocale, ReadLeadingDouble)
{
    // clang-format off
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 2.5e1 m", 25},
        {"1,5", 1},
        {"abc", 0},
        {"", 0},
        {"  \t42", 42},
        {"-3.25", -3.25},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"1e", 1},
        {"1e+", 1},
        {"2E2x", 200},
        {"-", 0},
        {".", 0},
        {"0.00001", 1e-5},
        {"1e400", HUGE_VAL},
        {"1e-400", 0},
        {"12abc", 12},
        // The exponent and the place of the first digit together decide small or large.
        {"0.000001e-400", 0},
        {"100000e-305", 1e-300},
        {"0.001e400", HUGE_VAL},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readLeadingDouble(QString::fromUtf8(c.text)), c.value) << c.text;
    const QString zeros(400, QLatin1Char('0'));
    EXPECT_EQ(readLeadingDouble("0." + zeros + "1"), 0);
    EXPECT_EQ(readLeadingDouble("1" + zeros + "e-500"), 1e-100);
    EXPECT_EQ(readLeadingDouble("1" + zeros + "e-5"), HUGE_VAL);
}

TEST_F(RussianLocale, FixedAndG)
{
    // clang-format off
    const struct {
        double v;
        int digits;
        const char* fixed;
    } fixed[] = {
        {0.5, 4, "0.5000"},
        {2.0, 0, "2"},
        {1234.5678, 2, "1234.57"},
        {-0.125, 1, "-0.1"},
        {1e-5, 7, "0.0000100"},
    };
    // clang-format on
    for (const auto& c : fixed)
        EXPECT_EQ(formatFixed(c.v, c.digits), QString::fromLatin1(c.fixed)) << c.v;

    // clang-format off
    const struct {
        double v;
        const char* g;
    } g[] = {
        {1, "1"},
        {0.0001, "0.0001"},
        {1e-05, "1e-05"},
        {1e6, "1e+06"},
        {0.5, "0.5"},
        {123456, "123456"},
        {1234567, "1.23457e+06"},
        {0.1, "0.1"},
        {10, "10"},
        {0, "0"},
        {-2.5, "-2.5"},
        {1e-3, "0.001"},
    };
    // clang-format on
    for (const auto& c : g)
        EXPECT_EQ(formatG(c.v), QString::fromLatin1(c.g)) << c.v;
}

// A number other than zero never reads as zero: where the fixed form would show no significant
// digit it comes with two significant digits in exponent form; whatever shows a digit keeps the
// fixed form letter for letter.
TEST_F(RussianLocale, FixedNeverShowsANonZeroNumberAsZero)
{
    // clang-format off
    const struct {
        double v;
        int digits;
        const char* text;
    } cases[] = {
        {1.5e-7, 6, "1.5e-07"},
        {1e-5, 4, "1.0e-05"},
        {1e-4, 3, "1.0e-04"},
        {8.26e-5, 3, "8.3e-05"},
        {-2.4e-9, 6, "-2.4e-09"},
        {0.4, 0, "4.0e-01"},
        {1e-300, 1, "1.0e-300"},
        {0, 3, "0.000"},
        {1e-5, 6, "0.000010"},
        {0.0005, 3, "0.001"},
        {0.676, 3, "0.676"},
        {1234.5, 3, "1234.500"},
        {0.00005, 4, "0.0001"},
        {0.6, 0, "1"},
        {-0.002, 3, "-0.002"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(formatFixedNonZero(c.v, c.digits), QString::fromLatin1(c.text)) << c.v << " %." << c.digits << "f";
}

// A share in percent: whole percents from 1 on; below, two significant digits in fixed form down
// to 0.01, the smaller ones in exponent form; a share other than zero never reads as zero.
TEST_F(RussianLocale, PercentFigure)
{
    // clang-format off
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {250, "250"},
        {42, "42"},
        {1.6, "2"},
        {1, "1"},
        {0.996, "1"},
        {0.16, "0.16"},
        {0.5, "0.50"},
        {0.016, "0.016"},
        {0.0104, "0.010"},
        {0.01, "0.010"},
        {0.00996, "0.010"},
        {0.0099, "9.9e-03"},
        {0.0016, "1.6e-03"},
        {1e-9, "1.0e-09"},
        {0, "0"},
        {-0.16, "-0.16"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(formatPercentFigure(c.v), QString::fromLatin1(c.text)) << c.v;
}

TEST_F(RussianLocale, PlainNumberText)
{
    // clang-format off
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {10, "10.0"},
        {0.25, "0.25"},
        {8760, "8760.0"},
        {0.00001, "1e-05"},
        {1500, "1500.0"},
        {0, "0.0"},
        {0.0001, "0.0001"},
        {0.1, "0.1"},
        {-3, "-3.0"},
        {1.0 / 3, "0.3333333333333333"},
        {2.5e-7, "2.5e-07"},
        {1e16, "1e+16"},
        {123456789.0, "123456789.0"},
        {0.3 + 0.6, "0.8999999999999999"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(plainNumberText(c.v), QString::fromLatin1(c.text)) << c.text;
}

// The number a repair line says was taken: every digit of it, a whole one without a fraction.
TEST_F(RussianLocale, ExactNumberText)
{
    // clang-format off
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {4, "4"},
        {8760, "8760"},
        {1234.567, "1234.567"},
        {12345678, "12345678"},
        {0.5, "0.5"},
        {-12, "-12"},
        {0.00001, "1e-05"},
        {1e16, "1e+16"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(exactNumberText(c.v), QString::fromLatin1(c.text)) << c.text;
}

TEST_F(RussianLocale, NumberFieldFormatter)
{
    // clang-format off
    const struct {
        double v;
        int digits;
        const char* text;
    } cases[] = {
        {4.56789, 3, "4.568"},
        {40, 3, "40"},
        {0.0001, 3, "0"},
        {0.00001, 7, "0.00001"},
        {12.4, 0, "12"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-0.0001, 3, "0"},
        {-1.5, 1, "-1.5"},
        {1234567.25, 2, "1234567.25"},
        {10.10, 2, "10.1"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFieldFormatter(c.digits, '.').format(c.v), QString::fromLatin1(c.text)) << c.v;
        QString comma = QString::fromLatin1(c.text);
        comma.replace('.', ',');
        EXPECT_EQ(NumberFieldFormatter(c.digits, ',').format(c.v), comma) << c.v;
    }
}

TEST_F(RussianLocale, NumberFieldParsing)
{
    const NumberFieldFormatter comma(3, ',');
    // clang-format off
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"4,568", 4.568},
        {"40", 40},
        {" 12 ", 12},
        {"-1,5", -1.5},
        {",5", 0.5},
        {"2,", 2},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1 000", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        // A point reads as the separator (the application prints points); grouped digits never read.
        {"4.5", 4.5},
        {"12.5", 12.5},
        {"12,5", 12.5},
        {"-.5", -0.5},
        {"1.2.3", std::nullopt},
        {"1.234,5", std::nullopt},
        {"1,234.5", std::nullopt},
        {"1 234", std::nullopt},
        {"1\u00a0234", std::nullopt},
        {"1\u202f234,5", std::nullopt},
        {"1'234", std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(comma.parse(QString::fromUtf8(c.text)), c.value) << c.text;
    // Beyond the range of a double: a vanishingly small number reads as the zero it rounds to, only a
    // large one as infinity, however many digits either takes.
    const QString zeros(400, QLatin1Char('0'));
    // clang-format off
    const struct {
        QString text;
        double value;
    } extremes[] = {
        {"0," + zeros + "1", 0},
        {"-0," + zeros + "1", 0},
        {"," + zeros + "7", 0},
        {"1" + zeros, HUGE_VAL},
        {"-1" + zeros, -HUGE_VAL},
        {"0," + zeros + "1" + zeros + zeros, 0},
    };
    // clang-format on
    for (const auto& c : extremes)
        EXPECT_EQ(comma.parse(c.text), c.value) << c.text.left(12).toStdString();
    // With a point as the separator (a system locale of a decimal point) a comma reads as the
    // separator too: the fields group no digits, so it can mean nothing else. Two never read.
    const NumberFieldFormatter point(2, '.');
    EXPECT_EQ(point.parse("4.5"), 4.5);
    EXPECT_EQ(point.parse("4,5"), 4.5);
    EXPECT_EQ(point.parse("-,5"), -0.5);
    EXPECT_EQ(point.parse("1,234.5"), std::nullopt);
    EXPECT_EQ(point.parse("1,234,5"), std::nullopt);
}
