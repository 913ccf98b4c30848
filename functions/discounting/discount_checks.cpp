/*
 * Each check reads one argument variable through args and adds its bound test to a BoundChecks.
 * The two variants taking a context build their own BoundChecks, so a routine can rerun the tests
 * in its own context.
 */
#include "functions/discounting/discount_checks.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "functions/common/variable_checks.h"

void checkDiscountRate(BoundChecks& bounds) { bounds.atLeast("DiscountRateAPR", args::DiscountRateAPR(), lowestDiscountRate); }

void checkDiscountRateVariable(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
}

void checkDayCountAndDiscountRateVariables(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkDayCount(bounds);
    checkDiscountRate(bounds);
}

void checkPmtsPerYear(BoundChecks& bounds)
{
    // PmtsPerYear may be negative (payments in arrears), so its bound is symmetric about 0.
    bounds.within("PmtsPerYear", args::PmtsPerYear(), -mostPaymentsPerYear, mostPaymentsPerYear);
}

void checkEvenTimeInterval(BoundChecks& bounds) { bounds.atLeast("EvenTimeInterval", args::EvenTimeInterval(), 0); }
