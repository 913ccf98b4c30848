/*
 * Reads, at a given date, a forecast whose values carry their own dates, either from the dates
 * (each value from its date on) or up to them (each value until its date). fromDatesValue and
 * toDatesValue find the index of the interval that holds the date. They then return that value or
 * hand the two neighbours to interpolatedBetween. The public routines check FcstSwitchOpt, may cut
 * off by a level date, and trace the result through traced.
 */
#include "functions/projections/forecasts/dated_forecast.h"

#include "foundation/error_context.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"

namespace {

const int interpolated = 1;

// The value between the values at two neighbouring dates, by the share of the years between them
// that has passed at TheDate; equal dates give the first value.
double interpolatedBetween(ErrorContext& context, const Date& theDate, const Date& earlier, const Date& later,
                           const double& atEarlier, const double& atLater)
{
    // Example: earlier at 2020.0 and later at 2021.0 decimal years, TheDate at 2020.25, values 100
    // and 200 give 100 + 0.25 x 100 = 125.
    const double elapsed = theDate.decimalYears() - earlier.decimalYears();
    const double span = later.decimalYears() - earlier.decimalYears();
    traceNote(context, noteTraceLevel, [&] {
        return "Interpolating between forecast values " + doubleToText(atEarlier) +
               " and " + doubleToText(atLater);
    });
    traceNote(context, noteTraceLevel, [&] {
        return "Interpolating at " + doubleToText(elapsed) + " / " + doubleToText(span);
    });
    // Between values of opposite signs near the largest the rise overflows, and the interpolation
    // is refused.
    const double rise = atLater - atEarlier;
    return finiteResult(context, atEarlier + divideOrZero(elapsed, span) * rise, "Forecast value");
}

double fromDatesValue(ErrorContext& context, const Date& theDate, const DateRange& fromDates,
                      const NumberRange& values, const int& fcstSwitchOpt)
{
    const int n = values.length();
    // n == 0 is tested first, so the first date is read only when there is a value.
    if (n == 0 || theDate < fromDates.get(1)) {
        traceNote(context, noteTraceLevel, "Either Forecast is of zero length or the date is less than the start of the forecast, "
                           "returning zero");
        return 0.0;
    }
    if (n == 1) {
        traceNote(context, noteTraceLevel, "Only 1 value in the forecast, the date exceeds the start of the forecats so this 1 value "
                           "is being returned");
        return values.get(1);
    }
    const double theYears = theDate.decimalYears();
    // Walks down from the last value to the latest date at or before TheDate, compared in decimal
    // years. With dates 2020, 2021 and 2022 and TheDate in mid-2021, it stops at i = 2.
    int i = n;
    while (i > 1 && theYears < fromDates.get(i).decimalYears())
        --i;
    if (fcstSwitchOpt != interpolated)
        return values.get(i);
    if (i == n) {
        traceNote(context, noteTraceLevel, "Right at the end of the forecast, cannot interpolate");
        return values.get(n);
    }
    // Interpolates from the value at date i towards the next. With values 10, 20 and 30, mid-2021
    // gives about 25 rather than the stepped 20.
    return interpolatedBetween(context, theDate, fromDates.get(i), fromDates.get(i + 1), values.get(i),
                               values.get(i + 1));
}

double toDatesValue(ErrorContext& context, const Date& theDate, const DateRange& toDates,
                    const NumberRange& values, const int& fcstSwitchOpt)
{
    const int n = values.length();
    if (n == 0) {
        traceNote(context, noteTraceLevel, "The Forecast is of zero length, returning zero");
        return 0.0;
    }
    if (n == 1) {
        // A single value holds only strictly before its date; on or after it nothing holds.
        if (!(theDate < toDates.get(1)))
            return 0.0;
        traceNote(context, noteTraceLevel, "Only 1 value in the forecast, the date is less than the first ToDate of the forecast so "
                           "this 1 value is being returned");
        return values.get(1);
    }
    const double theYears = theDate.decimalYears();
    // Walks up to the first date strictly after TheDate, whose value holds over the interval
    // ending there. With to-dates 2020, 2021 and 2022 and TheDate in mid-2021, i stops at 3. On or
    // past the last date, i runs past n.
    int i = 1;
    while (i <= n && !(theYears < toDates.get(i).decimalYears()))
        ++i;
    if (i > n)
        return 0.0;
    if (fcstSwitchOpt != interpolated)
        return values.get(i);
    // Before the first to-date there is no earlier date to interpolate from, so the first value
    // holds unchanged.
    if (i == 1) {
        traceNote(context, noteTraceLevel, "Right at the start of the forecast, cannot interpolate");
        return values.get(1);
    }
    // Interpolates across the interval from date i - 1 to date i, so the value reaches values[i]
    // only as TheDate reaches its to-date.
    return interpolatedBetween(context, theDate, toDates.get(i - 1), toDates.get(i), values.get(i - 1),
                               values.get(i));
}

// Traces the result under the caller's context and passes it through unchanged.
double traced(const ErrorContext& context, const double& result)
{
    traceResult(context, " : FcstValue=", result, resultTraceLevel);
    return result;
}

}  // namespace

double FcstT(const Date& theDate, const DateRange& fcstFromDates, const NumberRange& fcstValues,
             const int& fcstSwitchOpt)
{
    ErrorContext context("FcstT", "");
    checkFcstSwitchOptVariable(context);
    return traced(context, fromDatesValue(context, theDate, fcstFromDates, fcstValues, fcstSwitchOpt));
}

double TFcstT(const Date& theDate, const DateRange& fcstToDates, const NumberRange& fcstValues,
              const int& fcstSwitchOpt)
{
    ErrorContext context("TFcstT", "");
    checkFcstSwitchOptVariable(context);
    return traced(context, toDatesValue(context, theDate, fcstToDates, fcstValues, fcstSwitchOpt));
}

double FcstTF(const Date& theDate, const Date& finishLevel, const DateRange& fcstFromDates,
              const NumberRange& fcstValues, const int& fcstSwitchOpt)
{
    ErrorContext context("FcstTF", "");
    checkFcstSwitchOptVariable(context);
    // FcstT runs under its own context, so a call inside the cut-off traces the value twice: once
    // as FcstT and once here.
    const double result = theDate < finishLevel ? FcstT(theDate, fcstFromDates, fcstValues, fcstSwitchOpt) : 0.0;
    return traced(context, result);
}

double TFcstTQ(const Date& theDate, const Date& startLevels, const DateRange& fcstToDates,
               const NumberRange& fcstValues, const int& fcstSwitchOpt)
{
    ErrorContext context("TFcstTQ", "");
    checkFcstSwitchOptVariable(context);
    // The cut-off is inclusive here (on or after startLevels), unlike FcstTF's strict finishLevel.
    const double result = theDate >= startLevels ? TFcstT(theDate, fcstToDates, fcstValues, fcstSwitchOpt) : 0.0;
    return traced(context, result);
}

double FcstGrowT(const Date& /*theDate*/, const DateRange& /*fcstFromDates*/, const NumberRange& /*fcstValues*/,
                 const DateRange& /*growthDates*/, const NumberRange& /*growthRates*/, const int& /*reviewMonths*/,
                 const int& /*fcstSwitchOpt*/)
{
    ErrorContext context("FcstGrowT", "");
    checkFcstSwitchOptVariable(context);
    checkReviewMonthsOptVariable(context);
    traceNotImplemented(context);
    return 0.0;
}
