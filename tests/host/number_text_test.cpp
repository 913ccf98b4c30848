/*
 * Tests numberText, which writes a double as text. A table of fixed cases pins the exact output.
 * The randomized and edge-case tests then check each output against the C library: strtod and
 * parseNumber must read the text back to the same double, an exponent appears only outside
 * magnitudes from 1e-9 up to below 1e11, and one fewer significant digit must no longer read back.
 * significantDigits supplies the digit count for that last check.
 */
#include "host/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "host/cell_value.h"

namespace {

TEST(NumberText, NumbersAreWrittenAsAPersonReadsThem)
{
    struct Case {
        const char* label;
        double number;
        const char* expected;
    };
    // The cases around 1e-9 and 1e11 mark the edges of the plain range. 1e-9 and 99999999999 stay
    // plain, while 9e-10 and 1e11 take an exponent. Minus zero is written "0" with no sign.
    const Case cases[] = {
        {"a hundred thousand", 100000, "100000"},
        {"a rent of 120 million", 120000000, "120000000"},
        {"a ten-thousandth", 0.0001, "0.0001"},
        {"a whole negative amount", -1250, "-1250"},
        {"minus zero", -0.0, "0"},
        {"a third", 1.0 / 3.0, "0.3333333333333333"},
        {"a sum that is not 0.3", 0.1 + 0.2, "0.30000000000000004"},
        {"the smallest plain magnitude", 1e-9, "0.000000001"},
        {"a negative one", -1.5e-9, "-0.0000000015"},
        {"below it", 9e-10, "9e-10"},
        {"the largest plain number", 99999999999, "99999999999"},
        {"with a fraction", 12345678901.25, "12345678901.25"},
        {"from 1e11 up", 1e11, "1e+11"},
        {"120 billion", 1.2e11, "1.2e+11"},
        {"a large one", -1e21, "-1e+21"},
        {"the largest double", DBL_MAX, "1.7976931348623157e+308"},
        {"the smallest double", std::nextafter(0.0, 1.0), "5e-324"},
        {"not a number", std::nan(""), "nan"},
        {"an infinity", -HUGE_VAL, "-inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.number), c.expected) << c.label;
}

// The significant digits of a numeral, without sign, point, leading zeros or exponent.
std::string significantDigits(const std::string& numeral)
{
    std::string digits;
    // Only the part before 'e' is scanned, so exponent digits never count. Zeros are skipped while
    // nothing has been kept yet, so "-0.0000000015" gives "15".
    for (char c : numeral.substr(0, numeral.find('e')))
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

// Checked against the C library's own reading and printing: the text reads back as the same
// double, one significant digit fewer never does, and it has an exponent only outside the
// magnitudes General writes plainly.
void expectWrittenAsPersonReadsAndExact(double number)
{
    const std::string text = numberText(number);
    SCOPED_TRACE(text);
    const double read = std::strtod(text.c_str(), nullptr);
    // Zero is compared by value, because -0.0 is written "0" and reads back as +0.0, whose bits
    // differ. Every other number must match bit for bit.
    if (number == 0) EXPECT_EQ(read, 0.0);
    else EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(number));
    EXPECT_EQ(parseNumber(text), number) << "the host reads its own output back";

    const double magnitude = std::fabs(number);
    const bool plain = magnitude == 0 || (magnitude >= 1e-9 && magnitude < 1e11);
    EXPECT_EQ(text.find('e') == std::string::npos, plain);

    const int digits = static_cast<int>(significantDigits(text).size());
    // A one-digit text has no shorter form to try. "%.*e" with precision digits-2 prints digits-1
    // significant digits. For "0.30000000000000004" (17 digits) it prints "3.000000000000000e-01",
    // which reads back as 0.3 rather than the sum.
    if (digits > 1) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*e", digits - 2, number);
        EXPECT_NE(std::strtod(shorter, nullptr), number) << "a shorter form, " << shorter << ", reads back the same";
    }
}

TEST(NumberText, RandomDoublesReadBackExactlyInTheirShortestForm)
{
    // A fixed seed draws the same numbers on every run, so any failure reproduces.
    std::mt19937_64 bits(20240611);
    int checked = 0;
    while (checked < 30000) {
        // Reinterpreting random 64-bit patterns reaches every exponent, subnormals included. NaNs
        // and infinities are skipped without being counted, so exactly 30000 finite numbers are
        // checked.
        const double number = std::bit_cast<double>(bits());
        if (!std::isfinite(number)) continue;
        expectWrittenAsPersonReadsAndExact(number);
        ++checked;
    }
    // Magnitudes a workbook holds, spread evenly over the decades around the plain range.
    std::uniform_real_distribution<double> decades(-14, 16);
    std::uniform_real_distribution<double> sign(-1, 1);
    // pow(10, x) with x uniform in [-14, 16) puts as many numbers in each decade as in any other,
    // straddling both edges of the plain range. copysign gives either sign.
    for (int i = 0; i < 30000; ++i)
        expectWrittenAsPersonReadsAndExact(std::copysign(std::pow(10.0, decades(bits)), sign(bits)));
}

TEST(NumberText, DecimalEdgesReadBackExactly)
{
    std::vector<double> numbers;
    // Each lead digit times a power of ten from 1e-15 to 1e16 is checked, along with its
    // neighbours one step toward zero and toward infinity, all in both signs. For example, 1e11
    // takes an exponent while the double just below it stays plain.
    for (int exponent = -15; exponent <= 16; ++exponent)
        for (int lead = 1; lead <= 9; ++lead) {
            const double number = std::strtod((std::to_string(lead) + "e" + std::to_string(exponent)).c_str(), nullptr);
            for (double near : {number, std::nextafter(number, 0.0), std::nextafter(number, HUGE_VAL)})
                numbers.insert(numbers.end(), {near, -near});
        }
    for (double number : {0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 12345678901.234567, 99999999999.99998, 4503599627370496.5,
                          9007199254740993.0, DBL_MIN, DBL_MAX, DBL_EPSILON})
        numbers.insert(numbers.end(), {number, -number});
    for (double number : numbers) expectWrittenAsPersonReadsAndExact(number);
}

}  // namespace
