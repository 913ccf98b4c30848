/*
 * Grows payment amounts and projects them onto a period through MkPmt or the shared list scan.
 * MkPmtGrowQ works out a factor between two dates at one rate and passes it to MkPmt in place of
 * the amount, then scales the result by Pmt. MkPmtGrow and MkPmtsGrow grow each amount by the
 * schedule with no reviews.
 */
#include "functions/projections/payments/grown_payments.h"

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/growth/grow.h"
#include "functions/projections/payments/dated_payments.h"
#include "functions/projections/payments/payment_lines.h"

double MkPmtGrowQ(const TimePeriod& time, const Date& pmtDate, const double& pmt, const Date& growthStart,
                  const double& growthRate)
{
    ErrorContext context("MkPmtGrowQ", "");
    checkBaseVariable(context);
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    tracePeriod(context, time);
    const double factor = growthFactorBetween(growthStart, pmtDate, growthRate);
    // MkPmt answers the factor or 0, so multiplying by Pmt afterwards equals growing first. MkPmt
    // checks Base and writes its own lines a second time.
    return tracedPayment(context, MkPmt(time, pmtDate, factor) * pmt);
}

double MkPmtGrow(const TimePeriod& time, const Date& pmtDate, const double& pmt, const DateRange& growthDates,
                 const NumberRange& growthRates)
{
    const ErrorContext context("MkPmtGrow", "");
    // Grow runs before the period test, so a payment outside the period still costs a Grow call.
    const double grown = Grow(pmtDate, pmt, growthDates, growthRates, noReviews);
    return tracedPayment(context, MkPmt(time, pmtDate, grown));
}

double MkPmtsGrow(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts,
                  const DateRange& growthDates, const NumberRange& growthRates)
{
    ErrorContext context("MkPmtsGrow", "");
    int position = 0;
    return tracedPaymentsInPeriod(
        context, time, pmtDates, position,
        [&](const int& at, const Date& date) { return Grow(date, pmts.get(at), growthDates, growthRates, noReviews); },
        AmountShown::inFull);
}
