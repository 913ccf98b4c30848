#include "functions/ranges/random/gamma_and_exponential.h"

#include <cmath>

#include "functions/ranges/random/random_deviates.h"

namespace {

// From this order on, the direct product of uniform deviates gives way to rejection.
constexpr int firstRejectionOrder = 6;
// The scale and order of the gamma deviate between points.
constexpr double gammaScale = 0.2857142857142857;  // 2/7
constexpr int gammaBetweenOrder = 2;

// A uniform deviate above 0: its logarithm and its inverse are finite.
double positiveUniform()
{
    double u = 0.0;
    do u = UniformDeviate();
    while (u == 0.0);
    return u;
}

// A point of the unit disc off the vertical axis, as the tangent b / a of its angle needs.
void discPoint(double& a, double& b)
{
    do {
        a = 2.0 * UniformDeviate() - 1.0;
        b = 2.0 * UniformDeviate() - 1.0;
    } while (a * a + b * b > 1.0 || a == 0.0);
}

double gammaByRejection(const int& order)
{
    const double am = order - 1;
    const double s = std::sqrt(2.0 * am + 1.0);
    for (;;) {
        double a = 0.0;
        double b = 0.0;
        discPoint(a, b);
        const double y = b / a;
        const double x = s * y + am;
        if (x <= 0.0) continue;
        if (UniformDeviate() <= (1.0 + y * y) * std::exp(am * std::log(x / am) - s * y)) return x;
    }
}

}  // namespace

double NoInverseDeviate() { return noInverseValue; }

double ExponentialDeviate(const double& randOpt)
{
    if (randOpt >= 0.0) return noInverseValue;
    return -std::log(positiveUniform());
}

double ExponentialDeviateBetween(const double& min, const double& mid, const double&, const double& randOpt)
{
    return min + (mid - min) * ExponentialDeviate(randOpt);
}

double GammaDeviate(int& order, const double& randOpt)
{
    if (randOpt >= 0.0) return noInverseValue;
    if (order < 1) order = 1;
    if (order >= firstRejectionOrder) return gammaByRejection(order);
    double product = 1.0;
    for (int j = 0; j < order; ++j) product *= positiveUniform();
    return -std::log(product);
}

double GammaDeviateBetween(const double& min, const double& mid, const double&, const double& randOpt)
{
    int order = gammaBetweenOrder;
    return mid + (mid - min) * gammaScale * GammaDeviate(order, randOpt);
}
