#include "functions/discounting/cashflows/discounted_sum.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/util.h"
#include "functions/discounting/cashflows/rate_of_return.h"

namespace {

// The root finder is given the present value as it is wherever the routines' own sum of it stays
// a number, and it does while the magnitudes of its terms add up to less than the largest double;
// beyond, the value is scaled down to that. Half the largest double keeps the room's own power a
// number.
const double largestSum = std::numeric_limits<double>::max() / 2;

// The logarithms of 1 + rate at the ends of the program's search for a rate of return.
const double logLowestBase = std::log(1 + programRateSearch.low);
const double logHighestBase = std::log(1 + programRateSearch.high);

// The logarithm of the largest discount factor the flows may have before the magnitudes of their
// terms could pass that sum, given those magnitudes over the largest factor at an end of the
// program's search. Beyond that end the shares of the other factors only shrink, so the room
// holds there too; it is never more than the sum's own logarithm.
double logarithmOfRoom(const double& magnitudeOverLargestFactor)
{
    return std::log(largestSum) - std::max(0.0, std::log(magnitudeOverLargestFactor));
}

// Flows 1 to count, each times stepFactor once for each flow after it: with the factor of a step
// at a rate below 0, the flows over the last flow's factor.
template <class FlowOf>
double fromTheFirstFlow(const CashFlows& flows, const int& count, const double& stepFactor, FlowOf flowOf)
{
    double sum = 0.0;
    for (int i = 1; i <= count; ++i) sum = sum * stepFactor + flowOf(flows.get(i));
    return sum;
}

// The logarithm of the largest factor, never below that of a factor of 1.
double logarithmOfLargestFactor(const std::vector<DatedTerm>& terms, const double& logBase)
{
    double largest = 0.0;
    for (const DatedTerm& term : terms) largest = std::max(largest, -term.years * logBase);
    return largest;
}

// Each term's flowOf(flow) times its factor over the largest, at the base whose logarithm is given.
template <class FlowOf>
double overLargestFactor(const std::vector<DatedTerm>& terms, const double& logBase, FlowOf flowOf)
{
    const double largest = logarithmOfLargestFactor(terms, logBase);
    double sum = 0.0;
    for (const DatedTerm& term : terms) sum += flowOf(term.flow) * std::exp(-term.years * logBase - largest);
    return sum;
}

double itself(const double& flow) { return flow; }
double magnitude(const double& flow) { return std::fabs(flow); }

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

double evenlySpacedSum(const CashFlows& flows, const int& count, const double& rate, const double& first,
                       const double& step)
{
    const double base = 1 + rate;
    const double stepFactor = std::pow(base, -step);
    double sum = 0.0;
    for (int i = count; i >= 1; --i) sum = sum * stepFactor + flows.get(i);
    return first == 0 ? sum : sum * std::pow(base, -first);
}

double scaledEvenlySpacedSum(const CashFlows& flows, const int& count, const double& rate, const double& first,
                             const double& step)
{
    const double base = 1 + rate;
    // Every factor is at most 1: the present value itself.
    if (base >= 1) return evenlySpacedSum(flows, count, rate, first, step);
    // The last flow's factor is the largest: each flow is discounted by the years it falls
    // before the last, from the first flow on. At -100% only the last flow remains.
    return fromTheFirstFlow(flows, count, std::pow(base, step), itself);
}

// Below a rate of 0 the last flow's factor, (1 + rate)^-(first + (count - 1) step), is the
// largest. A list whose terms can add up past the room within the program's search is scaled
// throughout. Any other is given its present value up to the room and, beyond (only a caller's
// interval reaches there), the present value times the room over that factor, which is
// continuous where the two meet.
double solvableEvenlySpacedSum(const CashFlows& flows, const int& count, const double& rate, const double& first,
                               const double& step)
{
    const double base = 1 + rate;
    if (base >= 1 || count == 0) return evenlySpacedSum(flows, count, rate, first, step);
    const double logRoom =
        logarithmOfRoom(fromTheFirstFlow(flows, count, std::exp(step * logLowestBase), magnitude));
    const double lastYears = first + step * (count - 1);
    if (-lastYears * logLowestBase > logRoom) return scaledEvenlySpacedSum(flows, count, rate, first, step);
    if (-lastYears * std::log(base) <= logRoom) return evenlySpacedSum(flows, count, rate, first, step);
    return scaledEvenlySpacedSum(flows, count, rate, first, step) * std::exp(logRoom);
}

double scaledDatedSum(const std::vector<DatedTerm>& terms, const double& rate)
{
    const double base = 1 + rate;
    if (base == 0) return sumAtMinusOneHundredPercent(terms);
    return overLargestFactor(terms, std::log(base), itself);
}

// A flow dated before the first has the largest factor at rates above 0, one dated after it
// below 0; the rule is that of the evenly spaced flows, the program's search reaching from both
// ends, each side with the room of its own end.
SolvableDatedSum::SolvableDatedSum(const std::vector<DatedTerm>& terms)
    : terms_(&terms),
      roomBelow_(logarithmOfRoom(overLargestFactor(terms, logLowestBase, magnitude))),
      roomAbove_(logarithmOfRoom(overLargestFactor(terms, logHighestBase, magnitude))),
      scaledThroughout_(logarithmOfLargestFactor(terms, logLowestBase) > roomBelow_ ||
                        logarithmOfLargestFactor(terms, logHighestBase) > roomAbove_)
{
}

double SolvableDatedSum::at(const double& rate) const
{
    const std::vector<DatedTerm>& terms = *terms_;
    if (scaledThroughout_) return scaledDatedSum(terms, rate);
    const double base = 1 + rate;
    const double logRoom = base < 1 ? roomBelow_ : roomAbove_;
    if (base == 0 || logarithmOfLargestFactor(terms, std::log(base)) > logRoom)
        return scaledDatedSum(terms, rate) * std::exp(logRoom);
    double sum = 0.0;
    for (const DatedTerm& term : terms) sum += term.flow / std::pow(base, term.years);
    return sum;
}

double finitePresentValue(ErrorContext& context, const double& value, const double& rate)
{
    if (std::isfinite(value)) return value;
    context.setMessage("PV too large to represent at Discount rate = " + doubleToText(rate));
    throw errlibinfiniteresult(context);
}
