// The lines the payment routines write beside those of every projection: each payment they
// count and their result; and the scan of a list of payments that writes them.
#pragma once

#include "functions/projections/constant_rate/projection_notes.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range_types.h"

class ErrorContext;

// How a counted payment's amount is written: the plain list scans show its whole part, truncated
// toward zero (an amount beyond the int range shows as the range's nearest end, so no amount
// makes an undefined conversion); the variants show it in full.
enum class AmountShown { wholePart, inFull };
// "<lead><amount> due on <date> paid" at the note level, where the lead is "Amount of " or
// "REDUCED Amount of ".
void tracePaid(const ErrorContext& context, const char* lead, const double& amount, AmountShown shown,
               const Date& date);
// The " : PmtCalcd=" line; answers the amount.
double tracedPayment(const ErrorContext& context, const double& amount);

// The sum over the list's positions, in order, of amountAt(position, date) for the payments whose
// date counts, each written in its "Amount of " line. The scan's position is the caller's.
template <class Counts, class AmountAt>
double sumOfCountedPayments(const ErrorContext& context, const DateRange& pmtDates, int& position, Counts counts,
                            AmountAt amountAt, AmountShown shown)
{
    double sum = 0.0;
    for (position = 1; position <= pmtDates.length(); ++position) {
        const Date date = pmtDates.get(position);
        if (!counts(date))
            continue;
        const double amount = amountAt(position, date);
        sum += amount;
        tracePaid(context, "Amount of ", amount, shown, date);
    }
    return sum;
}

// A list projected onto a period: for a period with no length its note alone and 0; else the
// period's line, the scan of the payments the period holds and the result line.
template <class AmountAt>
double tracedPaymentsInPeriod(const ErrorContext& context, const TimePeriod& time, const DateRange& pmtDates,
                              int& position, AmountAt amountAt, AmountShown shown)
{
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    tracePeriod(context, time);
    const double sum = sumOfCountedPayments(
        context, pmtDates, position, [&](const Date& date) { return time.contains(date); }, amountAt, shown);
    return tracedPayment(context, sum);
}
