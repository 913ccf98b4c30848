// A constant-rate stream moved from one window to another: the amount that accrues at
// AnnualRate over window A (StartA to FinishA) is spread instead over window B (StartB to
// FinishB), at the rate that gives the same total. The result for a period is the change the
// move makes to it: the moved stream's amount less the original's.
//
// Both routines take the four dates in the same order: StartA, StartB, FinishA, FinishB.
#pragma once

class AnnSeq;
class Date;
class TimePeriod;

double RePhaseCon(const TimePeriod& time, const Date& startA, const Date& startB, const Date& finishA,
                  const Date& finishB, const double& annualRate, const int& dayCount, AnnSeq& periods);
// The change paid in the period on the dates of CashBasis (which becomes a user list), the period
// placed in the sequence within window B, where the moved stream runs.
double RePhaseConC(const TimePeriod& time, const Date& startA, const Date& startB, const Date& finishA,
                   const Date& finishB, const double& annualRate, const int& dayCount, AnnSeq& cashBasis);
