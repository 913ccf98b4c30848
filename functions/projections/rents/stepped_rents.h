// Rents given as annual rents that step at given dates.
//
// TStepRent and FStepRent are the stepped projections TStep and FStep of a rent.
//
// The rents with specified reviews take ReviewDates[1..n] and AnnRents[1..n]: AnnRents[1] runs
// from RentStart to ReviewDates[1], AnnRents[i] from ReviewDates[i-1] to ReviewDates[i],
// whatever Finish is. An entry of exactly 0 after the first is a review to market at
// ReviewDates[i-1]: the entry before it (not the rent a review set for it) reviewed by
// RevDiscountOpt against the market value of that day (reviewedRent). ReviewDates[n] is itself
// a review, of the highest rent of the schedule, and from there the rent is reviewed every
// ReviewMonths months up to Finish by RentFcst or RentGrow. The market is a stepped forecast
// (TStepRentFcst) or a market rent grown to the review (TStepRentGrow); TStepRentFcstCollar
// keeps every interval's rent between its floor and cap (0: none).
//
// The cash forms (C) give the rent paid in the period on the dates of CashBasis, which becomes a
// user list. Every routine checks the argument variables Base and DayCount, and those with
// reviews FcstBase (forecast market only), RevDiscountOpt and ReviewMonths, not its own
// arguments.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class TimePeriod;

double TStepRent(const TimePeriod& time, const Date& rentStart, const DateRange& toDates, const NumberRange& annRents,
                 const int& dayCount, AnnSeq& periods);
double TStepRentC(const TimePeriod& time, const Date& rentStart, const DateRange& toDates,
                  const NumberRange& annRents, const int& dayCount, AnnSeq& cashBasis);
double FStepRent(const TimePeriod& time, const Date& finish, const DateRange& fromDates, const NumberRange& annRents,
                 const int& dayCount, AnnSeq& periods);
double FStepRentC(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                  const NumberRange& annRents, const int& dayCount, AnnSeq& cashBasis);

double TStepRentFcst(const TimePeriod& time, const Date& rentStart, const Date& finish, const NumberRange& fcstVals,
                     const Date& startFcst, const int& fcstBase, const DateRange& reviewDates,
                     const NumberRange& annRents, const int& reviewMonths, const double& revDiscountOpt,
                     const int& dayCount, AnnSeq& periods);
double TStepRentFcstC(const TimePeriod& time, const Date& rentStart, const Date& finish, const NumberRange& fcstVals,
                      const Date& startFcst, const int& fcstBase, const DateRange& reviewDates,
                      const NumberRange& annRents, const int& reviewMonths, const double& revDiscountOpt,
                      const int& dayCount, AnnSeq& cashBasis);

double TStepRentGrow(const TimePeriod& time, const Date& rentStart, const Date& finish, const double& marketRent,
                     const DateRange& reviewDates, const NumberRange& annRents, const DateRange& growthDates,
                     const NumberRange& growthRates, const int& reviewMonths, const double& revDiscountOpt,
                     const int& dayCount, AnnSeq& periods);
double TStepRentGrowC(const TimePeriod& time, const Date& rentStart, const Date& finish, const double& marketRent,
                      const DateRange& reviewDates, const NumberRange& annRents, const DateRange& growthDates,
                      const NumberRange& growthRates, const int& reviewMonths, const double& revDiscountOpt,
                      const int& dayCount, AnnSeq& cashBasis);

// The collar decides whether an interval is a review: a zero rent with a floor is the floor.
// The rent the schedule hands to the reviews after ReviewDates[n] is not collared.
double TStepRentFcstCollar(const TimePeriod& time, const Date& rentStart, const Date& finish,
                           const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                           const DateRange& reviewDates, const NumberRange& annRents, const NumberRange& annRentCaps,
                           const NumberRange& annRentFloors, const int& reviewMonths, const double& revDiscountOpt,
                           const int& dayCount, AnnSeq& periods);
double TStepRentFcstCollarC(const TimePeriod& time, const Date& rentStart, const Date& finish,
                            const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                            const DateRange& reviewDates, const NumberRange& annRents, const NumberRange& annRentCaps,
                            const NumberRange& annRentFloors, const int& reviewMonths, const double& revDiscountOpt,
                            const int& dayCount, AnnSeq& cashBasis);
