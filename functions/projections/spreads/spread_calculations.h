// Calculation objects of the spreads: each binds the argument variables of one spread and its
// cash-timing variant, and computes both for every period of Timebase into AmtsCalcd and
// AmtsCalcdC. Nothing in the add-in creates them.
#pragma once

#include "functions/projections/stepped/timebase_calculation.h"

class Date;

// UniSpread and UniSpreadC.
class UniformCalculation : private TimebaseCalculation {
public:
    UniformCalculation();
    void reset();
    void Uniform();

private:
    Date& start_;
    Date& finish_;
    double& total_;
};

// SCurve and SCurveC.
class SCurveSpreadCalculation : private TimebaseCalculation {
public:
    SCurveSpreadCalculation();
    void reset();
    void SCurveSpread();

private:
    Date& start_;
    Date& finish_;
    double& total_;
    double& sCurvePower_;
    double& sCurveWeight_;
};
