// The grown value read at the steps of a stepped level: the value grown to the date its step
// starts. The market forms take a step's own level instead when it is not 0 (0 stands for the
// market, the grown value). None checks anything; each gives 0 when no step holds TheDate.
#pragma once

#include "foundation/range/range_types.h"

// Steps holding from each of fromDates until the next, the last until finishLevel.
double FGrowStep(const Date& theDate, const Date& finishLevel, const double& startingValue, const DateRange& fromDates,
                 const DateRange& growthDates, const NumberRange& growthRates);
// Steps holding up to each of toDates, the first from startLevels.
double TGrowStep(const Date& theDate, const Date& startLevels, const double& startingValue, const DateRange& toDates,
                 const DateRange& growthDates, const NumberRange& growthRates);
double FGrowStepMkt(const Date& theDate, const Date& finishLevel, const double& startingValue,
                    const DateRange& fromDates, const NumberRange& levels, const DateRange& growthDates,
                    const NumberRange& growthRates);
double TGrowStepMkt(const Date& theDate, const Date& startLevels, const double& startingValue,
                    const DateRange& toDates, const NumberRange& levels, const DateRange& growthDates,
                    const NumberRange& growthRates);
