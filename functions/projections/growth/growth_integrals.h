// Closed forms for the amount a growing annual rate accrues over a span, so that a projection
// need not be cut into one piece per review. Lengths are in months, results in years times the
// rate; the forms between dates count the months from a base date by a day count, a date on or
// before the base counting 0. g is an annual growth rate; s a review interval in months, 0 for
// continuous growth; with s above 0 the level steps by (1 + g)^(s / 12) at each review.
#pragma once

class AnnSeq;
class Date;
class ErrorContext;

// The integral, in years, over months 0 to m of a level 1 that from month r on (one interval
// later when s is above 0) grows at g.
double growthIntegral(const double& g, const double& m, const int& s, const double& r);
// amount x (the integral to d2 - the integral to d1), growth starting at growthStart; 0 when d2
// is not after d1. The day count's notes and errors go to the caller's context.
double growthIntegralBetween(const double& amount, const double& g, const Date& base, const Date& growthStart,
                             const Date& d1, const Date& d2, const int& dayCount, AnnSeq& periods, const int& s,
                             ErrorContext& context);
// The integral over months 0 to q of rateBefore until month p and, from p on, of rateAfter
// growing at g.
double reviewGrowthIntegral(const double& g, const double& q, const int& s, const double& p,
                            const double& rateBefore, const double& rateAfter);
// The integral to d2 less the integral to d1, the review at `review`; a d2 before d1 gives the
// negative. Note the order of the rates: the one after the review comes first.
double reviewGrowthIntegralBetween(const double& rateAfter, const double& rateBefore, const double& g,
                                   const Date& base, const Date& review, const Date& d1, const Date& d2,
                                   const int& dayCount, AnnSeq& periods, const int& s, ErrorContext& context);
// 1 + (1 + g) + ... + (1 + g)^(term - 1): the undiscounted sum of an escalating annuity.
double SumEGAnn(const double& term, const double& growthRate);
// The integral over t years of (1 + g)^u; 0 when t is not above 0.
double SumEGAnnC(const double& t, const double& growthRate);
