// The argument variables of the periodic payments, bound together so that a model can put them
// back to their defaults before it fills them. The object binds the process-wide variables and
// does not own them; its run computes nothing yet.
#pragma once

#include "addin/argument_variables.h"

class PeriodicPaymentsCalculation {
public:
    PeriodicPaymentsCalculation();
    PeriodicPaymentsCalculation(const PeriodicPaymentsCalculation&) = delete;
    PeriodicPaymentsCalculation& operator=(const PeriodicPaymentsCalculation&) = delete;

    // Puts the bound variables to their defaults, once until the next run.
    void reset();
    // Leaves every bound variable as it was; only the next reset works again.
    void PeriodicPayments();

private:
    DateRange& Timebase;
    Date& Start;
    Date& Finish;
    Date& PmtDate;
    double& Pmt;
    DateRange& PmtDates;
    NumberRange& Pmts;
    NumberRange& FcstVals;
    Date& StartFcst;
    int& FcstBase;
    double& PeriodicPaymentsOpt;
    DateRange& GrowthDates;
    NumberRange& GrowthRates;
    int& PmtInterval;
    bool resetDone_ = false;
};
