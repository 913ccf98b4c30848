/*
 * Gives cash flows on their own dates a net-present-value function measured from the first date.
 * Its terms method measures every date once by the day count and keeps the non-zero flows with
 * their years. solvableSum builds the root finder's scaled form over those terms. Callers
 * construct the function, call prepare to fix the count from the dates, and then either solve for
 * a rate of return or take presentValue; PVT moves that value from the first date to NPVDate. The
 * payback routines find the flow that pays back and date it, optionally interpolating from the
 * date before.
 */
#include "functions/discounting/cashflows/dated_cashflows.h"

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date_utils.h"
#include "foundation/calendar/day_count.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/dates/date_shift.h"
#include "functions/discounting/cashflows/rate_of_return.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/rates/discount_factors.h"

namespace {

// Dates before the first give negative months in terms; PayBackT passes the negation, since its
// interval always runs forward.
const bool negativeMonthsAllowed = true;

// Both checks run through one BoundChecks on the routine's context.
void checkDayCountAndRate(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkDayCount(bounds);
    checkDiscountRate(bounds);
}

}  // namespace

const std::vector<DatedTerm>& DatedNpvFunction::terms()
{
    // Once measured, the terms are reused except while tracing. Remeasuring also drops the
    // solvable form, whose rooms were computed from the old terms and which points at this vector.
    if (measured_ && !TraceWindow::isOn()) return terms_;
    solvableSum_.reset();
    terms_.clear();
    if (count_ > 0) {
        // Ranges are read from index 1, and each date is measured against the first, which gives 0
        // years for the first date itself.
        const Date first = dates_->get(1);
        for (int i = 1; i <= count_; ++i) {
            const double months =
                signedMonthsBetween(first, dates_->get(i), *dayCount_, *periods_, negativeMonthsAllowed, *caller_);
            const double flow = flows_->get(i);
            if (flow != 0) terms_.push_back({flow, months * oneTwelfth});
        }
    }
    measured_ = true;
    return terms_;
}

const SolvableDatedSum& DatedNpvFunction::solvableSum()
{
    const std::vector<DatedTerm>& measured = terms();
    // terms() must run first: when it remeasures it resets the form, which is then rebuilt here
    // over the new terms.
    if (!solvableSum_) solvableSum_.emplace(measured);
    return *solvableSum_;
}

double DatedNpvFunction::value(const double& rate)
{
    // Below -100% the direct sum by pow is used; otherwise the scaled form the root finder needs.
    if (isBelowMinusOne(rate)) return presentValue(rate, DiscountPower::byPow);
    return solvableSum().at(rate);
}

// The count follows the dates, so flows past the last date are ignored. prepare does not clear
// measured_, so a count changed after the first evaluation is not remeasured except while tracing.
void DatedNpvFunction::prepare() { count_ = dates_->length(); }

double DatedNpvFunction::presentValue(const double& rate, DiscountPower power)
{
    const FlowGrowth growth(rate, power);
    double sum = 0.0;
    // Each kept flow is divided by the growth over its own years from the first date.
    for (const DatedTerm& term : terms()) sum += term.flow / growth.over(term.years);
    return sum;
}

double IRRT(const CashFlowDates& dates, const CashFlows& cashflows, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("IRRT", "");
    checkDayCountVariable(context);
    DatedNpvFunction npv(dates, cashflows, dayCount, periods, context);
    // The emptiness check is on the flows, not on the dates.
    if (cashflows.length() == 0) return 0.0;
    npv.prepare();
    return rateOfReturn(npv, context);
}

double IRRTX(const CashFlowDates& dates, const CashFlows& cashflows, const double& low, const double& high,
             const double& accuracy, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("IRRTX", "");
    checkDayCountVariable(context);
    DatedNpvFunction npv(dates, cashflows, dayCount, periods, context);
    if (cashflows.length() == 0) return 0.0;
    npv.prepare();
    return rateOfReturnWithin(npv, context, low, high, accuracy);
}

double PVT(const Date& npvDate, const double& discountRateAPR, const CashFlowDates& dates, const CashFlows& cashflows,
           const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("PVT", "");
    checkDayCountAndRate(context);
    DatedNpvFunction npv(dates, cashflows, dayCount, periods, context);
    if (cashflows.length() == 0) return 0.0;
    npv.prepare();
    const double atFirstDate = npv.presentValue(discountRateAPR);
    // Unlike the terms, this gap is measured by yearsBetween rather than by the caller's day count
    // and sequence.
    const double years = yearsBetween(npvDate, dates.get(1));
    const double value =
        finitePresentValue(context, atFirstDate / discountGrowth(discountRateAPR).factor(years), discountRateAPR);
    traceResult(context, " : NPV=", value, resultTraceLevel);
    return value;
}

Date PayBackT(const CashFlowDates& dates, const CashFlows& cashflows, const double&, const int& interpolate,
              const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("PayBackT", "");
    checkDayCountVariable(context);
    const PaybackPoint point = paybackPoint(cashflows, context);
    Date result;
    // Without interpolation the payback date is the date of the flow that pays back; a position of
    // 0 leaves the default Date.
    if (point.position > 0 && interpolate == 0) {
        result = dates.get(point.position);
    } else if (point.position > 0) {
        // The first flow has no date before it: a first flow that pays back does so on its date.
        const Date from = dates.get(point.position == 1 ? 1 : point.position - 1);
        // Months from the previous date to the payback date, times the share needed. Dates on 1
        // January and 1 July with position 2 and fraction 0.5 give about 3 months after 1 January.
        // For position 1 the two dates coincide and the first date results.
        const double months =
            signedMonthsBetween(from, dates.get(point.position), dayCount, periods, !negativeMonthsAllowed, context) *
            point.fraction;
        result = DpMX(from, months, dayCount, periods);
    }
    traceDateResult(context, " : PayBackDate=", result, resultTraceLevel);
    return result;
}

Date PayBackDiscT(const double& discountRateAPR, const CashFlowDates& dates, CashFlows& cashflows,
                  const double& further, const int& interpolate, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("PayBackDiscT", "");
    checkDayCountAndRate(context);
    // Each flow is replaced by its value at the first date, using its own date and the caller's
    // day count and sequence; the caller's range keeps these values.
    discountInPlace(cashflows,
                    [&](const int& i) { return PVOne(dates.get(i), dates.get(1), discountRateAPR, dayCount, periods); });
    // PayBackT checks the day count again and traces its own result first.
    const Date result = PayBackT(dates, cashflows, further, interpolate, dayCount, periods);
    traceDateResult(context, " : PayBackDate=", result, resultTraceLevel);
    return result;
}

double EACFT()
{
    ErrorContext context("EACFT", "");
    // Only the day count is checked; the result is always 0.
    checkDayCountVariable(context);
    traceNotImplemented(context);
    return 0.0;
}
