/*
 * Tests number-to-text conversion with tables of expected text. doubleToText keeps the whole part
 * in full with up to three further digits, uses fewer digits below one, and switches to exponent
 * form below 1e-4 and for huge values. doubleToText6 gives six significant digits, and intToText
 * gives plain decimals. The expected exponents have three digits, as in 1e-005.
 */
#include "foundation/util.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct DoubleCase {
    const char* label;
    double x;
    const char* expected;
};

// Below one the kept digits shrink case by case: 0.123456 keeps 0.123, 0.0123456 keeps 0.0123,
// 0.00123456 keeps 0.0012 and 0.000123456 keeps only 0.0001. Below 1e-4 the text switches to six
// significant digits in exponent form. 99999.99999 rounds to 100000 with no trailing point, and
// infinities and NaN appear as inf, -inf and nan.
const DoubleCase doubleCases[] = {
    {"zero", 0, "0"},
    {"whole hundred", 100, "100"},
    {"pi to three places", 3.14159, "3.142"},
    {"thousands keep three places", 1000.123456, "1000.123"},
    {"twentieth", 0.05, "0.05"},
    {"one twelfth", 1.0 / 12, "0.0833"},
    {"1e-5 in exponent form", 0.00001, "1e-005"},
    {"1e-7 in exponent form", 0.0000001, "1e-007"},
    {"negative quarter", -0.25, "-0.25"},
    {"whole part complete", 1234.5678, "1234.568"},
    {"negative whole part complete", -1234.5678, "-1234.568"},
    {"rounds up into a new digit", 99999.99999, "100000"},
    {"seven", 7, "7"},
    {"three significant below one", 0.123456, "0.123"},
    {"two thirds", 2.0 / 3, "0.667"},
    {"three significant below a tenth", 0.0123456, "0.0123"},
    {"two significant below a hundredth", 0.00123456, "0.0012"},
    {"one significant below a thousandth", 0.000123456, "0.0001"},
    {"six significant below 1e-4", 0.0000123456, "1.23456e-005"},
    {"exactly 1e-4", 0.0001, "0.0001"},
    {"exactly one", 1, "1"},
    {"ten", 10, "10"},
    {"smallest subnormal", 4.9406564584124654e-324, "4.94066e-324"},
    {"positive infinity", std::numeric_limits<double>::infinity(), "inf"},
    {"negative infinity", -std::numeric_limits<double>::infinity(), "-inf"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "nan"},
};

TEST(DoubleToText, WritesThreeDigitsBeyondTheWholePart)
{
    for (const auto& c : doubleCases)
        EXPECT_EQ(doubleToText(c.x), c.expected) << c.label << ": x = " << c.x;
}

TEST(DoubleToText, HugeNumbersStayWithinThirtySixSignificantDigits)
{
    // Each huge value must come out in exponent form, stay within the length allowed, and read
    // back through stod to the very same double.
    for (const double huge : {1e200, -1.7976931348623157e308, 123456789e30}) {
        const std::string text = doubleToText(huge);
        EXPECT_NE(text.find("e+"), std::string::npos) << text;
        EXPECT_LE(text.size(), 36u + 7u) << text;  // sign, digits, point, "e+308"
        EXPECT_EQ(std::stod(text), huge) << text;
    }
}

TEST(DoubleToText, BelowTheCapLargeNumbersKeepTheirWholePart)
{
    // 1e25 is below the cap, so it is written in full as the exact decimal of the nearest double
    // rather than as a 1 followed by zeros. A fractional part also survives beside twelve whole
    // digits.
    EXPECT_EQ(doubleToText(1e25), "10000000000000000905969664");
    EXPECT_EQ(doubleToText(-123456789012.5), "-123456789012.5");
}

TEST(DoubleToText6, WritesSixSignificantDigits)
{
    const DoubleCase cases[] = {
        {"whole", 44, "44"},
        {"rounded", 1234.5678, "1234.57"},
        {"exponent form", 1234567.0, "1.23457e+006"},
        {"small", 0.00001, "1e-005"},
        {"infinity", std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(doubleToText6(c.x), c.expected) << c.label << ": x = " << c.x;
}

TEST(IntToText, WritesPlainDecimalDigits)
{
    struct Case {
        int n;
        const char* expected;
    };
    // INT_MIN has no positive counterpart in int, so it checks the one negative value whose
    // magnitude cannot be held.
    const Case cases[] = {{-42, "-42"}, {0, "0"}, {500, "500"}, {std::numeric_limits<int>::min(), "-2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(intToText(c.n), c.expected) << "n = " << c.n;
}

}  // namespace
