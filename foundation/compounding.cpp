#include "foundation/compounding.h"

#include <cmath>

#include "foundation/numeric_utils.h"

Compounding::Compounding(const double& base, const double& logarithm, BaseWithoutLogarithm without)
    : base_(base), logarithm_(logarithm), without_(without)
{
}

Compounding Compounding::atRate(const double& rate, BaseWithoutLogarithm without)
{
    return Compounding(1 + rate, std::log1p(rate), without);
}

Compounding Compounding::ofRatio(const double& r, const double& g, BaseWithoutLogarithm without)
{
    return Compounding((1 + g) / (1 + r), std::log1p(escalationRate(r, g)), without);
}

Compounding Compounding::ofBase(const double& base, const double& logarithm, BaseWithoutLogarithm without)
{
    return Compounding(base, logarithm, without);
}

// A base of 0, below it, beyond the range of numbers or not a number is raised as it stands, and so
// is one that SafePow takes as 0.
bool Compounding::raisedByLogarithm() const
{
    if (!(base_ > 0) || std::isinf(base_)) return false;
    return without_ == BaseWithoutLogarithm::raisedByPow || base_ >= negligiblePowerBase;
}

double Compounding::raisedWithoutLogarithm(const double& t) const
{
    return without_ == BaseWithoutLogarithm::raisedBySafePow ? SafePow(base_, t) : std::pow(base_, t);
}

double Compounding::factor(const double& t) const
{
    if (t == 0) return 1.0;
    if (!raisedByLogarithm()) return raisedWithoutLogarithm(t);
    return logarithm_ == 0 ? 1.0 : std::exp(t * logarithm_);
}

double Compounding::factorLessOne(const double& t) const
{
    if (t == 0) return 0.0;
    if (!raisedByLogarithm()) return raisedWithoutLogarithm(t) - 1;
    return logarithm_ == 0 ? 0.0 : std::expm1(t * logarithm_);
}

double growthLessOne(const double& r, const double& t) { return Compounding::atRate(r).factorLessOne(t); }

double escalationRate(const double& r, const double& g) { return (g - r) / (1 + r); }

bool growsNothing(const double& rate) { return 1 + rate == 1; }

bool growsNothingPerPayment(const double& rate, const double& pmtsPerYear)
{
    return growsNothing(rate) && (pmtsPerYear == 0 || growsNothing(rate / pmtsPerYear));
}
