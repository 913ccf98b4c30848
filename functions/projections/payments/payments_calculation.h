// A model's dated payments per period of its time base: the rule of MkPmts applied to every
// period, confined to the window Start..Finish, one sum per period into PmtsCalcd. The object
// works on the process-wide argument variables, which it binds and does not own.
#pragma once

#include "addin/argument_variables.h"

class PaymentsCalculation {
public:
    PaymentsCalculation();
    PaymentsCalculation(const PaymentsCalculation&) = delete;
    PaymentsCalculation& operator=(const PaymentsCalculation&) = delete;

    // Empties the bound variables, once until the next run.
    void reset();
    // Fills PmtsCalcd, one amount per period of Timebase, and traces each period's breakdown.
    void Payments();

private:
    DateRange& Timebase;
    Date& Start;
    Date& Finish;
    DateRange& PmtDates;
    NumberRange& Pmts;
    NumberRange& PmtsCalcd;
    bool resetDone_ = false;
};
