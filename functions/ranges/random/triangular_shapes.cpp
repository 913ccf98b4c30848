#include "functions/ranges/random/triangular_shapes.h"

#include <cmath>

#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/util.h"
#include "functions/ranges/random/random_deviates.h"

namespace {

constexpr double half = 0.5;

// A square root of the inverse, which points out of order can make negative.
double rootOf(const double& radicand, const double& min, const double& mid, const double& max,
              ErrorContext& context)
{
    if (radicand < 0.0) {
        context.setMessage("Your Triangular Distribution needs Min <= Mid <= Max (" + doubleToText(min) + ", " +
                           doubleToText(mid) + ", " + doubleToText(max) + ")");
        throw errlibbaddistribution(context);
    }
    return std::sqrt(radicand);
}

// The triangular inverse at a probability already drawn.
double triangularAt(const double& min, const double& mid, const double& max, const double& u, ErrorContext& context)
{
    if (max == min) return min;
    const double belowPeak = (mid - min) / (max - min);
    if (u <= belowPeak) return min + rootOf(u * (mid - min) * (max - min), min, mid, max, context);
    return max - rootOf((1.0 - u) * (max - mid) * (max - min), min, mid, max, context);
}

}  // namespace

double UniformDeviateBetween(const double& min, const double& max, const double& randOpt, ErrorContext& context)
{
    return min + probabilityOrDraw(randOpt, context) * (max - min);
}

double UniformCumProb(const double& min, const double& max, const double& x)
{
    if (x <= min) return 0.0;
    if (x >= max) return 1.0;
    return (x - min) / (max - min);
}

double TriangularDeviate(const double& min, const double& mid, const double& max, const double& randOpt,
                         ErrorContext& context)
{
    return triangularAt(min, mid, max, probabilityOrDraw(randOpt, context), context);
}

double TriangularCumProb(const double& min, const double& mid, const double& max, const double& x)
{
    if (x <= min) return 0.0;
    if (x >= max) return 1.0;
    if (x <= mid) return SafePow(x - min, 2) / ((max - min) * (mid - min));
    return 1.0 - SafePow(max - x, 2) / ((max - mid) * (max - min));
}

double DoubleTriangularDeviate(const double& min, const double& mid, const double& max, const double& randOpt,
                               ErrorContext& context)
{
    const double u = probabilityOrDraw(randOpt, context);
    if (u <= half) return triangularAt(min, mid, mid, 2.0 * u, context);
    return triangularAt(mid, mid, max, 2.0 * (u - half), context);
}

double DoubleTriangularCumProb(const double& min, const double& mid, const double& max, const double& x)
{
    if (x <= min) return 0.0;
    if (x >= max) return 1.0;
    if (x == mid) return half;
    if (x < mid) return half * TriangularCumProb(min, mid, mid, x);
    return half * (1.0 + TriangularCumProb(mid, mid, max, x));
}
