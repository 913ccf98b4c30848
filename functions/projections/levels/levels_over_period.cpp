/*
 * Reduces three shapes of level schedule to one number for a time period. Each public routine
 * checks the calendar variables and then hands reducedLevel three views of its schedule. These are
 * the stepped amounts over the period (Con, FStep or TStep, which write into periods), the level
 * at a single date, and the least or greatest level within the period. The from- and to-schedules
 * answer single dates through the stepped forecast lookups FcstTF and TFcstTQ, and the MM routines
 * search the step dates for the extreme.
 */
#include "functions/projections/levels/levels_over_period.h"

#include "foundation/calendar/date_utils.h"
#include "foundation/trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/forecasts/dated_forecast.h"
#include "functions/projections/forecasts/forecast.h"
#include "functions/projections/levels/level_checks.h"
#include "functions/projections/levels/level_extremes.h"
#include "functions/projections/levels/level_switch.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/to_steps.h"

namespace {

// The level of a from-dates schedule at a date: the level of the last date on or before it
// (of equal dates, the one given last), 0 before the first date and from FinishLevel on.
double fromLevelAt(const Date& date, const Date& finishLevel, const DateRange& fromDates,
                   const NumberRange& levels)
{
    // Passing steppedForecast makes FcstTF read the schedule as steps. The point level and the MM
    // search both use this helper, so they agree on the level at any date.
    return FcstTF(date, finishLevel, fromDates, levels, steppedForecast);
}

// The level of a to-dates schedule at a date: the level of the first date after it (of equal
// dates, the one given first), 0 before StartLevels and from the last date on.
double toLevelAt(const Date& date, const Date& startLevels, const DateRange& toDates,
                 const NumberRange& levels)
{
    // The to-side counterpart of fromLevelAt, also stepped, so the MM search and the point level
    // read the same values.
    return TFcstTQ(date, startLevels, toDates, levels, steppedForecast);
}


}  // namespace

double ALevel(const TimePeriod& time, const Date& start, const Date& finish, const double& level,
              const int& levelSwitch, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("ALevel", "");
    checkBaseAndDayCountVariables(context);
    // For example, with start 1 Jan, finish 1 Jul and level 5, a date in March gives 5 and one in
    // August gives 0.
    const auto levelAt = [&](const Date& date) { return isDateWithin(date, start, finish) ? level : 0.0; };
    // One step from Start, ending at Finish: the level shows within the period where it starts
    // or ends inside it, not only at the period's ends.
    const auto extreme = [&](const bool& maximum) {
        const Date s = time.start();
        const Date f = time.finish();
        // Starts from the level at the period's start, then weighs the values the schedule can
        // switch to inside the period; Extreme keeps the greater or lesser by maximum.
        level_extremes_detail::Extreme found(maximum, levelAt(s));
        // A switch up to level is weighed only when start precedes finish; for an empty or
        // reversed span only the drop to 0 at finish is looked for.
        if (start < finish && level_extremes_detail::changesWithin(start, s, f))
            found.consider(level);
        // With level 5 and a period crossing finish, the period starts at 5 but the minimum must
        // be 0, so the drop at finish is weighed.
        if (level_extremes_detail::changesWithin(finish, s, f))
            found.consider(0.0);
        return found.result();
    };
    // reducedLevel chooses among the three views by levelSwitch. Con supplies the amounts over the
    // period and may write into periods.
    return reducedLevel(
        context, time, levelSwitch, dayCount, periods,
        [&] { return Con(time, start, finish, level, dayCount, periods); }, levelAt, extreme);
}

double FALevels(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                const NumberRange& levels, const int& levelSwitch, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("FALevels", "");
    checkBaseAndDayCountVariables(context);
    // A period that starts after FinishLevel can hold no step. It returns 0 before reducedLevel
    // runs, so periods is left as it was.
    if (time.start() > finishLevel) {
        traceLine(stepTraceLevel, [&] {
            return context.describe() + " : Timeperiod (" + time.toText() + ") falls beyond FinishLevel (" +
                   finishLevel.toText() + ") date, leading to zero result.";
        });
        return 0.0;
    }
    return reducedLevel(
        context, time, levelSwitch, dayCount, periods,
        [&] { return FStep(time, finishLevel, fromDates, levels, dayCount, periods); },
        [&](const Date& date) { return fromLevelAt(date, finishLevel, fromDates, levels); },
        [&](const bool& maximum) { return FALevelsMM(time, finishLevel, fromDates, levels, maximum); });
}

double TALevels(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                const NumberRange& levels, const int& levelSwitch, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("TALevels", "");
    checkBaseAndDayCountVariables(context);
    // Mirror of the from-case: a period that ends before StartLevels lies wholly before the first
    // to-step and gives 0 without touching periods.
    if (time.finish() < startLevels) {
        traceLine(stepTraceLevel, [&] {
            return context.describe() + " : Timeperiod (" + time.toText() + ") falls outside StartLevels (" +
                   startLevels.toText() + ") date, leading to zero result.";
        });
        return 0.0;
    }
    return reducedLevel(
        context, time, levelSwitch, dayCount, periods,
        [&] { return TStep(time, startLevels, toDates, levels, dayCount, periods); },
        [&](const Date& date) { return toLevelAt(date, startLevels, toDates, levels); },
        [&](const bool& maximum) { return TALevelsMM(time, startLevels, toDates, levels, maximum); });
}

double FALevelsMM(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                  const NumberRange& levels, const bool& maximum)
{
    ErrorContext context("FALevelsMM", "");
    checkBaseVariable(context);
    // Each step's level is read straight from levels by its index. The market forms instead
    // compute every step's value through a window routine.
    return tracedLevel(context, fromStepsExtreme(
                                    time, finishLevel, fromDates, maximum,
                                    [&](const Date& date) { return fromLevelAt(date, finishLevel, fromDates, levels); },
                                    [&](const int& step) { return levels.get(step); }));
}

double TALevelsMM(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                  const NumberRange& levels, const bool& maximum)
{
    ErrorContext context("TALevelsMM", "");
    checkBaseVariable(context);
    // The same lookup fills both point-level slots of toStepsExtreme, whereas the market forms
    // pass a windowed lookup as the last one.
    const auto levelAt = [&](const Date& date) { return toLevelAt(date, startLevels, toDates, levels); };
    return tracedLevel(context, toStepsExtreme(
                                    time, startLevels, toDates, maximum, levelAt,
                                    [&](const int& step) { return levels.get(step); }, levelAt));
}
