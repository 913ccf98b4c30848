#include "functions/projections/production/decline_curves.h"

#include <algorithm>
#include <cmath>

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"

namespace {

// The curves DeclineParam names by its exact values.
constexpr double exponentialParam = 0.0;
constexpr double harmonicParam = 1.0;

// The lives the root finder searches: from the start of the decline up to 500 years, to a
// millionth of a year within 100 steps.
constexpr double shortestLife = 0.0;
constexpr double longestLife = 500.0;
constexpr double lifeAccuracy = 1e-6;
constexpr int lifeSteps = 100;

// The decline constant X that takes the rate from qi to qa in `life` years.
double hyperbolicConstant(const double& qi, const double& qa, const double& b, const double& life)
{
    return divideOrZero(SafePow(divideOrZero(qi, qa), b) - 1, life);
}

// Production between t1 and t2 of a cumulative curve, capped at N at both ends.
template <class Cumulative>
double cappedProduction(const double& t1, const double& t2, const double& N, Cumulative&& cumulative)
{
    if (!(t2 > 0))
        return 0.0;
    return std::min(cumulative(t2), N) - std::min(cumulative(t1), N);
}

// A curve from qi down to qa needs 0 < qa < qi: at qa of 0 or below the logarithm of the life
// and the hyperbolic constants are undefined, and at qa from qi up production would not
// decline. Negative decline reserves would produce less than nothing.
void refuseUndefinedDecline(const double& qi, const double& qa, const double& N, const ErrorContext& caller)
{
    std::string message;
    if (!(qa > 0.0 && qa < qi))
        message = "The abandonment rate (" + doubleToText(qa) + ") must lie above 0 and below the initial rate (" +
                  doubleToText(qi) + ")";
    else if (N < 0.0)
        message = "The decline reserves (" + doubleToText(N) + ") must not be negative";
    else
        return;
    ErrorContext context = caller;
    context.setMessage(message);
    throw errlibbadnum(context);
}

// The life of a harmonic or hyperbolic decline, found by the root finder under the caller's
// description.
double solvedLife(const double& qi, const double& qa, const double& b, const double& N, const ErrorContext& caller)
{
    DeclineLifeFunction reservesLeft(qi, qa, b, N);
    reservesLeft.prepare();
    return reservesLeft.solve(shortestLife, longestLife, lifeAccuracy, lifeSteps, caller);
}

}  // namespace

double exponentialCumulative(const double& qi, const double& D, const double& t)
{
    if (!(t > 0))
        return 0.0;
    // 1 - e^(-D t) rounded through e^(-D t) would keep only the digits of a slow decline that the
    // rounding near 1 left, and the division by D magnify their loss.
    return -std::expm1(-D * t) * divideOrZero(qi, D);
}

double hyperbolicCumulative(const double& qi, const double& X, const double& b, const double& t)
{
    if (!(t > 0))
        return 0.0;
    if (b == harmonicParam) {
        const double q = divideOrZero(qi, 1 + X * t);
        const double fallen = divideOrZero(qi, q);
        return divideOrZero(qi * t * std::log(fallen), fallen - 1);
    }
    const double q = SafePow(1 + X * t, -reciprocalOrZero(b)) * qi;
    return divideOrZero(SafePow(qi, b), (1 - b) * X) * (SafePow(qi, 1 - b) - SafePow(q, 1 - b));
}

double DeclineLifeFunction::value(const double& life)
{
    return N_ - hyperbolicCumulative(qi_, hyperbolicConstant(qi_, qa_, b_, life), b_, life);
}

double exponentialDeclineProduction(const double& t1, const double& t2, const double& qi, const double& qa,
                                    const double& N, const ErrorContext& caller, double& life)
{
    refuseUndefinedDecline(qi, qa, N, caller);
    const double D = divideOrZero(qi - qa, N);
    life = divideOrZero(std::log(qi / qa), D);
    return cappedProduction(t1, t2, N, [&](const double& t) { return exponentialCumulative(qi, D, t); });
}

double harmonicDeclineProduction(const double& t1, const double& t2, const double& qi, const double& qa,
                                 const double& N, const ErrorContext& caller, double& life)
{
    return hyperbolicDeclineProduction(t1, t2, qi, qa, N, harmonicParam, caller, life);
}

double hyperbolicDeclineProduction(const double& t1, const double& t2, const double& qi, const double& qa,
                                   const double& N, const double& b, const ErrorContext& caller, double& life)
{
    refuseUndefinedDecline(qi, qa, N, caller);
    life = solvedLife(qi, qa, b, N, caller);
    const double X = hyperbolicConstant(qi, qa, b, life);
    return cappedProduction(t1, t2, N, [&](const double& t) { return hyperbolicCumulative(qi, X, b, t); });
}

double declineProduction(const double& declineParam, const double& t1, const double& t2, const double& qi,
                         const double& qa, const double& N, const ErrorContext& caller, double& life)
{
    if (declineParam == exponentialParam)
        return exponentialDeclineProduction(t1, t2, qi, qa, N, caller, life);
    if (declineParam == harmonicParam)
        return harmonicDeclineProduction(t1, t2, qi, qa, N, caller, life);
    return hyperbolicDeclineProduction(t1, t2, qi, qa, N, declineParam, caller, life);
}

void checkDeclineParamVariable(ErrorContext& context)
{
    BoundChecks(context).atLeast("DeclineParam", args::DeclineParam(), 0.0);
}

double Decline(const double& declineYears, const double& declineReserves, const double& initialRate,
               const double& abandonRate, const double& declineParam)
{
    ErrorContext context("Decline", "");
    checkDeclineParamVariable(context);
    const double start = 0.0;
    double life = 0.0;
    const double amount =
        declineProduction(declineParam, start, declineYears, initialRate, abandonRate, declineReserves, context, life);
    traceResult(context, " : Result=", amount, resultTraceLevel);
    return amount;
}

std::string DescribeDecline(const double& declineParam)
{
    ErrorContext context("DescribeDecline", "");
    checkDeclineParamVariable(context);
    std::string text;
    if (declineParam == exponentialParam)
        text = "Exponential Decline";
    else if (declineParam == harmonicParam)
        text = "Harmonic Decline";
    else
        text = "Hyperbolic Decline, b=" + doubleToText(declineParam) + ".";
    traceResult(context, " : Textstring=", text, resultTraceLevel);
    return text;
}
