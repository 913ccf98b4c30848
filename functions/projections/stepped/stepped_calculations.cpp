/*
 * Each calculation binds its fields by reference to argument variables when it is constructed, so
 * every run reads their current values. reset restores those values inside resetOnce. Each run
 * method hands projectOverTimebase two lambdas: a base routine over periods_ and its cash-timing
 * variant over cashBasis_. Both lambdas use the inherited dayCount_.
 */
#include "functions/projections/stepped/stepped_calculations.h"

#include "addin/argument_variables.h"
#include "foundation/calendar/time_period.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/to_steps.h"

// The fields are references, so reset changes the argument variables themselves and not copies of
// them.
FromStepCalculation::FromStepCalculation()
    : finish_(args::Finish()), fromDates_(args::FromDates()), annualRates_(args::AnnualRates())
{
}

void FromStepCalculation::reset()
{
    // Ranges are emptied, and single values go through resetValue.
    resetOnce([&] {
        resetValue(finish_);
        fromDates_.clear();
        annualRates_.clear();
    });
}

void FromStepCalculation::FromStep()
{
    // Both lambdas capture the bound fields by reference and are called once per Timebase period.
    projectOverTimebase(
        [&](const TimePeriod& period) { return FStep(period, finish_, fromDates_, annualRates_, dayCount_, periods_); },
        [&](const TimePeriod& period) {
            return FStepC(period, finish_, fromDates_, annualRates_, dayCount_, cashBasis_);
        });
}

FromStepFcstCalculation::FromStepFcstCalculation()
    : finish_(args::Finish()),
      fromDates_(args::FromDates()),
      fcstVals_(args::FcstVals()),
      startFcst_(args::StartFcst()),
      fcstBase_(args::FcstBase())
{
}

void FromStepFcstCalculation::reset()
{
    resetOnce([&] {
        resetValue(finish_);
        fromDates_.clear();
        fcstVals_.clear();
        resetValue(startFcst_);
        // FcstBase returns to defaultCalculationForecastBase and not to a plain reset value.
        resetValue(fcstBase_, defaultCalculationForecastBase);
    });
}

void FromStepFcstCalculation::FromStepFcst()
{
    projectOverTimebase(
        [&](const TimePeriod& period) {
            return FStepFcst(period, finish_, fromDates_, fcstVals_, startFcst_, fcstBase_, dayCount_, periods_);
        },
        [&](const TimePeriod& period) {
            return FStepFcstC(period, finish_, fromDates_, fcstVals_, startFcst_, fcstBase_, dayCount_, cashBasis_);
        });
}

// Binds more variables than TStep and TStepC read; the extra ones only take part in reset.
ToStepCalculation::ToStepCalculation()
    : start_(args::Start()),
      finish_(args::Finish()),
      toDates_(args::ToDates()),
      annualRates_(args::AnnualRates()),
      fcstVals_(args::FcstVals()),
      startFcst_(args::StartFcst()),
      fcstBase_(args::FcstBase()),
      growthRates_(args::GrowthRates()),
      reviewMonths_(args::ReviewMonths()),
      toStepOpt_(args::ToStepOpt())
{
}

void ToStepCalculation::reset()
{
    resetOnce([&] {
        resetValue(start_);
        resetValue(finish_);
        toDates_.clear();
        annualRates_.clear();
        fcstVals_.clear();
        resetValue(startFcst_);
        resetValue(fcstBase_, defaultCalculationForecastBase);
        growthRates_.clear();
        // ReviewMonths and ToStepOpt are reset to 0 explicitly.
        resetValue(reviewMonths_, 0);
        resetValue(toStepOpt_, 0);
    });
}

void ToStepCalculation::ToStep()
{
    // Only Start, ToDates and AnnualRates reach TStep; the bound Finish plays no part.
    projectOverTimebase(
        [&](const TimePeriod& period) { return TStep(period, start_, toDates_, annualRates_, dayCount_, periods_); },
        [&](const TimePeriod& period) {
            return TStepC(period, start_, toDates_, annualRates_, dayCount_, cashBasis_);
        });
}
