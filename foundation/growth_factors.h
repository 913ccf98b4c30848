// Compound-growth, annuity and Gordon factors, and the rent-review rule.
#pragma once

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
