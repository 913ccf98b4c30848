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
// a number, and it does while the flows' total magnitude times the largest discount factor stays
// below the largest double; beyond, the value is scaled down to that. Half the largest double
// keeps the room's own power a number.
const double largestSum = std::numeric_limits<double>::max() / 2;

// The logarithms of 1 + rate at the ends of the program's search for a rate of return.
const double logLowestBase = std::log(1 + programRateSearch.low);
const double logHighestBase = std::log(1 + programRateSearch.high);

// The logarithm of the largest discount factor the flows may have before their sum could pass
// that magnitude: less for large flows and long lists, never more than its own logarithm.
double logarithmOfRoom(const double& totalMagnitude)
{
    return std::log(largestSum) - std::max(0.0, std::log(totalMagnitude));
}

double totalMagnitude(const CashFlows& flows, const int& count)
{
    double total = 0.0;
    for (int i = 1; i <= count; ++i) total += std::fabs(flows.get(i));
    return total;
}

double totalMagnitude(const std::vector<DatedTerm>& terms)
{
    double total = 0.0;
    for (const DatedTerm& term : terms) total += std::fabs(term.flow);
    return total;
}

// The logarithm of the largest factor, never below that of a factor of 1.
double logarithmOfLargestFactor(const std::vector<DatedTerm>& terms, const double& logBase)
{
    double largest = 0.0;
    for (const DatedTerm& term : terms) largest = std::max(largest, -term.years * logBase);
    return largest;
}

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
    const double stepFactor = std::pow(base, step);
    double sum = 0.0;
    for (int i = 1; i <= count; ++i) sum = sum * stepFactor + flows.get(i);
    return sum;
}

// Below a rate of 0 the last flow's factor, (1 + rate)^-(first + (count - 1) step), is the
// largest. A list whose sum can pass the room within the program's search is scaled throughout.
// Any other is given its present value up to the room and, beyond (only a caller's interval
// reaches there), the present value times the room over that factor, which is continuous where
// the two meet.
double solvableEvenlySpacedSum(const CashFlows& flows, const int& count, const double& rate, const double& first,
                               const double& step)
{
    const double base = 1 + rate;
    if (base >= 1 || count == 0) return evenlySpacedSum(flows, count, rate, first, step);
    const double logRoom = logarithmOfRoom(totalMagnitude(flows, count));
    const double lastYears = first + step * (count - 1);
    if (-lastYears * logLowestBase > logRoom) return scaledEvenlySpacedSum(flows, count, rate, first, step);
    if (-lastYears * std::log(base) <= logRoom) return evenlySpacedSum(flows, count, rate, first, step);
    return scaledEvenlySpacedSum(flows, count, rate, first, step) * std::exp(logRoom);
}

double scaledDatedSum(const std::vector<DatedTerm>& terms, const double& rate)
{
    const double base = 1 + rate;
    if (base == 0) return sumAtMinusOneHundredPercent(terms);
    const double logBase = std::log(base);
    const double largest = logarithmOfLargestFactor(terms, logBase);
    double sum = 0.0;
    for (const DatedTerm& term : terms) sum += term.flow * std::exp(-term.years * logBase - largest);
    return sum;
}

// A flow dated before the first has the largest factor at rates above 0, one dated after it
// below 0; the rule is that of the evenly spaced flows, the program's search reaching from both
// ends.
double solvableDatedSum(const std::vector<DatedTerm>& terms, const double& rate)
{
    const double logRoom = logarithmOfRoom(totalMagnitude(terms));
    double latest = 0.0;
    double earliest = 0.0;
    for (const DatedTerm& term : terms) {
        latest = std::max(latest, term.years);
        earliest = std::min(earliest, term.years);
    }
    if (-latest * logLowestBase > logRoom || -earliest * logHighestBase > logRoom) return scaledDatedSum(terms, rate);
    const double base = 1 + rate;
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
