#include "functions/ranges/random/split_normal_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/errors.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/ranges/random/normal_distribution.h"
#include "functions/ranges/random/random_deviates.h"

namespace {

// Min and Max lie this many standard deviations from Mid.
constexpr double sideWidthsPerDeviation = 2.0;
// Sides whose widths differ by more than this share of the whole width are worth a warning.
constexpr double asymmetryTolerance = 0.01;
// Each tail clipped may hold at most half the probability.
constexpr double highestClipTailLevel = 0.5;

[[noreturn]] void refuse(const std::string& message, ErrorContext& context)
{
    context.setMessage(message);
    throw errlibbaddistribution(context);
}

void warnWhenAsymmetric(const double& min, const double& mid, const double& max, const ErrorContext& context)
{
    // The difference of the sides counts in whole units: a skew of less than one unit never warns.
    const double asymmetry = std::fabs(std::trunc(min + max - 2.0 * mid));
    if (asymmetryTolerance * (max - min) < asymmetry)
        traceNote(context, resultTraceLevel,
                  "Warning: Your Normal Distribution is not symmetrical, it is being split into two half-Normal "
                  "distributions either side of the mean");
}

// A negative level would draw random deviates, and one of 0.5 or more leaves nothing between
// the clip points. A level of 0 passes here and is refused by the inverse normal, which takes no
// probability of 0 or 1.
void checkClipTailLevel(const double& clipTailLevel, ErrorContext& context)
{
    if (clipTailLevel < 0.0 || clipTailLevel >= highestClipTailLevel)
        refuse("The clip tail level must lie between 0 and 0.5 (" + doubleToText(clipTailLevel) + ")", context);
}

// The lognormal forms take logarithms of their points.
void checkLogNormalPoints(const double& min, const double& mid, const double& max, ErrorContext& context)
{
    if (min == 0.0 || mid == 0.0 || max == 0.0)
        refuse("One of the min, mid or max points in your lognormal distribution is zero and the distribution "
               "cannot, therefore, be evaluated because log(0) is undefined (infinite)",
               context);
    if (min < 0.0 || mid < 0.0 || max < 0.0)
        refuse("The min, mid and max points of a lognormal distribution must be above zero (" + doubleToText(min) +
                   ", " + doubleToText(mid) + ", " + doubleToText(max) + ")",
               context);
}

// A value at or below 0 lies below every point of a lognormal: its logarithm is taken as minus
// infinity, below every log point.
double logOfValue(const double& x) { return x > 0.0 ? std::log(x) : -std::numeric_limits<double>::infinity(); }

double heldWithin(const double& value, const double& min, const double& max)
{
    double held = value;
    if (held >= max) held = max;
    if (held <= min) held = min;
    return held;
}

}  // namespace

double SplitNormalHalfWidth(const double& min, const double& mid, const double& max, const bool& lowerSide)
{
    return lowerSide ? (mid - min) / sideWidthsPerDeviation : (max - mid) / sideWidthsPerDeviation;
}

double SplitNormalDeviate(const double& min, const double& mid, const double& max, const double& randOpt,
                          ErrorContext& context)
{
    if (min > mid || mid > max) refuse("Your Normal Distribution needs to be ascending", context);
    warnWhenAsymmetric(min, mid, max, context);
    const double z = NormalDeviate(randOpt, context);
    const double deviate = mid + z * SplitNormalHalfWidth(min, mid, max, z < 0.0);
    return heldWithin(deviate, min, max);
}

double SplitNormalCumProb(const double& min, const double& mid, const double& max, const double& x)
{
    const double halfWidth = SplitNormalHalfWidth(min, mid, max, x <= mid);
    // A side of no width holds its half of the probability at Mid.
    if (halfWidth == 0.0) return x < mid ? 0.0 : x > mid ? 1.0 : 0.5;
    return CumNormal((x - mid) / halfWidth);
}

double ClippedSplitNormalCumProb(const double& min, const double& mid, const double& max, const double& x,
                                 const double& clipTailLevel, ErrorContext& context)
{
    checkClipTailLevel(clipTailLevel, context);
    const double low = SplitNormalDeviate(min, mid, max, clipTailLevel, context);
    const double high = SplitNormalDeviate(min, mid, max, 1.0 - clipTailLevel, context);
    if (x <= low) return 0.0;
    if (x >= high) return 1.0;
    return SplitNormalCumProb(min, mid, max, x);
}

double SplitLogNormalDeviate(const double& min, const double& mid, const double& max, const double& randOpt,
                             ErrorContext& context)
{
    checkLogNormalPoints(min, mid, max, context);
    const double deviate =
        std::exp(SplitNormalDeviate(std::log(min), std::log(mid), std::log(max), randOpt, context));
    return heldWithin(deviate, min, max);
}

double ClippedLogNormalCumProb(const double& min, const double& mid, const double& max, const double& x,
                               const double& clipTailLevel, ErrorContext& context)
{
    checkLogNormalPoints(min, mid, max, context);
    return ClippedSplitNormalCumProb(std::log(min), std::log(mid), std::log(max), logOfValue(x), clipTailLevel,
                                     context);
}

double LogNormalCumProb(const double& min, const double& mid, const double& max, const double& x,
                        ErrorContext& context)
{
    checkLogNormalPoints(min, mid, max, context);
    return SplitNormalCumProb(std::log(min), std::log(mid), std::log(max), logOfValue(x));
}

double LogNormalDeviateRaw(const double& p, ErrorContext& context) { return std::exp(NormalDeviate(p, context)); }
