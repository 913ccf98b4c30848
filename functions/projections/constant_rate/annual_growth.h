// An annual rate that grows, projected onto one time period inside the window Start to Finish:
// reviewed every ReviewMonths months (ConGrow; AnnGrow every 12) and grown at each review by the
// growth rates in force from their dates, or grown from one date at one rate (ConGrowQ). The
// cash forms value the accrual whose payments fall due in the period and make CashBasis a user
// list. Each checks the variables Base and DayCount, not its own arguments.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class TimePeriod;

double AnnGrow(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
               const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount, AnnSeq& periods);
double AnnGrowC(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount,
                AnnSeq& cashBasis);
// The first review is the first date after Start on the grid of ReviewMonths months from the
// first growth date (from Start when there is none); from it the rate is reviewed to AnnualRate
// grown by the schedule.
double ConGrow(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
               const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
               const int& dayCount, AnnSeq& periods);
double ConGrowC(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
                const int& dayCount, AnnSeq& cashBasis);
// Growth at GrowthRate counted from GrowthStart, first ReviewMonths months after it (continuous
// for 0), in closed form; months are measured from Start. Also checks ReviewMonths.
double ConGrowQ(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                const Date& growthStart, const double& growthRate, const int& reviewMonths, const int& dayCount,
                AnnSeq& periods);
double ConGrowQC(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                 const Date& growthStart, const double& growthRate, const int& reviewMonths, const int& dayCount,
                 AnnSeq& cashBasis);
// Linear growth is not computed: each checks, notes so and gives 0 (LinGrow after the opening of
// a projection, so a period with nothing in the window gives 0 with its note).
double LinGrow(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
               const double& growthRate, const int& dayCount, AnnSeq& periods);
double LinGrowC(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                const double& growthRate, const int& dayCount, AnnSeq& cashBasis);
