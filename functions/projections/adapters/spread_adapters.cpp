/*
 * Adapts the S-curve and uniform spread routines to the older interface: each checks BaseYrs,
 * resets the adapter sequence and passes adapterDayCount.
 */
#include "functions/projections/adapters/spread_adapters.h"

#include "foundation/error_context.h"
#include "functions/projections/adapters/adapter_settings.h"
#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/projections/spreads/s_curve_spread.h"
#include "functions/projections/spreads/uniform_spread.h"

double SCurveB(const TimePeriod& time, const Date& start, const Date& finish, const double& sCurvePower,
               const double& total, const double& sCurveWeight)
{
    ErrorContext context("SCurveB", "");
    checkBaseYrsVariable(context);
    AnnSeq& sequence = resetAdapterSequence();
    // SCurve takes the total before the power and weight, so the adapter reorders them.
    return adaptedResult(context, " : PmtCalcd=",
                         SCurve(time, start, finish, total, sCurvePower, sCurveWeight, adapterDayCount, sequence));
}

double TimeSpreadB(const TimePeriod& time, const Date& start, const Date& finish, const double& total)
{
    ErrorContext context("TimeSpreadB", "");
    checkBaseYrsVariable(context);
    // The opening runs before the reset and before adaptedResult, so a period that ends at zero
    // leaves the sequence as it was and writes no result line.
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    AnnSeq& sequence = resetAdapterSequence();
    return adaptedResult(context, " : AmtCalcd=",
                         UniSpread(time, start, finish, total, adapterDayCount, sequence));
}
