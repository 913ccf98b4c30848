/*
 * Computes escalating annuity factors and totals. Each public routine opens an ErrorContext,
 * checks its bounds and rejects inputs without a finite value. It then passes its result through
 * traced, which tests the result with finiteResult and writes a result line. The per-period forms
 * call PVEGPerp, PVEGAnn or SumEGAnn, each of which runs its own checks and lines, and scale the
 * annual value by CorrectionM factors.
 */
#include "functions/discounting/annuities/escalating_annuities.h"

#include "foundation/bound_checks.h"
#include "foundation/compounding.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/finite_result.h"
#include "functions/common/result_trace.h"
#include "functions/discounting/cashflows/periodic_cashflows.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/interest_checks.h"
#include "functions/discounting/growth_base.h"
#include "functions/projections/growth/growth_integrals.h"

namespace {

const char* const factorLabel = " : DiscountFactor=";

// finiteResult tests the result under the name what before the line is written.
double traced(ErrorContext& context, const char* label, const double& result, const char* what = "Present value")
{
    traceResult(context, label, finiteResult(context, result, what), resultTraceLevel);
    return result;
}

// The discount rate, growth revisions and payments per year are checked together in one
// BoundChecks.
void checkPerPeriodVariables(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    checkGrowthRevsPerYear(bounds);
    checkPmtsPerYear(bounds);
}

// At -100% a year every later payment is worth infinitely more than the first.
void refuseTotalDiscount(ErrorContext& context, const double& discountRate)
{
    // Only exactly -1 is refused; a rate just above it passes.
    if (discountRate != -1)
        return;
    context.setMessage("PV undefined when Discount rate = -100% p.a.");
    throw errlibinfiniteresult(context);
}

// The sum over the years k = 1 to the term of (1 + g)^(k - 1) / (1 + r)^k, in closed form:
// (1 - ((1 + g) / (1 + r))^term) / (r - g). At g = r each year adds 1 / (1 + r). The power's
// difference from 1 is formed from g - r (Compounding::ofRatio), whose digits the quotient rounded
// to a double has lost when the rates are near each other or both near 0.
double escalatingAnnuityValue(ErrorContext& context, const double& discountRate, const double& term,
                              const double& growthRate)
{
    if (term == 0)
        return 0.0;
    // Equal rates would make the closed form 0 / 0, so each year of the term adds 1 / (1 + r): r =
    // 0.05 over 10 years gives 10 / 1.05, about 9.52.
    if (growthRate == discountRate)
        return term / (1 + discountRate);
    // The ratio must not be negative before it is raised to the term.
    nonNegativeBase(context, "(1 + GrowthRate) / (1 + DiscountRateAPR)", (1 + growthRate) / (1 + discountRate));
    const Compounding escalation =
        Compounding::ofRatio(discountRate, growthRate, BaseWithoutLogarithm::raisedBySafePow);
    // For example, r = 0.1, g = 0 and term 1 give 1 - 1 / 1.1 = 0.0909, which over 0.1 is 0.909,
    // that is 1 / 1.1.
    return -escalation.factorLessOne(term) * reciprocalOrZero(discountRate - growthRate);
}

}  // namespace

double PVEGPerp(const double& discountRateAPR, const double& growthRate)
{
    ErrorContext context("PVEGPerp", "");
    checkDiscountRateVariable(context);
    // This is refused before the division, so the divisor below is always positive: r = 0.05 and g
    // = 0.02 give 1 / 0.03, about 33.3.
    if (growthRate >= discountRateAPR) {
        context.setMessage("Infinite PV when Growth rate is the same or greater than the Discount Rate");
        throw errlibinfiniteresult(context);
    }
    return traced(context, factorLabel, reciprocalOrZero(discountRateAPR - growthRate));
}

double PVEGPerpM(const double& discountRateAPR, const double& pmtsPerYear, const double& growthRate,
                 const double& growthRevsPerYrOpt)
{
    ErrorContext context("PVEGPerpM", "");
    checkPerPeriodVariables(context);
    const double paymentsAdjustment = CorrectionM(discountRateAPR, pmtsPerYear);
    const double growthAdjustment = CorrectionM(growthRate, growthRevsPerYrOpt);
    // PVEGPerp runs its own check and writes its own result line before this one's.
    return traced(context, factorLabel, paymentsAdjustment * growthAdjustment * PVEGPerp(discountRateAPR, growthRate));
}

double PVEGAnn(const double& discountRateAPR, const double& term, const double& growthRate)
{
    ErrorContext context("PVEGAnn", "");
    checkDiscountRateVariable(context);
    // This is refused before the power, whose ratio would otherwise divide by zero.
    refuseTotalDiscount(context, discountRateAPR);
    return traced(context, factorLabel, escalatingAnnuityValue(context, discountRateAPR, term, growthRate));
}

double PVEGAnnM(const double& discountRateAPR, const double& term, const double& pmtsPerYear,
                const double& growthRate, const double& growthRevsPerYrOpt)
{
    ErrorContext context("PVEGAnnM", "");
    checkPerPeriodVariables(context);
    refuseTotalDiscount(context, discountRateAPR);
    // A zero term returns before either CorrectionM factor is computed.
    if (term == 0)
        return traced(context, factorLabel, 0.0);
    const double annual = PVEGAnn(discountRateAPR, term, growthRate);
    const double growthAdjustment = CorrectionM(growthRate, growthRevsPerYrOpt);
    return traced(context, factorLabel, annual * growthAdjustment * CorrectionM(discountRateAPR, pmtsPerYear));
}

double SumEGAnnM(const double& term, const double& growthRate, const double& growthRevsPerYrOpt)
{
    ErrorContext context("SumEGAnnM", "");
    BoundChecks bounds(context);
    checkGrowthRevsPerYear(bounds);
    const char* const totalLabel = " : Total=";
    const char* const total = "Total";
    if (term == 0)
        return traced(context, totalLabel, 0.0, total);
    // With no growth each year's payment is 1, so the total is the term itself.
    if (growthRate == 0)
        return traced(context, totalLabel, term, total);
    const double growthAdjustment = CorrectionM(growthRate, growthRevsPerYrOpt);
    // SumEGAnn gives the annual total, which is scaled by the growth's adjustment alone.
    return traced(context, totalLabel, growthAdjustment * SumEGAnn(term, growthRate), total);
}
