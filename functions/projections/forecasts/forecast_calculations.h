// Calculation objects of the forecasts: each binds the worksheet's argument variables it works on
// (it does not own them), puts them to their defaults once by reset, and the forecast one fills
// CalcdFcstValues with the forecast at every date of Dates. The reset is done once per run: a new
// object, or one that has run since, resets; a second reset does nothing.
#pragma once

#include "foundation/range/range_types.h"

class ForecastCalculation {
public:
    ForecastCalculation();

    // Empties Dates, FcstVals and CalcdFcstValues; StartFcst the null date, FcstBase 12,
    // FcstSwitchOpt 0.
    void reset();
    // CalcdFcstValues[i] = Fcst(Dates[i], ...) for every date; a failing date leaves the values
    // before it filled.
    void Forecast();

    DateRange& Dates;
    NumberRange& FcstVals;
    Date& StartFcst;
    int& FcstBase;
    NumberRange& CalcdFcstValues;
    int& FcstSwitchOpt;

private:
    bool resetDone_ = false;
};

// The variables of a forecast from dated values. It has no run method.
class FcstTCalculation {
public:
    FcstTCalculation();

    // Empties Dates, FcstFromDates, FcstValues and CalcdFcstValues; FcstSwitchOpt 0.
    void reset();

    DateRange& Dates;
    DateRange& FcstFromDates;
    NumberRange& FcstValues;
    NumberRange& CalcdFcstValues;
    int& FcstSwitchOpt;

private:
    bool resetDone_ = false;
};
