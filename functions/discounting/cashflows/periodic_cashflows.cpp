#include "functions/discounting/cashflows/periodic_cashflows.h"

#include <cmath>

#include "foundation/bound_checks.h"
#include "foundation/calendar/date_utils.h"
#include "foundation/compounding.h"
#include "foundation/errors.h"
#include "foundation/numeric_utils.h"
#include "foundation/range/range_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/cashflows/rate_of_return.h"
#include "functions/discounting/discount_checks.h"

namespace {

// No payments a year stands for one payment at the end of the year.
const double oneInArrears = -1.0;

void checkRateAndPayments(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    checkPmtsPerYear(bounds);
}

void checkPayments(ErrorContext& context)
{
    BoundChecks bounds(context);
    checkPmtsPerYear(bounds);
}

// 1 - (1 + r)^(-1/m), formed from ln(1 + r) (Compounding): from 1 + r rounded to a double it would
// keep only the digits of a small rate that the rounding left, which the factor divides r by.
double instalmentShortfall(const double& r, const double& m)
{
    return -Compounding::atRate(r, BaseWithoutLogarithm::raisedBySafePow).factorLessOne(-1 / m);
}

}  // namespace

double PeriodicNpvFunction::value(const double& rate)
{
    if (count_ == 0) return 0.0;
    if (isBelowMinusOne(rate)) return presentValue(rate, DiscountPower::byPow);
    return solvableEvenlySpacedSum(*flows_, count_, rate, 1.0, 1.0) * adjustmentFactor(rate);
}

void PeriodicNpvFunction::prepare()
{
    trimToNonZero(*flows_, *flows_);
    count_ = flows_->length();
    nonZeroCount_ = 0;
    for (int i = 1; i <= count_; ++i)
        if (flows_->get(i) != 0) ++nonZeroCount_;
}

double PeriodicNpvFunction::presentValue(const double& rate, DiscountPower power) const
{
    const FlowGrowth growth(rate, power);
    double sum = 0.0;
    for (int i = 1; i <= count_; ++i) {
        const double flow = flows_->get(i);
        if (flow == 0) continue;
        // The power before the factor: each may write its line, and the trace keeps their order.
        const double discounted = flow / growth.over(i);
        sum += discounted * CorrectionM(rate, *pmtsPerYear_);
    }
    return sum;
}

// The factor is the same for every flow, so one call gives it. The flows each ask for it, and
// while tracing is on each asking leaves its line in the trace; the checks it makes on the
// argument variables are the same every time, so a failure comes with the first.
double PeriodicNpvFunction::adjustmentFactor(const double& rate) const
{
    const double factor = CorrectionM(rate, *pmtsPerYear_);
    if (TraceWindow::isOn())
        for (int asked = 1; asked < nonZeroCount_; ++asked) CorrectionM(rate, *pmtsPerYear_);
    return factor;
}

double CorrectionM(const double& discountRateAPR, const double& pmtsPerYear)
{
    ErrorContext context("CorrectionM", "");
    checkRateAndPayments(context);
    const double& r = discountRateAPR;
    if (r == 0) return 1.0;
    const double m = pmtsPerYear == 0 ? oneInArrears : pmtsPerYear;
    // A rate too small for the form, over a year or a payment, has the factor's limit at 0.
    const double factor = growsNothingPerPayment(r, m) ? 1.0 : r / (instalmentShortfall(r, m) * m);
    traceResult(context, " : AdjustmentFactor=", factor, resultTraceLevel);
    return factor;
}

double CorrectionCont(const double& discountRateAPR)
{
    ErrorContext context("CorrectionCont", "");
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    const double& r = discountRateAPR;
    if (r == -1) {
        context.setMessage("PV undefined when Discount rate = -100% p.a.");
        throw errlibinfiniteresult(context);
    }
    // Below -100% the logarithm has no value.
    if (r < -1) {
        context.setMessage("PV undefined when Discount rate below -100% p.a.");
        throw errlibnonsenseinputs(context);
    }
    if (r == 0) return 1.0;
    // r / ln(1 + r): the logarithm of 1 + r rounded to a double would keep only the digits of a
    // small rate that the rounding left (ln(1 + 1e-15) would be 1.11e-15), so it is taken from r.
    const double factor = r / std::log1p(r);
    traceResult(context, " : AdjustmentFactor=", factor, resultTraceLevel);
    return factor;
}

double IRRM(CashFlows& annualCashFlows, const double& pmtsPerYear)
{
    ErrorContext context("IRRM", "");
    checkPayments(context);
    PeriodicNpvFunction npv(annualCashFlows, pmtsPerYear);
    if (annualCashFlows.length() == 0) return 0.0;
    npv.prepare();
    return rateOfReturn(npv, context);
}

double IRRMX(CashFlows& annualCashFlows, const double& pmtsPerYear, const double& low, const double& high,
             const double& accuracy)
{
    ErrorContext context("IRRMX", "");
    checkPayments(context);
    PeriodicNpvFunction npv(annualCashFlows, pmtsPerYear);
    if (annualCashFlows.length() == 0) return 0.0;
    npv.prepare();
    return rateOfReturnWithin(npv, context, low, high, accuracy);
}

double NPVM(const Date& npvDate, const double& discountRateAPR, CashFlows& annualCashFlows, const Date& startAnnDate,
            const double& pmtsPerYear)
{
    ErrorContext context("NPVM", "");
    checkRateAndPayments(context);
    PeriodicNpvFunction npv(annualCashFlows, pmtsPerYear);
    if (annualCashFlows.length() == 0) return 0.0;
    npv.prepare();
    const double years = yearsBetween(npvDate, startAnnDate);
    const double value = finitePresentValue(
        context, npv.presentValue(discountRateAPR) / discountGrowth(discountRateAPR).factor(years), discountRateAPR);
    traceResult(context, " : NPV=", value, resultTraceLevel);
    return value;
}

Date PayBackM()
{
    ErrorContext context("PayBackM", "");
    checkDayCountVariable(context);
    const Date none;
    traceDateResult(context, " : PayBackDate=", none, resultTraceLevel);
    return none;
}

Date PayBackDiscM()
{
    ErrorContext context("PayBackDiscM", "");
    checkRateAndPayments(context);
    const Date none;
    traceDateResult(context, " : PayBackDate=", none, resultTraceLevel);
    return none;
}

double PVSFM()
{
    ErrorContext context("PVSFM", "");
    checkRateAndPayments(context);
    traceNotImplemented(context);
    return 0.0;
}

double EACFM()
{
    ErrorContext context("EACFM", "");
    checkRateAndPayments(context);
    traceNotImplemented(context);
    return 0.0;
}
