/*
 * Treats a range of cash flows as falling one year apart from a start date and wraps it in
 * AnnualNpvFunction. That function's prepare trims trailing zero flows and fixes the count that
 * value and presentValue sum over. The rate-of-return routines hand the function to the root
 * finder. PVA values the flows at their first date and shifts the result to NPVDate by signed
 * months. The payback routines find the year in which the running total turns and convert it to a
 * date; the discounted form first discounts the caller's flows in place.
 */
#include "functions/discounting/cashflows/annual_cashflows.h"

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/day_count.h"
#include "foundation/numeric_utils.h"
#include "foundation/range/range_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/dates/date_shift.h"
#include "functions/discounting/cashflows/rate_of_return.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/rates/discount_factors.h"

namespace {

// Converts the interpolated payback position, counted in years, to the months DpMX takes.
const double monthsInYear = 12.0;
// Passed to signedMonthsBetween so that a start date before NPVDate gives negative years.
const bool negativeMonthsAllowed = true;

}  // namespace

double AnnualNpvFunction::value(const double& rate)
{
    // Below -100% the scaled form is bypassed for a direct term-by-term sum by pow; otherwise flow
    // i sits at i - 1 years (first 0, step 1) in the form the root finder uses.
    if (isBelowMinusOne(rate)) return presentValue(rate, DiscountPower::byPow);
    return solvableEvenlySpacedSum(*flows_, count_, rate, 0.0, 1.0);
}

void AnnualNpvFunction::prepare()
{
    // Trims the caller's own range in place. count_ must be set here before any evaluation,
    // because until then every sum covers no flows.
    trimToNonZero(*flows_, *flows_);
    count_ = flows_->length();
}

double AnnualNpvFunction::presentValue(const double& rate, DiscountPower power) const
{
    return termByTermSum(*flows_, count_, FlowGrowth(rate, power), [](const int& i) { return i - 1.0; });
}

double IRRA(CashFlows& annualCashFlows)
{
    ErrorContext context("IRRA", "");
    AnnualNpvFunction npv(annualCashFlows);
    // An empty range returns 0 before prepare, so the root finder is never given an empty sum.
    if (annualCashFlows.length() == 0) return 0.0;
    npv.prepare();
    return rateOfReturn(npv, context);
}

double IRRAX(CashFlows& annualCashFlows, const double& low, const double& high, const double& accuracy)
{
    ErrorContext context("IRRAX", "");
    AnnualNpvFunction npv(annualCashFlows);
    if (annualCashFlows.length() == 0) return 0.0;
    npv.prepare();
    return rateOfReturnWithin(npv, context, low, high, accuracy);
}

double PVA(const Date& npvDate, const double& discountRateAPR, CashFlows& annualCashFlows, const Date& startAnnDate,
           const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("PVA", "");
    BoundChecks bounds(context);
    checkDayCount(bounds);
    checkDiscountRate(bounds);
    AnnualNpvFunction npv(annualCashFlows);
    if (annualCashFlows.length() == 0) return 0.0;
    npv.prepare();
    // Signed years from NPVDate to the first flow. Dividing the value at the first flow by the
    // growth over these years moves it to NPVDate, and finitePresentValue throws rather than
    // return an infinite result.
    const double years =
        signedMonthsBetween(npvDate, startAnnDate, dayCount, periods, negativeMonthsAllowed, context) * oneTwelfth;
    const double value = finitePresentValue(
        context, divideOrZero(npv.presentValue(discountRateAPR), discountGrowth(discountRateAPR).factor(years)),
        discountRateAPR);
    traceResult(context, " : NPV=", value, resultTraceLevel);
    return value;
}

Date PayBackA(CashFlows& annualCashFlows, const Date& startAnnDate, const double&, const int& interpolate,
              const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("PayBackA", "");
    checkDayCountVariable(context);
    const PaybackPoint point = paybackPoint(annualCashFlows, context);
    Date result;
    // A position of 0 means the flows never pay back and leaves the default Date. With position 3
    // and fraction 0.25, interpolation gives (2 + 0.25) * 12 = 27 months after the start; without
    // it the result is DpY by 3 years.
    if (point.position > 0) {
        result = interpolate == 0
                     ? DpY(startAnnDate, point.position)
                     : DpMX(startAnnDate, ((point.position - 1) + point.fraction) * monthsInYear, dayCount, periods);
    }
    traceDateResult(context, " : PayBackDate=", result, resultTraceLevel);
    return result;
}

Date PayBackDiscA(const double& discountRateAPR, CashFlows& annualCashFlows, const Date& startAnnDate,
                  const double& further, const int& interpolate, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("PayBackDiscA", "");
    BoundChecks bounds(context);
    checkDayCount(bounds);
    checkDiscountRate(bounds);
    // Flow i, due i - 1 years after the start, is replaced by its value at the start date, and the
    // caller's range keeps these discounted values afterwards.
    discountInPlace(annualCashFlows, [&](const int& i) {
        const Date due = DpY(startAnnDate, i - 1);
        return PVOne(due, startAnnDate, discountRateAPR, dayCount, periods);
    });
    // PayBackA repeats the day-count check and writes its own trace line before this one.
    const Date result = PayBackA(annualCashFlows, startAnnDate, further, interpolate, dayCount, periods);
    traceDateResult(context, " : PayBackDate=", result, resultTraceLevel);
    return result;
}

double EACF()
{
    ErrorContext context("EACF", "");
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    // Only the discount rate is checked; the result is always 0.
    traceNotImplemented(context);
    return 0.0;
}
