// Bound checks on the argument variables of the interest-rate conversions, the annuities and the
// zero-coupon rates. As everywhere in the discounting routines, a routine tests the variables,
// not its own arguments: called by another routine, it sees what the last worksheet call stored.
#pragma once

class BoundChecks;

// An annual, simple or continuous rate of -100% or below would discount by an infinite factor;
// the bound is the discount rate's.
void checkInterestAPR(BoundChecks& bounds);
void checkInterestSimple(BoundChecks& bounds);
void checkInterestCont(BoundChecks& bounds);

// Growth applied up to this many times a year, in advance (positive) or in arrears (negative).
inline constexpr double mostGrowthRevsPerYear = 10000;

void checkGrowthRevsPerYear(BoundChecks& bounds);
