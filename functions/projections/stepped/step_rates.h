// Where the rate of each step comes from: given, one initial rate grown to the step's date, the
// step's own rate grown to its date, a forecast at its date, or a given rate reviewed to such a
// market rate where it is exactly 0. Each is a rateOf(i) for steppedAmount, reading a given rate
// before anything else, so that a rate range shorter than the dates fails at the first step
// without a rate. Growth runs without reviews up to the step's date and the forecast is read
// stepped, never interpolated.
#pragma once

#include "foundation/calendar/date.h"
#include "foundation/range/range_types.h"
#include "functions/projections/forecasts/forecast.h"
#include "functions/projections/growth/grow.h"

class ErrorContext;

// Base and DayCount, then FcstBase: the checks of the routines whose rates are forecast.
void checkSteppedForecastVariables(ErrorContext& context);

inline auto givenRates(const NumberRange& annualRates)
{
    return [&annualRates](const int& i) { return annualRates.get(i); };
}

template <class Schedule>
auto grownRates(const Schedule& steps, const double& initialAnnRate, const DateRange& growthDates,
                const NumberRange& growthRates)
{
    return [&](const int& i) { return Grow(steps.stepDate(i), initialAnnRate, growthDates, growthRates, noReviews); };
}

template <class Schedule>
auto eachRateGrown(const Schedule& steps, const NumberRange& annualRates, const DateRange& growthDates,
                   const NumberRange& growthRates)
{
    return [&](const int& i) {
        const double given = annualRates.get(i);
        return Grow(steps.stepDate(i), given, growthDates, growthRates, noReviews);
    };
}

template <class Schedule>
auto forecastRates(const Schedule& steps, const NumberRange& fcstVals, const Date& startFcst,
                   const int& fcstBase)
{
    return [&](const int& i) { return Fcst(steps.stepDate(i), fcstVals, startFcst, fcstBase, steppedForecast); };
}

// From step firstReviewed on, a given rate of exactly 0 is reviewed to marketRate(i); any other
// given rate, a negative one too, is the step's rate.
template <class MarketRate>
auto reviewedToMarket(const NumberRange& annualRates, const int firstReviewed, MarketRate marketRate)
{
    return [&annualRates, firstReviewed, marketRate](const int& i) {
        const double given = annualRates.get(i);
        return given == 0.0 && i >= firstReviewed ? marketRate(i) : given;
    };
}
