// A model's constant-rate amounts per period of its time base: Con into AmtsCalcd and ConC into
// AmtsCalcdC, one amount per period. The object works on the process-wide argument variables,
// which it binds and does not own.
#pragma once

#include "addin/argument_variables.h"

class ConstantRateCalculation {
public:
    ConstantRateCalculation();
    ConstantRateCalculation(const ConstantRateCalculation&) = delete;
    ConstantRateCalculation& operator=(const ConstantRateCalculation&) = delete;

    // Puts the bound variables to their defaults, once until the next run.
    void reset();
    // Fills AmtsCalcd and AmtsCalcdC; leaves CashBasis a user list, as ConC does.
    void ConstantRate();

private:
    DateRange& Timebase;
    Date& Start;
    Date& Finish;
    double& AnnualRate;
    int& DayCount;
    AnnSeq& Periods;
    AnnSeq& CashBasis;
    NumberRange& AmtsCalcdC;
    NumberRange& AmtsCalcd;
    bool resetDone_ = false;
};
