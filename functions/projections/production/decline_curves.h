// Arps decline curves: after a plateau, production falls from the rate in force when the
// plateau ends (qi) to an abandonment rate (qa), by which time the decline reserves (N) have
// been produced. DeclineParam b picks the curve: exactly 0 exponential, exactly 1 harmonic, any
// other value hyperbolic with exponent b. Times t are years since the decline began; T is the
// decline's life.
#pragma once

#include <string>

#include "functions/discounting/solver/solve_base.h"

class ErrorContext;

// Cumulative production from the start of the decline to t; 0 for t not after the start.
// Exponential at the constant D: (qi / D) (1 - exp(-D t)).
double exponentialCumulative(const double& qi, const double& D, const double& t);
// Harmonic (b exactly 1) at the constant X: (qi / X) ln(1 + X t). Any other b:
// qi^b / ((1 - b) X) (qi^(1-b) - q^(1-b)), with q = qi (1 + X t)^(-1/b), the rate at t. The one
// constant X enters both the rate term and the divisor, so this is the integral of the rate
// divided by b: models built on these figures rely on them as they are.
double hyperbolicCumulative(const double& qi, const double& X, const double& b, const double& t);

// The reserves left at a life T, when the constant is the one that takes the rate from qi down
// to qa in T years: N at T = 0, and the decline's life where it reaches 0.
class DeclineLifeFunction : public SolveBase {
public:
    DeclineLifeFunction(const double& qi, const double& qa, const double& b, const double& N)
        : qi_(qi), qa_(qa), b_(b), N_(N)
    {
    }
    double value(const double& life) override;
    void prepare() override {}

private:
    double qi_;
    double qa_;
    double b_;
    double N_;
};

// Production between t1 and t2, the cumulative capped at N at both ends, and the life T, which
// is always found, also when the production is 0. qa must lie above 0 and below qi, and N must
// not be negative; otherwise the curve's logarithms and constants are undefined or it produces
// less than nothing, and errlibbadnum is raised with the caller's context. The harmonic and
// hyperbolic lives come from the root finder (up to 500 years), whose errors pass through.
double exponentialDeclineProduction(const double& t1, const double& t2, const double& qi, const double& qa,
                                    const double& N, const ErrorContext& caller, double& life);
double harmonicDeclineProduction(const double& t1, const double& t2, const double& qi, const double& qa,
                                 const double& N, const ErrorContext& caller, double& life);
double hyperbolicDeclineProduction(const double& t1, const double& t2, const double& qi, const double& qa,
                                   const double& N, const double& b, const ErrorContext& caller, double& life);
// The production of the curve the DeclineParam selects.
double declineProduction(const double& declineParam, const double& t1, const double& t2, const double& qi,
                         const double& qa, const double& N, const ErrorContext& caller, double& life);

// DeclineParam, the argument variable, below 0 is refused (errlibmin).
void checkDeclineParamVariable(ErrorContext& context);

// The decline production over the first DeclineYears of a decline.
double Decline(const double& declineYears, const double& declineReserves, const double& initialRate,
               const double& abandonRate, const double& declineParam);
// "Exponential Decline", "Harmonic Decline" or "Hyperbolic Decline, b=<b>.".
std::string DescribeDecline(const double& declineParam);
