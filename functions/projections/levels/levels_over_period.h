// Levels over a period: a level in force at each instant, reduced to one number for a time
// period by the level switch (level_switch.h). Three shapes of schedule:
//  - ALevel: one level in force from Start up to Finish;
//  - FALevels: Levels[i] in force from FromDates[i] until the next date, the last until
//    FinishLevel;
//  - TALevels: Levels[i] in force up to ToDates[i], from the date before, the first from
//    StartLevels.
// FALevelsMM and TALevelsMM give the least (maximum false) or greatest level of a stepped
// schedule within a period. The time average takes the levels as annual rates.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;
class TimePeriod;

double ALevel(const TimePeriod& time, const Date& start, const Date& finish, const double& level,
              const int& levelSwitch, const int& dayCount, AnnSeq& periods);
// Beyond its levels' finish (FALevels) or before their start (TALevels) a period has no level:
// 0, with a note and no result line.
double FALevels(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                const NumberRange& levels, const int& levelSwitch, const int& dayCount, AnnSeq& periods);
double TALevels(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                const NumberRange& levels, const int& levelSwitch, const int& dayCount, AnnSeq& periods);
double FALevelsMM(const TimePeriod& time, const Date& finishLevel, const DateRange& fromDates,
                  const NumberRange& levels, const bool& maximum);
double TALevelsMM(const TimePeriod& time, const Date& startLevels, const DateRange& toDates,
                  const NumberRange& levels, const bool& maximum);
