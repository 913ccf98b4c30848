// Lists of payments for the tests: ranges filled from a few values, periods from a start and a
// base in months.
#pragma once

#include <initializer_list>

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "functions/projections/payments/payment_lines.h"

template <class T, int N>
void fill(Range<T, N>& range, std::initializer_list<T> values)
{
    range.dimension(static_cast<int>(values.size()));
    int position = 1;
    for (const T& value : values) range.set(position++, value);
}

inline TimePeriod monthsFrom(const Date& start, int months)
{
    TimePeriod period;
    period.setStartAndBase(start, months);
    return period;
}

inline TimePeriod between(const Date& start, const Date& finish)
{
    TimePeriod period;
    period.setDates(start, finish);
    return period;
}
