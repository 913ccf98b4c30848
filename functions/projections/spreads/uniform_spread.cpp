/*
 * Spreads a total evenly over a window by turning it into an annual rate over the window's years
 * and letting the constant-rate projection Con apportion that rate to the period. The cash-timing
 * form goes through spreadCashAmount.
 */
#include "functions/projections/spreads/uniform_spread.h"

#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/spreads/spread_opening.h"

double UniSpread(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
                 const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("UniSpread", "");
    checkBaseAndDayCountVariables(context);
    // A zero total returns 0 before the window is measured.
    if (accrualOpeningEndsAtZero(context, time, start, finish) || total == 0.0)
        return 0.0;
    // Years are months × 1/12. A 6-month window gives 0.5 years, so a total of 100 becomes an
    // annual rate of 200.
    const double years = monthsWithin(start, finish, dayCount, periods, context) * oneTwelfth;
    // A window of no months gives 0 years, and divideOrZero then gives a rate of 0, so nothing is
    // spread.
    const double annualRate = divideOrZero(total, years);
    const double amount = Con(time, start, finish, annualRate, dayCount, periods);
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

double UniSpreadC(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
                  const int& dayCount, AnnSeq& cashBasis)
{
    return spreadCashAmount("UniSpreadC", checkBaseAndDayCountVariables, time, start, finish, cashBasis,
                            [&](const TimePeriod& placed) {
                                return UniSpread(placed, start, finish, total, dayCount, cashBasis);
                            });
}
