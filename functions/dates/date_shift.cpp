/*
 * Moves dates by years, months or days, and steps to the neighbouring dates of an annual sequence.
 * Each routine copies the date, moves the copy through a Date method and traces the result. The
 * day-count forms first check the day-count variable, then pass through movedByDayCount, which
 * hands the caller's sequence to addMonthsByDayCount. Day amounts become whole days in
 * wholeDaysOf, which throws instead of casting a value that does not fit int.
 */
#include "functions/dates/date_shift.h"

#include <cmath>
#include <limits>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"

namespace {

const char* const dateLabel = " : DateResult=";
const double monthsInYear = 12.0;
// NextDateSeq passes over a sequence date on the given date; PrevDateSeq takes it.
const bool nextIncludesTheDate = false;
const bool previousExcludesTheDate = false;

// Works on a copy so the caller's date is left as it was. The sequence goes on as a non-const
// reference.
Date movedByDayCount(ErrorContext& context, const Date& date, const double& months, const int& dayCount,
                     AnnSeq& sequence)
{
    Date result = date;
    result.addMonthsByDayCount(months, dayCount, sequence, context);
    return result;
}

}  // namespace

Date DpY(const Date& date, const double& years)
{
    ErrorContext context("DpY", "");
    Date result = date;
    result.addYears(years, context);
    traceDateResult(context, dateLabel, result, resultTraceLevel);
    return result;
}

Date DpYX(const Date& date, const double& years, const int& dayCount, AnnSeq& sequence)
{
    ErrorContext context("DpYX", "");
    checkDayCountVariable(context);
    // Years become months before the shared move, so 1.5 years moves the date by 18 months under
    // the day count.
    const double months = years * monthsInYear;
    const Date result = movedByDayCount(context, date, months, dayCount, sequence);
    traceDateResult(context, dateLabel, result, resultTraceLevel);
    return result;
}

Date DpM(const Date& date, const double& months)
{
    // Unlike the other moves, DpM builds no error context and traces by its function name.
    Date result = date;
    result.addDecimalMonths(months);
    traceDateResult("DpM", dateLabel, result);
    return result;
}

Date DpMX(const Date& date, const double& months, const int& dayCount, AnnSeq& sequence)
{
    ErrorContext context("DpMX", "");
    checkDayCountVariable(context);
    const Date result = movedByDayCount(context, date, months, dayCount, sequence);
    traceDateResult(context, dateLabel, result, resultTraceLevel);
    return result;
}

Date DpD(const Date& date, const double& days)
{
    ErrorContext context("DpD", "");
    Date result = date;
    // Truncation toward zero: 2.9 days moves the date by 2, and -2.9 by -2.
    result.addDays(wholeDaysOf(days, context));
    traceDateResult(context, dateLabel, result, resultTraceLevel);
    return result;
}

int wholeDaysOf(const double& days, ErrorContext& context)
{
    // No count of days beyond the whole-number range can land on a date the calendar holds.
    if (!(std::fabs(days) < static_cast<double>(std::numeric_limits<int>::max()))) {
        // Also reached by NaN, since the comparison is false and its negation true, and by either
        // infinity. Naming the variable before the throw puts "Days" into the context the error is
        // built from.
        context.setVariable("Days");
        throw errlibdateoutofrange(context);
    }
    return static_cast<int>(days);
}

Date NextDateSeq(const Date& date, const AnnSeq& sequence)
{
    Date result = sequence.nextDate(date, nextIncludesTheDate);
    traceDateResult("NextDateSeq", dateLabel, result);
    return result;
}

Date PrevDateSeq(const Date& date, const AnnSeq& sequence)
{
    Date result = sequence.previousDate(date, previousExcludesTheDate);
    traceDateResult("PrevDateSeq", dateLabel, result);
    return result;
}
