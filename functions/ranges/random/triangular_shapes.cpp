#include "functions/ranges/random/triangular_shapes.h"

#include <cmath>

#include "foundation/numeric_utils.h"
#include "functions/ranges/random/random_deviates.h"

namespace {

constexpr double half = 0.5;

// The triangular inverse at a probability already drawn. For u from 0 to 1 both products are at least 0 whatever the order of the points: a point out
// of order moves the peak's share beyond 0 or 1 and so picks the side whose factors agree in sign.
double triangularAt(const double& min, const double& mid, const double& max, const double& u)
{
    if (max == min) return min;
    const double belowPeak = (mid - min) / (max - min);
    if (u <= belowPeak) return min + std::sqrt(u * (mid - min) * (max - min));
    return max - std::sqrt((1.0 - u) * (max - mid) * (max - min));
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
    return triangularAt(min, mid, max, probabilityOrDraw(randOpt, context));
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
    if (u <= half) return triangularAt(min, mid, mid, 2.0 * u);
    return triangularAt(mid, mid, max, 2.0 * (u - half));
}

double DoubleTriangularCumProb(const double& min, const double& mid, const double& max, const double& x)
{
    if (x <= min) return 0.0;
    if (x >= max) return 1.0;
    if (x == mid) return half;
    if (x < mid) return half * TriangularCumProb(min, mid, mid, x);
    return half * (1.0 + TriangularCumProb(mid, mid, max, x));
}
