// Sums of cash flows discounted at an annual rate, each flow over its own number of years, in
// the two forms the discounting routines need. The present value is summed as the routines
// define it, flow / SafePow(1 + rate, years). The root finder is given instead the present value
// divided by the largest discount factor of its flows whenever that factor exceeds 1: the same
// sign and the same roots, but finite near a rate of -100%, where a long list's present value
// overflows (a rate of -0.99999 makes the factor of a flow 999 years out 1e4995). At rates of 0
// and above no factor exceeds 1 and the two forms are the same sum.
#pragma once

#include <vector>

#include "foundation/numeric_utils.h"
#include "foundation/range/range.h"

class ErrorContext;

using CashFlows = Range<double, 1000>;

// Below a rate of -100% the factors have no single sign, and nothing is scaled.
inline bool isBelowMinusOne(const double& rate) { return 1 + rate < 0; }

// Flows 1 to count of the range, flow i due yearsOf(i) years out, summed as the routines define
// the present value: each non-zero flow divided by SafePow(1 + rate, years).
template <class YearsOf>
double termByTermSum(const CashFlows& flows, const int& count, const double& rate, YearsOf yearsOf)
{
    double sum = 0.0;
    for (int i = 1; i <= count; ++i) {
        const double flow = flows.get(i);
        if (flow != 0) sum += flow / SafePow(1 + rate, yearsOf(i));
    }
    return sum;
}

// Flows 1 to count of the range falling first + (i - 1) step years out (step >= 0), summed in
// Horner's form; the rate must not be below -100%. A rate of -100% leaves the last flow alone.
double scaledEvenlySpacedSum(const CashFlows& flows, const int& count, const double& rate, const double& first,
                             const double& step);

// A non-zero flow and its years from the valuation point, which may be negative.
struct DatedTerm {
    double flow;
    double years;
};

// The same for flows on dates of their own; the rate must not be below -100%.
double scaledDatedSum(const std::vector<DatedTerm>& terms, const double& rate);

// A present value that overflowed is refused rather than returned: errlibinfiniteresult, with
// the rate in the context's message.
double finitePresentValue(ErrorContext& context, const double& value, const double& rate);
