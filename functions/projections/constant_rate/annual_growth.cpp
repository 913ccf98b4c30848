/*
 * Projects a growing annual rate onto a time period, on the accrual basis and on a cash basis.
 * Each accrual form checks the variables, runs accrualOpeningEndsAtZero and then traces its
 * amount; AnnGrow is ConGrow with 12-month reviews, ConGrow finds the first review and hands the
 * work to ConGrowMkt, and ConGrowQ integrates in closed form. Each cash form checks the variables
 * and hands its accrual form to paidInPeriod with the cash period and the same CashBasis sequence,
 * so the accrual form's checks and opening run again inside it. The linear forms only check and
 * give 0.
 */
#include "functions/projections/constant_rate/annual_growth.h"

#include <algorithm>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/cash_basis.h"
#include "functions/projections/constant_rate/market_review.h"
#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/projections/growth/growth_integrals.h"

namespace {

// AnnGrow reviews once a year.
const int annualReviewMonths = 12;

// Returns the amount unchanged, so each call site can trace and return in one expression.
double traced(const ErrorContext& context, const double& amount)
{
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

}  // namespace

double AnnGrow(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
               const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("AnnGrow", "");
    checkBaseAndDayCountVariables(context);
    // Runs before any computation: a period with nothing in the window returns 0 with its note and
    // no " : AmtCalcd=" line.
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    return traced(context, ConGrow(time, start, finish, annualRate, growthDates, growthRates, annualReviewMonths,
                                   dayCount, periods));
}

double AnnGrowC(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount,
                AnnSeq& cashBasis)
{
    ErrorContext context("AnnGrowC", "");
    checkBaseAndDayCountVariables(context);
    // CashBasis is passed as AnnGrow's own sequence, so the accrual form measures across the list
    // that paidInPeriod placed the cash period in.
    return paidInPeriod(context, time, start, finish, cashBasis, [&](const TimePeriod& cashPeriod) {
        return AnnGrow(cashPeriod, start, finish, annualRate, growthDates, growthRates, dayCount, cashBasis);
    });
}

double ConGrow(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
               const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
               const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("ConGrow", "");
    checkBaseAndDayCountVariables(context);
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    Date firstReview;
    const bool reviewOnDateIsNext = false;
    // Growth dates are read from position 1 on, so get(1) is the first date. For example, with the
    // first growth date 1 Mar 2020, Start 15 Jan 2021 and 12 review months, the grid runs 1 Mar
    // 2020, 1 Mar 2021 and so on.
    const Date gridStart = growthDates.length() >= 1 ? growthDates.get(1) : start;
    firstReview = start.reviewAfter(gridStart, reviewMonths, reviewOnDateIsNext);
    // The annual rate is passed both as the market rate and as the initial rate, so before the
    // first review the rate is AnnualRate, and each review moves it to AnnualRate grown by the
    // schedule.
    return traced(context, ConGrowMkt(time, start, finish, firstReview, annualRate, annualRate, growthDates,
                                      growthRates, reviewMonths, dayCount, periods));
}

double ConGrowC(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
                const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("ConGrowC", "");
    checkBaseAndDayCountVariables(context);
    return paidInPeriod(context, time, start, finish, cashBasis, [&](const TimePeriod& cashPeriod) {
        return ConGrow(cashPeriod, start, finish, annualRate, growthDates, growthRates, reviewMonths, dayCount,
                       cashBasis);
    });
}

double ConGrowQ(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                const Date& growthStart, const double& growthRate, const int& reviewMonths, const int& dayCount,
                AnnSeq& periods)
{
    ErrorContext context("ConGrowQ", "");
    // Unlike ConGrowQC, which checks only Base and DayCount, this form also checks the
    // ReviewMonths variable; the cash form meets that check when it calls in here.
    checkBaseDayCountAndReviewMonthsVariables(context);
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    // Months count from Start, so a span beginning before it begins at it.
    const Date periodFinish = time.finish();
    // For example, a period ending 31 Dec 2024 with Finish 30 Jun 2024 integrates only up to 30
    // Jun 2024.
    const Date spanEnd = std::min(periodFinish, finish);
    return traced(context, growthIntegralBetween(annualRate, growthRate, start, growthStart, time.start(), spanEnd,
                                                 dayCount, periods, reviewMonths, context));
}

double ConGrowQC(const TimePeriod& time, const Date& start, const Date& finish, const double& annualRate,
                 const Date& growthStart, const double& growthRate, const int& reviewMonths, const int& dayCount,
                 AnnSeq& cashBasis)
{
    ErrorContext context("ConGrowQC", "");
    checkBaseAndDayCountVariables(context);
    return paidInPeriod(context, time, start, finish, cashBasis, [&](const TimePeriod& cashPeriod) {
        // The closed form receives CashBasis as its sequence, as the other cash forms do.
        return ConGrowQ(cashPeriod, start, finish, annualRate, growthStart, growthRate, reviewMonths, dayCount,
                        cashBasis);
    });
}

double LinGrow(const TimePeriod& time, const Date& start, const Date& finish, const double& /*annualRate*/,
               const double& /*growthRate*/, const int& /*dayCount*/, AnnSeq& /*periods*/)
{
    ErrorContext context("LinGrow", "");
    checkBaseAndDayCountVariables(context);
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    // Reached only by a period inside the window; the rate arguments are never read.
    traceNotImplemented(context);
    return 0.0;
}

double LinGrowC(const TimePeriod& /*time*/, const Date& /*start*/, const Date& /*finish*/,
                const double& /*annualRate*/, const double& /*growthRate*/, const int& /*dayCount*/,
                AnnSeq& /*cashBasis*/)
{
    // Unlike the other cash forms, this skips paidInPeriod, so there is no cash opening, no " :
    // AmtCalcdC=" line and CashBasis is left untouched.
    ErrorContext context("LinGrowC", "");
    checkBaseAndDayCountVariables(context);
    traceNotImplemented(context);
    return 0.0;
}
