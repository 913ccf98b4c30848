/*
 * Gives one level for a time period of a value grown by a schedule, chosen by levelSwitch. AGrow
 * first checks the day count and review months inside a scoped BoundChecks. It then either
 * averages over time through timeAveraged or reads Grow at one or both ends of the period.
 * timeAveraged divides the ConGrow amount, taken over a widened window, by the period's years
 * under the day count.
 */
#include "functions/projections/growth/grown_level.h"

#include <algorithm>

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/dates/date_shift.h"
#include "functions/projections/constant_rate/annual_growth.h"
#include "functions/projections/growth/grow.h"

namespace {

// These are the values of levelSwitch that AGrow handles; any other value leaves the level at 0.
enum LevelSwitch { timeAverage = 0, meanOfEnds = 1, atStart = 2, atFinish = 3 };

// The window is widened by at most this many years.
const int widestWidening = 12;

double timeAveraged(ErrorContext& context, const TimePeriod& time, const double& startingValue,
                    const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
                    const int& dayCount, AnnSeq& periods)
{
    // The widening is capped: reviewMonths 24 widens by 12, reviewMonths 6 by 6, and DpY applies
    // it at both ends.
    const double widening = std::min(reviewMonths, widestWidening);
    const Date windowFinish = DpY(time.finish(), widening);
    const Date windowStart = DpY(time.start(), -widening);
    const double amount = ConGrow(time, windowStart, windowFinish, startingValue, growthDates, growthRates,
                                  reviewMonths, dayCount, periods);
    const bool negativeAllowed = false;
    const double years = time.dayCountYears(dayCount, periods, negativeAllowed, context);
    // A period of no length has no average; its level is the value at its start.
    if (years == 0)
        return Grow(time.start(), startingValue, growthDates, growthRates, reviewMonths);
    // Example: an amount of 250 over 2.5 years gives a level of 100.
    return finiteResult(context, amount / years, "Level");
}

}  // namespace

double AGrow(const TimePeriod& time, const double& startingValue, const DateRange& growthDates,
             const NumberRange& growthRates, const int& levelSwitch, const int& reviewMonths, const int& dayCount,
             AnnSeq& periods)
{
    ErrorContext context("AGrow", "");
    {
        // The braces end the BoundChecks before any growth is worked out.
        BoundChecks bounds(context);
        checkDayCount(bounds);
        checkReviewMonthsOpt(bounds);
    }
    const auto grownTo = [&](const Date& date) {
        return Grow(date, startingValue, growthDates, growthRates, reviewMonths);
    };
    double level = 0.0;
    switch (levelSwitch) {
    case timeAverage:
        level = timeAveraged(context, time, startingValue, growthDates, growthRates, reviewMonths, dayCount, periods);
        break;
    case meanOfEnds: {
        const double atEnd = grownTo(time.finish());
        // Example: 100 at the start and 110 at the finish give 105.
        level = finiteResult(context, (atEnd + grownTo(time.start())) * 0.5, "Level");
        break;
    }
    case atStart: level = grownTo(time.start()); break;
    case atFinish: level = grownTo(time.finish()); break;
    default: break;
    }
    traceResult(context, " : Result=", level, resultTraceLevel);
    return level;
}
