/*
 * Each check reads one argument variable through args and hands its name, value and bounds to a
 * BoundChecks. The forms taking BoundChecks& serve as a worksheet function's bounds step. The
 * forms ending in Variable build a BoundChecks over the routine's own context and run one or more
 * of those checks in order.
 */
#include "functions/common/variable_checks.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"

void noBounds(BoundChecks&) {}

void checkDayCount(BoundChecks& bounds)
{
    bounds.within("DayCount", args::DayCount(), lowestDayCount, highestDayCount);
}

void checkDayCountVariable(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkDayCount(bounds);
}

void checkBusDaySwitch(BoundChecks& bounds)
{
    bounds.within("BusDaySwitch", args::BusDaySwitch(), lowestBusDaySwitch, highestBusDaySwitch);
}

void checkBusDaySwitchVariable(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkBusDaySwitch(bounds);
}

void checkPmtsPerYearOpt(BoundChecks& bounds)
{
    bounds.within("PmtsPerYearOpt", args::PmtsPerYearOpt(), lowestPmtsPerYear, highestPmtsPerYear);
}

void checkPmtsPerYearOptVariable(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkPmtsPerYearOpt(bounds);
}

// Only a lower bound is checked: Base may be a month count or a date serial, so it has no upper
// end.
void checkBase(BoundChecks& bounds) { bounds.atLeast("Base", args::Base(), 0.0); }

void checkBaseVariable(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkBase(bounds);
}

void checkBaseAndDayCountVariables(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkBase(bounds);
    checkDayCount(bounds);
}

void checkReviewMonthsOpt(BoundChecks& bounds)
{
    // Uses the same bounds as ReviewMonths but a separate variable, so each caller checks the one
    // it reads.
    bounds.within("ReviewMonthsOpt", args::ReviewMonthsOpt(), 0, longestReviewMonths);
}

void checkReviewMonthsOptVariable(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkReviewMonthsOpt(bounds);
}

void checkBaseDayCountAndReviewMonthsVariables(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkBase(bounds);
    checkDayCount(bounds);
    checkReviewMonths(bounds);
}

void checkReviewMonths(BoundChecks& bounds)
{
    bounds.within("ReviewMonths", args::ReviewMonths(), 0, longestReviewMonths);
}

void checkFcstBase(BoundChecks& bounds)
{
    // Bounded below by 1, where the review intervals allow 0.
    bounds.within("FcstBase", args::FcstBase(), shortestFcstBase, longestFcstBase);
}

// Only a lower bound is checked, since any value other than 1 steps.
void checkFcstSwitchOpt(BoundChecks& bounds) { bounds.atLeast("FcstSwitchOpt", args::FcstSwitchOpt(), 0); }

void checkForecastVariables(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkFcstBase(bounds);
    checkFcstSwitchOpt(bounds);
}

void checkFcstSwitchOptVariable(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkFcstSwitchOpt(bounds);
}

void checkFcstBaseVariable(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkFcstBase(bounds);
}
