// Cash flows one year apart: the first at a start date, the i-th i - 1 years later. Their
// net-present-value function for the root finder, the internal rate of return on the program's
// range (IRRA) or the caller's (IRRAX), the present value at a date (PVA), the payback dates of
// the plain and the discounted flows, and the equivalent annual cash flow, not yet computed.
#pragma once

#include "foundation/calendar/date.h"
#include "functions/discounting/cashflows/discounted_sum.h"
#include "functions/discounting/solver/solve_base.h"

class AnnSeq;

class AnnualNpvFunction : public SolveBase {
public:
    explicit AnnualNpvFunction(CashFlows& flows) : flows_(&flows) {}

    // The present value at the first flow, in the form discounted_sum.h gives the root finder.
    double value(const double& rate) override;
    // Cuts the caller's range after its last non-zero flow, for good.
    void prepare() override;
    // The present value at the first flow, each flow divided by (1 + rate)^(i - 1).
    double presentValue(const double& rate, DiscountPower power = DiscountPower::byLogarithm) const;

private:
    int count_ = 0;
    CashFlows* flows_;
};

double IRRA(CashFlows& annualCashFlows);
double IRRAX(CashFlows& annualCashFlows, const double& low, const double& high, const double& accuracy);
double PVA(const Date& npvDate, const double& discountRateAPR, CashFlows& annualCashFlows, const Date& startAnnDate,
           const int& dayCount, AnnSeq& periods);
// The further argument is read by neither payback routine. A non-zero interpolation switch puts
// the payback point within the year by the share of its flow needed.
Date PayBackA(CashFlows& annualCashFlows, const Date& startAnnDate, const double& further, const int& interpolate,
              const int& dayCount, AnnSeq& periods);
// Discounts the caller's flows to the start date in place, then pays them back.
Date PayBackDiscA(const double& discountRateAPR, CashFlows& annualCashFlows, const Date& startAnnDate,
                  const double& further, const int& interpolate, const int& dayCount, AnnSeq& periods);
double EACF();
