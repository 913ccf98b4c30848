/*
 * Reads a stepped forecast at the start of the step that holds a date, through the step search in
 * level_steps. Each of the four entry points runs that search inside checkedAndTraced, which opens
 * an error context, checks the forecast variables, runs the search and traces the result.
 * ForecastAt is the callback the search is handed; it is called with a step's date and reads the
 * forecast there. The From forms take step start dates and a final finish, the To forms take step
 * end dates and a first start, and the Mkt forms also pass the levels range.
 */
#include "functions/projections/forecasts/forecast_steps.h"

#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/forecasts/forecast.h"
#include "functions/projections/growth/level_steps.h"

namespace {

// The market at a step: the stepped forecast at the step's date.
struct ForecastAt {
    // References into the caller's arguments, not copies; each ForecastAt is built inside one call
    // and used only there.
    const NumberRange& fcstVals;
    const Date& startFcst;
    const int& fcstBase;
    double operator()(const Date& stepDate) const
    {
        // steppedForecast is passed here, so the forecast is always read stepped, whatever
        // fcstSwitchOpt the caller gave.
        return Fcst(stepDate, fcstVals, startFcst, fcstBase, steppedForecast);
    }
};

// The routine's checks come before the step is looked for.
template <class LevelAtStep>
double checkedAndTraced(const char* routine, LevelAtStep&& levelAtStep)
{
    // The context is opened first so that the checks and the trace note carry the routine's name.
    ErrorContext context(routine, "");
    checkForecastVariables(context);
    // The search runs only after checkForecastVariables has returned.
    const double result = levelAtStep();
    traceResult(context, " : FcstValue=", result, resultTraceLevel);
    return result;
}

}  // namespace

double FFcstStep(const Date& theDate, const Date& finishLevel, const DateRange& fromDates, const NumberRange& fcstVals,
                 const Date& startFcst, const int& fcstBase, const int& /*fcstSwitchOpt*/)
{
    return checkedAndTraced("FFcstStep", [&] {
        // No levels range is passed, so every step takes its value from ForecastAt.
        return levelAtFromStep(theDate, finishLevel, fromDates, nullptr, ForecastAt{fcstVals, startFcst, fcstBase});
    });
}

double TFcstStep(const Date& theDate, const Date& startLevels, const DateRange& toDates, const NumberRange& fcstVals,
                 const Date& startFcst, const int& fcstBase, const int& /*fcstSwitchOpt*/)
{
    return checkedAndTraced("TFcstStep", [&] {
        return levelAtToStep(theDate, startLevels, toDates, nullptr, ForecastAt{fcstVals, startFcst, fcstBase});
    });
}

double FFcstStepMkt(const Date& theDate, const Date& finishLevel, const DateRange& fromDates,
                    const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                    const int& fcstBase, const int& /*fcstSwitchOpt*/)
{
    return checkedAndTraced("FFcstStepMkt", [&] {
        // With &levels, a step whose level is not 0 takes that level instead of the forecast.
        return levelAtFromStep(theDate, finishLevel, fromDates, &levels, ForecastAt{fcstVals, startFcst, fcstBase});
    });
}

double TFcstStepMkt(const Date& theDate, const Date& startLevels, const DateRange& toDates,
                    const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                    const int& fcstBase, const int& /*fcstSwitchOpt*/)
{
    return checkedAndTraced("TFcstStepMkt", [&] {
        return levelAtToStep(theDate, startLevels, toDates, &levels, ForecastAt{fcstVals, startFcst, fcstBase});
    });
}
