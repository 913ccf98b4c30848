// Present values at NPVDate of the amounts a stepped projection pays in cash: each period of
// the cash basis, from the projection's first date to its last, is paid by the cash-timing
// variant (FStepC, TStepC) and discounted at DiscountRateAPR from its payment date, the time
// measured by the discount day count within the discount sequence.
#pragma once

#include "foundation/range/range.h"

class AnnSeq;
class Date;

// From FromDates[1] to Finish; no dates give 0 and no result line.
double PVFStep(const Date& npvDate, const double& discountRateAPR, const Date& finish,
               const Range<Date, 1000>& fromDates, const Range<double, 1000>& annualRates, const int& dayCount,
               AnnSeq& cashBasis, const int& discountDayCount, AnnSeq& discountPeriods);
// From Start to the last of ToDates; no dates give 0 and no result line.
double PVTStep(const Date& npvDate, const double& discountRateAPR, const Date& start,
               const Range<Date, 1000>& toDates, const Range<double, 1000>& annualRates, const int& dayCount,
               AnnSeq& cashBasis, const int& discountDayCount, AnnSeq& discountPeriods);
