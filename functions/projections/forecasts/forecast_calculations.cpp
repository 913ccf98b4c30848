/*
 * Binds the forecast calculations to the shared worksheet argument variables and gives them their
 * defaults. reset runs once until a run clears its flag. Forecast evaluates Fcst at each date into
 * CalcdFcstValues.
 */
#include "functions/projections/forecasts/forecast_calculations.h"

#include "addin/argument_variables.h"
#include "functions/projections/forecasts/forecast.h"

namespace {

// A forecast's usual interval: a value a year.
const int monthsPerYear = 12;

template <class Range>
void empty(Range& range)
{
    range.dimension(0);
}

}  // namespace

ForecastCalculation::ForecastCalculation()
    : Dates(args::Dates()), FcstVals(args::FcstVals()), StartFcst(args::StartFcst()), FcstBase(args::FcstBase()),
      CalcdFcstValues(args::CalcdFcstValues()), FcstSwitchOpt(args::FcstSwitchOpt())
{
}

void ForecastCalculation::reset()
{
    // A second reset in a row returns here and leaves the variables as they are.
    if (resetDone_)
        return;
    empty(Dates);
    empty(FcstVals);
    resetValue(StartFcst);
    resetValue(FcstBase, monthsPerYear);
    empty(CalcdFcstValues);
    resetValue(FcstSwitchOpt, steppedForecast);
    resetDone_ = true;
}

void ForecastCalculation::Forecast()
{
    // The flag is cleared before any value is computed, so the next reset runs even if a date
    // below fails.
    resetDone_ = false;
    const int dates = Dates.length();
    // The result is sized to the dates first, so its positions 1 to dates line up with those of
    // Dates.
    CalcdFcstValues.dimension(dates);
    for (int i = 1; i <= dates; ++i)
        CalcdFcstValues.set(i, Fcst(Dates.get(i), FcstVals, StartFcst, FcstBase, FcstSwitchOpt));
}

FcstTCalculation::FcstTCalculation()
    : Dates(args::Dates()), FcstFromDates(args::FcstFromDates()), FcstValues(args::FcstValues()),
      CalcdFcstValues(args::CalcdFcstValues()), FcstSwitchOpt(args::FcstSwitchOpt())
{
}

void FcstTCalculation::reset()
{
    if (resetDone_)
        return;
    empty(Dates);
    empty(FcstFromDates);
    empty(FcstValues);
    empty(CalcdFcstValues);
    resetValue(FcstSwitchOpt, steppedForecast);
    resetDone_ = true;
}
