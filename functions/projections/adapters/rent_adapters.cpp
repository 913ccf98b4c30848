/*
 * Adapts the reviewed and stepped rent routines to the older interface. Each adapter checks the
 * argument variables, turns its RevYears argument into review months with an overflow guard,
 * resets the adapter sequence and turns DownRev into the review discount that the current routines
 * take. RentG is the exception for DownRev 1, which goes to ConGrowMkt with no discount at all.
 */
#include "functions/projections/adapters/rent_adapters.h"

#include <climits>

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "functions/projections/adapters/adapter_settings.h"
#include "functions/projections/constant_rate/market_review.h"
#include "functions/projections/rents/reviewed_rents.h"
#include "functions/projections/rents/stepped_rents.h"

namespace {

constexpr int upwardOnlyReviews = 0;
constexpr int openReviews = 1;
// Below 0, so the review keeps the rent when the market is lower; too small to discount a rise.
constexpr double upwardOnlyDiscount = -1e-12;
constexpr double openDiscount = 0.0;
// Upper bound on the RevYears variable; at 12 months a year that is 12000 months, well inside an
// int.
constexpr int mostRevYears = 1000;
constexpr int monthsPerYear = 12;
constexpr const char* rentLabel = " : RentDue=";

void checkRentVariables(ErrorContext& context)
{
    // The BaseYrs check runs first, then DownRev and RevYears on one chained BoundChecks.
    checkBaseYrsVariable(context);
    BoundChecks(context)
        .within("DownRev", args::DownRev(), upwardOnlyReviews, openReviews)
        .within("RevYears", args::RevYears(), 0, mostRevYears);
}

// The check reads the variable RevYears, not the adapter's own: an interval whose months no int
// holds is refused here rather than overflowing.
int reviewMonthsOf(ErrorContext& context, const int& revYears)
{
    // Widened before multiplying: a revYears of 200000000 gives 2400000000 months, above INT_MAX
    // (2147483647), which an int product would overflow but the check below refuses. A negative
    // revYears such as -5 gives -60 and passes.
    const long long months = static_cast<long long>(revYears) * monthsPerYear;
    BoundChecks bounds(context);
    bounds.within("RevYears", months, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX));
    // Exact once the bound check has passed.
    return static_cast<int>(months);
}

}  // namespace

double checkDownRev(const int& downRev, const ErrorContext& context)
{
    // Checks the parameter itself, so a parameter other than 0 or 1 is refused even when the
    // DownRev variable passed its check.
    if (downRev == upwardOnlyReviews)
        return upwardOnlyDiscount;
    if (downRev == openReviews)
        return openDiscount;
    // The note goes into the caller's context, so it appears under RentG or StepRentG.
    traceNote(context, stepTraceLevel, [&] { return "Erroneous value for 'DownRev'"; });
    throw errlibbadnum(context);
}

double RentG(const TimePeriod& time, const Date& rentStart, const Date& finish, const int& revYears,
             const Date& firstReview, const double& marketRent, const double& initialRent,
             const NumberRange& growthRates, const DateRange& growthDates, const int& downRev)
{
    ErrorContext context("RentG", "");
    checkRentVariables(context);
    const int reviewMonths = reviewMonthsOf(context, revYears);
    AnnSeq& sequence = resetAdapterSequence();
    // Branches on the parameter: 1 goes straight to ConGrowMkt and skips checkDownRev; every other
    // value goes through checkDownRev, so only 0 reaches RentGrow.
    if (downRev == openReviews)
        return adaptedResult(context, rentLabel,
                             ConGrowMkt(time, rentStart, finish, firstReview, marketRent, initialRent, growthDates,
                                        growthRates, reviewMonths, adapterDayCount, sequence));
    // For downRev 0 this is -1e-12 and RentGrow runs; for 3 the note is traced and errlibbadnum is
    // thrown before RentGrow.
    const double reviewDiscount = checkDownRev(downRev, context);
    return adaptedResult(context, rentLabel,
                         RentGrow(time, rentStart, finish, firstReview, marketRent, initialRent, growthDates,
                                  growthRates, reviewMonths, reviewDiscount, adapterDayCount, sequence));
}

double StepRentG(const TimePeriod& time, const Date& rentStart, const Date& finish, const int& revYears,
                 const double& marketRent, const NumberRange& annRents, const DateRange& reviewDates,
                 const NumberRange& growthRates, const DateRange& growthDates, const int& downRev)
{
    ErrorContext context("StepRentG", "");
    checkRentVariables(context);
    const int reviewMonths = reviewMonthsOf(context, revYears);
    AnnSeq& sequence = resetAdapterSequence();
    // Here the DownRev check comes after the review months and the sequence reset, so a refused
    // DownRev fails with the sequence already reset.
    const double reviewDiscount = checkDownRev(downRev, context);
    // TStepRentGrow takes the review dates before the rents and the growth dates before the rates,
    // unlike this adapter's order.
    return adaptedResult(context, rentLabel,
                         TStepRentGrow(time, rentStart, finish, marketRent, reviewDates, annRents, growthDates,
                                       growthRates, reviewMonths, reviewDiscount, adapterDayCount, sequence));
}
