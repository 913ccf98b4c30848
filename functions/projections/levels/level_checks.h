// The checks of argument variables that the level routines make, in their order. Each reads
// the variable as the last worksheet call left it, not the routine's own argument.
#pragma once

class ErrorContext;

// The minimum and maximum routines check Base alone, the forecast forms at a date FcstBase alone
// (the shared checks of functions/common/variable_checks.h).

// The forecast minimum and maximum routines: Base, then FcstBase.
void checkBaseAndFcstBaseVariables(ErrorContext& context);
// The forecast forms over a period: Base, DayCount, then FcstBase.
void checkBaseDayCountAndFcstBaseVariables(ErrorContext& context);
