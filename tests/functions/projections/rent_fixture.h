// Building the schedules, periods and sequences the rent and adapter routines take.
#pragma once

#include <initializer_list>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range_types.h"
#include "foundation/trace.h"
#include "tests/functions/periods_and_ranges.h"
#include "tests/functions/routine_fixture.h"

using RentDates = DateRange;
using RentAmounts = NumberRange;

inline RentAmounts amountsOf(std::initializer_list<double> values)
{
    RentAmounts amounts;
    fill(amounts, values);
    return amounts;
}

inline TimePeriod periodOf(const Date& start, const Date& finish) { return between(start, finish); }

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
