// Dated payments whose amounts grow: from one date at one annual rate (MkPmtGrowQ), or by a
// growth schedule to each payment's date, without reviews (MkPmtGrow, MkPmtsGrow).
#pragma once

#include "foundation/range/range_types.h"

class Date;
class TimePeriod;

// Pmt grown at GrowthRate from GrowthStart to PmtDate when the period holds PmtDate, else 0; a
// payment due before GrowthStart is not grown. Checks the variable Base.
double MkPmtGrowQ(const TimePeriod& time, const Date& pmtDate, const double& pmt, const Date& growthStart,
                  const double& growthRate);
// The grown amount is worked out, and traced, whether or not the period holds PmtDate.
double MkPmtGrow(const TimePeriod& time, const Date& pmtDate, const double& pmt, const DateRange& growthDates,
                 const NumberRange& growthRates);
// Each amount the period holds, grown to its own date.
double MkPmtsGrow(const TimePeriod& time, const DateRange& pmtDates, const NumberRange& pmts,
                  const DateRange& growthDates, const NumberRange& growthRates);
