/*
 * Sums the elements of a NumberRange that a test accepts. Each public routine passes sumWhere a
 * lambda over the position and the element, and traced writes the total under the routine's
 * ErrorContext. SumCat and SumCats go through categorySum, which reads the category code at each
 * position of the values. SumDiv and SDiv divide through divideOrZero.
 */
#include "functions/ranges/sums/range_sums.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"

namespace {

const char* const resultLabel = " : Result=";

// The sum of the elements at the positions 1 to the length of values that `counts` accepts,
// given the position and the element.
template <class Counts>
double sumWhere(const NumberRange& values, Counts&& counts)
{
    double sum = 0.0;
    for (int i = 1; i <= values.length(); ++i) {
        const double x = values.get(i);
        // The test sees the position as well as the element, so categorySum and SumSubRange can
        // select by position.
        if (counts(i, x)) sum += x;
    }
    return sum;
}

double categorySum(const NumberRange& values, const CodeRange& categories, const int& category)
{
    return sumWhere(values, [&](int i, double) { return categories.get(i) == category; });
}

double traced(const ErrorContext& context, const double& result)
{
    traceResult(context, resultLabel, result, resultTraceLevel);
    return result;
}

}  // namespace

double SumNeg(const NumberRange& values)
{
    ErrorContext context("SumNeg", "");
    return traced(context, sumWhere(values, [](int, double x) { return x < 0.0; }));
}

double SumPos(const NumberRange& values)
{
    ErrorContext context("SumPos", "");
    return traced(context, sumWhere(values, [](int, double x) { return x > 0.0; }));
}

double SumBounds(const double& lowerBound, const double& upperBound, const NumberRange& values)
{
    ErrorContext context("SumBounds", "");
    // The upper bound is excluded. For example, bounds 1 and 5 over the values 1, 5, 3 give 1 + 3
    // = 4.
    return traced(context, sumWhere(values, [&](int, double x) { return lowerBound <= x && x < upperBound; }));
}

double SumCat(const NumberRange& values, const CodeRange& categories, const int& chosenCategory)
{
    ErrorContext context("SumCat", "");
    return traced(context, categorySum(values, categories, chosenCategory));
}

double SumCats(const NumberRange& values, const CodeRange& categories, const CodeRange& chosenCategories)
{
    ErrorContext context("SumCats", "");
    double total = 0.0;
    // Each chosen code makes a fresh scan of the values. An empty list of chosen codes gives 0.
    for (int j = 1; j <= chosenCategories.length(); ++j) total += categorySum(values, categories, chosenCategories.get(j));
    return traced(context, total);
}

double SumDiv(const NumberRange& numerators, const NumberRange& denominators)
{
    ErrorContext context("SumDiv", "");
    double sum = 0.0;
    for (int i = 1; i <= numerators.length(); ++i) sum += divideOrZero(numerators.get(i), denominators.get(i));
    return traced(context, sum);
}

double SumSubRange(const NumberRange& values, const int& firstPosition, const int& lastPosition)
{
    ErrorContext context("SumSubRange", "");
    // BoundChecks holds the argument variable iStart to at least 0 before any element is summed.
    BoundChecks(context).atLeast("iStart", args::iStart(), 0);
    return traced(context,
                  sumWhere(values, [&](int i, double) { return firstPosition <= i && i <= lastPosition; }));
}

double SDiv(const double& numerator, const double& denominator)
{
    ErrorContext context("SDiv", "");
    return traced(context, divideOrZero(numerator, denominator));
}
