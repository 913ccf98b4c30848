// The root finder: a function of one variable, written by a derived class, whose root is first
// bracketed (the function evaluated at both ends of the interval, then up to four searches for a
// change of sign shaped for rates of return) and then found by Ridders' method. The internal
// rates of return, the term of an annuity and the life of a decline curve derive from it.
#pragma once

#include "foundation/error_context.h"

// What one solve used: the steps of Ridders' method (0 when an end or a search gave the root)
// and the evaluations of the function, searches included.
struct SolveCount {
    int iterations = 0;
    int evaluations = 0;
};

class SolveBase {
public:
    // The context's class is "SolveBase"; every error that solve raises carries a copy of it.
    SolveBase();
    virtual ~SolveBase() = default;
    SolveBase(const SolveBase&) = delete;
    SolveBase& operator=(const SolveBase&) = delete;

    // The function. It may be evaluated anywhere the searches reach, outside the interval too,
    // and may throw: solve lets every exception pass.
    virtual double value(const double& x) = 0;
    // Readies what value reads; the routine that builds the object calls it once, before solve.
    virtual void prepare() = 0;

    // The root between low and high (in either order) to the accuracy, within maxIterations steps
    // of Ridders' method. The caller's description leads every trace line. Raises
    // errlibnotbracketed when no change of sign is found, errlibnoconverge when the steps run out
    // and errlibunexpected when a step cannot keep the root bracketed.
    double solve(const double& low, const double& high, const double& accuracy, const int& maxIterations,
                 const ErrorContext& caller);
    // The same, handing back what the solve used (also when it fails).
    double solve(const double& low, const double& high, const double& accuracy, const int& maxIterations,
                 const ErrorContext& caller, SolveCount& used);

private:
    struct Pair {
        double x1;
        double x2;
        double f1;
        double f2;
    };

    double evaluate(const double& x, SolveCount& used);
    // Forms the pair at x1 and x2 and evaluates it, x1 first; true when it changes sign.
    bool tryPair(Pair& pair, const double& x1, const double& x2, SolveCount& used);
    void runSearches(Pair& pair, const double& low, const double& high, const ErrorContext& caller, SolveCount& used);
    double ridders(const Pair& pair, const double& accuracy, const int& maxIterations, SolveCount& used);
    double concluded(const double& root, const int& maxIterations, const ErrorContext& caller, const SolveCount& used);

    ErrorContext context_;
};
