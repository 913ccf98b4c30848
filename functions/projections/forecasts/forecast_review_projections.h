// Projections whose rate is reviewed to a forecast: AnnualRate until FirstReview, then at each
// review FirstReview + k x ReviewMonths months the forecast's stepped value at that review, held
// until the next. With ReviewMonths 0 the rate follows the forecast itself from FirstReview.
// Each projects onto one time period inside the window Start to Finish; the cash forms value the
// accrual whose payments fall due in the period on the dates of CashBasis, which becomes a user
// list. Every routine checks the variables Base, DayCount, FcstBase and ReviewMonths, not its
// own arguments.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class TimePeriod;

// Walks the review periods that overlap the period, one a pass; a walk that would need more than
// 1000 passes is refused with errlibmaxrevs.
double ConFcstMkt(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                  const double& annualRate, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                  const int& reviewMonths, const int& dayCount, AnnSeq& periods);
double ConFcstMktC(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                   const double& annualRate, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                   const int& reviewMonths, const int& dayCount, AnnSeq& cashBasis);
// ConFcstMkt scaled by the growth of the schedule over the period: the unit projection grown by
// it (ConGrow) over the plain unit projection (Con). With no time of the period in the window the
// plain projection is 0, and so is the result.
double ConFcstGrowMkt(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                      const double& annualRate, const NumberRange& fcstVals, const Date& startFcst,
                      const int& fcstBase, const DateRange& growthDates, const NumberRange& growthRates,
                      const int& reviewMonths, const int& dayCount, AnnSeq& periods);
double ConFcstGrowMktC(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                       const double& annualRate, const NumberRange& fcstVals, const Date& startFcst,
                       const int& fcstBase, const DateRange& growthDates, const NumberRange& growthRates,
                       const int& reviewMonths, const int& dayCount, AnnSeq& cashBasis);
