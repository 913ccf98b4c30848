// Building the schedules, periods and sequences the rent and adapter routines take.
#pragma once

#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range.h"
#include "foundation/trace.h"
#include "tests/functions/routine_fixture.h"

using RentDates = Range<Date, 1000>;
using RentAmounts = Range<double, 1000>;

inline RentDates datesOf(const std::vector<Date>& values)
{
    RentDates dates;
    dates.dimension(static_cast<int>(values.size()));
    for (int i = 1; i <= dates.length(); ++i) dates.set(i, values[i - 1]);
    return dates;
}

inline RentAmounts amountsOf(const std::vector<double>& values)
{
    RentAmounts amounts;
    amounts.dimension(static_cast<int>(values.size()));
    for (int i = 1; i <= amounts.length(); ++i) amounts.set(i, values[i - 1]);
    return amounts;
}

inline TimePeriod periodOf(const Date& start, const Date& finish)
{
    TimePeriod period;
    period.setDates(start, finish);
    return period;
}

// A sequence of a preset code, as a converter leaves it: 1 yearly, 4 calendar quarters, -4 the
// quarters in arrears, 12 monthly. The sequence's own notes are cleared, so that the trace holds
// the routines' lines alone.
inline void setPreset(AnnSeq& sequence, int code)
{
    sequence.reset();
    sequence.setType(code);
    sequence.applyPreset();
    TraceWindow::clear();
}
