// Bound checks on the argument variables of the discounting routines. The worksheet functions
// run them in their "MaxMin" step and the routines run them again on the variables, not on
// their own arguments, so a routine reached without its variable filled sees what the last
// worksheet call stored.
#pragma once

class BoundChecks;
class ErrorContext;

// -100% would discount by an infinite factor; the bound leaves a margin above it.
inline constexpr double lowestDiscountRate = -0.999999;
// Payments a year, in advance (positive) or in arrears (negative).
inline constexpr double mostPaymentsPerYear = 1000000;

void checkDiscountRate(BoundChecks& bounds);
// The routine's own check of DiscountRateAPR, in its context.
void checkDiscountRateVariable(ErrorContext& context);
// DayCount, then DiscountRateAPR: the opening checks of the present values over a period.
void checkDayCountAndDiscountRateVariables(ErrorContext& context);
void checkPmtsPerYear(BoundChecks& bounds);
// Months between evenly spaced flows: 0 is allowed (the routines take it as 1).
void checkEvenTimeInterval(BoundChecks& bounds);
