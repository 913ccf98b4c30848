// Compound-growth, annuity and Gordon factors, and the rent-review rule.
#pragma once

// (1 + r)^t - 1, the growth over t years at the rate r. Where 1 + r is above 0 it is formed from
// r itself (expm1 and log1p): 1 + r rounded to a double has lost the last digits of a rate near 0
// ((1 + 1e-15) - 1 is 1.11e-15), which a closed form that divides the growth by r would magnify.
double growthLessOne(const double& r, const double& t);
// power - 1, for the power base^t that a closed form computed (by the guarded power or the
// library's, special cases included) from a base rounded to a double. From 1/2 to 2 the
// difference can keep only the digits of the base's rate that the rounding left: there it is
// formed as expm1(t logOfBase), from a logarithm taken from what the base was rounded from (log1p
// of a rate, the logarithm of a discount factor). Farther from 1, or with no exponent, the power's
// own difference loses nothing and is kept, as it is for a base at or below 0, which has no
// logarithm.
double powerLessOne(const double& power, const double& t, const double& logOfBase);
// (1 + g) / (1 + r) - 1, the rate at which an amount growing at g grows against a discount at r,
// formed from g - r: the quotient of 1 + g and 1 + r rounded to a double has lost the digits of
// g - r when the two rates are near each other, or both near 0.
double escalationRate(const double& r, const double& g);
// The integral over t years of a level 1 that steps up by 1 + r at every whole year.
double annualStepIntegral(const double& r, const double& t);
// ((1 + r)^k - 1) / r: k payments of 1 accumulated at rate r.
double annuityAccumulationFactor(const double& r, const int& k);
// 1 / (r - g); raises errlibinfiniteresult when growth equals the discount rate.
double gordonPerpetuityFactor(const double& r, const double& g);
// (1 - ((1 + g) / (1 + r))^k) / (r - g); raises errlibinfiniteresult when g equals r.
double gordonAnnuityFactor(const double& r, const double& g, const int& k);

// A discount of 0 or more reviews to market less the discount, up or down; a negative
// discount reviews upward only, to market less |discount|.
double reviewedRent(const double& previous, const double& market, const double& discount);
