/*
 * Refuses a growth rate below lowestGrowthRate through BoundChecks, on a caller's context or on
 * one made for the routine.
 */
#include "functions/projections/growth/growth_rate.h"

#include "foundation/bound_checks.h"
#include "foundation/error_context.h"

void checkGrowthRate(ErrorContext& context, std::string_view variable, const double& rate)
{
    BoundChecks(context).atLeast(variable, rate, lowestGrowthRate);
}

void checkGrowthRate(const char* routine, std::string_view variable, const double& rate)
{
    // The context is made only once the rate is known to fail.
    if (!(rate < lowestGrowthRate))
        return;
    ErrorContext context(routine, "");
    checkGrowthRate(context, variable, rate);
}
