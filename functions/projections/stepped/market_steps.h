// Stepped amounts reviewed to market: a step whose given rate in AnnualRates is exactly 0 takes
// the market rate at its step's date instead, either an initial rate grown to that date (Grow
// forms) or a forecast value at it (Fcst forms). Steps run from given dates (F forms, as FStep)
// or up to given dates from Start (T forms, as TStep); in the T forms a first rate of 0 is not
// reviewed and so accrues nothing. Each has a cash-timing variant (C), which marks CashBasis as
// the user's own list.
#pragma once

#include "foundation/range/range.h"

class AnnSeq;
class Date;
class TimePeriod;

double FStepGrowMkt(const TimePeriod& time, const Date& finish, const double& initialAnnRate,
                    const Range<Date, 1000>& fromDates, const Range<double, 1000>& annualRates,
                    const Range<Date, 1000>& growthDates, const Range<double, 1000>& growthRates, const int& dayCount,
                    AnnSeq& periods);
double FStepGrowMktC(const TimePeriod& time, const Date& finish, const double& initialAnnRate,
                     const Range<Date, 1000>& fromDates, const Range<double, 1000>& annualRates,
                     const Range<Date, 1000>& growthDates, const Range<double, 1000>& growthRates, const int& dayCount,
                     AnnSeq& cashBasis);

// Also check FcstBase.
double FStepFcstMkt(const TimePeriod& time, const Date& finish, const Range<Date, 1000>& fromDates,
                    const Range<double, 1000>& annualRates, const Range<double, 1000>& fcstVals, const Date& startFcst,
                    const int& fcstBase, const int& dayCount, AnnSeq& periods);
double FStepFcstMktC(const TimePeriod& time, const Date& finish, const Range<Date, 1000>& fromDates,
                     const Range<double, 1000>& annualRates, const Range<double, 1000>& fcstVals, const Date& startFcst,
                     const int& fcstBase, const int& dayCount, AnnSeq& cashBasis);

double TStepGrowMkt(const TimePeriod& time, const Date& start, const double& initialAnnRate,
                    const Range<Date, 1000>& toDates, const Range<double, 1000>& annualRates,
                    const Range<Date, 1000>& growthDates, const Range<double, 1000>& growthRates, const int& dayCount,
                    AnnSeq& periods);
double TStepGrowMktC(const TimePeriod& time, const Date& start, const double& initialAnnRate,
                     const Range<Date, 1000>& toDates, const Range<double, 1000>& annualRates,
                     const Range<Date, 1000>& growthDates, const Range<double, 1000>& growthRates, const int& dayCount,
                     AnnSeq& cashBasis);

// Also check FcstBase.
double TStepFcstMkt(const TimePeriod& time, const Date& start, const Range<Date, 1000>& toDates,
                    const Range<double, 1000>& annualRates, const Range<double, 1000>& fcstVals, const Date& startFcst,
                    const int& fcstBase, const int& dayCount, AnnSeq& periods);
double TStepFcstMktC(const TimePeriod& time, const Date& start, const Range<Date, 1000>& toDates,
                     const Range<double, 1000>& annualRates, const Range<double, 1000>& fcstVals, const Date& startFcst,
                     const int& fcstBase, const int& dayCount, AnnSeq& cashBasis);
