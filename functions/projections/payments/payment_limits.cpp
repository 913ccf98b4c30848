/*
 * Caps a period's payments by a running limit, sums values whose dates fall between two dates, and
 * runs balances with a carry until they change sign. The date test and the carry loop are local
 * helpers. Each public routine ends in a result line.
 */
#include "functions/projections/payments/payment_limits.h"

#include <algorithm>

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/projections/payments/payment_lines.h"

namespace {

// Any switch outside 0 to 3 counts no date, so SumBetween then gives 0.
bool passesSwitch(const Date& date, const Date& lower, const Date& upper, const int& betweenSwitch)
{
    switch (betweenSwitch) {
    case fromLowerBeforeUpper: return lower <= date && date < upper;
    case fromLowerToUpper: return lower <= date && date <= upper;
    case afterLowerToUpper: return lower < date && date <= upper;
    case afterLowerBeforeUpper: return lower < date && date < upper;
    default: return false;
    }
}

// Runs the values with a carry: keepsCarry(x) tells whether the running value x is carried on
// (the amount at its position being 0) or paid (the carry starting again from 0).
template <class KeepsCarry>
double carriedAmount(const char* routine, const NumberRange& values, KeepsCarry keepsCarry)
{
    const ErrorContext context(routine, "");
    double carry = 0.0;
    double amount = 0.0;
    for (int position = 1; position <= values.length(); ++position) {
        // Example for CarryNeg over {-5, 3, 4}: -5 is carried, -2 is still carried, then 2 is
        // paid, giving 2. Over {3, -5} the result is 0, since the last running value, -5, is kept
        // rather than paid.
        const double x = values.get(position) + carry;
        const bool carried = keepsCarry(x);
        amount = carried ? 0.0 : x;
        carry = carried ? x : 0.0;
    }
    // Only the last position's amount is answered, because each earlier paid amount is
    // overwritten.
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

}  // namespace

double MkPmtsLim(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts,
                 const double& paymentLimit)
{
    ErrorContext context("MkPmtsLim", "");
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    tracePeriod(context, time);
    int position = 0;
    double paidSoFar;
    double amount = 0.0;
    double sum = 0.0;
    paidSoFar = 0.0;
    for (position = 1; position <= pmtDates.length(); ++position) {
        const Date date = pmtDates.get(position);
        if (time.contains(date)) {
            amount = pmts.get(position);
            // Example with a limit of 100 and a list {60, 50} whose dates the period holds: 60 is
            // paid, then 60 + 50 > 100, so 40 is paid and the scan stops, giving 100. With the
            // first date outside the period, the same 40 is paid here.
            if (paidSoFar + amount > paymentLimit) {
                // max keeps the cut amount at 0 once the earlier payments alone have passed the
                // limit.
                amount = std::max(paymentLimit - paidSoFar, 0.0);
                sum += amount;
                tracePaid(context, "REDUCED Amount of ", amount, AmountShown::inFull, date);
                // The break skips the paidSoFar update and every later position, so at most one
                // reduced payment is paid per call.
                break;
            }
            tracePaid(context, "Amount of ", amount, AmountShown::inFull, date);
            sum += amount;
        }
        // Every earlier payment of the list counts towards the limit, in or out of the period.
        paidSoFar += pmts.get(position);
    }
    return tracedPayment(context, sum);
}

double SumBetween(const Date& lowerDate, const Date& upperDate, const DateRange& dates,
                  const NumberRange& values, const int& betweenSwitch)
{
    const ErrorContext context("SumBetween", "");
    double sum = 0.0;
    // The loop runs to the values' length, so dates beyond it are never read.
    for (int position = 1; position <= values.length(); ++position)
        if (passesSwitch(dates.get(position), lowerDate, upperDate, betweenSwitch))
            sum += values.get(position);
    return tracedPayment(context, sum);
}

double CarryNeg(const NumberRange& values)
{
    // A running value of exactly 0 counts as paid and ends the carry; CarryPos treats 0 the same
    // way.
    return carriedAmount("CarryNeg", values, [](const double& x) { return x < 0.0; });
}

double CarryPos(const NumberRange& values)
{
    return carriedAmount("CarryPos", values, [](const double& x) { return x > 0.0; });
}
