// Levels reviewed to market: stepped levels in which a step whose given level in Levels is
// exactly 0 takes the market level instead, either InitialLevel grown to the date the step starts
// (...GrowMkt...) or the stepped forecast value at that date (...FcstMkt...). A given level other
// than 0, a negative one included, stands.
//  - FA.../TA...: the level reduced for a period by the level switch (level_switch.h); the time
//    average takes the levels as annual rates through the stepped amounts reviewed to market, in
//    which a first to-step of 0 is not reviewed and accrues nothing. With no step dates every
//    switch gives 0. Each ...MktMM gives the least (maximum false) or greatest level within the
//    period.
//  - F.../T...SFMkt: the level at TheDate inside the window Start <= TheDate < Finish, 0 outside it
//    with no line; every step of 0 is reviewed, the first to-step included.
//  - F/TLevels...Mkt: the level on TheDate (level_on_date.h), Finish as FinishLevel and Start as
//    StartLevels. The forecast forms check FcstBase first.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;
class TimePeriod;

double FALevelsGrowMkt(const TimePeriod& time, const Date& finishLevel, const double& initialLevel,
                       const DateRange& fromDates, const NumberRange& levels,
                       const DateRange& growthDates, const NumberRange& growthRates,
                       const int& levelSwitch, const int& dayCount, AnnSeq& periods);
double TALevelsGrowMkt(const TimePeriod& time, const Date& startLevels, const double& initialLevel,
                       const DateRange& toDates, const NumberRange& levels,
                       const DateRange& growthDates, const NumberRange& growthRates,
                       const int& levelSwitch, const int& dayCount, AnnSeq& periods);
double FALevelsFcstMkt(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                       const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                       const int& fcstBase, const int& levelSwitch, const int& dayCount, AnnSeq& periods);
double TALevelsFcstMkt(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                       const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                       const int& fcstBase, const int& levelSwitch, const int& dayCount, AnnSeq& periods);

double FALevelsGrowMktMM(const TimePeriod& time, const Date& finishLevel, const double& initialLevel,
                         const DateRange& fromDates, const NumberRange& levels,
                         const DateRange& growthDates, const NumberRange& growthRates,
                         const bool& maximum);
double TALevelsGrowMktMM(const TimePeriod& time, const Date& startLevels, const double& initialLevel,
                         const DateRange& toDates, const NumberRange& levels,
                         const DateRange& growthDates, const NumberRange& growthRates,
                         const bool& maximum);
double FALevelsFcstMktMM(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                         const NumberRange& levels, const NumberRange& fcstVals,
                         const Date& startFcst, const int& fcstBase, const bool& maximum);
double TALevelsFcstMktMM(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                         const NumberRange& levels, const NumberRange& fcstVals,
                         const Date& startFcst, const int& fcstBase, const bool& maximum);

// The grow forms check ReviewMonthsOpt, the forecast forms FcstBase then FcstSwitchOpt, even
// when TheDate lies outside the window.
double FGrowSFMkt(const Date& theDate, const Date& start, const Date& finish, const double& initialLevel,
                  const DateRange& fromDates, const NumberRange& levels,
                  const DateRange& growthDates, const NumberRange& growthRates);
double TGrowSFMkt(const Date& theDate, const Date& start, const Date& finish, const double& initialLevel,
                  const DateRange& toDates, const NumberRange& levels,
                  const DateRange& growthDates, const NumberRange& growthRates);
double FFcstSFMkt(const Date& theDate, const Date& start, const Date& finish, const DateRange& fromDates,
                  const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                  const int& fcstBase);
double TFcstSFMkt(const Date& theDate, const Date& start, const Date& finish, const DateRange& toDates,
                  const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                  const int& fcstBase);

double FLevelsGrowMkt(const Date& theDate, const Date& finish, const double& initialLevel,
                      const DateRange& fromDates, const NumberRange& levels,
                      const DateRange& growthDates, const NumberRange& growthRates);
double TLevelsGrowMKt(const Date& theDate, const Date& start, const double& initialLevel,
                      const DateRange& toDates, const NumberRange& levels,
                      const DateRange& growthDates, const NumberRange& growthRates);
double FLevelsFcstMkt(const Date& theDate, const Date& finish, const DateRange& fromDates,
                      const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                      const int& fcstBase);
double TLevelsFcstMkt(const Date& theDate, const Date& start, const DateRange& toDates,
                      const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                      const int& fcstBase);
