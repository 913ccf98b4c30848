// The checks of argument variables that the level routines make, in their order. Each reads
// the variable as the last worksheet call left it, not the routine's own argument.
#pragma once

class ErrorContext;

// The minimum and maximum routines.
void checkBaseVariableOfLevels(ErrorContext& context);
void checkBaseAndFcstBaseVariables(ErrorContext& context);
// The forecast forms over a period: Base, DayCount, then FcstBase.
void checkBaseDayCountAndFcstBaseVariables(ErrorContext& context);
// The forecast forms at a date, before anything else.
void checkFcstBaseVariable(ErrorContext& context);
