// Levels at a date: the level in force on TheDate of one level applying from Start up to
// Finish (Level), of levels stepping at given dates (FLevels, TLevels) and of grown or forecast
// stepped levels. Each asks the matching routine over a period for the level at the start of a
// period on TheDate. Finish plays the part of the schedule's FinishLevel, Start that of its
// StartLevels.
#pragma once

#include "foundation/range/range_types.h"

class Date;

double Level(const Date& theDate, const Date& start, const Date& finish, const double& level);
// Positions are counted by Levels: dates beyond the last level are never read, and a level
// beyond the last date fails where its date is read.
double FLevels(const Date& theDate, const Date& finish, const DateRange& fromDates,
               const NumberRange& levels);
double TLevels(const Date& theDate, const Date& start, const DateRange& toDates,
               const NumberRange& levels);
// The forecast forms check FcstBase first.
double FLevelsFcst(const Date& theDate, const Date& finish, const DateRange& fromDates,
                   const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase);
double FLevelsGrow(const Date& theDate, const Date& finish, const double& initialLevel,
                   const DateRange& fromDates, const DateRange& growthDates,
                   const NumberRange& growthRates);
double TLevelsFcst(const Date& theDate, const Date& start, const DateRange& toDates,
                   const NumberRange& fcstVals, const Date& startFcst, const int& fcstBase);
double TLevelsGrow(const Date& theDate, const Date& start, const double& initialLevel,
                   const DateRange& toDates, const DateRange& growthDates,
                   const NumberRange& growthRates);
