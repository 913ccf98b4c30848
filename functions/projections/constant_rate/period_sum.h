// The sum over a window of dates of a series of annual amounts, element i holding for the i-th
// period of a fixed number of months from the series start, the last continuing beyond the
// series. Each amount is apportioned to the window by the constant-rate projection, Con.
#pragma once

#include <algorithm>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range.h"
#include "foundation/range/range_utils.h"
#include "functions/projections/constant_rate/constant_rate.h"

namespace period_sum_detail {

// The first or last period a date falls in, by decimal months from the series start, held to
// the series.
inline int periodAt(const Date& date, const Date& seriesStart, const int& monthsPerPeriod, const int& periods)
{
    const int position = static_cast<int>((date.decimalMonths() - seriesStart.decimalMonths()) / monthsPerPeriod + 1);
    return std::clamp(position, 1, periods);
}

}  // namespace period_sum_detail

template <class T, int N>
double periodSum(const Range<T, N>& amounts, const Date& start, const Date& finish, const Date& seriesStart,
                 const int& monthsPerPeriod, const int& dayCount, AnnSeq& sequence)
{
    using period_sum_detail::periodAt;
    const int periods = amounts.length();
    // An empty series has no amount to carry, so it sums to nothing.
    if (monthsPerPeriod == 0 || periods == 0 || start.decimalMonths() > finish.decimalMonths() || finish < seriesStart)
        return 0.0;
    const Date seriesEnd = seriesStart.plusMonths(periods * monthsPerPeriod);
    TimePeriod period;
    if (start > seriesEnd) {
        period.setDates(start, finish);
        return Con(period, start, finish, toDouble(amounts.get(periods)), dayCount, sequence);
    }
    double sum = 0.0;
    if (finish > seriesEnd) {
        period.setDates(seriesEnd, finish);
        sum = Con(period, start, finish, toDouble(amounts.get(periods)), dayCount, sequence);
    }
    const int first = periodAt(start, seriesStart, monthsPerPeriod, periods);
    const int last = std::max(first, periodAt(finish, seriesStart, monthsPerPeriod, periods));
    for (int i = first; i <= last; ++i) {
        period.setStartAndBase(seriesStart.plusMonths((i - 1) * monthsPerPeriod), monthsPerPeriod);
        sum += Con(period, start, finish, toDouble(amounts.get(i)), dayCount, sequence);
    }
    return sum;
}
