// What the spreads of a total over a window (Start to Finish) share. A base routine opens as the
// constant-rate projections do: the period line, then 0 for a zero period or for one outside
// the window, with their notes. Its cash-timing variant, unlike most, also gives 0 for a period
// outside the window, with the base routine's note: the total is spread over the window alone.
#pragma once

#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/projections/stepped/cash_timing.h"

// months(a, b) of the spreads: the months from a to b by the day count within the sequence, 0
// when b is not after a.
double monthsWithin(const Date& a, const Date& b, const int& dayCount, AnnSeq& periods, ErrorContext& context);

// base(placed period) is the base routine over the period placed in the cash basis between
// Start and Finish, with the cash basis as its sequence.
template <class Checks, class Base>
double spreadCashAmount(const char* name, Checks&& checks, const TimePeriod& time, const Date& start,
                        const Date& finish, AnnSeq& cashBasis, Base&& base)
{
    const auto note = [&] { return outsideWindowNote(time, start, finish); };
    const OutsidePeriod<decltype(note)> outside{liesOutsideWindow(time, start, finish), note, true};
    return cashTimingAmount(name, checks, time, cashBasis, outside, CashStream{start, finish}, base);
}
