// The building blocks of the split normal distribution - two half-normal sides meeting at Mid,
// each side's standard deviation half its width, so that Min and Max lie two standard deviations
// from Mid - and of the split lognormal, the split normal of the logarithms. They take their
// caller's context, set their failure messages on it and write no result line.
#pragma once

#include "foundation/error_context.h"

// (Mid - Min) / 2 for the lower side, (Max - Mid) / 2 for the upper.
double SplitNormalHalfWidth(const double& min, const double& mid, const double& max, const bool& lowerSide);
// Mid + z x the half-width of z's side, z the standard normal deviate at the RandOpt (or fresh),
// held within [Min, Max]. Warns while tracing when the sides differ by more than a hundredth of
// the width.
double SplitNormalDeviate(const double& min, const double& mid, const double& max, const double& randOpt,
                          ErrorContext& context);
// The normal distribution function of (x - Mid) over the half-width of x's side.
double SplitNormalCumProb(const double& min, const double& mid, const double& max, const double& x);
// 0 up to the deviate at clipTailLevel, 1 from the deviate at 1 - clipTailLevel, SplitNormalCumProb
// between (not rescaled). The level lies between 0 and 0.5.
double ClippedSplitNormalCumProb(const double& min, const double& mid, const double& max, const double& x,
                                 const double& clipTailLevel, ErrorContext& context);
// The same three on the logarithms of Min, Mid, Max (and of x), whose points must be above 0.
double SplitLogNormalDeviate(const double& min, const double& mid, const double& max, const double& randOpt,
                             ErrorContext& context);
double ClippedLogNormalCumProb(const double& min, const double& mid, const double& max, const double& x,
                               const double& clipTailLevel, ErrorContext& context);
double LogNormalCumProb(const double& min, const double& mid, const double& max, const double& x,
                        ErrorContext& context);
// exp of the standard normal deviate at p (or fresh).
double LogNormalDeviateRaw(const double& p, ErrorContext& context);
