// Calculation objects of the stepped projections: each binds the argument variables of one
// stepped routine and its cash-timing variant, and computes both for every period of Timebase
// into AmtsCalcd and AmtsCalcdC. Nothing in the add-in creates them.
#pragma once

#include "foundation/range/range.h"
#include "functions/projections/stepped/timebase_calculation.h"

class AnnSeq;
class Date;

// FStep and FStepC.
class FromStepCalculation {
public:
    FromStepCalculation();
    void reset();
    void FromStep();

private:
    Range<Date, 1000>& timebase_;
    Date& finish_;
    Range<Date, 1000>& fromDates_;
    Range<double, 1000>& annualRates_;
    int& dayCount_;
    AnnSeq& periods_;
    AnnSeq& cashBasis_;
    Range<double, 1000>& amtsCalcdC_;
    Range<double, 1000>& amtsCalcd_;
    ResetOnce resetOnce_;
};

// FStepFcst and FStepFcstC.
class FromStepFcstCalculation {
public:
    FromStepFcstCalculation();
    void reset();
    void FromStepFcst();

private:
    Range<Date, 1000>& timebase_;
    Date& finish_;
    Range<Date, 1000>& fromDates_;
    Range<double, 1000>& fcstVals_;
    Date& startFcst_;
    int& fcstBase_;
    int& dayCount_;
    AnnSeq& periods_;
    AnnSeq& cashBasis_;
    Range<double, 1000>& amtsCalcdC_;
    Range<double, 1000>& amtsCalcd_;
    ResetOnce resetOnce_;
};

// TStep and TStepC. Finish, the forecast's variables, GrowthRates, ReviewMonths and ToStepOpt
// are bound and reset, though neither routine reads them.
class ToStepCalculation {
public:
    ToStepCalculation();
    void reset();
    void ToStep();

private:
    Range<Date, 1000>& timebase_;
    Date& start_;
    Date& finish_;
    Range<Date, 1000>& toDates_;
    Range<double, 1000>& annualRates_;
    Range<double, 1000>& fcstVals_;
    Date& startFcst_;
    int& fcstBase_;
    Range<double, 1000>& growthRates_;
    int& reviewMonths_;
    int& toStepOpt_;
    int& dayCount_;
    AnnSeq& periods_;
    AnnSeq& cashBasis_;
    Range<double, 1000>& amtsCalcdC_;
    Range<double, 1000>& amtsCalcd_;
    ResetOnce resetOnce_;
};
