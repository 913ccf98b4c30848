// The calculation object of the stepped rents with specified reviews reviewed to a forecast
// market: it binds their argument variables and computes TStepRentFcst and TStepRentFcstC for
// every period of Timebase into AmtsCalcd and AmtsCalcdC. Nothing in the add-in creates it.
#pragma once

#include "foundation/range/range_types.h"
#include "functions/projections/stepped/timebase_calculation.h"

class Date;

class RentCalculation : private TimebaseCalculation {
public:
    RentCalculation();
    // Once, until the next run: the ranges emptied, the dates null, FcstBase 12, ReviewMonths
    // 0, RevDiscountOpt 0, DayCount 5 and the sequences as first built.
    void reset();
    void Rent();

private:
    Date& rentStart_;
    Date& finish_;
    NumberRange& fcstVals_;
    Date& startFcst_;
    int& fcstBase_;
    DateRange& reviewDates_;
    NumberRange& annRents_;
    int& reviewMonths_;
    double& revDiscountOpt_;
};
