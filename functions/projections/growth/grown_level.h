// One level for a whole time period of a value that grows by a growth schedule.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class TimePeriod;

// By levelSwitch: 0 the time average (the annual-growth projection over the period, in a window
// widened on both sides by min(reviewMonths, 12) years, over the period's years by the day count;
// a period of no length gives the value at its start), 1 the mean of the values at the two ends,
// 2 the value at the start, 3 the value at the finish; any other switch 0. Checks DayCount and
// ReviewMonthsOpt.
double AGrow(const TimePeriod& time, const double& startingValue, const DateRange& growthDates,
             const NumberRange& growthRates, const int& levelSwitch, const int& reviewMonths, const int& dayCount,
             AnnSeq& periods);
