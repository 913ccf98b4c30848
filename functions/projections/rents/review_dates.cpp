/*
 * Exposes the review-grid lookups as worksheet routines: each checks ReviewMonths, asks a
 * ReviewGrid built from FirstReview and ReviewMonths for the review on one side of TheDate, and
 * writes the date to the result trace.
 */
#include "functions/projections/rents/review_dates.h"

#include "foundation/calendar/review_grid.h"
#include "foundation/error_context.h"
#include "functions/common/result_trace.h"
#include "functions/projections/rents/rent_checks.h"

Date LastReview(const Date& theDate, const Date& firstReview, const int& reviewMonths, const bool& onDateIsNext)
{
    ErrorContext context("LastReview", "");
    checkReviewMonthsVariable(context);
    // onDateIsNext makes the search strict, so a review falling on TheDate itself does not count
    // as the last one.
    const Date review = ReviewGrid(firstReview, reviewMonths).lastOnOrBefore(theDate, onDateIsNext);
    traceDateResult(context, " : DateResult=", review, resultTraceLevel);
    return review;
}

Date NextReview(const Date& theDate, const Date& firstReview, const int& reviewMonths, const bool& onDateIsNext)
{
    ErrorContext context("NextReview", "");
    checkReviewMonthsVariable(context);
    const Date review = ReviewGrid(firstReview, reviewMonths).nextAfter(theDate, onDateIsNext);
    traceDateResult(context, " : DateResult=", review, resultTraceLevel);
    return review;
}
