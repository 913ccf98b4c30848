/*
 * Sums payments that each fall on a date of their own, each multiplied by its discount factor
 * between the valuation date and its date, and refuses a sum that overflowed. PVMkPmtsSF sums only
 * those dated from Start up to, not including, Finish.
 */
#include "functions/discounting/cashflows/payment_present_values.h"

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/day_count.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/discounting/cashflows/discounted_sum.h"
#include "functions/discounting/discount_checks.h"

namespace {

// Payment i discounted to the valuation date, or compounded to it when paid before.
double discountedPayment(ErrorContext& context, const Date& npvDate, const double& rate,
                         const DateRange& pmtDates, const NumberRange& pmts, const int& i,
                         const int& dayCount, AnnSeq& periods)
{
    // Payment and date share the index i, so the date range needs at least as many entries as the
    // payments.
    return pmts.get(i) * discountFactorBetween(rate, npvDate, pmtDates.get(i), dayCount, periods, context);
}

double tracedPresentValue(ErrorContext& context, const double& sum, const double& rate)
{
    // finitePresentValue refuses an overflowed sum instead of returning it, so the trace below is
    // never reached in that case.
    const double value = finitePresentValue(context, sum, rate);
    traceResult(context, " : NPV=", value, resultTraceLevel);
    return value;
}

}  // namespace

double PVMkPmts(const Date& npvDate, const double& discountRateAPR, const DateRange& pmtDates,
                const NumberRange& pmts, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("PVMkPmts", "");
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    double sum = 0.0;
    // The count is that of the payments; an empty list sums to 0 and is still traced.
    for (int i = 1; i <= pmts.length(); ++i)
        sum += discountedPayment(context, npvDate, discountRateAPR, pmtDates, pmts, i, dayCount, periods);
    return tracedPresentValue(context, sum, discountRateAPR);
}

double PVMkPmtsSF(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
                  const DateRange& pmtDates, const NumberRange& pmts, const int& dayCount,
                  AnnSeq& periods)
{
    ErrorContext context("PVMkPmtsSF", "");
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    double sum = 0.0;
    for (int i = 1; i <= pmts.length(); ++i) {
        const Date due = pmtDates.get(i);
        // The first date on or after Finish ends the walk and dates before Start are skipped, so
        // Start is included and Finish is not.
        if (due >= finish) break;
        if (due >= start)
            sum += discountedPayment(context, npvDate, discountRateAPR, pmtDates, pmts, i, dayCount, periods);
    }
    return tracedPresentValue(context, sum, discountRateAPR);
}
