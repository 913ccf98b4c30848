// Several constant-rate streams projected onto one time period, each with its own window and
// annual rate: stream i runs from Starts[i] to Finishes[i] at AnnualRates[i]. The number of
// streams is the length of Starts; the other two ranges must be at least as long.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class TimePeriod;

// The sum of Con over the streams, on the accrual basis.
double MultiCon(const TimePeriod& time, const DateRange& starts, const DateRange& finishes,
                const NumberRange& annualRates, const int& dayCount, AnnSeq& periods);
// The sum of ConC over the streams: what is paid in the period on the dates of CashBasis, which
// becomes a user list.
double MultiConC(const TimePeriod& time, const DateRange& starts, const DateRange& finishes,
                 const NumberRange& annualRates, const int& dayCount, AnnSeq& cashBasis);
