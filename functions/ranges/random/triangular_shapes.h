// The building blocks of the uniform, triangular and double triangular distributions between
// Min and Max (with the peak at Mid): the deviate at the draw u of a RandOpt (see
// probabilityOrDraw) and the cumulative probability at x. They take their caller's context and
// write no result line.
#pragma once

#include "foundation/error_context.h"

// Min + u (Max - Min).
double UniformDeviateBetween(const double& min, const double& max, const double& randOpt, ErrorContext& context);
// 0 up to Min, 1 from Max, linear between.
double UniformCumProb(const double& min, const double& max, const double& x);
// The inverse of the triangular distribution function at u; Min when Max equals Min.
double TriangularDeviate(const double& min, const double& mid, const double& max, const double& randOpt,
                         ErrorContext& context);
double TriangularCumProb(const double& min, const double& mid, const double& max, const double& x);
// Two right triangles meeting at their peak at Mid, each holding half the probability.
double DoubleTriangularDeviate(const double& min, const double& mid, const double& max, const double& randOpt,
                               ErrorContext& context);
double DoubleTriangularCumProb(const double& min, const double& mid, const double& max, const double& x);
