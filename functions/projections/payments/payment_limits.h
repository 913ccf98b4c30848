// Payments capped by a cumulative limit, values summed between two dates, and balances carried
// forward until they change sign.
#pragma once

#include "foundation/range/range_types.h"

class Date;
class TimePeriod;

// The period's payments while the running total of the whole list, taken in list order, stays
// within PaymentLimit; the payment that would pass the limit is cut to what is left of it and
// ends the scan. Called once per period over a date-ordered list of non-negative amounts, the
// periods' results add up to the payments capped at the limit.
double MkPmtsLim(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts,
                 const double& paymentLimit);

// Which dates count between the lower and the upper date.
enum SumBetweenSwitch {
    fromLowerBeforeUpper = 0,    // lower <= date < upper
    fromLowerToUpper = 1,        // lower <= date <= upper
    afterLowerToUpper = 2,       // lower < date <= upper
    afterLowerBeforeUpper = 3,   // lower < date < upper; any other switch counts no date
};
// The values whose dates lie between the two dates in the switch's sense. The dates must be at
// least as long as the values.
double SumBetween(const Date& lowerDate, const Date& upperDate, const DateRange& dates,
                  const NumberRange& values, const int& betweenSwitch);

// The amount at the last position once negative balances are carried forward into the next
// value (0 for no values).
double CarryNeg(const NumberRange& values);
// The same with positive balances carried forward.
double CarryPos(const NumberRange& values);
