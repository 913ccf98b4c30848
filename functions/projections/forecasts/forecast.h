// A forecast: values that each hold for FcstBase months from StartFcst, the first from StartFcst
// and the last for ever after, 0 before StartFcst. Read at a date stepped, or interpolated
// between the value of the date's interval and the next (switch 1); read inside a window,
// between a floor and a cap, summed as annual rates, or grown. Every routine checks the
// variables FcstBase and FcstSwitchOpt, not its own arguments.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class TimePeriod;

// The switch of every call that reads the stepped value. It is one constant, so that no caller
// can change what the others pass.
inline constexpr int steppedForecast = 0;

// The forecast value at TheDate. A fcstBase below 1 is refused: it would read before the first value.
double Fcst(const Date& theDate, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
            const int& fcstSwitchOpt);
// The stepped value inside the window start <= TheDate < finish, else 0. The switch is not read.
double FcstSF(const Date& theDate, const Date& start, const Date& finish, const NumberRange& fcstVals,
              const Date& startFcst, const int& fcstBase, const int& fcstSwitchOpt);
// The value held between floor and cap, the cap tested first; a bound of 0 is a bound like any other.
double FcstCollar(const Date& theDate, const double& floor, const double& cap, const NumberRange& fcstVals,
                  const Date& startFcst, const int& fcstBase, const int& fcstSwitchOpt);
// The values taken as annual rates and projected over start to finish, each over its interval
// and the last beyond the forecast. Checks DayCount and FcstBase.
double SumFcst(const Date& start, const Date& finish, const NumberRange& fcstVals, const Date& startFcst,
               const int& fcstBase, const int& dayCount, AnnSeq& periods);
// The value at TheDate times the growth factor Grow gives at TheDate.
double FcstGrow(const Date& theDate, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
                const int& fcstSwitchOpt);
// The average forecast over a period is not computed: it checks, notes so and gives 0.
double AFcst(const TimePeriod& time, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
             const int& fcstSwitchOpt);
