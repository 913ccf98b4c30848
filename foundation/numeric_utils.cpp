/*
 * Small arithmetic helpers that answer the degenerate cases (zero exponent, zero base, zero
 * divisor, non-positive root) with fixed values instead of failing. They also split and round
 * numbers, and share one lazily built error context.
 */
#include "foundation/numeric_utils.h"

#include <cmath>

#include "foundation/error_context.h"
#include "foundation/trace.h"

namespace {
}  // namespace

double SafePow(const double& x, const double& y)
{
    // The exponent is tested first, so SafePow(0, 0) gives 1.
    if (y == 0) return 1;
    if (x == 0) return 0;
    if (std::fabs(x) < negligiblePowerBase) {
        traceLine(stepTraceLevel, [] { return "Warning: Small Number rounded to zero in power routine."; });
        return 0;
    }
    return std::pow(x, y);
}

double divideOrZero(const double& p, const double& q)
{
    if (p == 0 || q == 0) return 0;
    return p / q;
}

double reciprocalOrZero(const double& x)
{
    if (x == 0) return 0;
    return 1 / x;
}

double fractionalPart(const double& x) { return x - std::trunc(x); }

void splitIntFrac(const double& x, int& whole, double& fraction)
{
    // The conversion truncates toward zero, so -2.5 gives whole -2 and fraction -0.5.
    whole = static_cast<int>(x);
    fraction = x - whole;
}

double sqrtOrZero(const double& x) { return x > 0 ? std::sqrt(x) : 0; }

double expValue(const double& x) { return std::exp(x); }

bool isLeapYear(const int& year) { return (year - 1900) % 4 == 0; }

void roundToMultiple(double& q, const double& r) { q = roundedToMultiple(q, r); }

// Halves round up: q = 2.5 with r = 1 gives floor(3.0) = 3, and q = -2.5 gives floor(-2.0) = -2.
double roundedToMultiple(const double& q, const double& r) { return std::floor(q / r + 0.5) * r; }

ErrorContext& utilitiesContext()
{
    // Built on the first call; every later call returns the same object.
    static ErrorContext context = [] {
        ErrorContext named;
        named.setName("Utilities Module");
        return named;
    }();
    return context;
}
