#include "functions/projections/levels/derived_levels.h"

#include "foundation/constants.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/forecasts/forecast.h"
#include "functions/projections/forecasts/forecast_steps.h"
#include "functions/projections/growth/grow.h"
#include "functions/projections/growth/grow_steps.h"
#include "functions/projections/growth/level_steps.h"
#include "functions/projections/levels/level_checks.h"
#include "functions/projections/levels/level_extremes.h"
#include "functions/projections/levels/level_switch.h"

// The level of each step is derived at the date it starts, 0 outside the schedule's window: from
// the first from-date up to FinishLevel, or from StartLevels on.

double FALevelsGrowMM(const TimePeriod& time, const Date& finishLevel, const double& initialLevel,
                      const Range<Date, 1000>& fromDates, const Range<Date, 1000>& growthDates,
                      const Range<double, 1000>& growthRates, const bool& maximum)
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
                         return GrowQF(fromDates.get(step), fromDates.get(1), finishLevel, initialLevel, growthDates,
                                       growthRates, noReviews);
                     }));
}

double TALevelsGrowMM(const TimePeriod& time, const Date& startLevels, const double& initialLevel,
                      const Range<Date, 1000>& toDates, const Range<Date, 1000>& growthDates,
                      const Range<double, 1000>& growthRates, const bool& maximum)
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
                         return GrowQF(toStepStart(step, startLevels, toDates), startLevels, dateLimit, initialLevel,
                                       growthDates, growthRates, noReviews);
                     }));
}

double FALevelsFcstMM(const TimePeriod& time, const Date& finishLevel, const Range<Date, 1000>& fromDates,
                      const Range<double, 1000>& fcstVals, const Date& startFcst, const int& fcstBase,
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

double TALevelsFcstMM(const TimePeriod& time, const Date& startLevels, const Range<Date, 1000>& toDates,
                      const Range<double, 1000>& fcstVals, const Date& startFcst, const int& fcstBase,
                      const bool& maximum)
{
    ErrorContext context("TALevelsFcstMM", "");
    checkBaseAndFcstBaseVariables(context);
    return tracedLevel(
        context, toStepsExtreme(
                     time, startLevels, toDates, maximum,
                     [&](const Date& date) {
                         return TFcstStep(date, startLevels, toDates, fcstVals, startFcst, fcstBase, steppedForecast);
                     },
                     [&](const int& step) {
                         return FcstSF(toStepStart(step, startLevels, toDates), startLevels, dateLimit, fcstVals,
                                       startFcst, fcstBase, steppedForecast);
                     }));
}
