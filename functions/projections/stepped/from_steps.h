// Amounts accruing at annual rates that step from given dates: from FromDates[i] the rate of
// step i holds until the next date, the last until Finish. The base routines give the amount
// accruing in a period; each cash-timing variant (C) the part of it paid in the period on the
// dates of CashBasis, which it marks as the user's own list. The routines differ only in each
// step's rate: given (FStep), an initial rate grown to the step's date (FStepGrow), the step's
// own rate grown to its date (FStepGrown), or a forecast at its date (FStepFcst).
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;
class TimePeriod;

double FStep(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
             const NumberRange& annualRates, const int& dayCount, AnnSeq& periods);
double FStepC(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
              const NumberRange& annualRates, const int& dayCount, AnnSeq& cashBasis);

double FStepGrow(const TimePeriod& time, const Date& finish, const double& initialAnnRate,
                 const DateRange& fromDates, const DateRange& growthDates,
                 const NumberRange& growthRates, const int& dayCount, AnnSeq& periods);
double FStepGrowC(const TimePeriod& time, const Date& finish, const double& initialAnnRate,
                  const DateRange& fromDates, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& dayCount, AnnSeq& cashBasis);

double FStepGrown(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                  const NumberRange& annualRates, const DateRange& growthDates,
                  const NumberRange& growthRates, const int& dayCount, AnnSeq& periods);
double FStepGrownC(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                   const NumberRange& annualRates, const DateRange& growthDates,
                   const NumberRange& growthRates, const int& dayCount, AnnSeq& cashBasis);

// Also checks FcstBase. The cash-timing variant writes a " : Result = " line before its result.
double FStepFcst(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                 const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase, const int& dayCount,
                 AnnSeq& periods);
double FStepFcstC(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                  const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase, const int& dayCount,
                  AnnSeq& cashBasis);
