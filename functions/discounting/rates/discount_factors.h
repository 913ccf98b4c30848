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
// A factor and its natural logarithm, the logarithm summed from the rates themselves (log1p): a
// factor near 1, rounded to a double, has lost the last digits of the rates near 0 it comes from.
struct FactorWithLogarithm {
    double factor;
    double logarithm;
};
// TPVOne, its checks and its line included, with the logarithm of its factor.
FactorWithLogarithm TPVOneWithLogarithm(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
                                        const DateRange& toDates, const int& dayCount, AnnSeq& periods);
double FPVOne(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
              const DateRange& fromDates, const int& dayCount, AnnSeq& periods);
