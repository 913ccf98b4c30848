/*
 * Values cash flows a whole number of months apart, flow i falling (i - 1) x interval months after
 * the first. EvenNpvFunction keeps the addresses of the caller's range and interval. Its prepare
 * trims the range and fixes the count, its value gives the root finder its form of the sum, and
 * its presentValue sums flow by flow. IRRE, IRREX and PVE check the interval, build the object,
 * turn a zero interval into 1, return 0 for an empty range and only then prepare. The payback
 * routines place the point paybackPoint finds on the calendar in months from the start.
 */
#include "functions/discounting/cashflows/even_cashflows.h"

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date_utils.h"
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

// What a zero interval becomes; the checks have already run on the interval as it was given.
const int defaultInterval = 1;

void checkInterval(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkEvenTimeInterval(bounds);
}

// Months of (i - 1) intervals, multiplied in double: an integer product of a large interval
// would overflow.
double monthsAfterStart(const int& interval, const int& intervals) { return static_cast<double>(interval) * intervals; }

// Writes through the reference into the caller's variable, so the object built just before, which
// reads the interval by address, sees 1 at every evaluation; a non-zero interval passes untouched
// with nothing traced.
void takeZeroIntervalAsOne(const ErrorContext& context, int& evenTimeInterval)
{
    if (evenTimeInterval != 0) return;
    traceNote(context, resultTraceLevel, [&] {
        return "A zero EvenTimeInterval was specified, resetting to 1 (the default)";
    });
    evenTimeInterval = defaultInterval;
}

}  // namespace

// Below -100% the factors have no single sign and nothing is scaled, so the sum is taken flow by
// flow with pow; otherwise the spacing is interval / 12 years, 0.25 for an interval of 3, with the
// first flow at 0 years.
double EvenNpvFunction::value(const double& rate)
{
    if (isBelowMinusOne(rate)) return presentValue(rate, DiscountPower::byPow);
    return solvableEvenlySpacedSum(*flows_, count_, rate, 0.0, *interval_ * oneTwelfth);
}

void EvenNpvFunction::prepare()
{
    // Source and target are the same range, so the caller's range loses its trailing zero flows
    // and count_ follows its new length.
    trimToNonZero(*flows_, *flows_);
    count_ = flows_->length();
}

double EvenNpvFunction::presentValue(const double& rate, DiscountPower power) const
{
    const int interval = *interval_;
    // Flow i is (i - 1) x interval / 12 years out: with an interval of 3 the third flow is 6
    // months, 0.5 years, away.
    return termByTermSum(*flows_, count_, FlowGrowth(rate, power),
                         [&](const int& i) { return monthsAfterStart(interval, i - 1) * oneTwelfth; });
}

double IRRE(CashFlows& evenCashFlows, int& evenTimeInterval)
{
    ErrorContext context("IRRE", "");
    checkInterval(context);
    EvenNpvFunction npv(evenCashFlows, evenTimeInterval);
    // The reset after the object is made still reaches it, since the object reads the interval
    // only through its address.
    takeZeroIntervalAsOne(context, evenTimeInterval);
    // An empty range returns 0 before prepare and the solver, with nothing traced.
    if (evenCashFlows.length() == 0) return 0.0;
    npv.prepare();
    return rateOfReturn(npv, context);
}

double IRREX(CashFlows& evenCashFlows, const double& low, const double& high, const double& accuracy,
             int& evenTimeInterval)
{
    ErrorContext context("IRREX", "");
    checkInterval(context);
    EvenNpvFunction npv(evenCashFlows, evenTimeInterval);
    takeZeroIntervalAsOne(context, evenTimeInterval);
    if (evenCashFlows.length() == 0) return 0.0;
    npv.prepare();
    return rateOfReturnWithin(npv, context, low, high, accuracy);
}

double PVE(const Date& npvDate, const double& discountRateAPR, CashFlows& evenCashFlows, const Date& evenTimeStart,
           int& evenTimeInterval)
{
    ErrorContext context("PVE", "");
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    checkEvenTimeInterval(bounds);
    EvenNpvFunction npv(evenCashFlows, evenTimeInterval);
    takeZeroIntervalAsOne(context, evenTimeInterval);
    if (evenCashFlows.length() == 0) return 0.0;
    npv.prepare();
    const double years = yearsBetween(npvDate, evenTimeStart);
    // The sum is valued at the first flow and then divided by the growth over
    // yearsBetween(npvDate, EvenTimeStart) years; an overflowed value is refused.
    const double value = finitePresentValue(
        context, npv.presentValue(discountRateAPR) / discountGrowth(discountRateAPR).factor(years), discountRateAPR);
    traceResult(context, " : NPV=", value, resultTraceLevel);
    return value;
}

Date PaybackE(CashFlows& evenCashFlows, const Date& evenTimeStart, const int& evenTimeInterval, const double&,
              const int& interpolate, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("PaybackE", "");
    BoundChecks bounds(context);
    checkDayCount(bounds);
    checkEvenTimeInterval(bounds);
    // Flows -100, 60, 60 first reach a non-negative running total at flow 3, with fraction 40 / 60
    // = 2/3; a position of 0 comes only from an empty range and leaves the null Date.
    const PaybackPoint point = paybackPoint(evenCashFlows, context);
    Date result;
    if (point.position > 0) {
        // Without interpolation the date is position x interval months from the start, 18 months
        // for position 3 and an interval of 6; with it, ((position - 1) + fraction) x interval
        // months, 16 in that example, go to DpMX with the day count.
        result = interpolate == 0 ? DpM(evenTimeStart, monthsAfterStart(evenTimeInterval, point.position))
                                  : DpMX(evenTimeStart, ((point.position - 1) + point.fraction) * evenTimeInterval,
                                         dayCount, periods);
    }
    traceDateResult(context, " : PayBackDate=", result, resultTraceLevel);
    return result;
}

Date PayBackDiscE(const double& discountRateAPR, CashFlows& evenCashFlows, const Date& evenTimeStart,
                  const int& evenTimeInterval, const double& further, const int& interpolate, const int& dayCount,
                  AnnSeq& periods)
{
    ErrorContext context("PayBackDiscE", "");
    BoundChecks bounds(context);
    checkDayCount(bounds);
    checkDiscountRate(bounds);
    checkEvenTimeInterval(bounds);
    // Overwrites the caller's range: flow i is multiplied by PVOne from its due date, (i - 1) x
    // interval months after the start, back to the start, so PaybackE then sees discounted flows.
    discountInPlace(evenCashFlows, [&](const int& i) {
        const Date due = DpM(evenTimeStart, monthsAfterStart(evenTimeInterval, i - 1));
        return PVOne(due, evenTimeStart, discountRateAPR, dayCount, periods);
    });
    const Date result =
        PaybackE(evenCashFlows, evenTimeStart, evenTimeInterval, further, interpolate, dayCount, periods);
    traceDateResult(context, " : PayBackDate=", result, resultTraceLevel);
    return result;
}

double EECF()
{
    ErrorContext context("EECF", "");
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    // Only the argument checks run; the result is always 0.
    checkEvenTimeInterval(bounds);
    traceResult(context, " : Result=", 0.0, resultTraceLevel);
    return 0.0;
}
