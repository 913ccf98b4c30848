// Stepped amounts reviewed to market: a step whose given rate in AnnualRates is exactly 0 takes
// the market rate at its step's date instead, either an initial rate grown to that date (Grow
// forms) or a forecast value at it (Fcst forms). Steps run from given dates (F forms, as FStep)
// or up to given dates from Start (T forms, as TStep); in the T forms a first rate of 0 is not
// reviewed and so accrues nothing. Each has a cash-timing variant (C), which marks CashBasis as
// the user's own list.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;
class TimePeriod;

double FStepGrowMkt(const TimePeriod& time, const Date& finish, const double& initialAnnRate,
                    const DateRange& fromDates, const NumberRange& annualRates,
                    const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount,
                    AnnSeq& periods);
double FStepGrowMktC(const TimePeriod& time, const Date& finish, const double& initialAnnRate,
                     const DateRange& fromDates, const NumberRange& annualRates,
                     const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount,
                     AnnSeq& cashBasis);

// Also check FcstBase.
double FStepFcstMkt(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                    const NumberRange& annualRates, const NumberRange& fcstVals, const Date& startFcst,
                    const int& fcstBase, const int& dayCount, AnnSeq& periods);
double FStepFcstMktC(const TimePeriod& time, const Date& finish, const DateRange& fromDates,
                     const NumberRange& annualRates, const NumberRange& fcstVals, const Date& startFcst,
                     const int& fcstBase, const int& dayCount, AnnSeq& cashBasis);

double TStepGrowMkt(const TimePeriod& time, const Date& start, const double& initialAnnRate,
                    const DateRange& toDates, const NumberRange& annualRates,
                    const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount,
                    AnnSeq& periods);
double TStepGrowMktC(const TimePeriod& time, const Date& start, const double& initialAnnRate,
                     const DateRange& toDates, const NumberRange& annualRates,
                     const DateRange& growthDates, const NumberRange& growthRates, const int& dayCount,
                     AnnSeq& cashBasis);

// Also check FcstBase.
double TStepFcstMkt(const TimePeriod& time, const Date& start, const DateRange& toDates,
                    const NumberRange& annualRates, const NumberRange& fcstVals, const Date& startFcst,
                    const int& fcstBase, const int& dayCount, AnnSeq& periods);
double TStepFcstMktC(const TimePeriod& time, const Date& start, const DateRange& toDates,
                     const NumberRange& annualRates, const NumberRange& fcstVals, const Date& startFcst,
                     const int& fcstBase, const int& dayCount, AnnSeq& cashBasis);
