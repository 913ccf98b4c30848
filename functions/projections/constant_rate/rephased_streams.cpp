/*
 * Computes how much moving a constant-rate stream from window A to window B changes one period.
 * RePhaseCon projects both streams with Con onto the same period and subtracts the original from
 * the moved. The moved stream runs at the rate that keeps its total. RePhaseConC first places the
 * period among the cash dates of window B. Both check Base and DayCount before anything else.
 */
#include "functions/projections/constant_rate/rephased_streams.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/day_count.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/projection_notes.h"

namespace {

const bool negativeAllowed = false;

}  // namespace

double RePhaseCon(const TimePeriod& time, const Date& startA, const Date& startB, const Date& finishA,
                  const Date& finishB, const double& annualRate, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("RePhaseCon", "");
    checkBaseAndDayCountVariables(context);
    const double monthsB = signedMonthsBetween(startB, finishB, dayCount, periods, negativeAllowed, context);
    const double monthsA = signedMonthsBetween(startA, finishA, dayCount, periods, negativeAllowed, context);
    // A window with no length moves nothing in or out at a finite rate: the moved rate is then 0.
    const double movedRate = annualRate * divideOrZero(monthsA, monthsB);
    // Both streams go onto the same period, so the result is what the move adds to it or takes
    // from it. For example, A of 12 months at 100 a year and B of 24 months give a moved rate of
    // 100 x 12 / 24 = 50, and B still totals 100.
    const double moved = Con(time, startB, finishB, movedRate, dayCount, periods);
    const double original = Con(time, startA, finishA, annualRate, dayCount, periods);
    const double change = moved - original;
    traceResult(context, " : AmtCalcd=", change, resultTraceLevel);
    return change;
}

double RePhaseConC(const TimePeriod& time, const Date& startA, const Date& startB, const Date& finishA,
                   const Date& finishB, const double& annualRate, const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("RePhaseConC", "");
    checkBaseAndDayCountVariables(context);
    tracePeriod(context, time);
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    // The cash period is placed by window B, not A. cashBasis then serves as the period sequence
    // of both projections, so the original stream is also valued on it.
    const TimePeriod cashPeriod = time.placeInSequence(cashBasis, startB, finishB);
    const double change = RePhaseCon(cashPeriod, startA, startB, finishA, finishB, annualRate, dayCount, cashBasis);
    traceResult(context, " : AmtCalcdC=", change, resultTraceLevel);
    return change;
}
