/*
 * Closed-form growth and annuity factors built on Compounding, with the edge cases answered apart.
 * A rate that grows nothing gives the linear result. Equal growth and discount rates raise
 * errlibinfiniteresult from a fresh context.
 */
#include "foundation/growth_factors.h"

#include "foundation/compounding.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"

namespace {

[[noreturn]] void raiseInfinite(const char* message)
{
    ErrorContext context;
    context.setMessage(message);
    throw errlibinfiniteresult(context);
}

}  // namespace

double annualStepIntegral(const double& r, const double& t)
{
    if (growsNothing(r)) return t;
    if (t == 0) return 0;
    // Whole years compound and the last part-year runs at the level reached. For example, r = 0.1
    // and t = 2.5 give 1 + 1.1 for the whole years plus 1.21 × 0.5, so 2.705.
    const int wholeYears = static_cast<int>(t);
    const double lastYearFraction = t - wholeYears;
    const Compounding growth = Compounding::atRate(r);
    return growth.factorLessOne(wholeYears) / r + growth.factor(wholeYears) * lastYearFraction;
}

double annuityAccumulationFactor(const double& r, const int& k)
{
    if (growsNothing(r)) return k;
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
    // Only exact equality is refused; rates a hair apart give a very large factor.
    if (r == g)
        raiseInfinite("Gordon Model for an exponentially growing annuity.  Infinite result caused by Growth=Discount");
    return -Compounding::ofRatio(r, g).factorLessOne(k) / (r - g);
}

double reviewedRent(const double& previous, const double& market, const double& discount)
{
    // With market 100, discount 0.1 gives 90 whatever the previous rent. Discount -0.1 gives 90,
    // or the previous rent when that is higher.
    if (discount >= 0) return market * (1 - discount);
    const double reviewed = market * (1 + discount);
    return reviewed > previous ? reviewed : previous;
}
