// The present value at a valuation date of what a projection pays in cash, walked period by
// period over its cash basis. From the projection's first date each work period runs to the next
// boundary of the cash basis (a sequence date, the day after it when the sequence is in
// arrears), cut at the last date; the projection's cash-timing amount for the period is paid at
// the period's start, or on the day before its finish in arrears, and discounted from there to
// the valuation date, or compounded when paid before it. A boundary on the last date leaves a
// last work period of zero length, which adds nothing but counts.
#pragma once

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/day_count.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"

// A walk that reaches this many work periods stops with errliboveriterated, even when it would
// end there: a projection of 2000 or more cash periods is refused.
inline constexpr int mostCashBasisPeriods = 2000;

// Where and how the payments are discounted: the valuation date, the annual rate, and the day
// count and sequence that measure the years to each payment.
struct DiscountBasis {
    const Date& npvDate;
    const double& rate;
    const int& dayCount;
    AnnSeq& periods;
};

// cashAmount(work period) gives the projection's amount paid in cash in the period. Writes the
// routine's " : NPV=" line and returns the total.
template <class CashAmount>
double presentValueOverCashBasis(ErrorContext& context, const DiscountBasis& discount, const Date& first,
                                 const Date& last, AnnSeq& cashBasis, CashAmount&& cashAmount)
{
    double total = 0.0;
    TimePeriod work;
    Date start = first;
    for (int period = 1; start <= last; ++period) {
        const Date boundary = cashBasis.nextBoundary(start, false);
        work.setDates(start, boundary < last ? boundary : last);
        const double amount = cashAmount(work);
        const Date paid = cashBasis.inArrears() ? work.finish().plusDays(-1) : start;
        total += amount *
                 discountFactorBetween(discount.rate, discount.npvDate, paid, discount.dayCount, discount.periods, context);
        if (period == mostCashBasisPeriods)
            throw errliboveriterated(context);
        start = boundary;
    }
    traceResult(context, " : NPV=", total, resultTraceLevel);
    return total;
}
