/*
 * Values stepped rents by walking the cash basis: each present-value routine checks the argument
 * variables, then presentValueOfSchedule hands the walk a closure that pays each period through
 * the rent's cash-timing form. The discount basis is built inline from NPVDate, the rate,
 * DiscDayCount and DiscPeriods. The routines for rents reviewed every so many months and for grown
 * markets stop after their checks through notImplemented.
 */
#include "functions/projections/rents/rent_present_values.h"

#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "functions/common/result_trace.h"
#include "functions/discounting/cash_basis_walk.h"
#include "functions/projections/rents/rent_checks.h"
#include "functions/projections/rents/stepped_rents.h"

namespace {

// These flags tell the review checks whether to check FcstBase.
constexpr bool forecastMarket = true;
constexpr bool grownMarket = false;

template <class CashAmount>
double presentValueOfSchedule(ErrorContext& context, const DateRange& schedule, const DiscountBasis& discounting,
                              const Date& rentStart, AnnSeq& cashBasis, CashAmount&& cashAmount)
{
    // An empty schedule has no last date to end the walk on, so it gives 0 before any walk.
    if (schedule.length() == 0)
        return 0.0;
    // get is read from 1, so with three scheduled dates the walk ends on get(3); it starts at
    // RentStart, not at the first scheduled date.
    return presentValueOverCashBasis(context, discounting, rentStart, schedule.get(schedule.length()), cashBasis,
                                     cashAmount);
}

// The checks run first, so a bound error in the argument variables is still raised even though
// nothing is valued.
double notImplemented(const char* name, const ReviewVariables& review)
{
    ErrorContext context(name, "");
    checkRentDiscountingVariables(context, review);
    traceNotImplemented(context);
    return 0.0;
}

}  // namespace

double PVTStepRent(const Date& npvDate, const double& discountRateAPR, const Date& rentStart, const DateRange& toDates,
                   const NumberRange& annRents, const int& dayCount, AnnSeq& cashBasis, const int& discDayCount,
                   AnnSeq& discPeriods)
{
    ErrorContext context("PVTStepRent", "");
    checkRentDiscountingVariables(context);
    // cashBasis serves twice: as the walk's sequence and as the cash basis TStepRentC places each
    // period on.
    return presentValueOfSchedule(context, toDates, {npvDate, discountRateAPR, discDayCount, discPeriods}, rentStart,
                                  cashBasis, [&](const TimePeriod& period) {
                                      return TStepRentC(period, rentStart, toDates, annRents, dayCount, cashBasis);
                                  });
}

double PVTStepRentFcst(const Date& npvDate, const double& discountRateAPR, const Date& rentStart, const Date& finish,
                       const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                       const DateRange& reviewDates, const NumberRange& annRents, const int& reviewMonths,
                       const double& revDiscountOpt, const int& dayCount, AnnSeq& cashBasis,
                       const int& discDayCount, AnnSeq& discPeriods)
{
    ErrorContext context("PVTStepRentFcst", "");
    // These are the specified-review checks with a forecast market: FcstBase, RevDiscountOpt
    // within its bounds and ReviewMonths, run after DayCount and DiscountRateAPR.
    checkRentDiscountingVariables(context, specifiedReviews(forecastMarket));
    return presentValueOfSchedule(context, reviewDates, {npvDate, discountRateAPR, discDayCount, discPeriods},
                                  rentStart, cashBasis, [&](const TimePeriod& period) {
                                      return TStepRentFcstC(period, rentStart, finish, fcstVals, startFcst, fcstBase,
                                                            reviewDates, annRents, reviewMonths, revDiscountOpt,
                                                            dayCount, cashBasis);
                                  });
}

double PVRentFcst(const Date&, const double&, const Date&, const Date&, const Date&, const double&, const NumberRange&,
                  const Date&, const int&, const int&, const double&, const int&, AnnSeq&, const int&, AnnSeq&)
{
    // The arguments are unnamed: only the checks of a forecast market reviewed every ReviewMonths
    // months are run.
    return notImplemented("PVRentFcst", everyReviewMonths(forecastMarket));
}

double PVRentGrow(const Date&, const double&, const Date&, const Date&, const Date&, const double&, const double&,
                  const DateRange&, const NumberRange&, const int&, const double&, const int&, AnnSeq&, const int&,
                  AnnSeq&)
{
    return notImplemented("PVRentGrow", everyReviewMonths(grownMarket));
}

double PVTStepRentGrow(const Date&, const double&, const Date&, const Date&, const double&, const DateRange&,
                       const NumberRange&, const DateRange&, const NumberRange&, const int&, const double&,
                       const int&, AnnSeq&, const int&, AnnSeq&)
{
    return notImplemented("PVTStepRentGrow", specifiedReviews(grownMarket));
}
