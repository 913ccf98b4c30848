/*
 * Tests for small numeric helpers. SafePow gives zero, and writes a warning to the trace, for a
 * base whose magnitude lies below a threshold between 1e-13 and 1e-12, and otherwise answers like
 * pow. Division and reciprocal give zero instead of failing on zero. Whole and fractional parts
 * are split by truncation, and there are helpers for rounding to a multiple, square roots, leap
 * years and the shared utilities error context. TraceFixture captures the trace text for the tests
 * that check warnings.
 */
#include "foundation/numeric_utils.h"

#include <cmath>

#include <gtest/gtest.h>

#include "foundation/error_context.h"
#include "trace_fixture.h"

namespace {

// This is the exact line SafePow writes, ending in CRLF. Each zeroed call writes one copy.
const char* const smallNumberWarning = "Warning: Small Number rounded to zero in power routine.\r\n";

using SafePowTest = TraceFixture;

// Two operands and the expected result.
struct BinaryCase {
    const char* label;
    double a, b, expected;
};

TEST_F(SafePowTest, AnswersTheDegenerateCasesWithoutFailing)
{
    const BinaryCase cases[] = {
        {"zero to the zero", 0, 0, 1},
        {"zero to a negative power", 0, -1, 0},
        {"anything to the zero", 5, 0, 1},
        {"square root of two", 2, 0.5, 1.4142135623730951},
        {"negative base, whole power", -2, 3, -8},
        {"base just above the threshold", 1e-12, 1, 1e-12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafePow(c.a, c.b), c.expected) << c.label << ": x = " << c.a << ", y = " << c.b;
    // None of these cases reach the small-base branch, and 1e-12 falls on the kept side of the
    // threshold.
    EXPECT_EQ(traceText(), "") << "no warning for these";
}

TEST_F(SafePowTest, NegligibleBaseGivesZeroWithAWarningAtLevelThree)
{
    EXPECT_EQ(SafePow(1e-13, 2), 0);
    // The threshold applies to the base's magnitude, so a negative tiny base is zeroed as well.
    EXPECT_EQ(SafePow(-1e-13, 2), 0);
    EXPECT_EQ(traceText(), std::string(smallNumberWarning) + smallNumberWarning);
}

TEST_F(SafePowTest, WarningIsNotWrittenWhileTracingIsOff)
{
    // While tracing is off, the zero is still returned but nothing is recorded. Tracing is
    // switched back on before reading, so the empty text shows that nothing was written.
    TraceWindow::switchOff();
    EXPECT_EQ(SafePow(1e-13, 2), 0);
    TraceWindow::switchOn();
    EXPECT_EQ(traceText(), "");
}

TEST_F(SafePowTest, NegativeBaseWithAFractionalPowerIsNotANumber)
{
    // A negative base with a fractional power is not caught by SafePow; pow's NaN passes straight
    // through.
    EXPECT_TRUE(std::isnan(SafePow(-2, 0.5)));
}

// A zero on either side gives 0, including 0/0. Otherwise the result is the plain quotient.
TEST(GuardedDivision, GivesZeroWhenEitherSideIsZero)
{
    const BinaryCase cases[] = {
        {"by zero", 5, 0, 0},
        {"zero by zero", 0, 0, 0},
        {"zero by three", 0, 3, 0},
        {"one by four", 1, 4, 0.25},
        {"negative", -3, 4, -0.75},
    };
    for (const auto& c : cases)
        EXPECT_EQ(divideOrZero(c.a, c.b), c.expected) << c.label << ": p = " << c.a << ", q = " << c.b;
    EXPECT_EQ(reciprocalOrZero(0), 0);
    EXPECT_EQ(reciprocalOrZero(4), 0.25);
    EXPECT_EQ(reciprocalOrZero(-0.5), -2);
}

TEST(WholeAndFractionalParts, TruncateTowardZero)
{
    struct Case {
        const char* label;
        double x;
        int whole;
        double fraction;
    };
    const Case cases[] = {
        {"positive", 3.5, 3, 0.5},
        {"negative keeps its sign", -2.75, -2, -0.75},
        {"whole", 4, 4, 0},
        {"below one", 0.25, 0, 0.25},
    };
    for (const auto& c : cases) {
        // Starting both outputs at 99 proves that splitIntFrac overwrites them.
        int whole = 99;
        double fraction = 99;
        splitIntFrac(c.x, whole, fraction);
        EXPECT_EQ(whole, c.whole) << c.label << ": x = " << c.x;
        EXPECT_EQ(fraction, c.fraction) << c.label << ": x = " << c.x;
        // Both helpers truncate toward zero, so the fraction keeps x's sign: -2.75 splits into -2
        // and -0.75.
        EXPECT_EQ(fractionalPart(c.x), c.fraction) << c.label << ": x = " << c.x;
    }
}

TEST(SmallHelpers, RoundingRootsAndLeapYears)
{
    EXPECT_EQ(roundedToMultiple(7.4, 0.5), 7.5);
    // -7.25 / 0.5 = -14.5, which rounds up to -14 and gives -7.0. For 7.4, 14.8 rounds to 15 and
    // gives 7.5.
    EXPECT_EQ(roundedToMultiple(-7.25, 0.5), -7.0) << "a half rounds up";
    double q = 12.6;
    // This is the in-place form: 12.6 / 5 = 2.52, which rounds to 3, so q becomes 15.
    roundToMultiple(q, 5);
    EXPECT_EQ(q, 15);
    // A negative argument gives 0 rather than NaN.
    EXPECT_EQ(sqrtOrZero(16), 4);
    EXPECT_EQ(sqrtOrZero(-4), 0);
    EXPECT_EQ(sqrtOrZero(0), 0);
    EXPECT_EQ(expValue(0), 1);

    struct Case {
        int year;
        bool leap;
    };
    const Case years[] = {{1900, true}, {1896, true}, {1899, false}, {2000, true}, {2100, true}, {2023, false}};
    for (const auto& c : years) EXPECT_EQ(isLeapYear(c.year), c.leap) << "year " << c.year;
}

TEST(UtilitiesContext, IsOneContextNamedAfterTheModule)
{
    EXPECT_EQ(utilitiesContext().describe(), "Utilities Module: ");
    // The same object is returned on every call, so its address does not change.
    EXPECT_EQ(&utilitiesContext(), &utilitiesContext());
}

}  // namespace
