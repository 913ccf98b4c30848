/*
 * Both checks test the DayCount variable against 0 to 99, and the second builds its own
 * BoundChecks from the context.
 */
#include "functions/dates/variable_checks.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"

void checkDayCount(BoundChecks& bounds)
{
    bounds.within("DayCount", DayCount(), lowestDayCount, highestDayCount);
}

void checkDayCountVariable(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkDayCount(bounds);
}
