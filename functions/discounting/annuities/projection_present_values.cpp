/*
 * Prices projections at a valuation date. PVCon and PVAnnGrow hand each cash-basis work period to
 * the projection routine (ConC or AnnGrowC) and discount its amount with their own discounting day
 * count and sequence. PVConQ values a level annuity in closed form at Start and moves it to
 * NPVDate. CorrectionDC builds on PVCon: it values one unit a year over a single year and carries
 * the result to the year's end. Each routine checks its variables before calculating and writes
 * its own NPV or factor trace line.
 */
#include "functions/discounting/annuities/projection_present_values.h"

#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/time_period.h"
#include "foundation/compounding.h"
#include "foundation/error_context.h"
#include "foundation/numeric_utils.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/annuities/level_annuities.h"
#include "functions/discounting/cash_basis_walk.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/rates/discount_factors.h"
#include "functions/projections/constant_rate/annual_growth.h"
#include "functions/projections/constant_rate/constant_rate.h"

namespace {

// Passed to PVM as the future value, so only the payments are valued.
const double noFutureValue = 0.0;
// CorrectionDC values one unit a year over one year, the years to each payment by decimal months.
const double unitAYear = 1.0;
const double oneYear = 1.0;
// The discounting day count that CorrectionDC gives PVCon in place of the caller's.
const int decimalYearDayCount = 5;

}  // namespace

double PVCon(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
             const double& annualRate, const int& dayCount, AnnSeq& cashBasis, const int& discDayCount,
             AnnSeq& discPeriods)
{
    ErrorContext context("PVCon", "");
    checkDayCountAndDiscountRateVariables(context);
    // The lambda captures by reference, so ConC reads the same cash basis the walk advances over,
    // and each call receives only the current work period.
    return presentValueOverCashBasis(context, {npvDate, discountRateAPR, discDayCount, discPeriods}, start, finish,
                                     cashBasis, [&](const TimePeriod& period) {
                                         return ConC(period, start, finish, annualRate, dayCount, cashBasis);
                                     });
}

double PVAnnGrow(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
                 const double& annualRate, const DateRange& growthDates, const NumberRange& growthRates,
                 const int& dayCount, AnnSeq& cashBasis, const int& discDayCount, AnnSeq& discPeriods)
{
    ErrorContext context("PVAnnGrow", "");
    checkDayCountAndDiscountRateVariables(context);
    return presentValueOverCashBasis(
        context, {npvDate, discountRateAPR, discDayCount, discPeriods}, start, finish, cashBasis,
        [&](const TimePeriod& period) {
            return AnnGrowC(period, start, finish, annualRate, growthDates, growthRates, dayCount, cashBasis);
        });
}

double PVConQ(const Date& npvDate, const double& discountRateAPR, const Date& start, const Date& finish,
              const double& annualRate, const double& pmtsPerYearOpt)
{
    ErrorContext context("PVConQ", "");
    BoundChecks bounds(context);
    checkDiscountRate(bounds);
    checkPmtsPerYearOpt(bounds);
    // Years come from calendar months, not from a day count: a Start in January 2020 and a Finish
    // in July 2021 on the same day of the month are 18 months apart, giving 1.5 years.
    const double years = (finish.decimalMonths() - start.decimalMonths()) * oneTwelfth;
    // The annuity's value at Start, then moved to NPVDate.
    const double atStart = PVM(annualRate, discountRateAPR, years, pmtsPerYearOpt, noFutureValue);
    const double value = atStart * PVOneQ(start, npvDate, discountRateAPR);
    traceResult(context, " : NPV=", value, resultTraceLevel);
    return value;
}

double CorrectionDC(const Date& date, const double& discountRateAPR, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("CorrectionDC", "");
    checkDayCountAndDiscountRateVariables(context);
    Date yearOn = date;
    yearOn.addYears(oneYear, context);
    // The one sequence serves as both the cash basis and the discounting sequence, and NPVDate
    // equals Start, so the walk runs from the date to a year on and values it at the date itself.
    const double atDate =
        PVCon(date, discountRateAPR, date, yearOn, unitAYear, dayCount, periods, decimalYearDayCount, periods);
    // Carried to the end of the year: times 1 + rate, by the guarded division of the reciprocal.
    const Compounding growth = Compounding::atRate(discountRateAPR, BaseWithoutLogarithm::raisedBySafePow);
    // With a rate of 5% the factor over the year is 1.05, so a value of 0.96 at the date becomes
    // about 1.008; the guarded calls stand in for a plain multiplication.
    const double factor = divideOrZero(atDate, reciprocalOrZero(growth.factor(oneYear)));
    traceResult(context, " : AdjustmentFactor=", factor, resultTraceLevel);
    return factor;
}
