// An annual rate reviewed to market, projected onto one time period inside the window Start to
// Finish: AnnualRate until FirstReview; from each review on the grid FirstReview + k x
// ReviewMonths months, the market rate of that day (ReviewedRate grown by the growth schedule),
// held until the next review; ReviewMonths 0 follows the market continuously. The period is cut
// at the growth dates and each piece valued in closed form. The cash forms value the accrual
// whose payments fall due in the period, and make CashBasis a user list.
// Each checks the variables Base, DayCount and ReviewMonths, not its own arguments.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class TimePeriod;

double ConGrowMkt(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                  const double& reviewedRate, const double& annualRate, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& reviewMonths, const int& dayCount, AnnSeq& periods);
double ConGrowMktC(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                   const double& reviewedRate, const double& annualRate, const DateRange& growthDates,
                   const NumberRange& growthRates, const int& reviewMonths, const int& dayCount, AnnSeq& cashBasis);
// One growth rate from FirstReview on, with no growth dates; months are counted from Start. Note
// the order of the rates: the reviewed rate comes first.
double ConGrowMktQ(const TimePeriod& time, const Date& start, const Date& finish, const double& reviewedRate,
                   const double& annualRate, const Date& firstReview, const double& growthRate,
                   const int& reviewMonths, const int& dayCount, AnnSeq& periods);
double ConGrowMktQC(const TimePeriod& time, const Date& start, const Date& finish, const double& reviewedRate,
                    const double& annualRate, const Date& firstReview, const double& growthRate,
                    const int& reviewMonths, const int& dayCount, AnnSeq& cashBasis);
