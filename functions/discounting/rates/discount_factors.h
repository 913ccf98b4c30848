// Discount factors of single amounts: the value at one date of 1 due at another, under one
// annual rate (years by a day count within an annual sequence, or from calendar months) or under
// a term structure of rates holding up to (TPVOne) or from (FPVOne) given dates. An amount due
// before the valuation date is compounded forward instead.
#pragma once

#include <vector>

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;

double PVOne(const Date& theDate, const Date& npvDate, const double& discountRateAPR, const int& dayCount,
             AnnSeq& periods);
double PVOneQ(const Date& theDate, const Date& npvDate, const double& discountRateAPR);
// The term structures take the valuation date first.
double TPVOne(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
              const DateRange& toDates, const int& dayCount, AnnSeq& periods);
// A factor of a term structure and the years over which each of its rates compounds (position
// i - 1 for rate i), signed as the factor's logarithm: ln factor is the sum of years times
// ln(1 + rate). A factor near 1, rounded to a double, has lost the last digits of the rates near 0
// it comes from; the years keep what a logarithm taken from the rates themselves needs.
struct FactorWithYears {
    double factor;
    std::vector<double> yearsAtRate;
};
// TPVOne, its checks and its line included, with the years at each rate. A factor beyond a double
// is not refused here but given as infinity or 0: a caller that takes its rate from the years
// needs the factor only for its trace.
FactorWithYears TPVOneWithYears(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
                                const DateRange& toDates, const int& dayCount, AnnSeq& periods);
double FPVOne(const Date& npvDate, const Date& theDate, const NumberRange& annualRates,
              const DateRange& fromDates, const int& dayCount, AnnSeq& periods);
