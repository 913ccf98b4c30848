/*
 * Computes both production profiles for every period of the time base through the shared
 * TimebaseCalculation projection. It passes the bound reserve, rate, plateau and decline variables
 * to ProdProf and ProdProfC.
 */
#include "functions/projections/production/production_calculation.h"

#include "addin/argument_variables.h"
#include "foundation/calendar/time_period.h"
#include "functions/projections/production/production_profile.h"

ProdProfileCalculation::ProdProfileCalculation()
    : reserves_(args::Reserves()),
      fromDates_(args::FromDates()),
      annualRates_(args::AnnualRates()),
      plateauShare_(args::PlateauShare()),
      abandonRate_(args::AbandonRate()),
      declineParam_(args::DeclineParam())
{
}

void ProdProfileCalculation::reset()
{
    // resetOnce keeps repeated resets to a single clearing. Reserves, plateau share, abandonment
    // rate and DeclineParam go back to 0, and a DeclineParam of 0 selects the exponential curve.
    resetOnce([&] {
        fromDates_.clear();
        annualRates_.clear();
        resetValue(reserves_, 0.0);
        resetValue(plateauShare_, 0.0);
        resetValue(abandonRate_, 0.0);
        resetValue(declineParam_, 0.0);
    });
}

void ProdProfileCalculation::ProdProfile()
{
    // The first lambda gives each period's ProdProf value and the second its ProdProfC value. Both
    // read the variables as they stand when the projection runs, so those variables are filled
    // after reset.
    projectOverTimebase(
        [&](const TimePeriod& period) {
            return ProdProf(period, reserves_, fromDates_, annualRates_, plateauShare_, abandonRate_, declineParam_,
                            dayCount_, periods_);
        },
        [&](const TimePeriod& period) {
            return ProdProfC(period, reserves_, fromDates_, annualRates_, plateauShare_, abandonRate_, declineParam_,
                             dayCount_, cashBasis_);
        });
}
