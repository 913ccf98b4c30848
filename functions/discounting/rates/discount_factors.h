// Discount factors of single amounts: the value at one date of 1 due at another, under one
// annual rate (years by a day count within an annual sequence, or from calendar months) or under
// a term structure of rates holding up to (TPVOne) or from (FPVOne) given dates. An amount due
// before the valuation date is compounded forward instead.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;

double PVOne(const Date& theDate, const Date& npvDate, const double& discountRateAPR, const int& dayCount,
             AnnSeq& periods);
double PVOneQ(const Date& theDate, const Date& npvDate, const double& discountRateAPR);
// The term structures take the valuation date first.
double TPVOne(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
              const DateRange& toDates, const int& dayCount, AnnSeq& periods);
double FPVOne(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
              const DateRange& fromDates, const int& dayCount, AnnSeq& periods);
