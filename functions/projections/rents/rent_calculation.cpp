/*
 * Binds the argument variables of the stepped rent with forecast reviews to reference members, so
 * each run of Rent reads the values the worksheet last left. reset empties them once per run, and
 * Rent hands the TimebaseCalculation base two closures, one per period and one for cash timing,
 * that forward these members together with the base's day count, sequence and cash basis.
 */
#include "functions/projections/rents/rent_calculation.h"

#include "addin/argument_variables.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "functions/projections/rents/stepped_rents.h"

namespace {

// A reset leaves no review interval and an open review.
constexpr int resetReviewMonths = 0;
constexpr double resetRevDiscountOpt = 0.0;

}  // namespace

// Each member is a reference into the argument variables, so later writes to them show through
// without rebinding.
RentCalculation::RentCalculation()
    : rentStart_(args::RentStart()),
      finish_(args::Finish()),
      fcstVals_(args::FcstVals()),
      startFcst_(args::StartFcst()),
      fcstBase_(args::FcstBase()),
      reviewDates_(args::ReviewDates()),
      annRents_(args::AnnRents()),
      reviewMonths_(args::ReviewMonths()),
      revDiscountOpt_(args::RevDiscountOpt())
{
}

void RentCalculation::reset()
{
    resetOnce([&] {
        fcstVals_.clear();
        reviewDates_.clear();
        annRents_.clear();
        resetValue(rentStart_);
        resetValue(finish_);
        resetValue(startFcst_);
        // FcstBase returns to the shared default calculation forecast base, not to zero.
        resetValue(fcstBase_, defaultCalculationForecastBase);
        resetValue(reviewMonths_, resetReviewMonths);
        resetValue(revDiscountOpt_, resetRevDiscountOpt);
    });
}

void RentCalculation::Rent()
{
    ErrorContext context("Rent", "");
    projectOverTimebase(
        [&](const TimePeriod& period) {
            return TStepRentFcst(period, rentStart_, finish_, fcstVals_, startFcst_, fcstBase_, reviewDates_,
                                 annRents_, reviewMonths_, revDiscountOpt_, dayCount_, periods_);
        },
        [&](const TimePeriod& period) {
            return TStepRentFcstC(period, rentStart_, finish_, fcstVals_, startFcst_, fcstBase_, reviewDates_,
                                  annRents_, reviewMonths_, revDiscountOpt_, dayCount_, cashBasis_);
        });
}
