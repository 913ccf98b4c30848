/*
 * Gives the uniform or triangular cumulative share of a term at a point, and a weight spread that
 * only runs its checks and answers 0.
 */
#include "functions/projections/spreads/spread_shares.h"

#include "foundation/error_context.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"

namespace {

constexpr int uniformShape = 1;
constexpr int triangularShape = 2;

}  // namespace

double cumulativeShare(const double& x, const double& q, const double& T, const int& shape)
{
    if (shape == uniformShape)
        return divideOrZero(x, T);
    if (shape != triangularShape)
        return 0.0;
    // A triangle of area 1 over the term peaks at a height of 2 / T. With T = 10 and q = 4, x = 2
    // gives 0.05 × 4 × 0.5 = 0.1, and x = 7 gives 1 - 0.2 / 6 × 9 × 0.5 = 0.85.
    const double height = divideOrZero(2, T);
    if (x > q)
        return 1 - divideOrZero(height, T - q) * (T - x) * (T - x) * 0.5;
    return divideOrZero(height, q) * x * x * 0.5;
}

double WeightSpread()
{
    ErrorContext context("WeightSpread", "");
    checkBaseAndDayCountVariables(context);
    traceResult(context, " : AmtCalcd=", 0.0, resultTraceLevel);
    return 0.0;
}
