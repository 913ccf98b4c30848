// Present values at NPVDate of projections: of an annual rate accruing at a constant rate
// between Start and Finish (PVCon) or grown at review dates (PVAnnGrow), each paid in cash on the
// dates of CashBasis and discounted period by period, the time to each payment measured by a
// day count and sequence of its own; the quick closed form of a constant annual amount paid
// PmtsPerYearOpt times a year (PVConQ); and the adjustment factor for one unit a year paid on the
// dates of an annual sequence (CorrectionDC).
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;

// DayCount and CashBasis govern the projection (CashBasis becomes a user list); DiscDayCount and
// DiscPeriods only the time from NPVDate to each payment. Start after Finish gives 0; a
// projection of 2000 or more cash periods is refused with errliboveriterated.
double PVCon(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
             const double& annualRate, const int& dayCount, AnnSeq& cashBasis, const int& discDayCount,
             AnnSeq& discPeriods);
double PVAnnGrow(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
                 const double& annualRate, const DateRange& growthDates, const NumberRange& growthRates,
                 const int& dayCount, AnnSeq& cashBasis, const int& discDayCount, AnnSeq& discPeriods);

// With the sign of PVM: negative for a positive amount. Years from calendar months.
double PVConQ(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
              const double& annualRate, const double& pmtsPerYearOpt);
// One unit a year paid on the sequence's dates through the year from the date, valued at the
// date (years to each payment by decimal months) and carried to the end of the year.
double CorrectionDC(const Date& date, const double& discountRateAPR, const int& dayCount, AnnSeq& periods);
