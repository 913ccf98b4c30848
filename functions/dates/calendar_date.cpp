/*
 * Answers questions about a single date and builds dates. Each routine works through Date or
 * TimePeriod and passes its result through a trace call before returning it. The three cash
 * routines share one step: it checks the day-count variable and places the period in the annual
 * sequence against the period's own start and finish. The start, the finish or the length in
 * day-count years is then read from that placed period. DateYMD checks the Day and Mnth variables
 * before it builds its date.
 */
#include "functions/dates/calendar_date.h"

#include "addin/argument_variables.h"
#include "foundation/bound_checks.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/trace.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"

namespace {

// These labels come before each result in its trace line. The date label is shared by every
// routine here that returns a date, and the truth label by IsLeap and IsAnniversary.
const char* const dateLabel = " : DateResult=";
const char* const truthLabel = " : TrueFalse=";
const int firstDayOfMonth = 1;
const int lastPossibleDayOfMonth = 31;
const int january = 1;
const int december = 12;

// The period placed in the sequence against its own start and finish.
TimePeriod cashPeriod(ErrorContext& context, const TimePeriod& period, AnnSeq& sequence)
{
    checkDayCountVariable(context);
    return period.placeInSequence(sequence, period.start(), period.finish());
}

}  // namespace

// The start and finish come from the placed period alone. Only CashLenYrs passes a day count on,
// to measure that period.
Date CashStart(const TimePeriod& period, const int&, AnnSeq& sequence)
{
    ErrorContext context("CashStart", "");
    const Date result = cashPeriod(context, period, sequence).start();
    traceDateResult(context, dateLabel, result, resultTraceLevel);
    return result;
}

Date CashFinish(const TimePeriod& period, const int&, AnnSeq& sequence)
{
    ErrorContext context("CashFinish", "");
    const Date result = cashPeriod(context, period, sequence).finish();
    traceDateResult(context, dateLabel, result, resultTraceLevel);
    return result;
}

// Measures the placed period in years under the dayCount argument, handing the sequence over again
// alongside it.
double CashLenYrs(const TimePeriod& period, const int& dayCount, AnnSeq& sequence)
{
    ErrorContext context("CashLenYrs", "");
    const double result = cashPeriod(context, period, sequence).dayCountYears(dayCount, sequence, false, context);
    traceResult(context, " : Yrs=", result, resultTraceLevel);
    return result;
}

int DaysInMonth(const Date& date) { return tracedResult("DaysInMonth", " : IntResult=", date.daysInMonth()); }

Date MonthStart(const Date& date)
{
    Date result = date.firstOfMonth();
    traceDateResult("MonthStart", dateLabel, result);
    return result;
}

Date MonthEnd(const Date& date)
{
    Date result = date.lastOfMonth();
    traceDateResult("MonthEnd", dateLabel, result);
    return result;
}

bool IsLeap(const Date& date) { return tracedResult("IsLeap", truthLabel, date.isLeap()); }

double DYear(const Date& date) { return tracedResult("DYear", " : DecYear=", date.decimalYears()); }

double DMonth(const Date& date) { return tracedResult("DMonth", " : DecMonth=", date.decimalMonths()); }

Date DateNum(const Date& date)
{
    Date result = date;
    traceDateResult("DateNum", dateLabel, result);
    return result;
}

Date DateYMD(const int& year, const int& month, const int& day)
{
    ErrorContext context("DateYMD", "");
    // The checks read the Day and Mnth variables, not the day and month arguments. They bound the
    // day by 31 whatever the month, and they set no bound on the year.
    BoundChecks(context)
        .within("Day", args::Day(), firstDayOfMonth, lastPossibleDayOfMonth)
        .within("Mnth", args::Mnth(), january, december);
    Date result;
    result.setYMD(year, month, day);
    traceDateResult(context, dateLabel, result, resultTraceLevel);
    return result;
}

std::string DayName(const Date& date) { return tracedResult("DayName", " : Dayname=", date.dayName()); }

std::string MonthName(const Date& date) { return tracedResult("MonthName", " : Monthname=", date.monthName()); }

// Compares month and day only. So 15 March 2020 and 15 March 2024 match, but 29 February never
// matches 28 February of a non-leap year.
bool IsAnniversary(const Date& first, const Date& second)
{
    return tracedResult("IsAnniversary", truthLabel, first.month() == second.month() && first.day() == second.day());
}
