/*
 * Projects onto one time period an annual rate that is reset from a forecast at reviews.
 * ConFcstMkt takes one of three paths. A period wholly before the first review runs at AnnualRate.
 * A review interval of 0 switches to summing the forecast as annual rates. Otherwise it walks the
 * review periods. The grown form scales that result by the ratio of a grown to a plain unit
 * projection. The cash forms hand the work to paidInPeriod, with cashBasis as the period sequence.
 */
#include "functions/projections/forecasts/forecast_review_projections.h"

#include <string>

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/date_utils.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/annual_growth.h"
#include "functions/projections/constant_rate/cash_basis.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/projections/forecasts/forecast.h"

namespace {

// The review walk's limit: a period that needs more review periods than this is refused.
constexpr int maximumReviewPasses = 1000;
// The rate of the two unit projections whose ratio is the growth over the period.
const double unitRate = 1.0;
// The line of '=' that marks the start and end of the traced walk.
const std::string walkRule(60, '=');

void checkVariables(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkBase(bounds);
    checkDayCount(bounds);
    checkFcstBase(bounds);
    checkReviewMonths(bounds);
}

// With no review interval: AnnualRate up to the earlier of FirstReview and Finish, then the
// forecast read as an annual rate over the part of the period after FirstReview in the window.
double followingTheForecast(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                            const double& annualRate, const NumberRange& fcstVals, const Date& startFcst,
                            const int& fcstBase, const int& dayCount, AnnSeq& periods)
{
    // The forecast part covers FirstReview to the period's finish, clipped first to the window and
    // then to the period. It therefore starts at the latest of FirstReview, Start and the period's
    // start.
    TimePeriod afterReview;
    afterReview.setDates(firstReview, time.finish());
    afterReview.clipTo(start, finish);
    afterReview.clipToPeriod(time);
    // Con is cut at the earlier of Finish and FirstReview, so the two parts meet at the review and
    // do not overlap.
    return Con(time, start, earlierDate(finish, firstReview), annualRate, dayCount, periods) +
           SumFcst(afterReview.start(), afterReview.finish(), fcstVals, startFcst, fcstBase, dayCount, periods);
}

// Review period by review period from the period's start, each at the rate set at its review.
double walkingTheReviews(const ErrorContext& context, const TimePeriod& time, const Date& start, const Date& finish,
                         const Date& firstReview, const double& annualRate, const NumberRange& fcstVals,
                         const Date& startFcst, const int& fcstBase, const int& reviewMonths, const int& dayCount,
                         AnnSeq& periods)
{
    TimePeriod reviewPeriod;
    Date current;
    current = time.start();
    reviewPeriod.reset();
    traceNote(context, resultTraceLevel, "Iterating ....");
    traceNote(context, resultTraceLevel, walkRule);
    double total = 0.0;
    for (int pass = 1; pass <= maximumReviewPasses; ++pass) {
        // Each pass takes the review period that holds current and moves current to that period's
        // finish, so each pass carries on from where the last one ended.
        reviewPeriod = reviewPeriodAt(current, firstReview, reviewMonths, startFcst, fcstBase);
        current = reviewPeriod.finish();
        const Date review = reviewPeriod.start();
        // A review period with a null start is valued at AnnualRate. Any other is valued at the
        // stepped forecast read on its review date, whatever FcstSwitchOpt says.
        const double rate =
            review.isNull() ? annualRate : Fcst(review, fcstVals, startFcst, fcstBase, steppedForecast);
        // Clipping after the review date is read keeps the rate set at the review, even when the
        // period starts part-way through a review period.
        reviewPeriod.clipToPeriod(time);
        total += Con(reviewPeriod, start, finish, rate, dayCount, periods);
        traceNote(context, resultTraceLevel, [&] {
            return "Iteration " + intToText(pass) + ": " + reviewPeriod.toText() +
                   " Cumulative Result= " + doubleToText(total);
        });
        // The walk ends once a review period reaches the period's finish. With reviewMonths 3, a
        // one-year period takes four or five passes, depending on where the reviews fall.
        if (current >= time.finish()) {
            traceNote(context, resultTraceLevel, "Completed Iterating.");
            traceNote(context, resultTraceLevel, walkRule);
            return total;
        }
    }
    // A partial sum is no answer: the rest of the period was never valued.
    throw errlibmaxrevs(context);
}

}  // namespace

double ConFcstMkt(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                  const double& annualRate, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                  const int& reviewMonths, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("ConFcstMkt", "");
    checkVariables(context);
    // When accrualOpeningEndsAtZero reports so, the result is 0 and none of the paths below is
    // taken.
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    double amount = 0.0;
    // A period that ends on or before FirstReview lies wholly at AnnualRate, so no forecast is
    // read.
    if (time.finish() <= firstReview) {
        traceNote(context, resultTraceLevel, "Timeperiod precededs first review, return the result of 'Con'");
        amount = Con(time, start, finish, annualRate, dayCount, periods);
    } else if (reviewMonths == 0) {
        traceNote(context, resultTraceLevel, "Special case of ReviewYears=0 - using 'Con' and 'SumFcstEven'");
        amount = followingTheForecast(time, start, finish, firstReview, annualRate, fcstVals, startFcst, fcstBase,
                                      dayCount, periods);
    } else {
        amount = walkingTheReviews(context, time, start, finish, firstReview, annualRate, fcstVals, startFcst,
                                   fcstBase, reviewMonths, dayCount, periods);
    }
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

double ConFcstGrowMkt(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                      const double& annualRate, const NumberRange& fcstVals, const Date& startFcst,
                      const int& fcstBase, const DateRange& growthDates, const NumberRange& growthRates,
                      const int& reviewMonths, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("ConFcstGrowMkt", "");
    checkVariables(context);
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    // Example: a half-year period with a plain unit projection of 0.5 and a grown one of 0.52
    // gives a factor of 1.04, so a reviewed 1000 becomes 1040.
    const double grownUnit =
        ConGrow(time, start, finish, unitRate, growthDates, growthRates, reviewMonths, dayCount, periods);
    const double plainUnit = Con(time, start, finish, unitRate, dayCount, periods);
    const double reviewed = ConFcstMkt(time, start, finish, firstReview, annualRate, fcstVals, startFcst, fcstBase,
                                       reviewMonths, dayCount, periods);
    double amount = 0.0;
    // The test also keeps the ratio from dividing by zero.
    if (plainUnit == 0.0)
        traceNote(context, stepTraceLevel,
                  "No time of the timeperiod lies between Start and Finish, so it has no growth, returning zero.");
    else
        amount = reviewed * (grownUnit / plainUnit);
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

double ConFcstMktC(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                   const double& annualRate, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                   const int& reviewMonths, const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("ConFcstMktC", "");
    checkVariables(context);
    // paidInPeriod supplies the cash period, and cashBasis is passed on as the period sequence.
    // The wrapped call checks the variables again.
    return paidInPeriod(context, time, start, finish, cashBasis, [&](const TimePeriod& cashPeriod) {
        return ConFcstMkt(cashPeriod, start, finish, firstReview, annualRate, fcstVals, startFcst, fcstBase,
                          reviewMonths, dayCount, cashBasis);
    });
}

double ConFcstGrowMktC(const TimePeriod& time, const Date& start, const Date& finish, const Date& firstReview,
                       const double& annualRate, const NumberRange& fcstVals, const Date& startFcst,
                       const int& fcstBase, const DateRange& growthDates, const NumberRange& growthRates,
                       const int& reviewMonths, const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("ConFcstGrowMktC", "");
    checkVariables(context);
    // As in ConFcstMktC, but with the grown projection wrapped.
    return paidInPeriod(context, time, start, finish, cashBasis, [&](const TimePeriod& cashPeriod) {
        return ConFcstGrowMkt(cashPeriod, start, finish, firstReview, annualRate, fcstVals, startFcst, fcstBase,
                              growthDates, growthRates, reviewMonths, dayCount, cashBasis);
    });
}
