// A value grown by a growth schedule up to a date: compounded annually over the decimal months
// each rate was in force, or only recognised at reviews every so many months from the first
// growth date; and the forms of it that the level, payment and rent projections read.
#pragma once

#include "foundation/range/range_types.h"

// The review interval of every call that grows to the date itself, without reviews. It is one
// constant, so that no caller can change what the others pass.
inline constexpr int noReviews = 0;

// (1 + rate) to the power of the decimal months from `from` to `to` over 12; 1 when `to` is not
// after `from`. A rate below -1 is refused. The power comes from ln(1 + rate) (Compounding), a
// base near 0 by SafePow.
double growthFactorBetween(const Date& from, const Date& to, const double& rate);

// StartingValue grown to TheDate; with reviewMonths N above 0 the growth is recognised at the
// reviews every N months from the first growth date only. Checks ReviewMonthsOpt.
double Grow(const Date& theDate, const double& startingValue, const DateRange& growthDates,
            const NumberRange& growthRates, const int& reviewMonths);
// Grow without reviews.
double GrowQ(const Date& theDate, const double& startingValue, const DateRange& growthDates,
             const NumberRange& growthRates);
// Grow inside the window start <= TheDate < finish, else 0. Checks ReviewMonthsOpt.
double GrowQF(const Date& theDate, const Date& start, const Date& finish, const double& startingValue,
              const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths);
// The value revalued at market reviews every reviewMonths months (1 for 0) from the first growth
// date, less a discount: revDiscountOpt 0 or above reviews up or down to market less that share;
// below 0, upward only, to market less its size. Refuses a date needing 199 reviews or more.
double GrowMkt(const Date& theDate, const double& startingValue, const DateRange& growthDates,
               const NumberRange& growthRates, const int& reviewMonths, const double& revDiscountOpt);
