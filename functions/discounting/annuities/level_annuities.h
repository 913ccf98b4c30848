// Level annuities: a total payment a year paid PmtsPerYear times a year (in advance when positive,
// in arrears when negative, once a year in arrears when 0), over a term in years at an annual
// percentage rate, with a single future value due at the end of the term.
//
// PmtM, PVM and TermM keep amounts received and paid of opposite signs: the present value of a
// positive payment is negative, and the payment that repays a positive present value is
// negative. The three routines without a context carry the arithmetic; the adjustment for
// payments through the year is CorrectionM's.
#pragma once

#include "functions/discounting/solver/solve_base.h"

// amount / (1 + rate)^term.
double DiscountAmount(const double& rate, const double& term, const double& amount);
// The present value of the payments, positive for a positive payment.
double AnnuityPV(const double& rate, const double& term, const double& annualPayment, const double& pmtsPerYear);
// The payment a year that repays the present value; a zero term can repay nothing.
double AnnuityPayment(const double& presentValue, const double& rate, const double& term,
                      const double& pmtsPerYear);

double PmtM(const double& presentValue, const double& interestAPR, const double& term, const double& pmtsPerYear,
            const double& fvOpt);
double PVM(const double& annPmt, const double& interestAPR, const double& term, const double& pmtsPerYear,
           const double& fvOpt);
// The term, from 0 to 500 years, at which the payment and the future value balance the present
// value. The payment comes first.
double TermM(const double& annPmt, const double& presentValue, const double& interestAPR, const double& pmtsPerYear,
             const double& fvOpt);

// The present value less the value of the payments over a term; TermM solves it for 0.
class AnnuityTermFunction : public SolveBase {
public:
    AnnuityTermFunction(const double& presentValue, const double& annPmt, const double& interestAPR,
                        const double& pmtsPerYear, const double& fvOpt)
        : presentValue_(presentValue), annPmt_(annPmt), interestAPR_(interestAPR), pmtsPerYear_(pmtsPerYear),
          fvOpt_(fvOpt)
    {
    }

    // Runs PVM in full, its checks and its result line included.
    double value(const double& term) override;
    void prepare() override {}

private:
    double presentValue_;
    double annPmt_;
    double interestAPR_;
    double pmtsPerYear_;
    double fvOpt_;
};
