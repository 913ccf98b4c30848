#include "foundation/growth_factors.h"

#include <cmath>

#include "foundation/error_context.h"
#include "foundation/errors.h"

namespace {

// From 1/2 to 2 a power's difference from 1 can be far smaller than the power, and keeps only the
// digits of its rate that rounding 1 + rate left; outside, the difference is at least half the
// power, and loses no larger a share of its digits than the power did.
constexpr double nearOneBelow = 0.5;
constexpr double nearOneAbove = 2;

[[noreturn]] void raiseInfinite(const char* message)
{
    ErrorContext context;
    context.setMessage(message);
    throw errlibinfiniteresult(context);
}

}  // namespace

double growthLessOne(const double& r, const double& t)
{
    if (!(1 + r > 0)) return std::pow(1 + r, t) - 1;
    return std::expm1(t * std::log1p(r));
}

double powerLessOne(const double& power, const double& t, const double& logOfBase)
{
    if (t == 0 || !(power > nearOneBelow && power < nearOneAbove)) return power - 1;
    const double rise = std::expm1(t * logOfBase);
    return std::isnan(rise) ? power - 1 : rise;
}

double escalationRate(const double& r, const double& g) { return (g - r) / (1 + r); }

double annualStepIntegral(const double& r, const double& t)
{
    if (r == 0) return t;
    if (t == 0) return 0;
    const int wholeYears = static_cast<int>(t);
    const double lastYearFraction = t - wholeYears;
    const double grown = std::pow(1 + r, wholeYears);
    return growthLessOne(r, wholeYears) / r + grown * lastYearFraction;
}

double annuityAccumulationFactor(const double& r, const int& k)
{
    if (r == 0) return k;
    if (k == 0) return 0;
    return growthLessOne(r, k) / r;
}

double gordonPerpetuityFactor(const double& r, const double& g)
{
    if (r == g)
        raiseInfinite(
            "Gordon Model for an exponentially growing perpetuity.  Infinite result caused by Growth=Discount");
    return 1 / (r - g);
}

double gordonAnnuityFactor(const double& r, const double& g, const int& k)
{
    if (r == g)
        raiseInfinite("Gordon Model for an exponentially growing annuity.  Infinite result caused by Growth=Discount");
    return -powerLessOne(std::pow((1 + g) / (1 + r), k), k, std::log1p(escalationRate(r, g))) / (r - g);
}

double reviewedRent(const double& previous, const double& market, const double& discount)
{
    if (discount >= 0) return market * (1 - discount);
    const double reviewed = market * (1 + discount);
    return reviewed > previous ? reviewed : previous;
}
