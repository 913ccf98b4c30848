// Calculation objects of the discounted cash flows: each binds the argument variables it reads
// and writes, puts them once to their defaults (reset, which does nothing again until the next
// run), and runs its routines into the result variables. Nothing in the add-in creates them; an
// error in a run leaves the results already written.
#pragma once

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/range/range_types.h"

class DCFDispersedAnnualCalculation {
public:
    DCFDispersedAnnualCalculation();
    void reset();
    // NPVCalcd from NPVM, IRRCalcd from IRRM, AdjustmentFactorCalcd from CorrectionM.
    void DCFDispersedAnnual();

private:
    Date& npvDate_;
    double& discountRateAPR_;
    NumberRange& annualCashFlows_;
    Date& startAnnDate_;
    double& irrCalcd_;
    double& pmtsPerYear_;
    double& npvCalcd_;
    double& adjustmentFactorCalcd_;
    bool done_ = false;
};

class DCFEvenCalculation {
public:
    DCFEvenCalculation();
    void reset();
    // IRRCalcd from IRRE, NPVCalcd from PVE.
    void DCFEven();

private:
    Date& npvDate_;
    double& discountRateAPR_;
    NumberRange& evenCashFlows_;
    double& irrCalcd_;
    Date& evenTimeStart_;
    int& evenTimeInterval_;
    double& npvCalcd_;
    bool done_ = false;
};

class DCFSpecificCalculation {
public:
    DCFSpecificCalculation();
    void reset();
    // IRRCalcd from IRRT, NPVCalcd from PVT.
    void DCFSpecific();

private:
    Date& npvDate_;
    double& discountRateAPR_;
    double& irrCalcd_;
    DateRange& dates_;
    NumberRange& cashflows_;
    double& npvCalcd_;
    int& dayCount_;
    AnnSeq& periods_;
    bool done_ = false;
};
