#include "foundation/compounding.h"

#include <cmath>

#include "foundation/numeric_utils.h"

namespace {

// A rate of this size or more, times a day in years and over a million payments a year, is still
// some 2^63 times the least normal double: see growsNothing.
constexpr double smallestRateOfTheClosedForms = 1e-280;

}  // namespace

Compounding::Compounding(const double& base, const double& logarithm, BaseWithoutLogarithm without,
                         bool fromRate)
    : base_(base), logarithm_(logarithm), without_(without), fromRate_(fromRate)
{
}

Compounding Compounding::atRate(const double& rate, BaseWithoutLogarithm without)
{
    return Compounding(1 + rate, std::log1p(rate), without, true);
}

Compounding Compounding::ofRatio(const double& r, const double& g, BaseWithoutLogarithm without)
{
    return Compounding((1 + g) / (1 + r), std::log1p(escalationRate(r, g)), without, true);
}

Compounding Compounding::ofBase(const double& base, const double& logarithm, BaseWithoutLogarithm without)
{
    return Compounding(base, logarithm, without, false);
}

// A base of 0 or below has no finite logarithm (log1p gives -infinity or not a number), nor has one
// beyond the range of numbers: each is raised as it stands, and so is a base 1 + rate that SafePow
// takes as 0.
bool Compounding::raisedByLogarithm() const
{
    if (!std::isfinite(logarithm_)) return false;
    const bool takenAsZero = fromRate_ && without_ == BaseWithoutLogarithm::raisedBySafePow &&
                             std::fabs(base_) < negligiblePowerBase;
    return !takenAsZero;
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

void CompoundedProduct::multiplyBy(const Compounding& growth, const double& t)
{
    if (t == 0) return;
    if (growth.raisedByLogarithm())
        logarithm_ += t * growth.logarithm();
    else
        withoutLogarithm_ *= growth.factor(t);
}

// A power of 0 makes the product 0, whatever the powers by logarithm come to.
double CompoundedProduct::factor() const
{
    if (withoutLogarithm_ == 0) return 0.0;
    return withoutLogarithm_ * std::exp(logarithm_);
}

double growthLessOne(const double& r, const double& t) { return Compounding::atRate(r).factorLessOne(t); }

double escalationRate(const double& r, const double& g) { return (g - r) / (1 + r); }

bool growsNothing(const double& rate) { return std::fabs(rate) < smallestRateOfTheClosedForms; }

bool growsNothingPerPayment(const double& rate, const double& pmtsPerYear)
{
    return growsNothing(rate) || (pmtsPerYear != 0 && growsNothing(rate / pmtsPerYear));
}
