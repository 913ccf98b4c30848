// Skewed deviates above a point: exponential and gamma. They have no inverse here: at a
// probability (RandOpt at or above 0) each gives the stand-in value 99, and only fresh draws are
// real deviates. Their uniform draws are untraced.
#pragma once

// The value given where a deviate at a probability is not computed.
inline constexpr double noInverseValue = 99.0;

double NoInverseDeviate();
// -ln(U) for a fresh draw; 99 at a probability.
double ExponentialDeviate(const double& randOpt);
// Min + (Mid - Min) x ExponentialDeviate; Max is not used.
double ExponentialDeviateBetween(const double& min, const double& mid, const double& max, const double& randOpt);
// A gamma deviate of whole order for a fresh draw (an order below 1 is first set to 1 in the
// caller's variable); 99 at a probability.
double GammaDeviate(int& order, const double& randOpt);
// Mid + (Mid - Min) x 2/7 x a gamma deviate of order 2; Max is not used.
double GammaDeviateBetween(const double& min, const double& mid, const double& max, const double& randOpt);
