// A total spread over a window from Start to Finish along an S-shaped cumulative curve: with u
// the share of the window's months elapsed and x = u^SCurvePower, the share spent is
// (SCurveWeight x - cos(pi x) + 1) / (SCurveWeight + 2). A larger power moves the spending later;
// a larger weight makes it nearly uniform. SCurveGrow first grows the total to Start. The C
// forms are the parts paid in a period on the dates of a cash basis.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;
class TimePeriod;

// A weight above 1000 is the uniform spread; a power of 0 pays the whole total on Start.
double SCurve(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
              const double& sCurvePower, const double& sCurveWeight, const int& dayCount, AnnSeq& periods);
// CashBasis becomes the user's own list.
double SCurveC(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
               const double& sCurvePower, const double& sCurveWeight, const int& dayCount, AnnSeq& cashBasis);
// The total grown to Start by the growth schedule, without reviews, then spread as SCurve.
double SCurveGrow(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
                  const double& sCurvePower, const double& sCurveWeight, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& dayCount, AnnSeq& periods);
double SCurveGrowC(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
                   const double& sCurvePower, const double& sCurveWeight, const DateRange& growthDates,
                   const NumberRange& growthRates, const int& dayCount, AnnSeq& cashBasis);
