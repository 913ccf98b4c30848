/*
 * Prices stepped projections at a valuation date in two ways. The full forms build the step
 * schedule only to get its stream of dates, check the day-count and discount variables, and then
 * hand presentValueOverCashBasis the stream's first and last dates, the discount basis and a
 * callback that gives a period's cash-timing amount (FStepC or TStepC). The quick forms skip the
 * cash basis. They sum one level annuity per step, each valued by PVM over the step's calendar
 * years and moved to NPVDate by PVOneQ. The shared sign constant decides whether those terms are
 * added or subtracted.
 */
#include "functions/projections/stepped/stepped_present_values.h"

#include "foundation/bound_checks.h"
#include "functions/common/variable_checks.h"
#include "functions/discounting/annuities/level_annuities.h"
#include "functions/discounting/cash_basis_walk.h"
#include "functions/discounting/discount_checks.h"
#include "functions/discounting/rates/discount_factors.h"
#include "functions/projections/stepped/from_steps.h"
#include "functions/projections/stepped/step_schedules.h"
#include "functions/projections/stepped/to_steps.h"

namespace {

// With no stream (no step dates) there is nothing to walk and no result line.
template <class CashAmount>
double presentValueOfSteps(const char* name, const std::optional<CashStream>& stream, const DiscountBasis& discounting,
                           AnnSeq& cashBasis, CashAmount&& cashAmount)
{
    // The context carries the calling function's name, so any error or trace line names PVFStep or
    // PVTStep rather than this helper.
    ErrorContext context(name, "");
    // The checks run before the empty-stream test, so a bad day count or discount variable is
    // still reported when there are no step dates.
    checkDayCountAndDiscountRateVariables(context);
    if (!stream)
        return 0.0;
    // The stream's first and last dates bound the walk, and cashAmount is handed on unchanged, so
    // the same cashBasis sequence reaches both the walk and the cash-timing routine.
    return presentValueOverCashBasis(context, discounting, stream->first, stream->last, cashBasis, cashAmount);
}

// This is passed as PVM's future value, so each step's annuity carries no lump sum at its end.
const double noFutureValue = 0.0;
// PVFStepQ adds each step's term, PVTStepQ subtracts it.
const double addedTerms = 1.0;
const double subtractedTerms = -1.0;

// A step's length in years of calendar months; a step that does not run forward has none.
double calendarYears(const StepWindow& window)
{
    // For example, a window whose decimal months run from 3.0 to 21.0 differs by 18 months, which
    // gives 1.5 years.
    const double years = (window.finish.decimalMonths() - window.start.decimalMonths()) * oneTwelfth;
    // A reversed or empty window, say from 21.0 back to 3.0, yields 0 rather than -1.5, so PVM
    // never sees a negative term.
    return years > 0.0 ? years : 0.0;
}

// Each step's annuity, valued at the start of its window and moved to the valuation date.
template <class Schedule>
double quickPresentValue(const char* name, const Schedule& steps, const NumberRange& annualRates,
                         const Date& npvDate, const double& discountRateAPR, const double& pmtsPerYearOpt,
                         const double& termSign)
{
    ErrorContext context(name, "");
    BoundChecks bounds(context);
    // The rate and payments-per-year bounds are checked once, before any step is priced, so a bad
    // value fails with no partial sum.
    checkDiscountRate(bounds);
    checkPmtsPerYearOpt(bounds);
    double total = 0.0;
    // Steps are numbered from 1, and rate i pairs with window i. With no steps the total stays 0,
    // but the result line is still traced.
    for (int i = 1; i <= steps.count(); ++i) {
        const StepWindow window = steps.window(i);
        const double atStart =
            PVM(annualRates.get(i), discountRateAPR, calendarYears(window), pmtsPerYearOpt, noFutureValue);
        // PVOneQ carries the annuity's value from the window's start to npvDate, and termSign then
        // adds or subtracts it.
        total += termSign * (atStart * PVOneQ(window.start, npvDate, discountRateAPR));
    }
    traceResult(context, " : NPV=", total, resultTraceLevel);
    return total;
}

}  // namespace

double PVFStep(const Date& npvDate, const double& discountRateAPR, const Date& finish,
               const DateRange& fromDates, const NumberRange& annualRates, const int& dayCount,
               AnnSeq& cashBasis, const int& discountDayCount, AnnSeq& discountPeriods)
{
    // The braced list builds the DiscountBasis from the valuation date, the discount rate, the
    // discount day count and the discount sequence. The lambda rebuilds the schedule inside FStepC
    // for every period it is asked about.
    return presentValueOfSteps(
        "PVFStep", FromSteps(finish, fromDates).cashStream(),
        {npvDate, discountRateAPR, discountDayCount, discountPeriods}, cashBasis,
        [&](const TimePeriod& period) { return FStepC(period, finish, fromDates, annualRates, dayCount, cashBasis); });
}

double PVTStep(const Date& npvDate, const double& discountRateAPR, const Date& start, const DateRange& toDates,
               const NumberRange& annualRates, const int& dayCount, AnnSeq& cashBasis,
               const int& discountDayCount, AnnSeq& discountPeriods)
{
    // The to-steps take their dated cash stream, the same call that TStepGrownC uses, rather than
    // cashStream.
    return presentValueOfSteps(
        "PVTStep", ToSteps(start, toDates).datedCashStream(),
        {npvDate, discountRateAPR, discountDayCount, discountPeriods}, cashBasis,
        [&](const TimePeriod& period) { return TStepC(period, start, toDates, annualRates, dayCount, cashBasis); });
}

double PVFStepQ(const Date& npvDate, const double& discountRateAPR, const Date& finish,
                const DateRange& fromDates, const NumberRange& annualRates,
                const double& pmtsPerYearOpt)
{
    // With addedTerms, the sign that PVM gives each step is kept in the total.
    return quickPresentValue("PVFStepQ", FromSteps(finish, fromDates), annualRates, npvDate, discountRateAPR,
                             pmtsPerYearOpt, addedTerms);
}

// A to-step before Start begins at Start, so it is valued from there.
double PVTStepQ(const Date& npvDate, const double& discountRateAPR, const Date& start, const DateRange& toDates,
                const NumberRange& annualRates, const double& pmtsPerYearOpt)
{
    // With subtractedTerms, each step's term enters with the opposite of PVM's sign.
    return quickPresentValue("PVTStepQ", ToSteps(start, toDates), annualRates, npvDate, discountRateAPR, pmtsPerYearOpt,
                             subtractedTerms);
}
