#include "functions/projections/spreads/depletion.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/date_utils.h"
#include "foundation/calendar/time_period.h"
#include "foundation/constants.h"
#include "foundation/errors.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/dates/date_shift.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/constant_rate/projection_notes.h"
#include "functions/projections/stepped/from_steps.h"

namespace {

// A negative amount would have the reserve grow as it is drawn, and the years it lasts come out
// negative: no date answers that.
void refuseNegative(ErrorContext& context, const char* variable, const double& value)
{
    if (!(value < 0.0))
        return;
    context.setVariable(variable);
    context.setMessage("Negative value " + doubleToText(value) + " cannot be drawn down to a date");
    throw errlibbadnum(context);
}

// The last step has no end of its own: it runs to the start of the year 3000 (a decimal-year
// base), which the calendar holds at its open end.
constexpr int lastStepBase = 3000;

// What step i produces at its rate: from FromDates[i] to FromDates[i + 1], the last step to the
// open end.
double stepAmount(const DateRange& fromDates, const int& i, const double& rate, const int& dayCount,
                  AnnSeq& periods)
{
    TimePeriod step;
    if (i == fromDates.length())
        step.setStartAndBase(fromDates.get(i), lastStepBase);
    else
        step.setDates(fromDates.get(i), fromDates.get(i + 1));
    return Con(step, step.start(), step.finish(), rate, dayCount, periods);
}

}  // namespace

Date yearsAfterWithinCalendar(const Date& date, const double& years)
{
    if (!(years < dateLimit.decimalYears() - date.decimalYears()))
        return dateLimit;
    return DpY(date, years);
}

Date DepletionDate(const double& reserves, const DateRange& fromDates, const NumberRange& annualRates,
                   const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("DepletionDate", "");
    checkDayCountVariable(context);
    refuseNegative(context, "Reserves", reserves);
    const int steps = fromDates.length();
    Date result;
    double produced = 0.0;
    for (int i = 1; i <= steps; ++i) {
        const double rate = annualRates.get(i);
        refuseNegative(context, "AnnualRates", rate);
        const double remaining = reserves - produced;
        // At a rate of 0 what remains lasts for ever, beyond the calendar's open end.
        const double years = remaining > 0.0 ? remaining / rate : 0.0;
        const Date reached = yearsAfterWithinCalendar(fromDates.get(i), years);
        const double amount = stepAmount(fromDates, i, rate, dayCount, periods);
        if (i == steps) {
            result = reached;
            break;
        }
        // The date a step's own rate gives is held within the step: the day count that measured
        // the step and the calendar years that move the date may differ by days.
        if (amount >= remaining) {
            const Date stepEnd = laterDate(fromDates.get(i), fromDates.get(i + 1));
            result = earlierDate(reached, stepEnd);
            break;
        }
        produced += amount;
    }
    traceDateResult(context, " : DateResult=", result, resultTraceLevel);
    return result;
}

double FStepSpread(const TimePeriod& time, const double& reserves, const DateRange& fromDates,
                   const NumberRange& annualRates, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("FStepSpread", "");
    checkBaseAndDayCountVariables(context);
    const Date depleted = DepletionDate(reserves, fromDates, annualRates, dayCount, periods);
    const double amount = FStep(time, depleted, fromDates, annualRates, dayCount, periods);
    traceResult(context, " : AmtCalcd=", amount, resultTraceLevel);
    return amount;
}

double FStepSpreadC(const TimePeriod& time, const double& reserves, const DateRange& fromDates,
                    const NumberRange& annualRates, const int& dayCount, AnnSeq& cashBasis)
{
    ErrorContext context("FStepSpreadC", "");
    checkBaseAndDayCountVariables(context);
    tracePeriod(context, time);
    if (isZeroPeriodNoted(context, time))
        return 0.0;
    // No period lies outside the steps, and the placement looks no further than the open end:
    // where the reserve runs out is the base routine's to find. The first step date is read here,
    // so that steps without a date fail rather than pay nothing.
    const TimePeriod placed = time.placeInSequence(cashBasis, fromDates.get(1), dateLimit);
    const double amount = FStepSpread(placed, reserves, fromDates, annualRates, dayCount, cashBasis);
    traceResult(context, " : AmtCalcdC=", amount, resultTraceLevel);
    return amount;
}
