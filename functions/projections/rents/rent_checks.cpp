/*
 * Builds the bound checks of the rent routines from shared pieces: each entry point opens a
 * BoundChecks on its context, adds its day count, base or discount-rate checks, then adds the
 * review checks a ReviewVariables selects.
 */
#include "functions/projections/rents/rent_checks.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/discount_checks.h"

namespace {

void checkReviewVariables(BoundChecks& bounds, const ReviewVariables& review)
{
    // Only a forecast market has a forecast base to check; a grown market skips it.
    if (review.forecastMarket)
        checkFcstBase(bounds);
    // The discount is checked under the name carried with it, so a failure names ReviewDiscount or
    // RevDiscountOpt, whichever the routine reads.
    bounds.within(review.discountName, review.discount, lowestReviewDiscount, highestReviewDiscount);
    checkReviewMonths(bounds);
}

void checkDayCountAndDiscountRate(BoundChecks& bounds)
{
    checkDayCount(bounds);
    checkDiscountRate(bounds);
}

}  // namespace

ReviewVariables everyReviewMonths(const bool& forecastMarket)
{
    return {forecastMarket, "ReviewDiscount", args::ReviewDiscount()};
}

ReviewVariables specifiedReviews(const bool& forecastMarket)
{
    return {forecastMarket, "RevDiscountOpt", args::RevDiscountOpt()};
}

void checkReviewMonthsVariable(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkReviewMonths(bounds);
}

void checkRentReviewVariables(ErrorContext& context, const ReviewVariables& review)
{
    BoundChecks bounds(context);
    checkBase(bounds);
    checkDayCount(bounds);
    checkReviewVariables(bounds, review);
}

void checkRentDiscountingVariables(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkDayCountAndDiscountRate(bounds);
}

void checkRentDiscountingVariables(ErrorContext& context, const ReviewVariables& review)
{
    BoundChecks bounds(context);
    checkDayCountAndDiscountRate(bounds);
    checkReviewVariables(bounds, review);
}
