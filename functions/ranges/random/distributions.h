// Deviates and cumulative probabilities of the distributions given by a minimum, a mode and a
// maximum (Min, Mid, Max), chosen by a DistType: 1 uniform, 2 triangular, 3 double triangular,
// 4 split normal, 5 split lognormal; any other type gives 0. Around them: a deviate from a
// tabulated distribution, a deviate whose points are interpolated, the names of the types, and
// the single-distribution routines.
//
// RandOpt: at or above 0 the cumulative probability (at most 1) whose deviate is wanted, below 0
// a fresh random deviate.
#pragma once

#include <string>

#include "foundation/range/range_types.h"

// The deviate of the DistType's distribution; points out of order fail with
// errlibbaddistribution.
double Distribution(const double& min, const double& mid, const double& max, const int& distType,
                    const double& randOpt);
// The cumulative probability at x; for the split normal and lognormal, 0 below the deviate at
// clipTailLevel and 1 above the deviate at 1 - clipTailLevel (0 < clipTailLevel < 0.5).
double CumProb(const double& x, const double& min, const double& mid, const double& max, const int& distType,
               const double& clipTailLevel);
// A deviate from ascending cumulative probabilities and their values: cumSwitch 0 interpolates
// (and extrapolates), 1 takes the first value whose probability is at least u, 2 the last whose
// probability is at most u; any other switch fails with inputerror.
double DistCumulative(const NumberRange& cumProbs, const NumberRange& values, const int& cumSwitch,
                      const double& randOpt);
// Distribution of Min, Mid and Max interpolated (and extrapolated) at inputValue over inputRange.
double PartialDependency(const NumberRange& inputRange, const double& inputValue, const NumberRange& inputValuesMin,
                         const NumberRange& inputValuesMid, const NumberRange& inputValuesMax, const int& distType,
                         const double& randOpt);
// The name of a DistType; the empty text for any other.
std::string DescribeDistType(const int& distType);

// Single distributions; none checks the order of its points.
double DistUniform(const double& min, const double& max, const double& randOpt);
double DistTriangular(const double& min, const double& mid, const double& max, const double& randOpt);
double DistDoubleTri(const double& min, const double& mid, const double& max, const double& randOpt);
double DistNormal(const double& standardDeviation, const double& mean, const double& randOpt);
// The lognormal whose values have this standard deviation and mean (not 0).
double DistLogNormal(const double& standardDeviation, const double& mean, const double& randOpt);
// Named by the library, computed as 0.
double DistGamma();
double DistPoisson();
double DistBinomial();
double DistExponential();
double DistBeta();
