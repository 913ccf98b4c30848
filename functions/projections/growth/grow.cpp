/*
 * Grows a value by a schedule of annual rates held in pieces. growthDates(i) starts the piece at
 * growthRates(i), and each piece runs to the next date, the last one to dateLimit. compoundFactor
 * multiplies the factors of the pieces up to an effective date; when there are reviews,
 * reviewBefore moves that date back. Grow scales the starting value by the factor, and GrowQ,
 * GrowQF and GrowMkt all go through Grow. The upward-only branch of GrowMkt calls Grow again at
 * each review date and keeps the highest discounted value.
 */
#include "functions/projections/growth/grow.h"

#include "foundation/compounding.h"
#include "foundation/constants.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/growth/growth_rate.h"

namespace {

// The product of the growth factors of the pieces that start on or before the effective date,
// each compounded from its own start to the earlier of its end and the effective date.
double compoundFactor(ErrorContext& context, const Date& theDate, const DateRange& growthDates,
                      const NumberRange& growthRates, const int& reviewMonths)
{
    Date effectiveDate;
    Date pieceEnd;
    // The number of rates sets the number of pieces; growthDates is read at 1 to pieces, so it
    // needs at least as many dates as there are rates.
    const int pieces = growthRates.length();
    // An empty schedule gives factor 1, so Grow returns startingValue unchanged.
    if (pieces == 0) {
        traceNote(context, stepTraceLevel, "Nothing in the growthrates range, returning zero growth");
        return 1.0;
    }
    const Date firstGrowthDate = growthDates.get(1);
    if (theDate < firstGrowthDate) {
        traceNote(context, stepTraceLevel, "TheDate precedes starting of growth range, returning zero growth.");
        return 1.0;
    }
    const bool reviewOnDateIsNext = false;
    effectiveDate = reviewMonths == 0 ? theDate : theDate.reviewBefore(firstGrowthDate, reviewMonths, reviewOnDateIsNext);
    double factor = 1.0;
    for (int i = 1; i <= pieces; ++i) {
        const Date pieceStart = growthDates.get(i);
        // Dates are taken as ascending: the first piece that starts after the effective date ends
        // the loop.
        if (pieceStart > effectiveDate)
            break;
        const double rate = growthRates.get(i);
        checkGrowthRate(context, "GrowthRates", rate);
        // Example: pieces from Jan 2020 at 3% and Jan 2022 at 5%, with an effective date of Jul
        // 2023. The first piece runs 24 months (1.03^2 = 1.0609) and the second runs 18 months
        // (1.05^1.5 ≈ 1.0759).
        pieceEnd = i < pieces ? growthDates.get(i + 1) : dateLimit;
        if (effectiveDate < pieceEnd)
            pieceEnd = effectiveDate;
        factor *= growthFactorBetween(pieceStart, pieceEnd, rate);
    }
    finiteResult(context, factor, "Growth factor");
    traceNote(context, stepTraceLevel, [&] { return "Compound Growth Factor = " + doubleToText(factor); });
    return factor;
}

// Upward-only reviews walk the grid one review a pass; the pass that finds the review after
// TheDate must come before the last one.
const int reviewPassLimit = 200;

double upwardOnlyValue(ErrorContext& context, const Date& theDate, const double& startingValue,
                       const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
                       const double& discount)
{
    // Each pass moves the review by one step before testing it, so the first review tested is one
    // step after the first growth date.
    Date review = growthDates.get(1);
    double value = startingValue;
    double step = reviewMonths;
    // A step of 0 months would never move the review date, so 1 is used here.
    if (reviewMonths == 0) {
        traceNote(context, stepTraceLevel, "Warning: ReviewMonths value of 1 month used (in this function only)");
        step = 1;
    }
    int passLeft = 0;
    for (int pass = 1; pass <= reviewPassLimit; ++pass) {
        review.addDecimalMonths(step);
        // The first review after TheDate stops the walk; passLeft records the pass that found it.
        if (review > theDate) {
            passLeft = pass;
            break;
        }
        // The market at each review is Grow from the original startingValue to that review date,
        // less the discount.
        const double offered = finiteResult(
            context, Grow(review, startingValue, growthDates, growthRates, reviewMonths) * (1 - discount), "Reviewed value");
        // Upward only: a lower offer is ignored, so value never falls below startingValue.
        if (offered >= value)
            value = offered;
    }
    // passLeft 0 means 200 passes found no review after TheDate. Finding it on pass 200 is refused
    // too, so at most 198 reviews can fall on or before TheDate.
    if (passLeft == 0 || passLeft == reviewPassLimit)
        throw errlibmaxrevs(context);
    return value;
}

}  // namespace

double growthFactorBetween(const Date& from, const Date& to, const double& rate)
{
    checkGrowthRate("growthFactorBetween", "Rate", rate);
    const double months = to.decimalMonths() - from.decimalMonths();
    if (months <= 0)
        return 1.0;
    // Months are turned into years because the rate compounds annually; for example, 0.05 over 18
    // months gives 1.05^1.5 ≈ 1.0759.
    return Compounding::atRate(rate, BaseWithoutLogarithm::raisedBySafePow).factor(months / 12);
}

double Grow(const Date& theDate, const double& startingValue, const DateRange& growthDates,
            const NumberRange& growthRates, const int& reviewMonths)
{
    ErrorContext context("Grow", "");
    checkReviewMonthsOptVariable(context);
    const double factor = compoundFactor(context, theDate, growthDates, growthRates, reviewMonths);
    const double result = finiteResult(context, factor * startingValue, "Grown value");
    traceResult(context, " : Result=", result, resultTraceLevel);
    return result;
}

double GrowQ(const Date& theDate, const double& startingValue, const DateRange& growthDates,
             const NumberRange& growthRates)
{
    ErrorContext context("GrowQ", "");
    // noReviews sends the value through Grow's path with no review adjustment.
    const double result = Grow(theDate, startingValue, growthDates, growthRates, noReviews);
    traceResult(context, " : Result=", result, resultTraceLevel);
    return result;
}

double GrowQF(const Date& theDate, const Date& start, const Date& finish, const double& startingValue,
              const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths)
{
    ErrorContext context("GrowQF", "");
    checkReviewMonthsOptVariable(context);
    double result = 0.0;
    // The start is inclusive and the finish exclusive. Outside the window Grow is never called, so
    // the growth rates go unchecked.
    if (theDate < finish && theDate >= start)
        result = Grow(theDate, startingValue, growthDates, growthRates, reviewMonths);
    traceResult(context, " : Result=", result, resultTraceLevel);
    return result;
}

double GrowMkt(const Date& theDate, const double& startingValue, const DateRange& growthDates,
               const NumberRange& growthRates, const int& reviewMonths, const double& revDiscountOpt)
{
    ErrorContext context("GrowMkt", "");
    // The sign of revDiscountOpt picks the mode and its size is the discount; for example, -0.1
    // means upward only, at market less 10%.
    const bool upwardOnly = revDiscountOpt < 0;
    const double discount = upwardOnly ? -revDiscountOpt : revDiscountOpt;
    double value;
    if (upwardOnly) {
        value = upwardOnlyValue(context, theDate, startingValue, growthDates, growthRates, reviewMonths, discount);
    } else {
        const double discounted = finiteResult(
            context, theDate >= growthDates.get(1) ? startingValue * (1 - discount) : startingValue, "Discounted value");
        value = Grow(theDate, discounted, growthDates, growthRates, reviewMonths);
    }
    traceResult(context, " : Result=", value, resultTraceLevel);
    return value;
}
