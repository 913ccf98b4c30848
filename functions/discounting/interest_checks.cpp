/*
 * Each check reads one argument variable and adds its bound to the caller's BoundChecks. The three
 * rates share lowestDiscountRate from the discount checks, and the growth count is bounded
 * symmetrically about 0.
 */
#include "functions/discounting/interest_checks.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "functions/discounting/discount_checks.h"

void checkInterestAPR(BoundChecks& bounds) { bounds.atLeast("InterestAPR", args::InterestAPR(), lowestDiscountRate); }

void checkInterestSimple(BoundChecks& bounds)
{
    bounds.atLeast("InterestSimple", args::InterestSimple(), lowestDiscountRate);
}

void checkInterestCont(BoundChecks& bounds) { bounds.atLeast("InterestCont", args::InterestCont(), lowestDiscountRate); }

void checkGrowthRevsPerYear(BoundChecks& bounds)
{
    bounds.within("GrowthRevsPerYrOpt", args::GrowthRevsPerYrOpt(), -mostGrowthRevsPerYear, mostGrowthRevsPerYear);
}
