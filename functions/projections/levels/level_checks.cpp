/*
 * Runs the combined variable checks of the forecast level routines through one BoundChecks over
 * the caller's context, in the order the header lists.
 */
#include "functions/projections/levels/level_checks.h"

#include "foundation/bound_checks.h"
#include "functions/common/variable_checks.h"

void checkBaseAndFcstBaseVariables(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkBase(bounds);
    checkFcstBase(bounds);
}

void checkBaseDayCountAndFcstBaseVariables(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkBase(bounds);
    checkDayCount(bounds);
    checkFcstBase(bounds);
}
