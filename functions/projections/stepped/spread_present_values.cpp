/*
 * Checks DayCount and the discount rate, then has presentValueOverCashBasis discount each
 * cash-basis period's UniSpreadC payment to NPVDate.
 */
#include "functions/projections/stepped/spread_present_values.h"

#include "foundation/bound_checks.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/cash_basis_walk.h"
#include "functions/discounting/discount_checks.h"
#include "functions/projections/spreads/uniform_spread.h"

double PVUniSpread(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
                   const double& total, const int& dayCount, AnnSeq& cashBasis, const int& discountDayCount,
                   AnnSeq& discountPeriods)
{
    ErrorContext context("PVUniSpread", "");
    BoundChecks bounds(context);
    checkDayCount(bounds);
    checkDiscountRate(bounds);
    const bool inclusive = false;
    // Two exclusive steps past Finish: with sequence dates D1 < D2 < D3 and Finish equal to D1,
    // last is D3.
    const Date last = cashBasis.nextDate(cashBasis.nextDate(finish, inclusive), inclusive);
    return presentValueOverCashBasis(context, {npvDate, discountRateAPR, discountDayCount, discountPeriods}, start,
                                     last, cashBasis, [&](const TimePeriod& period) {
                                         // Each period's payment comes from UniSpreadC over the
                                         // whole Start to Finish spread; start and last only bound
                                         // the walk.
                                         return UniSpreadC(period, start, finish, total, dayCount, cashBasis);
                                     });
}
