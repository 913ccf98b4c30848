// A forecast whose values are tied to dates of their own: each value holds from its date (until
// the next; the last for ever after, none before the first), or up to its date (from the one
// before; the first for every earlier date, none on or after the last). Only as many dates are
// read as there are values. Switch 1 interpolates linearly in decimal years between neighbouring
// values; any other switch steps. Each routine checks the variable FcstSwitchOpt.
#pragma once

#include "foundation/range/range_types.h"

// Values holding from their dates.
double FcstT(const Date& theDate, const DateRange& fcstFromDates, const NumberRange& fcstValues,
             const int& fcstSwitchOpt);
// Values holding up to their dates.
double TFcstT(const Date& theDate, const DateRange& fcstToDates, const NumberRange& fcstValues,
              const int& fcstSwitchOpt);
// FcstT while TheDate is before finishLevel, else 0.
double FcstTF(const Date& theDate, const Date& finishLevel, const DateRange& fcstFromDates,
              const NumberRange& fcstValues, const int& fcstSwitchOpt);
// TFcstT once TheDate is on or after startLevels, else 0.
double TFcstTQ(const Date& theDate, const Date& startLevels, const DateRange& fcstToDates,
               const NumberRange& fcstValues, const int& fcstSwitchOpt);
// The grown dated forecast is not computed: it checks, notes so and gives 0.
double FcstGrowT(const Date& theDate, const DateRange& fcstFromDates, const NumberRange& fcstValues,
                 const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
                 const int& fcstSwitchOpt);
