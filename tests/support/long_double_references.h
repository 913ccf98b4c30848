// Values the tests hold the library's closed forms to, computed in long double by ways none of
// those forms takes: powers near 1 by their binomial series, exponentials and logarithms by their
// Taylor series, annuities by adding their discounted payments one by one, an integral by
// quadrature. None forms 1 + rate and then subtracts 1 or divides by the rate, so a rate near 0
// keeps its digits here, and a long double carries eleven bits beyond the double being checked.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>

namespace reference {

// Below this size a series has converged for a long double.
inline constexpr long double negligibleTerm = 1e-24L;

// (1 + x)^p - 1: the binomial series sum of C(p, k) x^k for |x| below 1/2, where it converges
// quickly; beyond, the power itself, whose 1 + x a long double holds exactly and which then lies
// too far from 1 to cancel.
inline long double powerLessOne(long double x, long double p)
{
    if (std::fabs(x) >= 0.5L) return std::pow(1.0L + x, p) - 1.0L;
    long double sum = 0, term = 1;
    for (int k = 1; k < 100000; ++k) {
        term *= (p - (k - 1)) / k * x;
        sum += term;
        if (term == 0 || (k > std::fabs(p) && std::fabs(term) <= negligibleTerm * std::fabs(sum))) break;
    }
    return sum;
}

// e^y - 1 by the Taylor series for |y| up to 1, e^y itself beyond.
inline long double expLessOne(long double y)
{
    if (std::fabs(y) > 1) return std::exp(y) - 1.0L;
    long double sum = 0, term = 1;
    for (int k = 1; k < 100; ++k) {
        term *= y / k;
        sum += term;
        if (std::fabs(term) <= negligibleTerm * std::fabs(sum)) break;
    }
    return sum;
}

// ln(1 + x) as 2 artanh(x / (2 + x)) by its series for |x| below 1/2, the logarithm itself beyond.
inline long double logOfOnePlus(long double x)
{
    if (std::fabs(x) >= 0.5L) return std::log(1.0L + x);
    const long double z = x / (2.0L + x);
    long double sum = 0, power = z;
    for (int k = 1; k < 200; k += 2, power *= z * z) {
        sum += power / k;
        if (std::fabs(power) <= negligibleTerm * std::fabs(sum)) break;
    }
    return 2 * sum;
}

// The present value of 1 a year for `years` years paid in |m| equal instalments a year, in advance
// when m is above 0 and in arrears when below (0 is once a year in arrears), at the annual rate.
inline long double instalments(double rate, int years, double pmtsPerYear)
{
    const double m = pmtsPerYear == 0 ? -1 : pmtsPerYear;
    const int perYear = static_cast<int>(std::fabs(m));
    const long double base = 1.0L + rate;
    const int first = m > 0 ? 0 : 1;
    long double sum = 0;
    for (int j = first; j < first + years * perYear; ++j)
        sum += std::pow(base, -static_cast<long double>(j) / perYear) / perYear;
    return sum;
}

// 1 at the end of each year k = 1 to `years`, grown by 1 + g a year after the first, discounted
// at r: the sum of (1 + g)^(k - 1) / (1 + r)^k, term by term.
inline long double escalating(double r, double g, int years)
{
    const long double growth = (1.0L + g) / (1.0L + r);
    long double sum = 0, term = 1 / (1.0L + r);
    for (int k = 1; k <= years; ++k, term *= growth) sum += term;
    return sum;
}

// Discount and growth rates for escalating annuities: near each other, both near 0, and ordinary.
struct DiscountAndGrowth {
    const char* label;
    double r, g;
};
inline const DiscountAndGrowth discountAndGrowthRates[] = {
    {"growth a trillionth above the rate", 0.1, 0.1 + 1e-12},
    {"growth a ten-millionth below the rate", 0.1, 0.1 - 1e-7},
    {"growth a hair below the rate", 0.05, 0.05 - 1e-15},
    {"a rate near 0, no growth", 1e-15, 0},
    {"no discount, growth near 0", 0, 1e-15},
    {"a rate too small to move 1 + r", 1e-300, 0},
    {"opposite rates near 0", 1e-9, -1e-9},
    {"a millionth and none", 1e-6, 0},
    {"high rates a ten-billionth apart", 0.5, 0.5 - 1e-10},
    {"falling rates a ten-billionth apart", -0.5, -0.5 + 1e-10},
    {"near -100%", -0.999, -0.999 + 1e-9},
    {"ordinary rates", 0.08, 0.03},
    {"growth above the rate", 0.05, 0.2},
    {"falling growth", 0.05, -0.5},
};

// The integral of (1 + g)^u over u from 0 to t, by five-point Gauss-Legendre quadrature on panels
// over which the integrand changes by a factor of e^0.25 at most.
inline long double integralOfGrowth(double t, double g)
{
    const long double nodes[] = {0.0L, 0.5384693101056830910L, 0.9061798459386639928L};
    const long double weights[] = {0.5688888888888888889L, 0.4786286704993664680L, 0.2369268850561890875L};
    const long double base = 1.0L + g;
    const double change = std::fabs(t * std::log(static_cast<double>(base)));
    const int panels = std::max(64, static_cast<int>(std::ceil(4 * change)));
    const long double width = static_cast<long double>(t) / panels;
    long double integral = 0;
    for (int p = 0; p < panels; ++p) {
        const long double middle = (p + 0.5L) * width;
        long double panel = weights[0] * std::pow(base, middle);
        for (int i = 1; i < 3; ++i)
            panel += weights[i] * (std::pow(base, middle - nodes[i] * width / 2) +
                                   std::pow(base, middle + nodes[i] * width / 2));
        integral += panel * width / 2;
    }
    return integral;
}

// |actual - expected| within `relative` times |expected|; a failure gives both to the last digit.
inline testing::AssertionResult agrees(double actual, long double expected, long double relative = 1e-12L)
{
    const long double off = std::fabs(actual - expected);
    if (off <= relative * std::fabs(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::setprecision(17) << actual << " against "
                                       << static_cast<double>(expected) << ", " << off / std::fabs(expected)
                                       << " relative";
}

}  // namespace reference
