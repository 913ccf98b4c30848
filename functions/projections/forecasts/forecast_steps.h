// The stepped forecast read at the steps of a stepped level: the forecast at the date its step
// starts. The market forms take a step's own level instead when it is not 0 (0 stands for the
// market, the forecast). Each checks FcstBase and FcstSwitchOpt, reads the forecast stepped
// whatever switch it is given, and gives 0 when no step holds TheDate.
#pragma once

#include "foundation/range/range_types.h"

// Steps holding from each of fromDates until the next, the last until finishLevel.
double FFcstStep(const Date& theDate, const Date& finishLevel, const DateRange& fromDates, const NumberRange& fcstVals,
                 const Date& startFcst, const int& fcstBase, const int& fcstSwitchOpt);
// Steps holding up to each of toDates, the first from startLevels.
double TFcstStep(const Date& theDate, const Date& startLevels, const DateRange& toDates, const NumberRange& fcstVals,
                 const Date& startFcst, const int& fcstBase, const int& fcstSwitchOpt);
double FFcstStepMkt(const Date& theDate, const Date& finishLevel, const DateRange& fromDates,
                    const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                    const int& fcstBase, const int& fcstSwitchOpt);
double TFcstStepMkt(const Date& theDate, const Date& startLevels, const DateRange& toDates,
                    const NumberRange& levels, const NumberRange& fcstVals, const Date& startFcst,
                    const int& fcstBase, const int& fcstSwitchOpt);
