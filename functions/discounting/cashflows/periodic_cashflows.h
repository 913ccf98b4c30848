// Annual cash flows each paid in equal instalments during its year, PmtsPerYear times a year: in
// advance when positive, in arrears when negative, 0 taken as one payment in arrears. The
// adjustment factor turns an amount paid at the end of a year into the same amount paid in
// instalments (CorrectionM; CorrectionCont for payment spread evenly through the year); the
// i-th year's flow is discounted over i whole years and adjusted. Payback and the remaining
// measures are not computed.
#pragma once

#include "foundation/calendar/date.h"
#include "functions/discounting/cashflows/discounted_sum.h"
#include "functions/discounting/solver/solve_base.h"

class PeriodicNpvFunction : public SolveBase {
public:
    PeriodicNpvFunction(CashFlows& flows, const double& pmtsPerYear) : flows_(&flows), pmtsPerYear_(&pmtsPerYear) {}

    // The present value, in the form discounted_sum.h gives the root finder. Each evaluation
    // takes the adjustment factor from CorrectionM once for every non-zero flow.
    double value(const double& rate) override;
    // Cuts the caller's range after its last non-zero flow, for good.
    void prepare() override;
    // The present value a year before the first flow falls due, flow by flow.
    double presentValue(const double& rate, DiscountPower power = DiscountPower::byLogarithm) const;

private:
    double adjustmentFactor(const double& rate) const;

    int count_ = 0;
    int nonZeroCount_ = 0;
    CashFlows* flows_;
    const double* pmtsPerYear_;
};

double CorrectionM(const double& discountRateAPR, const double& pmtsPerYear);
double CorrectionCont(const double& discountRateAPR);
double IRRM(CashFlows& annualCashFlows, const double& pmtsPerYear);
double IRRMX(CashFlows& annualCashFlows, const double& pmtsPerYear, const double& low, const double& high,
             const double& accuracy);
double NPVM(const Date& npvDate, const double& discountRateAPR, CashFlows& annualCashFlows, const Date& startAnnDate,
            const double& pmtsPerYear);
// Not computed: the null date.
Date PayBackM();
Date PayBackDiscM();
// Not implemented: 0.
double PVSFM();
double EACFM();
