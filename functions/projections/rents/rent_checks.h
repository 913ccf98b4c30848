// Bound checks of the rent routines on the argument variables, never on their own arguments: a
// rent routine called by another routine is tested against what the last worksheet call left.
#pragma once

class BoundChecks;
class ErrorContext;

// A review discount sets the reviewed rent to the market value less a share of it: a share
// beyond the whole market value, either way, has no meaning.
inline constexpr double lowestReviewDiscount = -1.0;
inline constexpr double highestReviewDiscount = 1.0;

// What a rent reviewed to market checks beyond its projection's checks: the forecast's base for
// a forecast market, its review discount, then its review interval. The rents reviewed every so
// many months read the discount from ReviewDiscount, the rents with specified reviews from
// RevDiscountOpt.
struct ReviewVariables {
    bool forecastMarket;
    const char* discountName;
    const double& discount;
};
ReviewVariables everyReviewMonths(const bool& forecastMarket);
ReviewVariables specifiedReviews(const bool& forecastMarket);

void checkReviewMonthsVariable(ErrorContext& context);
// Base and DayCount, then the review variables.
void checkRentReviewVariables(ErrorContext& context, const ReviewVariables& review);
// DayCount and DiscountRateAPR: the checks of the present values of rents.
void checkRentDiscountingVariables(ErrorContext& context);
// The same, then the review variables.
void checkRentDiscountingVariables(ErrorContext& context, const ReviewVariables& review);
