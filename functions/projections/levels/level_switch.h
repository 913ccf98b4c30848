// The level switch: how a level that changes over time (an annual rent, a price, a rate of
// production) is reduced to one number for a time period. Every level routine over a period
// reduces through reducedLevel, so that each code means the same in all of them and only the
// schedule's own parts differ: what it accrues as an annual rate, its level at a date, and its
// least and greatest level within a period.
#pragma once

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/numeric_utils.h"
#include "foundation/range/range_types.h"

namespace level_switch {

// The amount the level accrues over the period as an annual rate, over the period's years.
constexpr int timeAverage = 0;
// Half the sum of the levels at the period's start and at its finish.
constexpr int meanOfEnds = 1;
constexpr int atStart = 2;
constexpr int atFinish = 3;
constexpr int minimum = 4;
constexpr int maximum = 5;
// Any other code reduces to 0.

}  // namespace level_switch

// The flag of the minimum and maximum routines.
constexpr bool forMaximum = true;
constexpr bool forMinimum = false;

// Every level routine's result line, " : CalcdLevel=", and the level handed back.
double tracedLevel(const ErrorContext& context, const double& level);
// The note of a time average over a period that measures no time.
void traceZeroLengthAverage(const ErrorContext& context);

// accrued() is the amount the schedule accrues over the period taken as annual rates; it is
// only asked for once the period's years are known not to be 0.
template <class Accrued, class LevelAt>
double timeAveragedLevel(ErrorContext& context, const TimePeriod& time, const int& dayCount, AnnSeq& periods,
                         Accrued&& accrued, LevelAt&& levelAt)
{
    constexpr bool negativeLengthsAllowed = false;
    const double years = time.dayCountYears(dayCount, periods, negativeLengthsAllowed, context);
    // A period that measures no time has no average to divide out: the level over it is the
    // level in force as it starts, not 0.
    if (years == 0.0) {
        traceZeroLengthAverage(context);
        return levelAt(time.start());
    }
    return divideOrZero(accrued(), years);
}

// The schedule's parts: accrued() as above, levelAt(date) its level at a date, extreme(maximum)
// its least (false) or greatest (true) level within the period. Writes the result line.
template <class Accrued, class LevelAt, class Extreme>
double reducedLevel(ErrorContext& context, const TimePeriod& time, const int& levelSwitch, const int& dayCount,
                    AnnSeq& periods, Accrued&& accrued, LevelAt&& levelAt, Extreme&& extreme)
{
    double result = 0.0;
    switch (levelSwitch) {
    case level_switch::timeAverage:
        result = timeAveragedLevel(context, time, dayCount, periods, accrued, levelAt);
        break;
    case level_switch::meanOfEnds: {
        const double atStart = levelAt(time.start());
        const double atFinish = levelAt(time.finish());
        result = (atStart + atFinish) * 0.5;
        break;
    }
    case level_switch::atStart: result = levelAt(time.start()); break;
    case level_switch::atFinish: result = levelAt(time.finish()); break;
    case level_switch::minimum: result = extreme(forMinimum); break;
    case level_switch::maximum: result = extreme(forMaximum); break;
    default: break;
    }
    return tracedLevel(context, result);
}

// The grown, forecast and market forms: with no step dates there is no level to derive, and
// every switch gives 0, with the result line.
template <class Reduce>
double reducedUnlessNoSteps(const ErrorContext& context, const DateRange& stepDates, Reduce&& reduce)
{
    if (stepDates.length() == 0)
        return tracedLevel(context, 0.0);
    return reduce();
}
