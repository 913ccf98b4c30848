// Bound checks on the worksheet's argument variables. Library routines test the variable, not
// their own argument, so a routine called by another routine is tested against whatever the
// last worksheet call left in the variable.
#pragma once

#include "foundation/error_context.h"

// Day-count codes: a single convention 0 to 9, or main (tens) and stub (units) conventions.
constexpr int lowestDayCount = 0;
constexpr int highestDayCount = 99;

// Names the variable in the context and throws errlibmin below the lowest, errlibmax above the highest.
void checkBounds(ErrorContext& context, const char* variable, double value, double lowest, double highest);

// The check every routine that takes a day-count code makes on the DayCount variable.
void checkDayCountVariable(ErrorContext& context);
