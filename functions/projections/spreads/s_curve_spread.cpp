/*
 * Computes the part of a total that falls in a period when the total is spread over a window along
 * an S-shaped cumulative curve, both for a plain total and for a total first grown to Start, each
 * with a cash-timing form. SCurve clips the period to the window, maps its two ends to positions
 * on the curve and takes the difference of the curve's rise, scaled so that the whole window
 * yields the whole total. SCurveGrow grows the total and hands it to SCurve. The C forms go
 * through spreadCashAmount, which places the period in the cash basis and calls the base form with
 * the cash basis as its sequence.
 */
#include "functions/projections/spreads/s_curve_spread.h"

#include <cmath>

#include "foundation/calendar/date_utils.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/projections/growth/grow.h"
#include "functions/projections/payments/dated_payments.h"
#include "functions/projections/spreads/spread_opening.h"
#include "functions/projections/spreads/uniform_spread.h"

namespace {

constexpr double pi = 3.141592653589793;
// Beyond this weight the curve is taken as the straight line it nearly is.
constexpr double uniformWeightThreshold = 1000.0;

// The curve before scaling: it rises by SCurveWeight + 2 from x = 0 to x = 1.
double sCurveRise(const double& x, const double& weight) { return weight * x - std::cos(pi * x); }

// The share of the window's months elapsed at `at`, raised to the curve's power.
double curvePosition(const Date& start, const Date& at, const double& windowMonths, const double& power,
                     const int& dayCount, AnnSeq& periods, ErrorContext& context)
{
    // divideOrZero turns a window of no months into position 0 instead of a division by zero. The
    // power then skews the elapsed share: half the months elapsed at power 2 gives x = 0.25.
    return SafePow(divideOrZero(monthsWithin(start, at, dayCount, periods, context), windowMonths), power);
}

}  // namespace

double SCurve(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
              const double& sCurvePower, const double& sCurveWeight, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("SCurve", "");
    checkBaseAndDayCountVariables(context);
    // A zero period, or one outside the window, returns 0 with its note before any branch below is
    // tried.
    if (accrualOpeningEndsAtZero(context, time, start, finish))
        return 0.0;
    double amount = 0.0;
    // A zero total answers 0 without measuring the window or calling the uniform spread.
    if (total == 0.0) {
        amount = 0.0;
    } else if (sCurveWeight > uniformWeightThreshold) {
        // At such weights the linear term dwarfs the cosine, whose value stays between -1 and 1,
        // so the uniform spread stands in for the curve.
        amount = UniSpread(time, start, finish, total, dayCount, periods);
    } else if (sCurvePower == 0.0) {
        // With power 0 every position is u^0 = 1, so the curve would never rise; the whole total
        // is paid on Start instead.
        amount = MkPmt(time, start, total);
    } else {
        const Date clippedStart = laterDate(time.start(), start);
        const Date clippedEnd = earlierDate(time.finish(), finish);
        // A period that ends before it starts once clipped holds no part of the window.
        if (clippedEnd < clippedStart)
            return 0.0;
        const double windowMonths = monthsWithin(start, finish, dayCount, periods, context);
        const double x1 = curvePosition(start, clippedStart, windowMonths, sCurvePower, dayCount, periods, context);
        const double x2 = curvePosition(start, clippedEnd, windowMonths, sCurvePower, dayCount, periods, context);
        // The rise is scaled by total / (weight + 2). Weight 2 and power 1 over the first half of
        // the window give x1 = 0 and x2 = 0.5; the rises are -1 and 1, their difference is 2, and
        // 2 × total / 4 = total / 2.
        amount = divideOrZero(total, sCurveWeight + 2) * (sCurveRise(x2, sCurveWeight) - sCurveRise(x1, sCurveWeight));
    }
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

double SCurveC(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
               const double& sCurvePower, const double& sCurveWeight, const int& dayCount, AnnSeq& cashBasis)
{
    // Each C form hands its base checks to spreadCashAmount. The base call inside the lambda
    // measures the placed period with the cash basis as its sequence.
    return spreadCashAmount("SCurveC", checkBaseAndDayCountVariables, time, start, finish, cashBasis,
                            [&](const TimePeriod& placed) {
                                return SCurve(placed, start, finish, total, sCurvePower, sCurveWeight, dayCount,
                                              cashBasis);
                            });
}

double SCurveGrow(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
                  const double& sCurvePower, const double& sCurveWeight, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("SCurveGrow", "");
    checkBaseAndDayCountVariables(context);
    // The grown total depends only on Start and the growth schedule, not on the period, so every
    // period spreads the same grown value.
    const double grown = Grow(start, total, growthDates, growthRates, noReviews);
    const double amount = SCurve(time, start, finish, grown, sCurvePower, sCurveWeight, dayCount, periods);
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

double SCurveGrowC(const TimePeriod& time, const Date& start, const Date& finish, const double& total,
                   const double& sCurvePower, const double& sCurveWeight, const DateRange& growthDates,
                   const NumberRange& growthRates, const int& dayCount, AnnSeq& cashBasis)
{
    return spreadCashAmount("SCurveGrowC", checkBaseAndDayCountVariables, time, start, finish, cashBasis,
                            [&](const TimePeriod& placed) {
                                return SCurveGrow(placed, start, finish, total, sCurvePower, sCurveWeight,
                                                  growthDates, growthRates, dayCount, cashBasis);
                            });
}
