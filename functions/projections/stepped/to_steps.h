// Amounts accruing from Start at annual rates that hold up to given dates: the rate of step 1
// from Start until ToDates[1], the rate of step i from ToDates[i-1] until ToDates[i]; nothing
// accrues after the last date. The base routines give the amount accruing in a period; each
// cash-timing variant (C) the part of it paid in the period on the dates of CashBasis, which it
// marks as the user's own list. The routines differ only in each step's rate: given (TStep), an
// initial rate grown to the step's date (TStepGrow), the step's own rate grown to its date
// (TStepGrown), or a forecast at its date (TStepFcst). A step's date is Start for the first
// step and the previous date of ToDates for the others.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;
class TimePeriod;

double TStep(const TimePeriod& time, const Date& start, const DateRange& toDates,
             const NumberRange& annualRates, const int& dayCount, AnnSeq& periods);
double TStepC(const TimePeriod& time, const Date& start, const DateRange& toDates,
              const NumberRange& annualRates, const int& dayCount, AnnSeq& cashBasis);

double TStepGrow(const TimePeriod& time, const Date& start, const double& initialAnnRate,
                 const DateRange& toDates, const DateRange& growthDates,
                 const NumberRange& growthRates, const int& dayCount, AnnSeq& periods);
double TStepGrowC(const TimePeriod& time, const Date& start, const double& initialAnnRate,
                  const DateRange& toDates, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& dayCount, AnnSeq& cashBasis);

double TStepGrown(const TimePeriod& time, const Date& start, const DateRange& toDates,
                  const NumberRange& annualRates, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& dayCount, AnnSeq& periods);
// With no dates at all the cash-timing variant answers 0 before placing the period.
double TStepGrownC(const TimePeriod& time, const Date& start, const DateRange& toDates,
                   const NumberRange& annualRates, const DateRange& growthDates,
                   const NumberRange& growthRates, const int& dayCount, AnnSeq& cashBasis);

// Also checks FcstBase.
double TStepFcst(const TimePeriod& time, const Date& start, const DateRange& toDates,
                 const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase, const int& dayCount,
                 AnnSeq& periods);
double TStepFcstC(const TimePeriod& time, const Date& start, const DateRange& toDates,
                  const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase, const int& dayCount,
                  AnnSeq& cashBasis);
