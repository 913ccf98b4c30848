// Present values at NPVDate of the amounts a stepped projection pays in cash: each period of
// the cash basis, from the projection's first date to its last, is paid by the cash-timing
// variant (FStepC, TStepC) and discounted at DiscountRateAPR from its payment date, the time
// measured by the discount day count within the discount sequence.
//
// The quick forms price each step instead as a level annuity of its rate over the step's
// calendar years (PVM, PmtsPerYearOpt payments a year), valued at the step's start and moved to
// NPVDate by calendar months (PVOneQ). PVM gives a positive payment a negative value, and
// PVFStepQ keeps that sign; PVTStepQ subtracts its steps and so carries the opposite one.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;

// From FromDates[1] to Finish; no dates give 0 and no result line.
double PVFStep(const Date& npvDate, const double& discountRateAPR, const Date& finish,
               const DateRange& fromDates, const NumberRange& annualRates, const int& dayCount,
               AnnSeq& cashBasis, const int& discountDayCount, AnnSeq& discountPeriods);
// From Start to the last of ToDates; no dates give 0 and no result line.
double PVTStep(const Date& npvDate, const double& discountRateAPR, const Date& start, const DateRange& toDates,
               const NumberRange& annualRates, const int& dayCount, AnnSeq& cashBasis,
               const int& discountDayCount, AnnSeq& discountPeriods);

double PVFStepQ(const Date& npvDate, const double& discountRateAPR, const Date& finish,
                const DateRange& fromDates, const NumberRange& annualRates,
                const double& pmtsPerYearOpt);
double PVTStepQ(const Date& npvDate, const double& discountRateAPR, const Date& start, const DateRange& toDates,
                const NumberRange& annualRates, const double& pmtsPerYearOpt);
