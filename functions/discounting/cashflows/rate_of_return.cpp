/*
 * Finds a rate of return with the npv object's own solver, either over the program's fixed search
 * or over bounds and an accuracy the caller gives. It also finds where a running total of flows
 * first turns non-negative. When the solver finds no bracket, the bounds that were searched are
 * noted in the trace and the error is passed on.
 */
#include "functions/discounting/cashflows/rate_of_return.h"

#include <string>

#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/discounting/solver/solve_base.h"

namespace {

template <class BoundsText>
double solvedRate(SolveBase& npv, const ErrorContext& context, const RateSearch& search, BoundsText boundsText)
{
    double rate = 0.0;
    try {
        rate = npv.solve(search.low, search.high, search.accuracy, search.maxIterations, context);
    } catch (const errlibnotbracketed&) {
        traceNote(context, resultTraceLevel, [&] {
            return "No IRR within the program's range, which is " + boundsText();
        });
        throw;
    }
    traceResult(context, " : IRRAPR=", rate, resultTraceLevel);
    return rate;
}

}  // namespace

double rateOfReturn(SolveBase& npv, const ErrorContext& context)
{
    // The fixed bounds are written as whole numbers, truncated: the low end reads 0.
    return solvedRate(npv, context, programRateSearch, [] {
        return intToText(static_cast<int>(programRateSearch.low)) + " to " +
               intToText(static_cast<int>(programRateSearch.high));
    });
}

double rateOfReturnWithin(SolveBase& npv, const ErrorContext& context, const double& low, const double& high,
                          const double& accuracy)
{
    // The caller's bounds and accuracy replace the program's, while the iteration limit stays the
    // program's.
    const RateSearch search{low, high, accuracy, rateSearchIterations};
    return solvedRate(npv, context, search, [&] { return doubleToText(low) + " to " + doubleToText(high); });
}

PaybackPoint paybackPoint(const NumberRange& flows, const ErrorContext& context)
{
    double running = 0.0;
    double previous = 0.0;
    for (int i = 1; i <= flows.length(); ++i) {
        running += flows.get(i);
        // The fraction is how far into flow i the total crosses 0: -100, 60, 60 gives position 3
        // and 40 / 60 = 2/3. A first flow of 0 makes the denominator 0, which goes to
        // divideOrZero.
        if (running >= 0) return {i, divideOrZero(-previous, running - previous)};
        previous = running;
    }
    // Only an empty list gets here without a payback; a list whose total stays negative throws.
    if (flows.length() == 0) return {0, 0.0};
    throw errlibnopayback(context);
}
