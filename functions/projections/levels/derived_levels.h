// Grown and forecast levels over a period: stepped levels whose level is not given but derived
// at the date each step starts, the first date of a step being its FromDates entry, or, for the
// to-dates forms, StartLevels for the first step and the ToDates entry before it for the others.
//  - ...Grow: InitialLevel grown to that date by the growth rates in force (no reviews);
//  - ...Fcst: the stepped forecast value at that date.
// The steps start at FromDates and end at FinishLevel (FA...), or end at ToDates and start at
// StartLevels (TA...). Each routine reduces by the level switch (level_switch.h); each ...MM
// gives the least (maximum false) or greatest level within the period.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;
class TimePeriod;

// With no step dates every switch gives 0.
double FALevelsGrow(const TimePeriod& time, const Date& finishLevel, const double& initialLevel,
                    const DateRange& fromDates, const DateRange& growthDates,
                    const NumberRange& growthRates, const int& levelSwitch, const int& dayCount,
                    AnnSeq& periods);
double TALevelsGrow(const TimePeriod& time, const Date& startLevels, const double& initialLevel,
                    const DateRange& toDates, const DateRange& growthDates,
                    const NumberRange& growthRates, const int& levelSwitch, const int& dayCount,
                    AnnSeq& periods);
double FALevelsFcst(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                    const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                    const int& levelSwitch, const int& dayCount, AnnSeq& periods);
double TALevelsFcst(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                    const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                    const int& levelSwitch, const int& dayCount, AnnSeq& periods);

double FALevelsGrowMM(const TimePeriod& time, const Date& finishLevel, const double& initialLevel,
                      const DateRange& fromDates, const DateRange& growthDates,
                      const NumberRange& growthRates, const bool& maximum);
double TALevelsGrowMM(const TimePeriod& time, const Date& startLevels, const double& initialLevel,
                      const DateRange& toDates, const DateRange& growthDates,
                      const NumberRange& growthRates, const bool& maximum);
double FALevelsFcstMM(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                      const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                      const bool& maximum);
double TALevelsFcstMM(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                      const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase,
                      const bool& maximum);
