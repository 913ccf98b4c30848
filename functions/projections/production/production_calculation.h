// The calculation object of the production profiles: it binds the argument variables of
// ProdProf and ProdProfC and computes both for every period of Timebase into AmtsCalcd and
// AmtsCalcdC. Nothing in the add-in creates it.
#pragma once

#include "functions/projections/stepped/timebase_calculation.h"

class ProdProfileCalculation : private TimebaseCalculation {
public:
    ProdProfileCalculation();
    void reset();
    void ProdProfile();

private:
    double& reserves_;
    DateRange& fromDates_;
    NumberRange& annualRates_;
    double& plateauShare_;
    double& abandonRate_;
    double& declineParam_;
};
