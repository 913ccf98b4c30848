#include "functions/dates/variable_checks.h"

#include "addin/argument_variables.h"
#include "foundation/errors.h"

void checkBounds(ErrorContext& context, const char* variable, double value, double lowest, double highest)
{
    if (value < lowest) {
        context.setVariable(variable);
        throw errlibmin(context);
    }
    if (value > highest) {
        context.setVariable(variable);
        throw errlibmax(context);
    }
}

void checkDayCountVariable(ErrorContext& context)
{
    checkBounds(context, "DayCount", DayCount(), lowestDayCount, highestDayCount);
}
