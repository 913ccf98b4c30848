/*
 * Interpolates outputs linearly against either numbers or dates. One generic routine brackets the
 * input and extrapolates or holds it at the ends, and it takes its distances and fractions from an
 * axis object. The number axis uses plain differences. The date axis uses days for extrapolation
 * slopes and signed months under the day count for interpolation. Interpolate and InterpolateDate
 * run that routine, collar the result between floor and cap, and trace it. The fixed forms fix the
 * switch and the collar, call the general routine on a copy of their input, and trace a second
 * line under their own name.
 */
#include "functions/ranges/lookups/interpolation.h"

#include "foundation/calendar/day_count.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"

namespace {

const char* const outputLabel = " : OutputValue=";

// Only the values 1 and 2 are tested, so any other switch value behaves like 0: an input outside
// the end points fails.
constexpr int interpolateOnly = 0;
constexpr int extrapolateLinearly = 1;
constexpr int holdAtEnds = 2;

// The notes on a held result are internal steps.
const bool negativeAllowed = true;

// Numbers: distances and fractions are plain differences.
struct NumberAxis {
    double span(const double& from, const double& to) const { return to - from; }
    double fraction(const double& from, const double& x, const double& to) const
    {
        // For example, from 10 through x = 12.5 to 15 gives 2.5 / 5 = 0.5.
        return divideOrZero(x - from, to - from);
    }
};

// Dates: extrapolated per day, interpolated in months under the day count.
struct DateAxis {
    const int& dayCount;
    AnnSeq& periods;
    ErrorContext& context;

    // Extrapolation divides the output change by this day count, giving a slope per day, and then
    // multiplies by the days beyond the end.
    double span(const Date& from, const Date& to) const { return to.daysSince(from); }
    double fraction(const Date& from, const Date& x, const Date& to) const
    {
        // Both distances are measured in months from the same lower date under the caller's day
        // count and sequence, so the fraction is months to x over months to the upper date.
        const double toX = signedMonthsBetween(from, x, dayCount, periods, negativeAllowed, context);
        return divideOrZero(toX, signedMonthsBetween(from, to, dayCount, periods, negativeAllowed, context));
    }
};

// The cap is tested first, so if floor exceeds cap a value above the cap returns the cap. For
// example, 7 with floor 0 and cap 5 returns 5 and notes the hold.
double collared(const ErrorContext& context, const double& value, const double& floor, const double& cap)
{
    const auto note = [&](const char* held, const double& bound) {
        traceNote(context, stepTraceLevel, [&] {
            return "OutputValue (" + doubleToText(value) + held + doubleToText(bound);
        });
    };
    if (value > cap) {
        note(") capped at ", cap);
        return cap;
    }
    if (value < floor) {
        note(") floored at ", floor);
        return floor;
    }
    return value;
}

template <class X, class Axis>
double interpolated(ErrorContext& context, const Range<X, rangeCapacity>& xs, const NumberRange& ys,
                    X& input, const int& interpSwitch, const Axis& axis)
{
    const int n = ys.length();
    // Fewer than two outputs fail, because each bracket and each slope needs two points.
    if (n <= 1) {
        context.setMessage("Need at least two input values to interpolate");
        throw errliblookupfailed(context);
    }
    // For example, with xs 10 and 20, ys 100 and 200, and input 5, the slope is 10 per unit, so
    // the result is 100 - 5 * 10 = 50.
    if (interpSwitch == extrapolateLinearly && xs.get(1) > input) {
        const double slope = divideOrZero(ys.get(2) - ys.get(1), axis.span(xs.get(1), xs.get(2)));
        return ys.get(1) - axis.span(input, xs.get(1)) * slope;
    }
    // The test uses <=, so an input equal to the last x also takes this path. There the span is 0
    // and the result is ys(n). Input 25 in the example above gives 200 + 5 * 10 = 250.
    if (interpSwitch == extrapolateLinearly && xs.get(n) <= input) {
        const double slope = divideOrZero(ys.get(n) - ys.get(n - 1), axis.span(xs.get(n - 1), xs.get(n)));
        return ys.get(n) + axis.span(xs.get(n), input) * slope;
    }
    // Input is a reference, so a held input is written back to the caller's variable. The fixed
    // forms pass a local copy, so theirs never changes.
    if (interpSwitch == holdAtEnds) {
        if (xs.get(1) > input)
            input = xs.get(1);
        else if (xs.get(n) < input)
            input = xs.get(n);
    }
    // The first bracket containing the input wins. With xs 10, 20 and 30, an input of 20 matches
    // [10,20] and returns ys(2).
    for (int i = 2; i <= n; ++i) {
        const X lower = xs.get(i - 1);
        const X upper = xs.get(i);
        if (lower <= input && input <= upper)
            return ys.get(i - 1) + axis.fraction(lower, input, upper) * (ys.get(i) - ys.get(i - 1));
    }
    // This is reached when the input lies outside the end points with no extrapolation or hold, or
    // when no pair of adjacent xs brackets it.
    context.setMessage("Interpolation failed, bracketing unsuccesful");
    throw errliblookupfailed(context);
}

double traced(const ErrorContext& context, const double& value)
{
    traceResult(context, outputLabel, value, resultTraceLevel);
    return value;
}

// A fixed form: the general routine's line, then the form's own.
double numberForm(const char* name, const NumberRange& inputRange, const NumberRange& outputRange,
                  const double& inputValue, const int& interpSwitch, const double& floor, const double& cap)
{
    ErrorContext context(name, "");
    double input = inputValue;
    // Interpolate first traces its own line, and traced then adds the fixed form's line with the
    // same value.
    return traced(context, Interpolate(inputRange, outputRange, input, interpSwitch, floor, cap));
}

double dateForm(const char* name, const DateRange& inputDateRange, const NumberRange& outputRange,
                const Date& inputDate, const int& interpSwitch, const double& floor, const double& cap,
                const int& dayCount, AnnSeq& periods)
{
    ErrorContext context(name, "");
    // InterpolateDate repeats this check, so a date form checks the day-count variable twice
    // before interpolating.
    checkDayCountVariable(context);
    Date input = inputDate;
    return traced(context,
                  InterpolateDate(inputDateRange, outputRange, input, interpSwitch, floor, cap, dayCount, periods));
}

}  // namespace

double Interpolate(const NumberRange& inputRange, const NumberRange& outputRange, double& inputValue,
                   const int& interpSwitch, const double& floor, const double& cap)
{
    ErrorContext context("Interpolate", "");
    // Extrapolated results are collared as well, so a slope can never push the answer past floor
    // or cap.
    const double value = interpolated(context, inputRange, outputRange, inputValue, interpSwitch, NumberAxis{});
    return traced(context, collared(context, value, floor, cap));
}

double Interp(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue)
{
    // The uncollared forms collar with interpolationFloor and interpolationCap rather than going
    // without bounds.
    return numberForm("Interp", inputRange, outputRange, inputValue, interpolateOnly, interpolationFloor,
                      interpolationCap);
}

double InterpCollar(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue,
                    const double& floor, const double& cap)
{
    return numberForm("InterpCollar", inputRange, outputRange, inputValue, interpolateOnly, floor, cap);
}

double InterpExtrap(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue)
{
    return numberForm("InterpExtrap", inputRange, outputRange, inputValue, extrapolateLinearly, interpolationFloor,
                      interpolationCap);
}

double InterpolateDate(const DateRange& inputDateRange, const NumberRange& outputRange, Date& inputDate,
                       const int& interpSwitch, const double& floor, const double& cap, const int& dayCount,
                       AnnSeq& periods)
{
    ErrorContext context("InterpolateDate", "");
    checkDayCountVariable(context);
    // The date axis holds references to dayCount, periods and this context, and it lives only for
    // this call.
    const double value = interpolated(context, inputDateRange, outputRange, inputDate, interpSwitch,
                                      DateAxis{dayCount, periods, context});
    return traced(context, collared(context, value, floor, cap));
}

double InterpDate(const DateRange& inputDateRange, const NumberRange& outputRange, const Date& inputDate,
                  const int& dayCount, AnnSeq& periods)
{
    return dateForm("InterpDate", inputDateRange, outputRange, inputDate, interpolateOnly, interpolationFloor,
                    interpolationCap, dayCount, periods);
}

double InterpDateCollar(const DateRange& inputDateRange, const NumberRange& outputRange, const Date& inputDate,
                        const double& floor, const double& cap, const int& dayCount, AnnSeq& periods)
{
    return dateForm("InterpDateCollar", inputDateRange, outputRange, inputDate, interpolateOnly, floor, cap, dayCount,
                    periods);
}

double InterpDateExtrap(const DateRange& inputDateRange, const NumberRange& outputRange, const Date& inputDate,
                        const int& dayCount, AnnSeq& periods)
{
    return dateForm("InterpDateExtrap", inputDateRange, outputRange, inputDate, extrapolateLinearly,
                    interpolationFloor, interpolationCap, dayCount, periods);
}
