/*
 * Months between two spread dates, with negatives disallowed, so a b that is not after a gives 0.
 */
#include "functions/projections/spreads/spread_opening.h"

#include "foundation/calendar/day_count.h"

double monthsWithin(const Date& a, const Date& b, const int& dayCount, AnnSeq& periods, ErrorContext& context)
{
    const bool negativeAllowed = false;
    return signedMonthsBetween(a, b, dayCount, periods, negativeAllowed, context);
}
