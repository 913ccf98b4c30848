/*
 * Eight level routines, each assembled the same way: it makes an error context named after itself,
 * checks the argument variables, and hands a shared reduction the schedule's parts. The four
 * routines over a period go through reducedUnlessNoSteps and reducedLevel, which by the level
 * switch take the step routine's accrual, a level at a date, or the matching ...MM routine. The
 * four ...MM routines go through fromStepsExtreme or toStepsExtreme with the level at the period's
 * start and each step's own level. Grown levels come from GrowQF with noReviews, forecast levels
 * from FcstSF, FFcstStep and TFcstStep with steppedForecast.
 */
#include "functions/projections/levels/derived_levels.h"

#include "foundation/constants.h"
#include "foundation/range/range_utils.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/forecasts/forecast.h"
#include "functions/projections/forecasts/forecast_steps.h"
#include "functions/projections/growth/grow.h"
#include "functions/projections/growth/grow_steps.h"
#include "functions/projections/growth/level_steps.h"
#include "functions/projections/levels/level_checks.h"
#include "functions/projections/levels/level_extremes.h"
#include "functions/projections/levels/level_switch.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/to_steps.h"

// The level of each step is derived at the date it starts, 0 outside the schedule's window: from
// the first from-date up to FinishLevel, or from StartLevels on.

namespace {

// Both grown-level helpers hand this same flag to lastDateBefore, so the from and to forms choose
// a step's start alike.
constexpr bool onOrBefore = false;

// The grown level at a date: the initial level grown to the first date of the step in force, 0
// before the first from-date and from FinishLevel on.
double grownFromLevelAt(const Date& date, const Date& finishLevel, const double& initialLevel,
                        const DateRange& fromDates, const DateRange& growthDates,
                        const NumberRange& growthRates)
{
    // This helper is only reached inside reducedUnlessNoSteps, which returns 0 first when there
    // are no from-dates, so get(1) always exists.
    const Date first = fromDates.get(1);
    const Date stepStart = lastDateBefore(fromDates, first, date, onOrBefore);
    // This is the same call FALevelsGrowMM makes for a step's level, so a step read at a date
    // matches its level among the extremes.
    const double grown = GrowQF(stepStart, first, finishLevel, initialLevel, growthDates, growthRates, noReviews);
    // From FinishLevel on the schedule has ended, so the grown value is dropped and 0 is returned.
    return date >= finishLevel ? 0.0 : grown;
}

// The step in force at a date starts on the last to-date on or before it, or, before the first
// to-date, on StartLevels; 0 before StartLevels and from the last to-date on.
double grownToLevelAt(const Date& date, const Date& startLevels, const double& initialLevel,
                      const DateRange& toDates, const DateRange& growthDates,
                      const NumberRange& growthRates)
{
    // This is reached only with at least one to-date: either through reducedUnlessNoSteps in
    // TALevelsGrow, or as toStepsExtreme's level in force, which returns 0 first when there are
    // none. So get(length) below is the last to-date, where the schedule ends.
    const Date stepStart = lastDateBefore(toDates, startLevels, date, onOrBefore);
    return GrowQF(stepStart, startLevels, toDates.get(toDates.length()), initialLevel, growthDates, growthRates,
                  noReviews);
}

}  // namespace

// Gives the grown from-steps level over a period. By the switch it is FStepGrow's accrual divided
// by the period's years, grownFromLevelAt at the period's start or finish (or half their sum), or
// FALevelsGrowMM for the least or greatest level.
double FALevelsGrow(const TimePeriod& time, const Date& finishLevel, const double& initialLevel,
                    const DateRange& fromDates, const DateRange& growthDates,
                    const NumberRange& growthRates, const int& levelSwitch, const int& dayCount,
                    AnnSeq& periods)
{
    // Named after the routine, so the checks' errors and the result line written by reducedLevel
    // carry its name.
    ErrorContext context("FALevelsGrow", "");
    // Base and DayCount are checked before any reduction, even when there are no from-dates and
    // the result is 0.
    checkBaseAndDayCountVariables(context);
    return reducedUnlessNoSteps(context, fromDates, [&] {
        return reducedLevel(
            context, time, levelSwitch, dayCount, periods,
            [&] {
                return FStepGrow(time, finishLevel, initialLevel, fromDates, growthDates, growthRates, dayCount,
                                 periods);
            },
            [&](const Date& date) {
                return grownFromLevelAt(date, finishLevel, initialLevel, fromDates, growthDates, growthRates);
            },
            [&](const bool& maximum) {
                // The extreme routine checks Base again on its own context and writes its own
                // result line before reducedLevel writes this one.
                return FALevelsGrowMM(time, finishLevel, initialLevel, fromDates, growthDates, growthRates, maximum);
            });
    });
}

// Works as FALevelsGrow does, but for to-steps: the level holds from StartLevels and ends at the
// last to-date, and grownToLevelAt gives the grown level at a date.
double TALevelsGrow(const TimePeriod& time, const Date& startLevels, const double& initialLevel,
                    const DateRange& toDates, const DateRange& growthDates,
                    const NumberRange& growthRates, const int& levelSwitch, const int& dayCount,
                    AnnSeq& periods)
{
    ErrorContext context("TALevelsGrow", "");
    checkBaseAndDayCountVariables(context);
    return reducedUnlessNoSteps(context, toDates, [&] {
        return reducedLevel(
            context, time, levelSwitch, dayCount, periods,
            [&] {
                return TStepGrow(time, startLevels, initialLevel, toDates, growthDates, growthRates, dayCount,
                                 periods);
            },
            [&](const Date& date) {
                return grownToLevelAt(date, startLevels, initialLevel, toDates, growthDates, growthRates);
            },
            [&](const bool& maximum) {
                return TALevelsGrowMM(time, startLevels, initialLevel, toDates, growthDates, growthRates, maximum);
            });
    });
}

// Gives the forecast from-steps level: a step's level at a date is read directly from FFcstStep's
// stepped forecast, and the checks add FcstBase to Base and DayCount.
double FALevelsFcst(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                    const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                    const int& levelSwitch, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("FALevelsFcst", "");
    checkBaseDayCountAndFcstBaseVariables(context);
    return reducedUnlessNoSteps(context, fromDates, [&] {
        return reducedLevel(
            context, time, levelSwitch, dayCount, periods,
            [&] { return FStepFcst(time, finishLevel, fromDates, fcstVals, startFcst, fcstBase, dayCount, periods); },
            [&](const Date& date) {
                return FFcstStep(date, finishLevel, fromDates, fcstVals, startFcst, fcstBase, steppedForecast);
            },
            [&](const bool& maximum) {
                return FALevelsFcstMM(time, finishLevel, fromDates, fcstVals, startFcst, fcstBase, maximum);
            });
    });
}

// Works as FALevelsFcst does, but for to-steps, with TStepFcst accruing and TFcstStep giving the
// level at a date.
double TALevelsFcst(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                    const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                    const int& levelSwitch, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("TALevelsFcst", "");
    checkBaseDayCountAndFcstBaseVariables(context);
    return reducedUnlessNoSteps(context, toDates, [&] {
        return reducedLevel(
            context, time, levelSwitch, dayCount, periods,
            [&] { return TStepFcst(time, startLevels, toDates, fcstVals, startFcst, fcstBase, dayCount, periods); },
            [&](const Date& date) {
                return TFcstStep(date, startLevels, toDates, fcstVals, startFcst, fcstBase, steppedForecast);
            },
            [&](const bool& maximum) {
                return TALevelsFcstMM(time, startLevels, toDates, fcstVals, startFcst, fcstBase, maximum);
            });
    });
}

// Gives the least or greatest grown from-step level within the period: FGrowStep gives the level
// at the period's start, and each step's level is InitialLevel grown to its own from-date.
double FALevelsGrowMM(const TimePeriod& time, const Date& finishLevel, const double& initialLevel,
                      const DateRange& fromDates, const DateRange& growthDates,
                      const NumberRange& growthRates, const bool& maximum)
{
    ErrorContext context("FALevelsGrowMM", "");
    checkBaseVariable(context);
    return tracedLevel(
        context, fromStepsExtreme(
                     time, finishLevel, fromDates, maximum,
                     [&](const Date& date) {
                         return FGrowStep(date, finishLevel, initialLevel, fromDates, growthDates, growthRates);
                     },
                     [&](const int& step) {
                         // fromStepsExtreme returns 0 before asking for any step when there are no
                         // from-dates, so get(1) exists here.
                         return GrowQF(fromDates.get(step), fromDates.get(1), finishLevel, initialLevel, growthDates,
                                       growthRates, noReviews);
                     }));
}

// Gives the to-steps extreme: TGrowStep at the period's start, each step grown to its toStepStart,
// and grownToLevelAt for a step begun before StartLevels, whose level counts only from
// StartLevels.
double TALevelsGrowMM(const TimePeriod& time, const Date& startLevels, const double& initialLevel,
                      const DateRange& toDates, const DateRange& growthDates,
                      const NumberRange& growthRates, const bool& maximum)
{
    ErrorContext context("TALevelsGrowMM", "");
    checkBaseVariable(context);
    return tracedLevel(
        context, toStepsExtreme(
                     time, startLevels, toDates, maximum,
                     [&](const Date& date) {
                         return TGrowStep(date, startLevels, initialLevel, toDates, growthDates, growthRates);
                     },
                     [&](const int& step) {
                         // Step 1 starts on StartLevels and step i > 1 on to-date i - 1; with
                         // to-dates in March, June and September, step 3 is grown to the June
                         // date.
                         return GrowQF(toStepStart(step, startLevels, toDates), startLevels, dateLimit, initialLevel,
                                       growthDates, growthRates, noReviews);
                     },
                     [&](const Date& date) {
                         return grownToLevelAt(date, startLevels, initialLevel, toDates, growthDates, growthRates);
                     }));
}

// Gives the forecast from-steps extreme: FFcstStep at the period's start, and for each step FcstSF
// read at its own from-date.
double FALevelsFcstMM(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                      const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                      const bool& maximum)
{
    ErrorContext context("FALevelsFcstMM", "");
    checkBaseAndFcstBaseVariables(context);
    return tracedLevel(
        context, fromStepsExtreme(
                     time, finishLevel, fromDates, maximum,
                     [&](const Date& date) {
                         return FFcstStep(date, finishLevel, fromDates, fcstVals, startFcst, fcstBase,
                                          steppedForecast);
                     },
                     [&](const int& step) {
                         return FcstSF(fromDates.get(step), fromDates.get(1), finishLevel, fcstVals, startFcst,
                                       fcstBase, steppedForecast);
                     }));
}

// Gives the forecast to-steps extreme; one lambda serves both as the level at the period's start
// and as the level in force for a step begun before StartLevels.
double TALevelsFcstMM(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                      const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                      const bool& maximum)
{
    ErrorContext context("TALevelsFcstMM", "");
    checkBaseAndFcstBaseVariables(context);
    const auto levelAt = [&](const Date& date) {
        return TFcstStep(date, startLevels, toDates, fcstVals, startFcst, fcstBase, steppedForecast);
    };
    return tracedLevel(context, toStepsExtreme(
                                    time, startLevels, toDates, maximum, levelAt,
                                    [&](const int& step) {
                                        return FcstSF(toStepStart(step, startLevels, toDates), startLevels, dateLimit,
                                                      fcstVals, startFcst, fcstBase, steppedForecast);
                                    },
                                    levelAt));
}
