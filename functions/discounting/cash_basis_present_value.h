// The present value at a valuation date of what a projection pays in cash, period by period
// over the periods of its cash basis. From the projection's first date, each work period runs to
// the next boundary of the cash basis (the last date cuts the final one); the projection's
// cash-timing amount for the period is paid at its start, or on the day before its finish when
// the cash basis is in arrears, and discounted from there to the valuation date (a payment
// before that date is compounded instead). A boundary on the last date makes a last work period
// of zero length, which adds nothing but is counted.
#pragma once

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/day_count.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"

// A projection needing this many work periods is refused rather than walked on: the walk stops
// with errliboveriterated once it has added this many, even when none would follow.
inline constexpr int cashBasisPeriodLimit = 2000;

// The discounting side: the valuation date, the annual discount rate, and the day count and
// sequence that measure the time from the valuation date to each payment.
struct Discounting {
    const Date& npvDate;
    const double& rate;
    const int& dayCount;
    AnnSeq& sequence;
};

// cashAmount(work period) is the projection's cash-timing amount for the period; it may mark
// the cash basis as the user's own list. Writes the routine's " : NPV=" line.
template <class CashAmount>
double presentValueOverCashBasis(ErrorContext& context, const Discounting& discounting, const Date& first,
                                 const Date& last, AnnSeq& cashBasis, CashAmount&& cashAmount)
{
    double total = 0.0;
    TimePeriod work;
    Date start = first;
    for (int periods = 1; !(start > last); ++periods) {
        const Date boundary = cashBasis.nextBoundary(start, false);
        work.setDates(start, boundary < last ? boundary : last);
        const double amount = cashAmount(work);
        const Date paid = cashBasis.inArrears() ? work.finish().plusDays(-1) : work.start();
        total += amount * discountFactorBetween(discounting.rate, discounting.npvDate, paid, discounting.dayCount,
                                                discounting.sequence, context);
        if (periods == cashBasisPeriodLimit)
            throw errliboveriterated(context);
        start = boundary;
    }
    traceResult(context, " : NPV=", total, resultLevel);
    return total;
}
