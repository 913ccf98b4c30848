#include "functions/discounting/cashflows/discounted_sum.h"

#include <algorithm>
#include <cmath>

#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/util.h"

double scaledEvenlySpacedSum(const CashFlows& flows, const int& count, const double& rate, const double& first,
                             const double& step)
{
    const double base = 1 + rate;
    double sum = 0.0;
    if (base >= 1) {
        // Every factor is at most 1: the present value itself, from the last flow back.
        const double stepFactor = std::pow(base, -step);
        for (int i = count; i >= 1; --i) sum = sum * stepFactor + flows.get(i);
        return first == 0 ? sum : sum * std::pow(base, -first);
    }
    // The last flow's factor is the largest: each flow is discounted by the years it falls
    // before the last, from the first flow on. At -100% only the last flow remains.
    const double stepFactor = std::pow(base, step);
    for (int i = 1; i <= count; ++i) sum = sum * stepFactor + flows.get(i);
    return sum;
}

namespace {

// As the rate falls to -100%, the flows of the latest years outweigh all others, and a list
// whose years are none above 0 keeps only the flows at 0 years.
double sumAtMinusOneHundredPercent(const std::vector<DatedTerm>& terms)
{
    double latest = 0.0;
    for (const DatedTerm& term : terms) latest = std::max(latest, term.years);
    double sum = 0.0;
    for (const DatedTerm& term : terms)
        if (term.years == latest) sum += term.flow;
    return sum;
}

}  // namespace

double scaledDatedSum(const std::vector<DatedTerm>& terms, const double& rate)
{
    const double base = 1 + rate;
    if (base == 0) return sumAtMinusOneHundredPercent(terms);
    const double logBase = std::log(base);
    // The logarithm of the largest factor, never below that of a factor of 1.
    double largest = 0.0;
    for (const DatedTerm& term : terms) largest = std::max(largest, -term.years * logBase);
    double sum = 0.0;
    for (const DatedTerm& term : terms) sum += term.flow * std::exp(-term.years * logBase - largest);
    return sum;
}

double finitePresentValue(ErrorContext& context, const double& value, const double& rate)
{
    if (std::isfinite(value)) return value;
    context.setMessage("PV too large to represent at Discount rate = " + doubleToText(rate));
    throw errlibinfiniteresult(context);
}
