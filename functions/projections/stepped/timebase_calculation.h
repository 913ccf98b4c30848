// What the calculation objects of the multi-step projections share. Each binds argument
// variables for one computation; its reset puts them to their defaults once (a done flag, clear
// in a new object, set by the reset and cleared again by a run), and its run writes, for every
// period of the time base, the base routine's amount into AmtsCalcd and the cash-timing
// variant's into AmtsCalcdC. Nothing in the add-in creates them: they are for a model's own code.
#pragma once

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/range/range_types.h"

// The defaults a reset gives: the decimal-year day count, and a forecast of one value a year.
inline constexpr int defaultCalculationDayCount = 5;
inline constexpr int defaultCalculationForecastBase = 12;

// The variables every such object binds besides its own: the time base, the day count, the
// sequence of the base routine and the cash basis of its variant, and the two result ranges.
class TimebaseCalculation {
protected:
    TimebaseCalculation()
        : timebase_(args::Timebase()),
          dayCount_(args::DayCount()),
          periods_(args::Periods()),
          cashBasis_(args::CashBasis()),
          amtsCalcdC_(args::AmtsCalcdC()),
          amtsCalcd_(args::AmtsCalcd())
    {
    }

    // resetOwn() puts the object's own variables to their defaults, after the shared ones.
    template <class ResetOwn>
    void resetOnce(ResetOwn&& resetOwn)
    {
        if (done_)
            return;
        timebase_.clear();
        resetValue(dayCount_, defaultCalculationDayCount);
        resetValue(periods_);
        resetValue(cashBasis_);
        amtsCalcdC_.clear();
        amtsCalcd_.clear();
        resetOwn();
        done_ = true;
    }

    // The result ranges take the time base's length and row width. A failing routine ends the
    // run and leaves the positions already written.
    template <class Base, class Cash>
    void projectOverTimebase(Base&& base, Cash&& cash)
    {
        done_ = false;
        amtsCalcd_.dimension(timebase_.length(), timebase_.columns());
        amtsCalcdC_.dimension(timebase_.length(), timebase_.columns());
        TimePeriod period;
        for (int i = 1; i <= timebase_.length(); ++i) {
            period.setfromtimebase(timebase_, i);
            amtsCalcd_.set(i, base(period));
            amtsCalcdC_.set(i, cash(period));
        }
    }

    DateRange& timebase_;
    int& dayCount_;
    AnnSeq& periods_;
    AnnSeq& cashBasis_;
    NumberRange& amtsCalcdC_;
    NumberRange& amtsCalcd_;

private:
    bool done_ = false;
};
