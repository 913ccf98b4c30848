// Dated payments whose amounts are read from a forecast: the stepped value of the series at each
// payment's date. Both check the variable FcstBase, not their own argument.
#pragma once

#include "foundation/range/range_types.h"

class Date;
class TimePeriod;

// The forecast at PmtDate when the period holds it, else 0 (the forecast is then not read).
double MkPmtFcst(const TimePeriod& time, const Date& pmtDate, const NumberRange& fcstVals, const Date& startFcst,
                 const int& fcstBase);
// The forecasts at the dates of the list that the period holds.
double MkPmtsFcst(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& fcstVals,
                  const Date& startFcst, const int& fcstBase);
