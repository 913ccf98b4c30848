#include "functions/discounting/annuities/level_annuities.h"

#include <cmath>

#include "foundation/bound_checks.h"
#include "foundation/compounding.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/discounting/cashflows/periodic_cashflows.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/interest_checks.h"

namespace {

// TermM looks for the term between 0 and 500 years, to a ten-millionth of a year, in at most 100
// steps of the root finder.
constexpr double shortestTerm = 0;
constexpr double longestTerm = 500;
constexpr double termAccuracy = 1e-7;
constexpr int termIterations = 100;

// The errors of the arithmetic carry a context holding their message alone.
[[noreturn]] void refuseAnnuity(const char* message)
{
    ErrorContext annuity;
    annuity.setMessage(message);
    throw errlibinfiniteresult(annuity);
}

// The powers of 1 + rate are the guarded power's where 1 + rate has no logarithm.
Compounding growthAt(const double& rate) { return Compounding::atRate(rate, BaseWithoutLogarithm::raisedBySafePow); }

// A power of 0 or one too small to invert, from a base that is not negligible, has underflowed:
// the amount it discounts is beyond the range of numbers, not 0.
void refuseBeyondRange(const double& rate)
{
    if (std::fabs(1 + rate) >= negligiblePowerBase)
        refuseAnnuity("Annuity routine.  Discount factor too large to represent");
}

// (1 + rate)^term.
double growthOver(const double& rate, const double& term)
{
    const double power = growthAt(rate).factor(term);
    if (power == 0 || !std::isfinite(1 / power)) refuseBeyondRange(rate);
    return power;
}

// 1 - 1 / (1 + rate)^term, the share of an amount due at the end of the term that discounting
// takes, formed from ln(1 + rate) (Compounding): a closed form that divides it by the rate would
// magnify the digits that 1 + rate rounded to a double has lost.
double discountTaken(const double& rate, const double& term)
{
    const double rise = growthAt(rate).factorLessOne(-term);
    if (std::isinf(rise)) refuseBeyondRange(rate);
    return -rise;
}

void checkRateAndPayments(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkInterestAPR(bounds);
    checkPmtsPerYear(bounds);
}

}  // namespace

double DiscountAmount(const double& rate, const double& term, const double& amount)
{
    if (amount == 0)
        return 0.0;
    if (rate == 0 || term == 0)
        return amount;
    return divideOrZero(amount, growthOver(rate, term));
}

double AnnuityPV(const double& rate, const double& term, const double& annualPayment, const double& pmtsPerYear)
{
    if (annualPayment == 0 || term == 0)
        return 0.0;
    if (growsNothingPerPayment(rate, pmtsPerYear))
        return term * annualPayment;
    // The adjustment first: its checks and its line come before the power's.
    const double adjustment = CorrectionM(rate, pmtsPerYear);
    const double discount = discountTaken(rate, term);
    const double paymentPerRate = adjustment * annualPayment / rate;
    if (std::isnormal(paymentPerRate)) return paymentPerRate * discount;
    // A large payment over a rate far below 1 leaves the range of a double, where the present
    // value, near term times the payment, does not: the discount over the rate is near the term.
    return annualPayment * (adjustment * (discount / rate));
}

double AnnuityPayment(const double& presentValue, const double& rate, const double& term, const double& pmtsPerYear)
{
    if (presentValue == 0)
        return 0.0;
    if (term == 0)
        refuseAnnuity("Annuity routine.  Tried to determine required annuity payment for a zero term");
    if (growsNothingPerPayment(rate, pmtsPerYear))
        return presentValue / term;
    const double adjustment = CorrectionM(rate, pmtsPerYear);
    const double discount = adjustment * discountTaken(rate, term);
    const double owedAtRate = presentValue * rate;
    if (std::isnormal(owedAtRate)) return divideOrZero(owedAtRate, discount);
    // A small amount times a rate far below 1 leaves the range of a double, where the payment,
    // near the amount over the term, does not: the rate over the discount is near 1 / term.
    return presentValue * divideOrZero(rate, discount);
}

double PmtM(const double& presentValue, const double& interestAPR, const double& term, const double& pmtsPerYear,
            const double& fvOpt)
{
    ErrorContext context("PmtM", "");
    checkRateAndPayments(context);
    const double toRepay = -presentValue - DiscountAmount(interestAPR, term, fvOpt);
    const double payment = finiteResult(context, AnnuityPayment(toRepay, interestAPR, term, pmtsPerYear), "Payment");
    traceResult(context, " : Pmt=", payment, resultTraceLevel);
    return payment;
}

double PVM(const double& annPmt, const double& interestAPR, const double& term, const double& pmtsPerYear,
           const double& fvOpt)
{
    ErrorContext context("PVM", "");
    checkRateAndPayments(context);
    const double payments = AnnuityPV(interestAPR, term, annPmt, pmtsPerYear);
    const double presentValue = finiteResult(context, -payments - DiscountAmount(interestAPR, term, fvOpt), "Present value");
    traceResult(context, " : PresentValue=", presentValue, resultTraceLevel);
    return presentValue;
}

double AnnuityTermFunction::value(const double& term)
{
    return presentValue_ - PVM(annPmt_, interestAPR_, term, pmtsPerYear_, fvOpt_);
}

double TermM(const double& annPmt, const double& presentValue, const double& interestAPR, const double& pmtsPerYear,
             const double& fvOpt)
{
    ErrorContext context("TermM", "");
    checkRateAndPayments(context);
    AnnuityTermFunction balance(presentValue, annPmt, interestAPR, pmtsPerYear, fvOpt);
    const bool noneNegative = presentValue >= 0 && annPmt >= 0 && fvOpt >= 0;
    const bool nonePositive = presentValue <= 0 && annPmt <= 0 && fvOpt <= 0;
    if (noneNegative || nonePositive) {
        context.setMessage("Error: PV, FV and Annpmt cannot all have the same sign");
        throw errlibnonsenseinputs(context);
    }
    const double term = balance.solve(shortestTerm, longestTerm, termAccuracy, termIterations, context);
    // The root finder's first search looks at negative terms too; a term found there is no answer.
    if (term < shortestTerm || term > longestTerm) {
        context.setMessage("No term within 0 to 500 years; the balance vanishes at " + doubleToText(term));
        throw errlibnotbracketed(context);
    }
    traceResult(context, " : Term=", term, resultTraceLevel);
    return term;
}
