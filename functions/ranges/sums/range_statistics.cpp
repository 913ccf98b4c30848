/*
 * Computes statistics over a NumberRange. Each routine builds an ErrorContext under its own name,
 * and that context carries both the failures it throws and the result it traces. MinBetween and
 * MaxBetween share extremeBetween and differ only in the comparison they pass. Moment checks
 * WhichMoment, computes the mean, refuses a negative order when some deviation is zero, and then
 * sums the powered deviations. Divisions go through divideOrZero instead of dividing directly.
 */
#include "functions/ranges/sums/range_statistics.h"

#include <cmath>

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"

namespace {

const char* const resultLabel = " : Result=";

// The moments the library offers: the argument variable WhichMoment is held to them.
constexpr int lowestMoment = 0;
// This is the inclusive range handed to BoundChecks::within for the argument variable WhichMoment.
constexpr int highestMoment = 10;

double traced(const ErrorContext& context, const char* label, const double& result)
{
    traceResult(context, label, result, resultTraceLevel);
    return result;
}

// The element between the bounds that `better` prefers to all others between them, after the
// checks that MinBetween and MaxBetween share.
template <class Better>
double extremeBetween(ErrorContext& context, const double& lowerBound, const double& upperBound,
                      const NumberRange& values, Better&& better)
{
    // An empty range fails before the scan. That keeps "no elements at all" apart from "no element
    // between the bounds".
    if (values.length() == 0) throw errlibnotone(context);
    bool found = false;
    double best = 0.0;
    for (int i = 1; i <= values.length(); ++i) {
        const double x = values.get(i);
        // The found flag lets the first in-bounds element replace the starting 0. The strict
        // comparison keeps the earliest of equal elements. For example, with bounds 1 and 5 and
        // values 7, 3, 2, 5, the values 7 and 5 fall outside, so the minimum is 2 and the maximum
        // is 3.
        if (lowerBound <= x && x < upperBound && (!found || better(x, best))) {
            best = x;
            found = true;
        }
    }
    if (!found) throw errlibnovalidanswer(context);
    return traced(context, resultLabel, best);
}

// A negative power of a zero deviation is infinite: the moment has no value then.
void refuseZeroDeviationUnderNegativeOrder(ErrorContext& context, const NumberRange& values, const double& mean,
                                           const int& order)
{
    // Orders of 0 or more return at once, without scanning the values.
    if (order >= 0) return;
    for (int i = 1; i <= values.length(); ++i) {
        if (values.get(i) - mean == 0.0) {
            context.setMessage("A moment of negative order needs every value to differ from the mean (order " +
                               intToText(order) + ", value " + doubleToText(values.get(i)) + ")");
            throw errlibbadexponentiation(context);
        }
    }
}

}  // namespace

double MeanNZ(const NumberRange& values)
{
    ErrorContext context("MeanNZ", "");
    double sum = 0.0;
    int count = 0;
    for (int i = 1; i <= values.length(); ++i) {
        const double x = values.get(i);
        if (x != 0.0) {
            sum += x;
            ++count;
        }
    }
    // For example, the values 0, 4, 0, 2 give 6 / 2 = 3.
    return traced(context, resultLabel, divideOrZero(sum, count));
}

double WeightAv(const NumberRange& values, const NumberRange& weights)
{
    ErrorContext context("WeightAv", "");
    double totalWeight = 0.0;
    double weightedTotal = 0.0;
    // Only the positions of values are scanned; weights are read at each of those positions.
    for (int i = 1; i <= values.length(); ++i) {
        const double weight = weights.get(i);
        totalWeight += weight;
        weightedTotal += values.get(i) * weight;
    }
    return traced(context, resultLabel, divideOrZero(weightedTotal, totalWeight));
}

double MinBetween(const double& lowerBound, const double& upperBound, const NumberRange& values)
{
    ErrorContext context("MinBetween", "");
    return extremeBetween(context, lowerBound, upperBound, values, [](double x, double best) { return x < best; });
}

double MaxBetween(const double& lowerBound, const double& upperBound, const NumberRange& values)
{
    ErrorContext context("MaxBetween", "");
    return extremeBetween(context, lowerBound, upperBound, values, [](double x, double best) { return x > best; });
}

double Moment(const NumberRange& values, const int& order)
{
    ErrorContext context("Moment", "");
    // The bound check runs before any element is read.
    BoundChecks(context).within("WhichMoment", args::WhichMoment(), lowestMoment, highestMoment);
    const int n = values.length();
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += values.get(i);
    const double mean = divideOrZero(sum, n);
    refuseZeroDeviationUnderNegativeOrder(context, values, mean, order);
    double moment = 0.0;
    for (int i = 1; i <= n; ++i) moment += std::pow(values.get(i) - mean, static_cast<double>(order));
    // For example, the values 1, 2, 3 with order 2 have mean 2, and the squared deviations sum to
    // 2. That sum over n - 1 = 2 gives 1.
    if (n > 1) moment = divideOrZero(moment, n - 1);
    return traced(context, resultLabel, moment);
}

double ThresholdRate(const double& amount, const NumberRange& rates, const NumberRange& thresholds)
{
    ErrorContext context("ThresholdRate", "");
    double total = 0.0;
    for (int i = 1; i <= thresholds.length(); ++i) {
        const double threshold = thresholds.get(i);
        // For example, amount 150, thresholds 100 and 200, and rates 0.1 and 0.2. Position 1
        // charges 0.1 x 100 = 10. Position 2 charges 0.2 x (150 - 100) = 10. The rate is 20 / 150.
        const double reached = threshold <= amount ? threshold : amount;
        if (i == 1) {
            total = rates.get(i) * reached;
        } else {
            // Each band is measured from the previous threshold itself, not from what was reached
            // there. When the amount lies below that threshold the band comes out negative, and it
            // is clamped to 0.
            const double band = reached - thresholds.get(i - 1);
            total += rates.get(i) * (band > 0.0 ? band : 0.0);
        }
    }
    return traced(context, " : Rate=", divideOrZero(total, amount));
}

double cvMedian()
{
    ErrorContext context("cvMedian", "");
    traceNotImplemented(context);
    return 0.0;
}
