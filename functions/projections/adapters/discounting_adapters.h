// Discounting adapters of the older interface. They check the argument variables the discounting
// worksheet functions fill (DiscountRateAPR, InterestAPR, InterestSimple, PmtsPerYear, DayCount),
// so a value left out of bounds by an earlier worksheet call makes them fail. PmtMB and PVMB give
// payments and present values the same sign, the opposite of PmtM and PVM.
#pragma once

#include "foundation/range/range_types.h"

class AnnSeq;
class Date;

// The flows are cut after their last non-zero one, as NPVM leaves them.
double NPVMB(const double& discountRateAPR, const double& pmtsPerYear, const Date& startAnnDate, const Date& npvDate,
             NumberRange& annualCashFlows);
// The quick present value of rates holding up to ToDates from Start (PVTStepQ).
double NPVR(const Date& start, const NumberRange& annualRates, const DateRange& toDates,
            const double& discountRateAPR, const Date& npvDate, const double& pmtsPerYear);
// The loan that the stepped amounts up to LoanFinish service: their present value at the loan's
// annual rate, less the withheld share, grossed up for the share of the loan left unrepaid at
// the last date. ToDates keeps its dates capped at LoanFinish. An empty ToDates, or a loan whose
// unrepaid share is worth all of it, is refused.
double MFLoan(const Date& npvDate, const Date& start, const Date& loanFinish, const NumberRange& annualRates,
              DateRange& toDates, const double& interestSimple, const double& repaidShare,
              const double& loanPmtsPerYear, const double& pmtsPerYear, const double& withheldShare);
// No value at the end of the term.
double PmtMB(const double& presentValue, const double& interestAPR, const double& term, const double& pmtsPerYear);
double PVMB(const double& annPmt, const double& interestAPR, const double& term, const double& pmtsPerYear);
double NPVOne(const Date& theDate, const Date& npvDate, const double& discountRateAPR, const int& dayCount,
              AnnSeq& periods);
