// Sums of cash flows discounted at an annual rate, each flow over its own number of years, in
// the forms the discounting routines need. The present value is summed as the routines define
// it, flow / (1 + rate)^years. The value they return raises 1 + rate from ln(1 + rate)
// (Compounding), which keeps the digits of a rate near 0. The root finder is given the present
// value with the maths library's pow of 1 + rate, which the systems give alike at whole years
// where their exp and log1p may differ in a last bit: where two rates of return tie, which one
// the search finds, or whether it finds one, must not differ between builds; its result is
// only as exact as its accuracy of 1e-12 anyway. It is given that sum, summed faster (in
// Horner's form for flows evenly spaced), for every list whose sum cannot pass the largest
// double wherever the program searches for a rate: its steps, and on a list of several rates
// the rate they settle on, are then those of the sum itself. A list whose
// sum could pass it, as a long list does near a rate of -100% (a rate of -0.99999 makes the
// factor of a flow 999 years out 1e4995), is given instead its present value divided by the
// largest discount factor of its flows whenever that exceeds 1: the same sign and the same roots,
// finite everywhere, and of the flows' own size, so that the steps stay few.
#pragma once

#include <vector>

#include "foundation/compounding.h"
#include "foundation/numeric_utils.h"
#include "foundation/range/range_types.h"

class ErrorContext;

using CashFlows = NumberRange;

// Below a rate of -100% the factors have no single sign, and nothing is scaled.
inline bool isBelowMinusOne(const double& rate) { return 1 + rate < 0; }

// The growth by which the routines divide a flow to discount it: (1 + rate)^years from
// ln(1 + rate), a base near 0 by SafePow, whose 0 leaves a flow beyond the range of numbers.
inline Compounding discountGrowth(const double& rate)
{
    return Compounding::atRate(rate, BaseWithoutLogarithm::raisedBySafePow);
}

// How a present value raises 1 + rate: from its logarithm for the value returned, by SafePow for
// the root finder.
enum class DiscountPower { byLogarithm, byPow };

// (1 + rate)^years, raised as the sum asks.
class FlowGrowth {
public:
    FlowGrowth(const double& rate, DiscountPower power) : rate_(rate), power_(power), growth_(discountGrowth(rate)) {}
    double over(const double& years) const
    {
        return power_ == DiscountPower::byPow ? SafePow(1 + rate_, years) : growth_.factor(years);
    }

private:
    double rate_;
    DiscountPower power_;
    Compounding growth_;
};

// Flows 1 to count of the range, flow i due yearsOf(i) years out, summed as the routines define
// the present value: each non-zero flow divided by its growth.
template <class YearsOf>
double termByTermSum(const CashFlows& flows, const int& count, const FlowGrowth& growth, YearsOf yearsOf)
{
    double sum = 0.0;
    for (int i = 1; i <= count; ++i) {
        const double flow = flows.get(i);
        if (flow != 0) sum += flow / growth.over(yearsOf(i));
    }
    return sum;
}

// Flows 1 to count of the range falling first + (i - 1) step years out, summed in Horner's form
// from the last flow back: the present value, or an infinity or NaN where a factor overflows.
double evenlySpacedSum(const CashFlows& flows, const int& count, const double& rate, const double& first,
                       const double& step);
// The same divided by the largest discount factor (step >= 0); the rate must not be below -100%.
// A rate of -100% leaves the last flow alone.
double scaledEvenlySpacedSum(const CashFlows& flows, const int& count, const double& rate, const double& first,
                             const double& step);
// What the root finder is given: the scaled sum for a list whose sum can pass half the largest
// double within the program's search, else the present value while it cannot and, beyond, the
// scaled sum times the room left, which meets the present value where the two forms change.
double solvableEvenlySpacedSum(const CashFlows& flows, const int& count, const double& rate, const double& first,
                               const double& step);

// A non-zero flow and its years from the valuation point, which may be negative.
struct DatedTerm {
    double flow;
    double years;
};

// Flows on dates of their own divided by the largest of their discount factors and 1; the rate
// must not be below -100%.
double scaledDatedSum(const std::vector<DatedTerm>& terms, const double& rate);
// What the root finder is given for flows on dates of their own, by the rule of the evenly spaced
// flows, the present value being each flow divided by (1 + rate)^years. The room each side of
// the rule leaves depends on the flows and their years alone, not on the rate, so it is worked
// out once, when the object is made, and a solve makes one for its whole search.
class SolvableDatedSum {
public:
    // Keeps the terms by reference: they must outlive the object and stay as they are.
    explicit SolvableDatedSum(const std::vector<DatedTerm>& terms);
    double at(const double& rate) const;

private:
    const std::vector<DatedTerm>* terms_;
    // The logarithms of the room below a rate of 0 and above it.
    double roomBelow_;
    double roomAbove_;
    // Whether the terms can add up past the room within the program's search.
    bool scaledThroughout_;
};

// A present value that overflowed is refused rather than returned: errlibinfiniteresult, with
// the rate in the context's message.
double finitePresentValue(ErrorContext& context, const double& value, const double& rate);
