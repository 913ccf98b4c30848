/*
 * Checks the argument variables, then dispatches to the deviate or cumulative-probability routine
 * of the chosen distribution type and traces the result. Each public routine builds its own
 * ErrorContext and BoundChecks and checks the relevant argument variables against the bounds
 * below. Distribution and CumProb also check min <= mid <= max before dispatching. DistCumulative
 * and PartialDependency use Interpolate or LookupNum to turn tabulated points into a deviate.
 * DistLogNormal converts its mean and standard deviation into the parameters of an underlying
 * normal and calls DistNormal.
 */
#include "functions/ranges/random/distributions.h"

#include <cmath>

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/ranges/lookups/interpolation.h"
#include "functions/ranges/lookups/lookup.h"
#include "functions/ranges/random/random_deviates.h"
#include "functions/ranges/random/split_normal_shapes.h"
#include "functions/ranges/random/triangular_shapes.h"

namespace {

const char* const deviateLabel = " : Deviate=";

// The DistType codes the switches act on. Any other code, including those that the DistType bounds
// of 0 to 10 admit, gives 0 or the empty text.
enum DistributionType { uniformType = 1, triangularType = 2, doubleTriangularType = 3, splitNormalType = 4,
                        splitLogNormalType = 5 };

// The bounds the argument variables of the distributions are held to.
constexpr int lowestDistType = 0;
constexpr int highestDistType = 10;
constexpr double lowestRandOpt = -1.0;
constexpr double highestRandOpt = 1.0;
constexpr double lowestClipTailLevel = 0.0;
constexpr double highestClipTailLevel = 0.5;
constexpr int lowestCumSwitch = 0;
constexpr int highestCumSwitch = 10;

// Interpolation over a table of points: linear between them and beyond them.
constexpr int extrapolate = 1;

// The lookups of DistCumulative's switches 1 and 2.
constexpr int firstAtLeast = 2;
// LookUpSwitch codes on an ascending list: 2 scans up for the first x >= u, and 0 scans down for
// the last x <= u.
constexpr int lastAtMost = 0;

void checkDistTypeVariable(BoundChecks& bounds)
{
    bounds.within("DistType", args::DistType(), lowestDistType, highestDistType);
}

void checkRandOptVariable(BoundChecks& bounds)
{
    bounds.within("RandOpt", args::RandOpt(), lowestRandOpt, highestRandOpt);
}

void checkOrder(const double& min, const double& mid, const double& max, ErrorContext& context)
{
    // Equal points pass; (1, 3, 2) fails because mid exceeds max.
    if (max < min || mid < min || mid > max) throw errlibbaddistribution(context);
}

double traced(const ErrorContext& context, const char* label, const double& value)
{
    traceResult(context, label, value, resultTraceLevel);
    return value;
}

double interpolated(const NumberRange& inputRange, const NumberRange& outputRange, const double& inputValue)
{
    // Interpolate takes the input by non-const reference, so a const argument needs a local copy.
    double value = inputValue;
    return Interpolate(inputRange, outputRange, value, extrapolate, interpolationFloor, interpolationCap);
}

// A routine the library names but gives 0 for.
double zeroDeviate(const char* routine)
{
    // The RandOpt variable is still checked, so a bad setting fails here as it does in the working
    // routines.
    ErrorContext context(routine, "");
    BoundChecks bounds(context);
    checkRandOptVariable(bounds);
    return traced(context, deviateLabel, 0.0);
}

}  // namespace

double Distribution(const double& min, const double& mid, const double& max, const int& distType,
                    const double& randOpt)
{
    ErrorContext context("Distribution", "");
    BoundChecks bounds(context);
    checkDistTypeVariable(bounds);
    checkRandOptVariable(bounds);
    checkOrder(min, mid, max, context);
    double deviate = 0.0;
    switch (distType) {
    case uniformType: deviate = UniformDeviateBetween(min, max, randOpt, context); break;
    case triangularType: deviate = TriangularDeviate(min, mid, max, randOpt, context); break;
    case doubleTriangularType: deviate = DoubleTriangularDeviate(min, mid, max, randOpt, context); break;
    case splitNormalType: deviate = SplitNormalDeviate(min, mid, max, randOpt, context); break;
    case splitLogNormalType: deviate = SplitLogNormalDeviate(min, mid, max, randOpt, context); break;
    default: break;
    }
    return traced(context, deviateLabel, deviate);
}

double CumProb(const double& x, const double& min, const double& mid, const double& max, const int& distType,
               const double& clipTailLevel)
{
    ErrorContext context("CumProb", "");
    BoundChecks bounds(context);
    bounds.within("ClipTailLevel", args::ClipTailLevel(), lowestClipTailLevel, highestClipTailLevel);
    checkDistTypeVariable(bounds);
    checkOrder(min, mid, max, context);
    double probability = 0.0;
    switch (distType) {
    case uniformType: probability = UniformCumProb(min, max, x); break;
    case triangularType: probability = TriangularCumProb(min, mid, max, x); break;
    case doubleTriangularType: probability = DoubleTriangularCumProb(min, mid, max, x); break;
    case splitNormalType: probability = ClippedSplitNormalCumProb(min, mid, max, x, clipTailLevel, context); break;
    case splitLogNormalType: probability = ClippedLogNormalCumProb(min, mid, max, x, clipTailLevel, context); break;
    default: break;
    }
    return traced(context, " : Result=", probability);
}

double DistCumulative(const NumberRange& cumProbs, const NumberRange& values, const int& cumSwitch,
                      const double& randOpt)
{
    ErrorContext context("DistCumulative", "");
    BoundChecks bounds(context);
    bounds.within("CumSwitch", args::CumSwitch(), lowestCumSwitch, highestCumSwitch);
    checkRandOptVariable(bounds);
    // u is the cumulative probability to invert: randOpt itself when it is at or above 0,
    // otherwise a fresh draw.
    const double u = probabilityOrDraw(randOpt, context);
    double deviate = 0.0;
    // Example: probabilities 0.1, 0.5, 0.9 with values 10, 20, 30 and u = 0.6. Switch 0 gives 20 +
    // 0.25 x 10 = 22.5, switch 1 gives 30, and switch 2 gives 20.
    switch (cumSwitch) {
    case 0: deviate = interpolated(cumProbs, values, u); break;
    case 1: deviate = LookupNum(cumProbs, values, u, firstAtLeast); break;
    case 2: deviate = LookupNum(cumProbs, values, u, lastAtMost); break;
    // Switches other than 0 to 2 fail here, even where the CumSwitch bounds of 0 to 10 admit them.
    default: throw inputerror(context);
    }
    return traced(context, deviateLabel, deviate);
}

double PartialDependency(const NumberRange& inputRange, const double& inputValue, const NumberRange& inputValuesMin,
                         const NumberRange& inputValuesMid, const NumberRange& inputValuesMax, const int& distType,
                         const double& randOpt)
{
    ErrorContext context("PartialDependency", "");
    BoundChecks bounds(context);
    checkDistTypeVariable(bounds);
    checkRandOptVariable(bounds);
    // Each point is interpolated separately. For example, inputRange 0, 10 with minimums 1, 3 and
    // inputValue 5 gives min 2. Points that come out of order fail in Distribution with
    // errlibbaddistribution.
    const double min = interpolated(inputRange, inputValuesMin, inputValue);
    const double mid = interpolated(inputRange, inputValuesMid, inputValue);
    const double max = interpolated(inputRange, inputValuesMax, inputValue);
    // Distribution traces its own deviate as well, so the value appears twice in the trace.
    return traced(context, deviateLabel, Distribution(min, mid, max, distType, randOpt));
}

std::string DescribeDistType(const int& distType)
{
    ErrorContext context("DescribeDistType", "");
    BoundChecks bounds(context);
    checkDistTypeVariable(bounds);
    std::string text;
    switch (distType) {
    case uniformType: text = "Uniform Distribution"; break;
    case triangularType: text = "Triangular Distribution"; break;
    case doubleTriangularType: text = "Double Triangular Distribution"; break;
    case splitNormalType: text = "Normal Distribution"; break;
    case splitLogNormalType: text = "Lognormal Distribution"; break;
    default: break;
    }
    traceResult(context, " : Textstring=", text, resultTraceLevel);
    return text;
}

double DistUniform(const double& min, const double& max, const double& randOpt)
{
    ErrorContext context("DistUniform", "");
    BoundChecks bounds(context);
    checkRandOptVariable(bounds);
    return traced(context, deviateLabel, UniformDeviateBetween(min, max, randOpt, context));
}

double DistTriangular(const double& min, const double& mid, const double& max, const double& randOpt)
{
    ErrorContext context("DistTriangular", "");
    BoundChecks bounds(context);
    checkRandOptVariable(bounds);
    return traced(context, deviateLabel, TriangularDeviate(min, mid, max, randOpt, context));
}

double DistDoubleTri(const double& min, const double& mid, const double& max, const double& randOpt)
{
    ErrorContext context("DistDoubleTri", "");
    BoundChecks bounds(context);
    checkRandOptVariable(bounds);
    return traced(context, deviateLabel, DoubleTriangularDeviate(min, mid, max, randOpt, context));
}

double DistNormal(const double& standardDeviation, const double& mean, const double& randOpt)
{
    ErrorContext context("DistNormal", "");
    BoundChecks bounds(context);
    checkRandOptVariable(bounds);
    // Scales NormalDeviate's value by the standard deviation and shifts it by the mean: a value of
    // 1 with mean 5 and deviation 2 gives 7.
    return traced(context, deviateLabel, mean + standardDeviation * NormalDeviate(randOpt, context));
}

double DistLogNormal(const double& standardDeviation, const double& mean, const double& randOpt)
{
    ErrorContext context("DistLogNormal", "");
    BoundChecks bounds(context);
    checkRandOptVariable(bounds);
    // A mean of 0 would make both the ratio below and the logarithm for mu undefined.
    if (mean == 0.0) {
        context.setMessage("Cannot have a lognormal distribution with a mean of zero (log(0)=undefined)");
        throw errlibbaddistribution(context);
    }
    const double meanSquared = mean * mean;
    // Moment matching: sigma^2 = ln(sd^2/mean^2 + 1) and mu = ln(mean^2 / sqrt(mean^2 + sd^2)), so
    // the exponential of the normal deviate has the given mean and standard deviation. Example:
    // mean 2 and sd 0 give sigma 0 and mu = 0.5 ln(16 / 4) = ln 2, so the result is 2.
    const double sigma = standardDeviation == 0.0
                             ? 0.0
                             : std::sqrt(std::log(standardDeviation * standardDeviation / meanSquared + 1.0));
    const double mu = 0.5 * std::log(SafePow(mean, 4) / (meanSquared + standardDeviation * standardDeviation));
    // DistNormal checks RandOpt and traces its value before the exponential is traced here.
    return traced(context, deviateLabel, std::exp(DistNormal(sigma, mu, randOpt)));
}

// Each of these checks RandOpt and returns 0 through zeroDeviate.
double DistGamma() { return zeroDeviate("DistGamma"); }
double DistPoisson() { return zeroDeviate("DistPoisson"); }
double DistBinomial() { return zeroDeviate("DistBinomial"); }
double DistExponential() { return zeroDeviate("DistExponential"); }
double DistBeta() { return zeroDeviate("DistBeta"); }
