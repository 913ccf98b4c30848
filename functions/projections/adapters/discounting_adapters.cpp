/*
 * Adapters that value cash flows and loans through the current discounting routines. Each builds a
 * context named after itself, checks the argument variables that bear on it, calls the routine and
 * traces the result under its own label. PmtMB and PVMB negate the annuity routines' results and
 * fix the future value at 0. MFLoan chains SimpleToAPR and NPVR, then divides by loanDenominator,
 * so NPVR's checks and trace run inside it under NPVR's own context.
 */
#include "functions/projections/adapters/discounting_adapters.h"

#include <cmath>

#include "foundation/bound_checks.h"
#include "foundation/calendar/date.h"
#include "foundation/compounding.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/range/range_utils.h"
#include "functions/common/finite_result.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/annuities/level_annuities.h"
#include "functions/discounting/cashflows/periodic_cashflows.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/interest_checks.h"
#include "functions/discounting/rates/discount_factors.h"
#include "functions/discounting/rates/rate_conversions.h"
#include "functions/projections/adapters/adapter_settings.h"
#include "functions/projections/stepped/stepped_present_values.h"

namespace {

void checkDiscountRateAndPmtsPerYear(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    checkPmtsPerYear(bounds);
}

void checkInterestAndPmtsPerYear(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkInterestAPR(bounds);
    checkPmtsPerYear(bounds);
}

// An empty ToDates has no last date; the error names ToDates so the message points at that range.
Date lastDateOf(ErrorContext& context, const DateRange& dates)
{
    if (dates.length() == 0) {
        context.setVariable("ToDates");
        throw errlibnotone(context);
    }
    // Ranges are indexed from 1 here, so get(length()) is the last entry.
    return dates.get(dates.length());
}

// 1 less the unrepaid share discounted from the last date at the loan's rate: zero when what is
// left unrepaid is worth the whole loan, and no loan balances the payments. Written as the repaid
// share less the unrepaid share times the discount's difference from 1, formed from ln(1 + rate)
// (Compounding), which keeps the digits of a loan rate near 0. A growth of 0 over the term (a
// rate of -100%, or one so near it that the guarded power takes its base as 0) discounts the
// unrepaid share beyond any amount.
double loanDenominator(ErrorContext& context, const double& repaidShare, const double& loanRate, const double& years)
{
    // A growth whose base the guarded power takes as 0 gives a factor of 0, which the test below
    // sends to the error.
    const Compounding growth = Compounding::atRate(loanRate, BaseWithoutLogarithm::raisedBySafePow);
    if (growth.factor(years) != 0) {
        // For example, a repaid share of 0.6, a rate of 0.1 and 2 years give 1.1^-2 - 1 = -0.1736
        // and 0.6 + 0.4 * 0.1736 = 0.6694, the same as 1 - 0.4 * 0.8264.
        const double denominator = repaidShare - (1 - repaidShare) * growth.factorLessOne(-years);
        // A zero or non-finite denominator falls through to the same error as a zero growth.
        if (denominator != 0.0 && std::isfinite(denominator))
            return denominator;
    }
    context.setMessage("The unrepaid share discounted over the term is the whole loan");
    throw errlibinfiniteresult(context);
}

}  // namespace

double NPVMB(const double& discountRateAPR, const double& pmtsPerYear, const Date& startAnnDate, const Date& npvDate,
             NumberRange& annualCashFlows)
{
    ErrorContext context("NPVMB", "");
    checkDiscountRateAndPmtsPerYear(context);
    return adaptedResult(context, " : NPV=",
                         NPVM(npvDate, discountRateAPR, annualCashFlows, startAnnDate, pmtsPerYear));
}

double NPVR(const Date& start, const NumberRange& annualRates, const DateRange& toDates,
            const double& discountRateAPR, const Date& npvDate, const double& pmtsPerYear)
{
    ErrorContext context("NPVR", "");
    checkDiscountRateAndPmtsPerYear(context);
    return adaptedResult(context, " : Result=",
                         PVTStepQ(npvDate, discountRateAPR, start, toDates, annualRates, pmtsPerYear));
}

double MFLoan(const Date& npvDate, const Date& start, const Date& loanFinish, const NumberRange& annualRates,
              DateRange& toDates, const double& interestSimple, const double& repaidShare,
              const double& loanPmtsPerYear, const double& pmtsPerYear, const double& withheldShare)
{
    ErrorContext context("MFLoan", "");
    BoundChecks bounds(context);
    checkInterestSimple(bounds);
    // ToDates is capped at LoanFinish in place, before its last date sets the term.
    capAt(toDates, loanFinish);
    const Date lastDate = lastDateOf(context, toDates);
    // The simple rate is turned into an APR at the loan's own payments a year. Both the present
    // value and the denominator use that APR, not a separate discount rate.
    const double loanRate = SimpleToAPR(interestSimple, loanPmtsPerYear);
    // NPVR runs its own checks and traces its own result before MFLoan's.
    const double presentValue = NPVR(start, annualRates, toDates, loanRate, npvDate, pmtsPerYear);
    // The term is counted in months: a last date 30 months after NPVDate gives 2.5 years.
    const double years = (lastDate.decimalMonths() - npvDate.decimalMonths()) * oneTwelfth;
    // For example, a present value of 1000 with a withheld share of 0.1 and a denominator of
    // 0.6694 gives 900 / 0.6694 ≈ 1344.5.
    const double loan = (1 - withheldShare) * presentValue / loanDenominator(context, repaidShare, loanRate, years);
    return adaptedResult(context, " : Result=", finiteResult(context, loan, "Loan"));
}

double PmtMB(const double& presentValue, const double& interestAPR, const double& term, const double& pmtsPerYear)
{
    ErrorContext context("PmtMB", "");
    checkInterestAndPmtsPerYear(context);
    // Only the rate and the payments a year are checked; the present value and term reach PmtM
    // unchecked.
    return adaptedResult(context, " : Pmt=", -PmtM(presentValue, interestAPR, term, pmtsPerYear, adapterFutureValue));
}

double PVMB(const double& annPmt, const double& interestAPR, const double& term, const double& pmtsPerYear)
{
    ErrorContext context("PVMB", "");
    checkInterestAndPmtsPerYear(context);
    // As in PmtMB, the future value is fixed at 0 and the sign of the annuity routine's result is
    // reversed.
    return adaptedResult(context, " : PresentValue=",
                         -PVM(annPmt, interestAPR, term, pmtsPerYear, adapterFutureValue));
}

double NPVOne(const Date& theDate, const Date& npvDate, const double& discountRateAPR, const int& dayCount,
              AnnSeq& periods)
{
    ErrorContext context("NPVOne", "");
    BoundChecks bounds(context);
    checkDayCount(bounds);
    checkDiscountRate(bounds);
    // The day count is bounded along with the rate; periods goes on by non-const reference, so
    // PVOne may change it.
    return adaptedResult(context, " : NPV=", PVOne(theDate, npvDate, discountRateAPR, dayCount, periods));
}
