/*
 * Projects a rate that is reviewed to market onto one time period. ConGrowMkt picks one of three
 * cases. A period ending before FirstReview uses Con at AnnualRate. A schedule with no growth
 * dates, or one whose first growth date comes after the period, uses Projection::beforeGrowth.
 * Otherwise withGrowth adds the part before the first growth date to one closed-form piece for
 * each growth date that reaches the period. The C forms run their accrual forms on each cash
 * period chosen by paidInPeriod. ConGrowMktQ values one growth rate as a single integral.
 */
#include "functions/projections/constant_rate/market_review.h"

#include <algorithm>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date_helpers.h"
#include "foundation/calendar/time_period.h"
#include "foundation/constants.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/cash_basis.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/projections/growth/grow.h"
#include "functions/projections/growth/growth_integrals.h"

namespace {


// The arguments every piece of one projection shares.
struct Projection {
    // Every member refers to the caller's arguments, so a Projection must not outlive the
    // ConGrowMkt call that builds it.
    const TimePeriod& time;
    const Date& start;
    const Date& finish;
    const Date& firstReview;
    const double& reviewedRate;
    const double& annualRate;
    const DateRange& growthDates;
    const NumberRange& growthRates;
    const int& reviewMonths;
    const int& dayCount;
    AnnSeq& periods;

    // The rate over the part of the period inside the window from `from` to `to`.
    double con(const Date& from, const Date& to, const double& rate) const
    {
        // Con runs its own opening on this window, so a sub-window that the period misses
        // contributes 0.
        return Con(time, from, to, rate, dayCount, periods);
    }
    // Before FirstReview, AnnualRate; from it until `until`, ReviewedRate: the reviews before
    // growth starts set the rate to the market's starting value.
    double beforeGrowth(const Date& until) const
    {
        // The reviewed part starts at the later of FirstReview and Start. With Start in January
        // and FirstReview in July, ReviewedRate runs from July to `until`, and AnnualRate from
        // January to July.
        const double reviewed = con(std::max(firstReview, start), until, reviewedRate);
        // The AnnualRate part ends at FirstReview, or at Finish if that comes first.
        return reviewed + con(start, std::min(firstReview, finish), annualRate);
    }
};

// Within the piece of growth date i: the rate set at the last review on or before the growth date
// runs on until the first review after it; from that review on it is the market rate of that
// review, growing one review interval at a time at the piece's rate.
double withGrowth(ErrorContext& context, const Projection& p)
{
    Date pieceStart;
    Date pieceEnd;
    Date lastReviewBefore;
    Date firstReviewAfter;
    const int growthDateCount = p.growthDates.length();
    // withGrowth is reached only when GrowthDates is non-empty, so the first element exists.
    const Date firstGrowthDate = p.growthDates.get(1);
    // The running total starts with everything up to the first growth date, or up to Finish if it
    // comes earlier.
    double total = p.beforeGrowth(std::min(firstGrowthDate, p.finish));
    traceNote(context, noteTraceLevel, [&] {
        return "Number of GrowthDates from " + firstGrowthDate.toText() + " to " +
               p.growthDates.get(growthDateCount).toText() + " = " + intToText(growthDateCount);
    });
    const Date periodStart = p.time.start();
    const Date periodFinish = p.time.finish();
    const bool reviewOnDateIsNext = false;
    for (int i = 1; i <= growthDateCount; ++i) {
        const Date growthDate = p.growthDates.get(i);
        // Stopping at the first growth date after the period means the dates are taken in
        // ascending order.
        if (growthDate > periodFinish)
            break;
        // The last growth date's piece is bounded only by the period's finish and Finish.
        const Date nextGrowthDate = i < growthDateCount ? p.growthDates.get(i + 1) : dateLimit;
        // A piece starts no earlier than its growth date, the period, the window or the first
        // review.
        pieceStart = std::max({growthDate, periodStart, p.start, p.firstReview});
        pieceEnd = std::min({periodFinish, nextGrowthDate, p.finish});
        // A reversed piece is collapsed to zero length, and the test below skips it.
        if (pieceEnd < pieceStart)
            pieceEnd = pieceStart;
        lastReviewBefore = growthDate.reviewBefore(p.firstReview, p.reviewMonths, reviewOnDateIsNext);
        firstReviewAfter = growthDate.reviewAfter(p.firstReview, p.reviewMonths, reviewOnDateIsNext);
        // Both rates are ReviewedRate grown along the schedule to the reviews that bracket the
        // growth date.
        const double rateAfter = Grow(firstReviewAfter, p.reviewedRate, p.growthDates, p.growthRates, noReviews);
        const double rateBefore = Grow(lastReviewBefore, p.reviewedRate, p.growthDates, p.growthRates, noReviews);
        if (!(pieceEnd > pieceStart))
            continue;
        // Grow has refused a rate below -1 of a piece valued, at this growth date or an earlier one.
        const double piece =
            reviewGrowthIntegralBetween(rateAfter, rateBefore, p.growthRates.get(i), growthDate, firstReviewAfter, pieceStart,
                                        pieceEnd, p.dayCount, p.periods, p.reviewMonths, context);
        // The note shows the new total truncated to an integer, followed by the old total and the
        // piece.
        traceNote(context, stepTraceLevel, [&] {
            return "AmtCalcd=" + intToText(truncateToInt(total + piece)) + "(" +
                   doubleToText(total) + "+" + doubleToText(piece);
        });
        total += piece;
    }
    return total;
}

}  // namespace

double ConGrowMkt(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                  const double& reviewedRate, const double& annualRate, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& reviewMonths, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("ConGrowMkt", "");
    // The checks read the Base, DayCount and ReviewMonths variables, not the arguments of this
    // call.
    checkBaseDayCountAndReviewMonthsVariables(context);
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    const Projection projection{time,        start,       finish,       firstReview, reviewedRate, annualRate,
                                growthDates, growthRates, reviewMonths, dayCount,    periods};
    const Date periodFinish = time.finish();
    double amount;
    if (periodFinish < firstReview) {
        traceNote(context, resultTraceLevel, "Simple Case: timeperiod precedes first review date, using Con");
        amount = projection.con(start, finish, annualRate);
    } else if (growthDates.length() == 0 || periodFinish < growthDates.get(1)) {
        traceNote(context, resultTraceLevel, "Simple Case: No growth in the specified timeperiod, using Con");
        amount = projection.beforeGrowth(finish);
    } else {
        // Only the growth path's sum is checked for being finite.
        amount = finiteResult(context, withGrowth(context, projection), "Amount");
    }
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

double ConGrowMktC(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                   const double& reviewedRate, const double& annualRate, const DateRange& growthDates,
                   const NumberRange& growthRates, const int& reviewMonths, const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("ConGrowMktC", "");
    checkBaseDayCountAndReviewMonthsVariables(context);
    // Each cash period is projected with CashBasis as the sequence, as ConC does.
    return paidInPeriod(context, time, start, finish, cashBasis, [&](const TimePeriod& cashPeriod) {
        return ConGrowMkt(cashPeriod, start, finish, firstReview, reviewedRate, annualRate, growthDates, growthRates,
                          reviewMonths, dayCount, cashBasis);
    });
}

double ConGrowMktQ(const TimePeriod& time, const Date& start, const Date& finish, const double& reviewedRate,
                   const double& annualRate, const Date& firstReview, const double& growthRate,
                   const int& reviewMonths, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("ConGrowMktQ", "");
    checkBaseDayCountAndReviewMonthsVariables(context);
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    // Months count from Start, so the part of the period before it counts nothing.
    const Date periodFinish = time.finish();
    const Date spanEnd = std::min(periodFinish, finish);
    // The arguments fill the slots that withGrowth fills: ReviewedRate takes the rate after the
    // first review, AnnualRate the rate before it, Start the growth date, and FirstReview the
    // first review after it.
    const double amount = reviewGrowthIntegralBetween(reviewedRate, annualRate, growthRate, start, firstReview,
                                                      time.start(), spanEnd, dayCount, periods, reviewMonths, context);
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

double ConGrowMktQC(const TimePeriod& time, const Date& start, const Date& finish, const double& reviewedRate,
                    const double& annualRate, const Date& firstReview, const double& growthRate,
                    const int& reviewMonths, const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("ConGrowMktQC", "");
    checkBaseDayCountAndReviewMonthsVariables(context);
    // The same cash pattern as ConGrowMktC, with ConGrowMktQ run on each cash period.
    return paidInPeriod(context, time, start, finish, cashBasis, [&](const TimePeriod& cashPeriod) {
        return ConGrowMktQ(cashPeriod, start, finish, reviewedRate, annualRate, firstReview, growthRate, reviewMonths,
                           dayCount, cashBasis);
    });
}
