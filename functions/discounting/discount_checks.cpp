#include "functions/discounting/discount_checks.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"

void checkDiscountRate(BoundChecks& bounds) { bounds.atLeast("DiscountRateAPR", args::DiscountRateAPR(), lowestDiscountRate); }

void checkPmtsPerYear(BoundChecks& bounds)
{
    bounds.within("PmtsPerYear", args::PmtsPerYear(), -mostPaymentsPerYear, mostPaymentsPerYear);
}

void checkEvenTimeInterval(BoundChecks& bounds) { bounds.atLeast("EvenTimeInterval", args::EvenTimeInterval(), 0); }
