// Bound checks on argument variables. The worksheet functions check a variable in their "MaxMin"
// step, and the routines check the same variable again, not their own argument: a routine called
// by another routine is tested against whatever the last worksheet call left.
#pragma once

class BoundChecks;
class ErrorContext;

// The "MaxMin" step of a worksheet function that has no bounds to check.
void noBounds(BoundChecks& bounds);

// Day-count codes: a single convention 0 to 9, or main (tens) and stub (units) conventions.
constexpr int lowestDayCount = 0;
constexpr int highestDayCount = 99;

void checkDayCount(BoundChecks& bounds);
// The routine's own check, in its context.
void checkDayCountVariable(ErrorContext& context);

// Business-day switches: 0 none, 10 weekends, 20 weekends and bank holidays excluded; the
// values between pass and exclude nothing.
constexpr int lowestBusDaySwitch = 0;
constexpr int highestBusDaySwitch = 30;

void checkBusDaySwitch(BoundChecks& bounds);
void checkBusDaySwitchVariable(ErrorContext& context);

// Payments per year: the sign gives the timing, in advance or in arrear.
constexpr double lowestPmtsPerYear = -1000000.0;
constexpr double highestPmtsPerYear = 1000000.0;

void checkPmtsPerYearOpt(BoundChecks& bounds);
void checkPmtsPerYearOptVariable(ErrorContext& context);

// Base counts months from the period's start or is a date: below 0 it is neither.
void checkBase(BoundChecks& bounds);
void checkBaseVariable(ErrorContext& context);
// Base, then DayCount: the opening checks of the projections over a time period.
void checkBaseAndDayCountVariables(ErrorContext& context);

// Review intervals, in months: 0 (no reviews, or continuous growth) up to this.
constexpr int longestReviewMonths = 1000;

// ReviewMonthsOpt, the interval the growth worksheet functions fill.
void checkReviewMonthsOpt(BoundChecks& bounds);
void checkReviewMonthsOptVariable(ErrorContext& context);
// ReviewMonths, the interval the routines reviewed to market read and no worksheet function fills.
void checkReviewMonths(BoundChecks& bounds);
// Base, DayCount, then ReviewMonths: the opening checks of the projections reviewed to market.
void checkBaseDayCountAndReviewMonthsVariables(ErrorContext& context);

// A forecast's interval, in months, and its switch (1 interpolates, any other value steps).
constexpr int shortestFcstBase = 1;
constexpr int longestFcstBase = 1000;

void checkFcstBase(BoundChecks& bounds);
void checkFcstSwitchOpt(BoundChecks& bounds);
// FcstBase alone: the check of the routines that read a forecast's stepped value.
void checkFcstBaseVariable(ErrorContext& context);
// FcstBase, then FcstSwitchOpt: the checks of the forecasts.
void checkForecastVariables(ErrorContext& context);
// FcstSwitchOpt alone: the check of the forecasts from dated values.
void checkFcstSwitchOptVariable(ErrorContext& context);
