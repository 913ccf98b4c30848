#include "functions/discounting/solver/solve_base.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/errors.h"
#include "foundation/trace.h"
#include "foundation/util.h"

namespace {


// Ridders' estimate before its first step: so far from any root that the first step is never
// taken as converged.
constexpr double noEstimate = -1.11e30;

// The searches' grids. The first walks out from 0 in steps of one eleventh below and a fifth
// above, where most rates of return lie; the second steps in from both ends, by a tenth at the
// low end and by powers of ten at the high end; the third and fourth walk the interval in
// hundredths, the fourth from both ends at once.
constexpr int localityPasses = 10;
constexpr double localityStepBelow = -0.09090909090909091;  // minus one eleventh, to double precision
constexpr double localityStepAbove = 0.2;
constexpr int searchPasses = 100;
constexpr double lowEndStep = 0.1;
constexpr double highEndBase = 10.0;
constexpr double traversalStep = 0.01;

bool sameSign(const double& a, const double& b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }
bool oppositeSigns(const double& a, const double& b) { return (a > 0 && b < 0) || (a < 0 && b > 0); }

// The searches keep the interval's order; a pair in the other order has crossed over.
bool crossedOver(const double& low, const double& high, const double& x1, const double& x2)
{
    return (low > high) != (x1 > x2);
}

void traceSolve(const ErrorContext& caller, const char* text)
{
    traceNote(caller, resultTraceLevel, [&] { return text; });
}

// sqrt(fm^2 - fh fl) as the method forms it, squares that overflow included (s is then
// infinite and the step falls on the midpoint). For a bracketing pair it is 0 only when the
// squares underflow, values far below 1e-154; it is then formed again from the values divided by
// the largest of them, so that the step still moves.
double riddersRoot(const double& fm, const double& fl, const double& fh)
{
    const double s = std::sqrt(fm * fm - fh * fl);
    const double scale = std::max({std::fabs(fm), std::fabs(fl), std::fabs(fh)});
    if (s != 0 || !(scale > 0)) return s;
    const double m = fm / scale;
    const double l = fl / scale;
    const double h = fh / scale;
    return scale * std::sqrt(m * m - h * l);
}

}  // namespace

SolveBase::SolveBase() { context_.setClass("SolveBase"); }

double SolveBase::solve(const double& low, const double& high, const double& accuracy, const int& maxIterations,
                        const ErrorContext& caller)
{
    SolveCount used;
    return solve(low, high, accuracy, maxIterations, caller, used);
}

double SolveBase::solve(const double& low, const double& high, const double& accuracy, const int& maxIterations,
                        const ErrorContext& caller, SolveCount& used)
{
    used = SolveCount{};
    context_.setMessage("routine 'solve'");
    Pair pair{low, high, 0.0, 0.0};
    pair.f1 = evaluate(low, used);
    pair.f2 = evaluate(high, used);
    runSearches(pair, low, high, caller, used);
    if (pair.f1 == 0) return concluded(pair.x1, maxIterations, caller, used);
    if (pair.f2 == 0) return concluded(pair.x2, maxIterations, caller, used);
    if (!oppositeSigns(pair.f1, pair.f2)) {
        context_.setMessage("Both the low (" + doubleToText(pair.f1) + ") and high (" + doubleToText(pair.f2) +
                            ") values have the same sign");
        throw errlibnotbracketed(context_);
    }
    const double root = ridders(pair, accuracy, maxIterations, used);
    return concluded(root, maxIterations, caller, used);
}

double SolveBase::evaluate(const double& x, SolveCount& used)
{
    ++used.evaluations;
    return value(x);
}

bool SolveBase::tryPair(Pair& pair, const double& x1, const double& x2, SolveCount& used)
{
    pair.x1 = x1;
    pair.x2 = x2;
    pair.f1 = evaluate(x1, used);
    pair.f2 = evaluate(x2, used);
    return oppositeSigns(pair.f1, pair.f2);
}

// Each search runs only while the last pair has one sign at both points (a zero runs none) and
// ends as soon as a pair changes sign.
void SolveBase::runSearches(Pair& pair, const double& low, const double& high, const ErrorContext& caller,
                            SolveCount& used)
{
    if (!sameSign(pair.f1, pair.f2)) return;
    traceSolve(caller, "Solve.  First attempt failed to find root.  Either roots are multiple or no root exists.");
    traceSolve(caller, "Attempting search #1 (common IRR localities).");
    for (int k = 1; k <= localityPasses; ++k)
        if (tryPair(pair, localityStepBelow * k, localityStepAbove * k, used)) return;

    if (!sameSign(pair.f1, pair.f2)) return;
    traceSolve(caller, "Solve.   Attempting search #2 (common IRR localities)");
    // The traversal below starts from the last low point formed here, evaluated or not.
    double lastX1 = low;
    for (int k = 1; k <= searchPasses; ++k) {
        const double x1 = low + lowEndStep * k;
        const double x2 = high - std::pow(highEndBase, k);
        lastX1 = x1;
        if (crossedOver(low, high, x1, x2)) break;
        if (tryPair(pair, x1, x2, used)) return;
    }

    if (!sameSign(pair.f1, pair.f2)) return;
    traceSolve(caller, "Solve.   Attempting search #3 (systematic traversal).");
    const double width = high - low;
    for (int k = 1; k <= searchPasses; ++k) {
        const double x2 = lastX1;
        const double x1 = low + (width * k) * traversalStep;
        lastX1 = x1;
        if (tryPair(pair, x1, x2, used)) return;
    }

    if (!sameSign(pair.f1, pair.f2)) return;
    traceSolve(caller, "Solve.   Attempting search #4 (systematic contractions from endpoints).");
    for (int k = 1; k <= searchPasses; ++k) {
        const double step = (width * k) * traversalStep;
        const double x1 = low + step;
        const double x2 = high - step;
        if (crossedOver(low, high, x1, x2)) break;
        if (tryPair(pair, x1, x2, used)) return;
    }
}

// Ridders' method on a bracketing pair; a value of 0 has neither sign.
double SolveBase::ridders(const Pair& pair, const double& accuracy, const int& maxIterations, SolveCount& used)
{
    double xl = pair.x1;
    double fl = pair.f1;
    double xh = pair.x2;
    double fh = pair.f2;
    double estimate = noEstimate;
    if (maxIterations < 1) throw errlibnoconverge(context_);
    used.iterations = 1;
    for (;;) {
        const double xm = (xh + xl) * 0.5;
        const double fm = evaluate(xm, used);
        const double s = riddersRoot(fm, fl, fh);
        // Only an underflow gives s = 0; before a first estimate the midpoint is the best point
        // computed.
        if (s == 0) return used.iterations == 1 ? xm : estimate;
        const double sign = fl > fh ? 1.0 : -1.0;
        const double next = xm + (xm - xl) * (sign * fm / s);
        if (std::fabs(next - estimate) <= accuracy) return estimate;
        estimate = next;
        const double fnew = evaluate(estimate, used);
        if (fnew == 0) return estimate;
        if (oppositeSigns(fm, fnew)) {
            xl = xm;
            fl = fm;
            xh = estimate;
            fh = fnew;
        } else if (oppositeSigns(fl, fnew)) {
            xh = estimate;
            fh = fnew;
        } else if (oppositeSigns(fh, fnew)) {
            xl = estimate;
            fl = fnew;
        } else {
            throw errlibunexpected(context_);
        }
        if (std::fabs(xh - xl) <= accuracy) return estimate;
        if (used.iterations == maxIterations) throw errlibnoconverge(context_);
        ++used.iterations;
    }
}

double SolveBase::concluded(const double& root, const int& maxIterations, const ErrorContext& caller,
                            const SolveCount& used)
{
    traceNote(caller, resultTraceLevel, [&] {
        return "Solve.  Result = " + doubleToText(root) +
               " Iterations Required = " + intToText(used.iterations) + " out of " + intToText(maxIterations);
    });
    return root;
}
