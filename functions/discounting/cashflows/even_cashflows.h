// Cash flows a whole number of months apart: the first at EvenTimeStart, the i-th
// (i - 1) x EvenTimeInterval months later, the months becoming years by the stored one-twelfth.
// The internal rate of return (IRRE, IRREX), the present value at a date (PVE), the payback
// dates of the plain and the discounted flows, and the equivalent even cash flow, not computed.
// IRRE, IRREX and PVE take an interval of 0 as 1 and write the 1 back into the caller's variable.
#pragma once

#include "foundation/calendar/date.h"
#include "functions/discounting/cashflows/discounted_sum.h"
#include "functions/discounting/solver/solve_base.h"

class AnnSeq;

class EvenNpvFunction : public SolveBase {
public:
    // The interval is read at each evaluation: the routines may set it after building the object.
    EvenNpvFunction(CashFlows& flows, const int& evenTimeInterval) : flows_(&flows), interval_(&evenTimeInterval) {}

    // The present value at the first flow, in the form discounted_sum.h gives the root finder.
    double value(const double& rate) override;
    // Cuts the caller's range after its last non-zero flow, for good.
    void prepare() override;
    // The present value at the first flow, flow by flow.
    double presentValue(const double& rate, DiscountPower power = DiscountPower::byLogarithm) const;

private:
    int count_ = 0;
    CashFlows* flows_;
    const int* interval_;
};

double IRRE(CashFlows& evenCashFlows, int& evenTimeInterval);
double IRREX(CashFlows& evenCashFlows, const double& low, const double& high, const double& accuracy,
             int& evenTimeInterval);
double PVE(const Date& npvDate, const double& discountRateAPR, CashFlows& evenCashFlows, const Date& evenTimeStart,
           int& evenTimeInterval);
// The further argument is read by neither payback routine; an interval of 0 puts every flow at
// the start date.
Date PaybackE(CashFlows& evenCashFlows, const Date& evenTimeStart, const int& evenTimeInterval, const double& further,
              const int& interpolate, const int& dayCount, AnnSeq& periods);
// Discounts the caller's flows to the start date in place, then pays them back.
Date PayBackDiscE(const double& discountRateAPR, CashFlows& evenCashFlows, const Date& evenTimeStart,
                  const int& evenTimeInterval, const double& further, const int& interpolate, const int& dayCount,
                  AnnSeq& periods);
double EECF();
