// Calculation objects of the stepped projections: each binds the argument variables of one
// stepped routine and its cash-timing variant, and computes both for every period of Timebase
// into AmtsCalcd and AmtsCalcdC. Nothing in the add-in creates them.
#pragma once

#include "foundation/range/range_types.h"
#include "functions/projections/stepped/timebase_calculation.h"

class Date;

// FStep and FStepC.
class FromStepCalculation : private TimebaseCalculation {
public:
    FromStepCalculation();
    void reset();
    void FromStep();

private:
    Date& finish_;
    DateRange& fromDates_;
    NumberRange& annualRates_;
};

// FStepFcst and FStepFcstC.
class FromStepFcstCalculation : private TimebaseCalculation {
public:
    FromStepFcstCalculation();
    void reset();
    void FromStepFcst();

private:
    Date& finish_;
    DateRange& fromDates_;
    NumberRange& fcstVals_;
    Date& startFcst_;
    int& fcstBase_;
};

// TStep and TStepC. Finish, the forecast's variables, GrowthRates, ReviewMonths and ToStepOpt
// are bound and reset, though neither routine reads them.
class ToStepCalculation : private TimebaseCalculation {
public:
    ToStepCalculation();
    void reset();
    void ToStep();

private:
    Date& start_;
    Date& finish_;
    DateRange& toDates_;
    NumberRange& annualRates_;
    NumberRange& fcstVals_;
    Date& startFcst_;
    int& fcstBase_;
    NumberRange& growthRates_;
    int& reviewMonths_;
    int& toStepOpt_;
};
