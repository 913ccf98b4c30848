/*
 * Runs the Base, DayCount and FcstBase checks, in that order, on one set of bounds.
 */
#include "functions/projections/stepped/step_rates.h"

#include "foundation/bound_checks.h"
#include "foundation/error_context.h"
#include "functions/common/variable_checks.h"

void checkSteppedForecastVariables(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkBase(bounds);
    checkDayCount(bounds);
    checkFcstBase(bounds);
}
