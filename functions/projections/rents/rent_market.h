// The market value a rent is reviewed to at a review date: the stepped forecast value in force
// on that day, or a market rent grown to that day itself.
#pragma once

#include "foundation/calendar/date.h"
#include "functions/projections/forecasts/forecast.h"
#include "functions/projections/growth/grow.h"

class ForecastMarket {
public:
    ForecastMarket(const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase)
        : fcstVals_(fcstVals), startFcst_(startFcst), fcstBase_(fcstBase)
    {
    }
    double at(const Date& review) const { return Fcst(review, fcstVals_, startFcst_, fcstBase_, steppedForecast); }

private:
    const NumberRange& fcstVals_;
    const Date& startFcst_;
    const int& fcstBase_;
};

class GrownMarket {
public:
    GrownMarket(const double& marketRent, const DateRange& growthDates, const NumberRange& growthRates)
        : marketRent_(marketRent), growthDates_(growthDates), growthRates_(growthRates)
    {
    }
    double at(const Date& review) const { return Grow(review, marketRent_, growthDates_, growthRates_, noReviews); }

private:
    const double& marketRent_;
    const DateRange& growthDates_;
    const NumberRange& growthRates_;
};
