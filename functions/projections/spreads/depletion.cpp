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

// What step i, from FromDates[i] to FromDates[i + 1], produces at its rate.
double stepAmount(const Range<Date, 1000>& fromDates, const int& i, const double& rate, const int& dayCount,
                  AnnSeq& periods)
{
    TimePeriod step;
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

Date DepletionDate(const double& reserves, const Range<Date, 1000>& fromDates, const Range<double, 1000>& annualRates,
                   const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("DepletionDate", "");
    checkDayCountVariable(context);
    refuseNegative(context, "Reserves", reserves);
    const int steps = fromDates.length();
    // With no step the reserve is never drawn; past a last step at a rate of 0 it is never used up.
    Date result = steps == 0 ? Date() : dateLimit;
    double produced = 0.0;
    for (int i = 1; i <= steps; ++i) {
        const double rate = annualRates.get(i);
        refuseNegative(context, "AnnualRates", rate);
        const double remaining = reserves - produced;
        if (rate == 0.0 && remaining > 0.0)
            continue;
        const double years = remaining > 0.0 ? remaining / rate : 0.0;
        if (i == steps) {
            result = yearsAfterWithinCalendar(fromDates.get(i), years);
            break;
        }
        // The date a step's own rate gives is held within the step: the day count that measured
        // the step and the calendar years that move the date may differ by days.
        const double amount = stepAmount(fromDates, i, rate, dayCount, periods);
        if (amount >= remaining) {
            const Date stepEnd = laterDate(fromDates.get(i), fromDates.get(i + 1));
            result = earlierDate(yearsAfterWithinCalendar(fromDates.get(i), years), stepEnd);
            break;
        }
        produced += amount;
    }
    traceDateResult(context, " : DateResult=", result, resultLevel);
    return result;
}

double FStepSpread(const TimePeriod& time, const double& reserves, const Range<Date, 1000>& fromDates,
                   const Range<double, 1000>& annualRates, const int& dayCount, AnnSeq& periods)
{
    ErrorContext context("FStepSpread", "");
    checkBaseAndDayCountVariables(context);
    const Date depleted = DepletionDate(reserves, fromDates, annualRates, dayCount, periods);
    const double amount = FStep(time, depleted, fromDates, annualRates, dayCount, periods);
    traceResult(context, " : AmtCalcd=", amount, resultLevel);
    return amount;
}

double FStepSpreadC(const TimePeriod& time, const double& reserves, const Range<Date, 1000>& fromDates,
                    const Range<double, 1000>& annualRates, const int& dayCount, AnnSeq& cashBasis)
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
    traceResult(context, " : AmtCalcdC=", amount, resultLevel);
    return amount;
}
