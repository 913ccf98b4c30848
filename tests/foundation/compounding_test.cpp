#include "foundation/compounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/foundation/trace_fixture.h"
#include "tests/support/long_double_references.h"

namespace {

// t ln(1 + r) in long double, whose logarithm carries eleven bits beyond a double's.
long double exponent(double r, double t) { return t * std::log1p(static_cast<long double>(r)); }

// Near 1 and far from it, over exponents of every size: 1 + r rounded to a double has lost the last
// digits of r, and a power of it carries that loss times the exponent (1.3e-10 relative in
// SimpleToAPR(1, -1000000)). From the logarithm the error grows only with the exponent's size,
// t ln(1 + r), here up to 276.
TEST(Compounding, PowersAndTheirRisesKeepTheDigitsOfTheRate)
{
    struct Case {
        const char* label;
        double r, t;
    };
    const Case cases[] = {
        {"a rate near 0 over a year", 1e-15, 1},
        {"a rate near 0 over a month", 1e-15, 1.0 / 12},
        {"a millionth a payment over a million payments", 1e-6, 1e6},
        {"a millionth off a payment over a million payments", -1e-6, 1e6},
        {"three millionths over a million payments, in arrear", 3e-6, -1e6},
        {"a power just past 2", 0.0007, 1000},
        {"a power just short of 1/2", -0.0007, 1000},
        {"an ordinary rate", 0.05, 30},
        {"near -100%", -0.999999, 20},
        {"ten times over", 10, 100},
    };
    for (const Case& c : cases) {
        const long double logarithm = exponent(c.r, c.t);
        EXPECT_TRUE(reference::agrees(growthLessOne(c.r, c.t), std::expm1(logarithm), 1e-13L)) << c.label;
        EXPECT_TRUE(reference::agrees(Compounding::atRate(c.r).factor(c.t), std::exp(logarithm), 1e-13L)) << c.label;
    }
}

// The ratio of two bases, (1 + g) / (1 + r), from g - r: rounded to a double the quotient has lost
// the digits of g - r.
TEST(Compounding, ARatioOfTwoBasesKeepsTheDigitsOfTheirDifference)
{
    for (const auto& c : reference::discountAndGrowthRates) {
        const long double r = c.r, g = c.g;
        const long double logOfRatio = std::log1p((g - r) / (1 + r));
        const double rise = Compounding::ofRatio(c.r, c.g).factorLessOne(40);
        EXPECT_TRUE(reference::agrees(rise, std::expm1(40 * logOfRatio), 1e-13L)) << c.label;
    }
}

// No exponent leaves every base as it is; a base without a logarithm is raised as the library's pow
// raises it or as SafePow does, and nothing in between.
TEST(Compounding, BasesWithoutALogarithmAreRaisedByTheirPower)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const BaseWithoutLogarithm byPow = BaseWithoutLogarithm::raisedByPow;
    const BaseWithoutLogarithm bySafePow = BaseWithoutLogarithm::raisedBySafePow;
    struct Case {
        const char* label;
        double rate;
        BaseWithoutLogarithm without;
        double t, factor;
    };
    const Case cases[] = {
        {"no exponent", -1, byPow, 0, 1},
        {"no exponent at a rate beyond range", infinity, byPow, 0, 1},
        {"no exponent at no rate", 0, byPow, 0, 1},
        {"no rate, an endless exponent", 0, byPow, infinity, 1},
        {"a base of 0 by pow", -1, byPow, 2, 0},
        {"a base of 0 inverted by pow", -1, byPow, -2, infinity},
        {"a base of 0 by SafePow", -1, bySafePow, -2, 0},
        {"a negligible base by SafePow", -1 + 1e-13, bySafePow, -2, 0},
        {"a negative base by pow", -3, byPow, 2, 4},
        {"a negative base by SafePow", -3, bySafePow, 3, -8},
    };
    for (const Case& c : cases) {
        const Compounding growth = Compounding::atRate(c.rate, c.without);
        EXPECT_EQ(growth.factor(c.t), c.factor) << c.label;
        EXPECT_EQ(growth.factorLessOne(c.t), c.factor - 1) << c.label;
    }
    const double nearlyAll = -1 + 1e-13;
    EXPECT_TRUE(reference::agrees(Compounding::atRate(nearlyAll).factor(-1), 1 / (1.0L + nearlyAll), 1e-14L))
        << "pow keeps a negligible base";
    EXPECT_TRUE(std::isnan(Compounding::atRate(-3).factor(0.5))) << "no real root of a negative base";
    EXPECT_EQ(Compounding::ofBase(0, -infinity, bySafePow).factorLessOne(0.5), -1) << "a discount factor beyond range";
}

// A base given with its logarithm is raised by the logarithm whenever it is finite, whatever the
// base rounded to: 0 or infinity (a ratio of accumulations beyond a double), or below SafePow's
// 1e-12 (the growth of a discount factor above 1e12).
TEST(Compounding, AKnownLogarithmRaisesABaseWhateverItRoundedTo)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const BaseWithoutLogarithm bySafePow = BaseWithoutLogarithm::raisedBySafePow;
    struct Case {
        const char* label;
        double base, logarithm, t;
        long double rise;
    };
    const Case cases[] = {
        {"e^-1000 rounded to 0, its 1000th root", 0, -1000, 1.0 / 1000, std::expm1(-1.0L)},
        {"e^1000 rounded to infinity, its 1000th root", infinity, 1000, 1.0 / 1000, std::expm1(1.0L)},
        {"e^-30 below 1e-12, its 100th root", std::exp(-30.0), -30, 1.0 / 100, std::expm1(-0.3L)},
    };
    for (const Case& c : cases) {
        const Compounding growth = Compounding::ofBase(c.base, c.logarithm, bySafePow);
        EXPECT_TRUE(growth.raisedByLogarithm()) << c.label;
        EXPECT_TRUE(reference::agrees(growth.factorLessOne(c.t), c.rise, 1e-15L)) << c.label;
    }
    EXPECT_FALSE(Compounding::ofBase(0, -infinity, bySafePow).raisedByLogarithm()) << "no logarithm";
}

// A product of powers taken as one: 11^400 and 0.1^400 each leave the range of a double, their
// product 1.1^400 does not; a power of 0 makes the product 0.
TEST(Compounding, APowerProductPassesBeyondADoubleOnlyWhereItIsItself)
{
    CompoundedProduct product;
    product.multiplyBy(Compounding::atRate(10), 400);
    product.multiplyBy(Compounding::atRate(-0.9), 400);
    EXPECT_TRUE(reference::agrees(product.factor(), std::exp(400 * std::log1p(0.1L)), 1e-13L));
    product.multiplyBy(Compounding::atRate(10), 1000);
    EXPECT_EQ(product.factor(), std::numeric_limits<double>::infinity()) << "11^1000 more";
    product.multiplyBy(Compounding::atRate(-1), 1);
    EXPECT_EQ(product.factor(), 0) << "a year at -100%";
    EXPECT_EQ(CompoundedProduct().factor(), 1) << "no powers";
}

class CompoundingTrace : public TraceFixture {};

TEST_F(CompoundingTrace, ANegligibleBaseRaisedBySafePowIsTracedAsSafePowTracesIt)
{
    Compounding::atRate(-1 + 1e-13, BaseWithoutLogarithm::raisedBySafePow).factorLessOne(2);
    EXPECT_EQ(traceText(), "Warning: Small Number rounded to zero in power routine.\r\n");
    TraceWindow::clear();
    Compounding::atRate(-1 + 1e-13).factorLessOne(2);
    Compounding::atRate(0.05, BaseWithoutLogarithm::raisedBySafePow).factorLessOne(2);
    EXPECT_EQ(traceText(), "");
}

// Only a rate whose products with spans and shares of payments could fall below the normal doubles
// takes the forms' limit at 0; one too small to move 1 + rate goes through the forms, which keep
// its digits.
TEST(Compounding, RatesThatGrowNothing)
{
    struct Case {
        const char* label;
        double rate, pmtsPerYear;
        bool perYear, perPayment;
    };
    const Case cases[] = {
        {"none", 0, 12, true, true},
        {"the least rate", 5e-324, 12, true, true},
        {"the least normal rate", -2.2250738585072014e-308, -12, true, true},
        {"just below 1e-280", 9.999999999999998e-281, 1, true, true},
        {"1e-280", 1e-280, 1, false, false},
        {"1e-280 once a year in arrears", 1e-280, 0, false, false},
        {"a share of a payment below 1e-280", -1e-276, 1e6, false, true},
        {"once in a century, the rate below 1e-280, its share above", 1e-281, -0.01, true, true},
        {"half a unit in the last place of 1", 1.1102230246251565e-16, 1, false, false},
        {"a quarter unit below 1", -5.551115123125783e-17, -12, false, false},
        {"an ordinary rate", 0.05, 12, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(growsNothing(c.rate), c.perYear) << c.label;
        EXPECT_EQ(growsNothingPerPayment(c.rate, c.pmtsPerYear), c.perPayment) << c.label;
    }
}

}  // namespace
