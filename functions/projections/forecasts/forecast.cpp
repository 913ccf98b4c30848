/*
 * Reads an evenly spaced forecast at a date and builds variants on that reading. Fcst maps the
 * months since StartFcst to a 1-based position in the values, then steps or interpolates. The
 * others limit the date to a window, clamp the value between bounds, multiply it by a growth
 * factor, or sum the values as annual rates through periodSum. Each traces its own result, so a
 * nested Fcst call traces once more.
 */
#include "functions/projections/forecasts/forecast.h"

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date_helpers.h"
#include "foundation/calendar/time_period.h"
#include "foundation/error_context.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/constant_rate/period_sum.h"
#include "functions/projections/growth/grow.h"

namespace {

const int interpolated = 1;

}  // namespace

double Fcst(const Date& theDate, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
            const int& fcstSwitchOpt)
{
    ErrorContext context("Fcst", "");
    checkForecastVariables(context);
    // The variable's check passes whatever a library caller hands in; a negative base would put
    // the date at a position before the first value. A base of 0 places no date: it gives 0.
    BoundChecks(context).atLeast("FcstBase", fcstBase, 0);
    const int values = fcstVals.length();
    double result;
    // A date before StartFcst reads nothing. A single value holds for every date from StartFcst
    // on, whatever the base.
    if (fcstBase == 0 || values == 0 || theDate < startFcst) {
        traceNote(context, noteTraceLevel, "Zero length forecast, zero length forecast base or outside bounds, returning zero.");
        result = 0.0;
    } else if (values == 1) {
        traceNote(context, noteTraceLevel, "Only 1 value in forecast, returning this value.");
        result = fcstVals.get(1);
    } else {
        // Example: StartFcst in January 2020, FcstBase 12 and TheDate in July 2021 give 18 / 12 =
        // 1.5 intervals and position truncate(2.5) = 2, so the second value. Interpolated, it is
        // the second value plus half the rise to the third.
        const double intervals = (theDate.decimalMonths() - startFcst.decimalMonths()) / fcstBase;
        const int position = truncateToInt(intervals + 1);
        // Past the last interval the last value is held, and no interpolation is tried even with
        // switch 1.
        if (position > values) {
            traceNote(context, noteTraceLevel, "Date is beyond limit of forecast, the last forecast value is returned");
            result = fcstVals.get(values);
        } else {
            result = fcstVals.get(position);
            if (fcstSwitchOpt == interpolated) {
                if (position == values) {
                    traceNote(context, noteTraceLevel, "Date occupies last period in forecast, interpolation not possible");
                } else {
                    const double next = fcstVals.get(position + 1);
                    // The fraction is how far the date has come through its interval: 0.5 in the
                    // example above.
                    const double fraction = fractionalPart(intervals);
                    traceNote(context, noteTraceLevel, [&] {
                        return "Interpolating between forecast values " +
                               doubleToText(result) + " and " + doubleToText(next);
                    });
                    // As in FcstT, the rise may overflow, and the value is then refused.
                    const double rise = next - result;
                    result = finiteResult(context, result + rise * fraction, "Forecast value");
                }
            }
        }
    }
    traceResult(context, " : FcstValue=", result, resultTraceLevel);
    return result;
}

double FcstSF(const Date& theDate, const Date& start, const Date& finish, const NumberRange& fcstVals,
              const Date& startFcst, const int& fcstBase, const int& /*fcstSwitchOpt*/)
{
    ErrorContext context("FcstSF", "");
    checkForecastVariables(context);
    double result = 0.0;
    if (theDate < finish && theDate >= start)
        result = Fcst(theDate, fcstVals, startFcst, fcstBase, steppedForecast);
    traceResult(context, " : FcstValue=", result, resultTraceLevel);
    return result;
}

double FcstCollar(const Date& theDate, const double& floor, const double& cap, const NumberRange& fcstVals,
                  const Date& startFcst, const int& fcstBase, const int& fcstSwitchOpt)
{
    ErrorContext context("FcstCollar", "");
    checkForecastVariables(context);
    double result = Fcst(theDate, fcstVals, startFcst, fcstBase, fcstSwitchOpt);
    // With floor 5 and cap 10, 12 gives 10 and 3 gives 5. Were the floor above the cap, a value
    // above the cap would get the cap and one below it the floor.
    if (result > cap)
        result = cap;
    else if (result < floor)
        result = floor;
    traceResult(context, " : FcstValue=", result, resultTraceLevel);
    return result;
}

double SumFcst(const Date& start, const Date& finish, const NumberRange& fcstVals, const Date& startFcst,
               const int& fcstBase, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("SumFcst", "");
    BoundChecks bounds(context);
    // Only DayCount and FcstBase are checked, since the sum reads no switch. periodSum's total is
    // refused if it is not finite.
    checkDayCount(bounds);
    checkFcstBase(bounds);
    const double sum = finiteResult(context, periodSum(fcstVals, start, finish, startFcst, fcstBase, dayCount, periods),
                                    "Sum");
    traceResult(context, " : FcstSum=", sum, resultTraceLevel);
    return sum;
}

double FcstGrow(const Date& theDate, const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                const DateRange& growthDates, const NumberRange& growthRates, const int& reviewMonths,
                const int& fcstSwitchOpt)
{
    ErrorContext context("FcstGrow", "");
    checkForecastVariables(context);
    const double value = Fcst(theDate, fcstVals, startFcst, fcstBase, fcstSwitchOpt);
    traceNote(context, resultTraceLevel, [&] {
        return "Forecast value before applying growth = " + doubleToText(value);
    });
    const double unit = 1.0;
    // Growing a unit of 1.0 leaves the growth factor alone, which then scales the forecast value;
    // the product is refused if it is not finite.
    const double factor = Grow(theDate, unit, growthDates, growthRates, reviewMonths);
    traceNote(context, resultTraceLevel, [&] { return "Growth Factor = " + doubleToText(factor); });
    const double result = finiteResult(context, factor * value, "Forecast value");
    traceResult(context, " : FcstValue=", result, resultTraceLevel);
    return result;
}

double AFcst(const TimePeriod& /*time*/, const NumberRange& /*fcstVals*/, const Date& /*startFcst*/,
             const int& /*fcstBase*/, const int& /*fcstSwitchOpt*/)
{
    ErrorContext context("AFcst", "");
    checkForecastVariables(context);
    traceNotImplemented(context);
    return 0.0;
}
