// The cash form of a projection onto a time period: the accrual whose payments fall due in the
// period on the dates of the cash-basis sequence, in advance or in arrears.
#pragma once

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/projections/constant_rate/projection_notes.h"

// After the routine's own checks: its opening, then accrual(cash period) for the span of accrual
// whose payments fall due in the period, and the " : AmtCalcdC=" line. CashBasis becomes a user
// list, and the accrual form measures across it.
template <class Accrual>
double paidInPeriod(const ErrorContext& context, const TimePeriod& time, const Date& start, const Date& finish,
                    AnnSeq& cashBasis, Accrual&& accrual)
{
    if (cashOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    const TimePeriod cashPeriod = time.placeInSequence(cashBasis, start, finish);
    const double amount = accrual(cashPeriod);
    traceResult(context, " : AmtCalcdC=", amount, resultTraceLevel);
    return amount;
}
