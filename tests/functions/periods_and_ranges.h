// Time periods and ranges as the tests of the routines build them.
#pragma once

#include <initializer_list>

#include "foundation/calendar/time_period.h"
#include "foundation/range/range.h"
#include "foundation/range/range_types.h"

// The period from one date up to another.
inline TimePeriod between(const Date& start, const Date& finish)
{
    TimePeriod period;
    period.setDates(start, finish);
    return period;
}

// The period of a number of whole months from a date.
inline TimePeriod monthsFrom(const Date& start, int base)
{
    TimePeriod period;
    period.setStartAndBase(start, base);
    return period;
}

// The range holding exactly these values, from position 1.
template <class T, int N>
void fill(Range<T, N>& range, std::initializer_list<T> values)
{
    range.dimension(static_cast<int>(values.size()));
    int position = 0;
    for (const T& value : values)
        range.set(++position, value);
}

// The date range holding exactly these dates.
inline DateRange datesOf(std::initializer_list<Date> dates)
{
    DateRange range;
    fill(range, dates);
    return range;
}
