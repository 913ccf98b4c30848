// Escalating annuities: the present value of 1 a year growing at a growth rate, for ever or for a
// term of years, at an annual discount rate; their forms paid PmtsPerYear times a year with the
// growth applied GrowthRevsPerYrOpt times a year; and the undiscounted sum of such an annuity.
#pragma once

// Growth at or above the discount rate has no finite value for ever.
double PVEGPerp(const double& discountRateAPR, const double& growthRate);
double PVEGPerpM(const double& discountRateAPR, const double& pmtsPerYear, const double& growthRate,
                 const double& growthRevsPerYrOpt);
// Growth equal to the discount rate keeps every payment's present value at 1 / (1 + rate): the
// term's value is term / (1 + rate).
double PVEGAnn(const double& discountRateAPR, const double& term, const double& growthRate);
double PVEGAnnM(const double& discountRateAPR, const double& term, const double& pmtsPerYear,
                const double& growthRate, const double& growthRevsPerYrOpt);
double SumEGAnnM(const double& term, const double& growthRate, const double& growthRevsPerYrOpt);
