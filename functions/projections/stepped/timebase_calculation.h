// What the calculation objects of the multi-step projections share. Each binds argument
// variables for one computation; its reset puts them to their defaults once (a done flag, clear
// in a new object, set by the reset and cleared again by a run), and its run writes, for every
// period of the time base, the base routine's amount into one range and the cash-timing
// variant's into another. Nothing in the add-in creates them: they are for a model's own code.
#pragma once

#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range.h"

// The defaults a reset gives: the decimal-year day count, and a forecast of one value a year.
inline constexpr int defaultCalculationDayCount = 5;
inline constexpr int defaultCalculationForecastBase = 12;

class ResetOnce {
public:
    template <class Reset>
    void operator()(Reset&& reset)
    {
        if (done_)
            return;
        reset();
        done_ = true;
    }
    void clear() { done_ = false; }

private:
    bool done_ = false;
};

// The result ranges take the time base's length and row width. A failing routine ends the run
// and leaves the positions already written.
template <class Base, class Cash>
void projectOverTimebase(ResetOnce& resetOnce, Range<Date, 1000>& timebase, Range<double, 1000>& amounts,
                         Range<double, 1000>& cashAmounts, Base&& base, Cash&& cash)
{
    resetOnce.clear();
    amounts.dimension(timebase.length(), timebase.columns());
    cashAmounts.dimension(timebase.length(), timebase.columns());
    TimePeriod period;
    for (int i = 1; i <= timebase.length(); ++i) {
        period.setfromtimebase(timebase, i);
        amounts.set(i, base(period));
        cashAmounts.set(i, cash(period));
    }
}
