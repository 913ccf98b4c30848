// What the four families of discounted cash flows share around their net-present-value function
// objects: the search for the internal rate of return and the walk to the payback point.
#pragma once

#include "foundation/range/range_types.h"

class ErrorContext;
class SolveBase;

// The internal-rate routines search from just above -100% to 1,000,000% a year, to 1e-12.
struct RateSearch {
    double low;
    double high;
    double accuracy;
    int maxIterations;
};
inline constexpr RateSearch programRateSearch{-0.99999, 10000, 1e-12, 1000};
// The variants on the caller's interval allow as many steps.
inline constexpr int rateSearchIterations = 1000;

// The rate at which the prepared function object vanishes, on the program's range or on the
// caller's interval and accuracy, with the result line " : IRRAPR=". When no change of sign is
// found, a line gives the interval searched and errlibnotbracketed passes on.
double rateOfReturn(SolveBase& npv, const ErrorContext& context);
double rateOfReturnWithin(SolveBase& npv, const ErrorContext& context, const double& low, const double& high,
                          const double& accuracy);

// Where the running sum of the flows first stops being negative: the flow's position (0 for no
// flows) and the share of that flow needed to bring the sum to 0. A sum that stays negative
// raises errlibnopayback in the context.
struct PaybackPoint {
    int position;
    double fraction;
};
PaybackPoint paybackPoint(const NumberRange& flows, const ErrorContext& context);

// The discounted payback routines first discount the caller's flows where they stand: flow i
// is multiplied by factorOf(i), its discount factor to the start.
template <class FactorOf>
void discountInPlace(NumberRange& flows, FactorOf factorOf)
{
    for (int i = 1; i <= flows.length(); ++i) {
        const double factor = factorOf(i);
        flows.set(i, flows.get(i) * factor);
    }
}
