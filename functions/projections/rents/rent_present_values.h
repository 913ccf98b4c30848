// Present values at NPVDate of stepped rents: each period of the cash basis from RentStart to
// the last scheduled date is paid by the rent's cash form and discounted at DiscountRateAPR from
// its payment date (its start, or the day before its end in arrears), the years measured by
// DiscDayCount within DiscPeriods; a payment before NPVDate is compounded. CashBasis is both
// the walk's sequence and the rent's cash basis. No schedule gives 0 and no result line.
//
// Each checks the argument variables DayCount and DiscountRateAPR, and those with reviews the
// review variables, not its own arguments.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;

// The rent of TStepRent, from RentStart to the last of ToDates.
double PVTStepRent(const Date& npvDate, const double& discountRateAPR, const Date& rentStart, const DateRange& toDates,
                   const NumberRange& annRents, const int& dayCount, AnnSeq& cashBasis, const int& discDayCount,
                   AnnSeq& discPeriods);
// The rent of TStepRentFcst from RentStart to the last of ReviewDates: the regular reviews after
// it, up to Finish, are not valued.
double PVTStepRentFcst(const Date& npvDate, const double& discountRateAPR, const Date& rentStart, const Date& finish,
                       const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                       const DateRange& reviewDates, const NumberRange& annRents, const int& reviewMonths,
                       const double& revDiscountOpt, const int& dayCount, AnnSeq& cashBasis,
                       const int& discDayCount, AnnSeq& discPeriods);

// Not computed: after their checks they note so and give 0, whatever their arguments.
double PVRentFcst(const Date& npvDate, const double& discountRateAPR, const Date& rentStart, const Date& finish,
                  const Date& firstReview, const double& initialRent, const NumberRange& fcstVals,
                  const Date& startFcst, const int& fcstBase, const int& reviewMonths, const double& reviewDiscount,
                  const int& dayCount, AnnSeq& cashBasis, const int& discDayCount, AnnSeq& discPeriods);
double PVRentGrow(const Date& npvDate, const double& discountRateAPR, const Date& rentStart, const Date& finish,
                  const Date& firstReview, const double& marketRent, const double& initialRent,
                  const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
                  const double& reviewDiscount, const int& dayCount, AnnSeq& cashBasis, const int& discDayCount,
                  AnnSeq& discPeriods);
double PVTStepRentGrow(const Date& npvDate, const double& discountRateAPR, const Date& rentStart, const Date& finish,
                       const double& marketRent, const DateRange& reviewDates, const NumberRange& annRents,
                       const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
                       const double& revDiscountOpt, const int& dayCount, AnnSeq& cashBasis,
                       const int& discDayCount, AnnSeq& discPeriods);
