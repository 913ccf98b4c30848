/*
 * Adapters that compute a date with the current date routines, check the DateSwitch variable, and
 * return through dateResult, which picks the day serial or the decimal year and traces it. DecYear
 * and DiffYears give plain year numbers and skip the switch check. Each call builds its own
 * context, named after the adapter, for its errors and trace lines.
 */
#include "functions/projections/adapters/date_adapters.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"
#include "foundation/calendar/date_utils.h"
#include "foundation/error_context.h"
#include "foundation/numeric_utils.h"
#include "functions/dates/date_rounding.h"
#include "functions/dates/date_shift.h"
#include "functions/projections/adapters/adapter_settings.h"

namespace {

// The switch that asks for a day serial; any other value gives the decimal year.
constexpr int serialDateSwitch = 1;
// The top of the StepsPerYear range, so the shortest step IncDate checks for is a hundredth of a
// year.
constexpr double mostStepsPerYear = 100.0;

void checkDateSwitch(BoundChecks& bounds) { bounds.within("DateSwitch", args::DateSwitch(), 0, serialDateSwitch); }

double dateResult(const ErrorContext& context, const Date& date, const int& dateSwitch)
{
    // Any switch but 1, an out-of-range one included, gives the decimal year.
    const double result = dateSwitch == serialDateSwitch ? date.serial() : date.decimalYears();
    return adaptedResult(context, " : Result=", result);
}

}  // namespace

double DatePlusYears(const Date& theDate, const double& yrs, const int& dateSwitch)
{
    ErrorContext context("DatePlusYears", "");
    BoundChecks bounds(context);
    checkDateSwitch(bounds);
    // The check runs before DpY, so a bad DateSwitch raises before any date is formed.
    return dateResult(context, DpY(theDate, yrs), dateSwitch);
}

double IncDate(const Date& theDate, const double& steps, const double& stepsPerYear, const int& dateSwitch)
{
    ErrorContext context("IncDate", "");
    BoundChecks bounds(context);
    checkDateSwitch(bounds);
    // A StepsPerYear of 0 passes this check; divideOrZero then makes the move 0 years. For
    // example, 6 steps at 12 a year move the date by 0.5 years.
    bounds.within("StepsPerYear", args::StepsPerYear(), 0.0, mostStepsPerYear);
    // A copy, because addYears changes the date in place and TheDate is const.
    Date date(theDate);
    date.addYears(divideOrZero(steps, stepsPerYear), context);
    return dateResult(context, date, dateSwitch);
}

double LotusDate(const Date& theDate, const AnnSeq& annDateSequence, const int& dateSwitch)
{
    ErrorContext context("LotusDate", "");
    BoundChecks bounds(context);
    checkDateSwitch(bounds);
    // Only the switch is checked; the sequence is used as passed.
    return dateResult(context, DateRound(theDate, annDateSequence), dateSwitch);
}

double DecYear(const Date& theDate)
{
    const ErrorContext context("DecYear", "");
    // No checks; the decimal year is traced under its own label and returned.
    return adaptedResult(context, " : DecYear=", theDate.decimalYears());
}

double DiffYears(const Date& toDate, const Date& fromDate)
{
    const ErrorContext context("DiffYears", "");
    // yearsBetween takes FromDate first, the reverse of the adapter's order. For example, ToDate
    // 2010.5 and FromDate 2008.0 give 2.5.
    return adaptedResult(context, " : Yrs=", yearsBetween(fromDate, toDate));
}
