/*
 * Con apportions a constant annual rate to one time period, and ConC does the same on a cash
 * basis. Con first runs the shared opening, which can end the projection at 0. It then asks the
 * period for the years it measures between Start and Finish under the day count, multiplies them
 * by the annual rate, and checks that the product is finite. ConC leaves the choice of cash
 * periods to paidInPeriod and runs Con on each of them.
 */
#include "functions/projections/constant_rate/constant_rate.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/trace.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/cash_basis.h"
#include "functions/projections/constant_rate/projection_notes.h"

namespace {

const bool negativeAllowed = false;

}  // namespace

double Con(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
           const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("Con", "");
    checkBaseAndDayCountVariables(context);
    // A period with no length, or one wholly outside the window, returns 0 before any measuring,
    // with its note already traced.
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    // Years times the rate gives the amount: for example, 0.5 years at 1200 a year yields 600.
    const double years = time.dayCountYearsBetween(start, finish, dayCount, periods, negativeAllowed, context);
    const double amount = finiteResult(context, years * annualRate, "Amount");
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

double ConC(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
            const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("ConC", "");
    checkBaseAndDayCountVariables(context);
    // The cash basis is passed to Con as its sequence, so Con measures each cash period across the
    // dates of CashBasis.
    return paidInPeriod(context, time, start, finish, cashBasis, [&](const TimePeriod& cashPeriod) {
        return Con(cashPeriod, start, finish, annualRate, dayCount, cashBasis);
    });
}
