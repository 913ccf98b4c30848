/*
 * Rounds dates in two ways. To a day of the week or month, it checks the DayInWeek or DayInMonth
 * variable and hands the method to Date. To an annual sequence, it rests on two lookups: the
 * previous date, which may be the date itself, and the next date, which passes over it. The
 * nearest date compares the day distances to both neighbours. Each public routine sends its result
 * through tracedDate under its own context name.
 */
#include "functions/dates/date_rounding.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/day_count.h"
#include "foundation/error_context.h"
#include "functions/common/result_trace.h"

namespace {

const char* const dateLabel = " : DateResult=";
// The floor may be the date itself; the ceiling never is.
constexpr bool floorOnOrBefore = false;
constexpr bool ceilingOnOrAfter = false;

// These are the method codes RoundDateSeq reads; any other value reaches the switch's default.
enum RoundingMethod { nearest = 0, back = 1, forward = 2 };

constexpr int sunday = 1;
constexpr int saturday = 7;
constexpr int lastDayOfAnyMonth = 31;

Date tracedDate(const ErrorContext& context, const Date& result)
{
    traceDateResult(context, dateLabel, result, resultTraceLevel);
    return result;
}

Date floorOf(const Date& date, const AnnSeq& sequence) { return sequence.previousDate(date, floorOnOrBefore); }

Date ceilingOf(const Date& date, const AnnSeq& sequence) { return sequence.nextDate(date, ceilingOnOrAfter); }

// A tie goes to the floor: with neighbours 10 days before and 10 days after, the previous date is
// returned. A date that is itself a sequence date is 0 days from its floor, so it stays whenever
// the next date is not before it.
Date nearestOf(const Date& date, const AnnSeq& sequence)
{
    const Date previous = floorOf(date, sequence);
    const Date next = ceilingOf(date, sequence);
    const double daysFromPrevious = DiffD(previous, date);
    const double daysToNext = DiffD(date, next);
    return daysToNext >= daysFromPrevious ? previous : next;
}

}  // namespace

Date RoundWeekDay(const Date& date, const int& dayInWeek, const int& method)
{
    ErrorContext context("RoundWeekDay", "");
    BoundChecks(context).within("DayInWeek", args::DayInWeek(), sunday, saturday);
    return tracedDate(context, date.moveToWeekday(dayInWeek, method));
}

Date RoundMonthDay(const Date& date, const int& dayInMonth, const int& method)
{
    ErrorContext context("RoundMonthDay", "");
    BoundChecks(context).within("DayInMonth", args::DayInMonth(), 1, lastDayOfAnyMonth);
    return tracedDate(context, date.moveToDayOfMonth(dayInMonth, method));
}

Date RoundDateSeq(const Date& date, const AnnSeq& sequence, const int& method)
{
    const ErrorContext context("RoundDateSeq", "");
    switch (method) {
    case nearest: return tracedDate(context, nearestOf(date, sequence));
    case back: return tracedDate(context, floorOf(date, sequence));
    case forward: return tracedDate(context, ceilingOf(date, sequence));
    // The null date is traced like any other result.
    default: return tracedDate(context, Date());
    }
}

Date DateRound(const Date& date, const AnnSeq& sequence)
{
    // Each of the three wrappers builds its context in place only to name its trace line.
    return tracedDate(ErrorContext("DateRound", ""), nearestOf(date, sequence));
}

Date DateFloor(const Date& date, const AnnSeq& sequence)
{
    return tracedDate(ErrorContext("DateFloor", ""), floorOf(date, sequence));
}

Date DateCeiling(const Date& date, const AnnSeq& sequence)
{
    return tracedDate(ErrorContext("DateCeiling", ""), ceilingOf(date, sequence));
}
