// Bound checks on the day count. The worksheet functions check the DayCount variable in their
// "MaxMin" step, and the routines check the same variable again, not their own argument: a
// routine called by another routine is tested against whatever the last worksheet call left.
#pragma once

class BoundChecks;
class ErrorContext;

// Day-count codes: a single convention 0 to 9, or main (tens) and stub (units) conventions.
constexpr int lowestDayCount = 0;
constexpr int highestDayCount = 99;

void checkDayCount(BoundChecks& bounds);
// The routine's own check, in its context.
void checkDayCountVariable(ErrorContext& context);
