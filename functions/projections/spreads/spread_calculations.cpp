/*
 * Binds each spread's argument variables by reference and runs its base routine and cash-timing
 * variant over every period of the timebase through projectOverTimebase.
 */
#include "functions/projections/spreads/spread_calculations.h"

#include "addin/argument_variables.h"
#include "foundation/calendar/time_period.h"
#include "functions/projections/spreads/s_curve_spread.h"
#include "functions/projections/spreads/uniform_spread.h"

// The members are references to the argument variables, so each run reads whatever values those
// variables hold at that moment.
UniformCalculation::UniformCalculation() : start_(args::Start()), finish_(args::Finish()), total_(args::Total()) {}

void UniformCalculation::reset()
{
    // Inside resetOnce, Start and Finish return to their own defaults, while the numeric inputs
    // are reset to 0.
    resetOnce([&] {
        resetValue(start_);
        resetValue(finish_);
        resetValue(total_, 0.0);
    });
}

void UniformCalculation::Uniform()
{
    // The first callable computes the accrual within the calculation's periods; the second
    // computes the cash-timing amount within its cash basis.
    projectOverTimebase(
        [&](const TimePeriod& period) { return UniSpread(period, start_, finish_, total_, dayCount_, periods_); },
        [&](const TimePeriod& period) { return UniSpreadC(period, start_, finish_, total_, dayCount_, cashBasis_); });
}

SCurveSpreadCalculation::SCurveSpreadCalculation()
    : start_(args::Start()),
      finish_(args::Finish()),
      total_(args::Total()),
      sCurvePower_(args::SCurvePower()),
      sCurveWeight_(args::SCurveWeight())
{
}

void SCurveSpreadCalculation::reset()
{
    resetOnce([&] {
        resetValue(start_);
        resetValue(finish_);
        resetValue(total_, 0.0);
        resetValue(sCurvePower_, 0.0);
        resetValue(sCurveWeight_, 0.0);
    });
}

void SCurveSpreadCalculation::SCurveSpread()
{
    projectOverTimebase(
        [&](const TimePeriod& period) {
            return SCurve(period, start_, finish_, total_, sCurvePower_, sCurveWeight_, dayCount_, periods_);
        },
        [&](const TimePeriod& period) {
            return SCurveC(period, start_, finish_, total_, sCurvePower_, sCurveWeight_, dayCount_, cashBasis_);
        });
}
