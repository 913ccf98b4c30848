#include "functions/dates/calendar_date.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/trace.h"
#include "functions/dates/result_trace.h"
#include "functions/dates/variable_checks.h"

namespace {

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

Date CashStart(const TimePeriod& period, const int&, AnnSeq& sequence)
{
    ErrorContext context("CashStart", "");
    const Date result = cashPeriod(context, period, sequence).start();
    traceDateResult(context, dateLabel, result, resultLevel);
    return result;
}

Date CashFinish(const TimePeriod& period, const int&, AnnSeq& sequence)
{
    ErrorContext context("CashFinish", "");
    const Date result = cashPeriod(context, period, sequence).finish();
    traceDateResult(context, dateLabel, result, resultLevel);
    return result;
}

double CashLenYrs(const TimePeriod& period, const int& dayCount, AnnSeq& sequence)
{
    ErrorContext context("CashLenYrs", "");
    const double result = cashPeriod(context, period, sequence).dayCountYears(dayCount, sequence, false, context);
    traceResult(context, " : Yrs=", result, resultLevel);
    return result;
}

int DaysInMonth(const Date& date)
{
    ErrorContext context("DaysInMonth", "");
    const int result = date.daysInMonth();
    traceIntResult(context, " : IntResult=", result, resultLevel);
    return result;
}

Date MonthStart(const Date& date)
{
    ErrorContext context("MonthStart", "");
    const Date result = date.firstOfMonth();
    traceDateResult(context, dateLabel, result, resultLevel);
    return result;
}

Date MonthEnd(const Date& date)
{
    ErrorContext context("MonthEnd", "");
    const Date result = date.lastOfMonth();
    traceDateResult(context, dateLabel, result, resultLevel);
    return result;
}

bool IsLeap(const Date& date)
{
    ErrorContext context("IsLeap", "");
    const bool result = date.isLeap();
    traceTruthResult(context, truthLabel, result, resultLevel);
    return result;
}

double DYear(const Date& date)
{
    ErrorContext context("DYear", "");
    const double result = date.decimalYears();
    traceResult(context, " : DecYear=", result, resultLevel);
    return result;
}

double DMonth(const Date& date)
{
    ErrorContext context("DMonth", "");
    const double result = date.decimalMonths();
    traceResult(context, " : DecMonth=", result, resultLevel);
    return result;
}

Date DateNum(const Date& date)
{
    ErrorContext context("DateNum", "");
    const Date result = date;
    traceDateResult(context, dateLabel, result, resultLevel);
    return result;
}

Date DateYMD(const int& year, const int& month, const int& day)
{
    ErrorContext context("DateYMD", "");
    BoundChecks(context)
        .within("Day", Day(), firstDayOfMonth, lastPossibleDayOfMonth)
        .within("Mnth", Mnth(), january, december);
    Date result;
    result.setYMD(year, month, day);
    traceDateResult(context, dateLabel, result, resultLevel);
    return result;
}

std::string DayName(const Date& date)
{
    ErrorContext context("DayName", "");
    const std::string result = date.dayName();
    traceResult(context, " : Dayname=", result, resultLevel);
    return result;
}

std::string MonthName(const Date& date)
{
    ErrorContext context("MonthName", "");
    const std::string result = date.monthName();
    traceResult(context, " : Monthname=", result, resultLevel);
    return result;
}

bool IsAnniversary(const Date& first, const Date& second)
{
    ErrorContext context("IsAnniversary", "");
    const bool result = first.month() == second.month() && first.day() == second.day();
    traceTruthResult(context, truthLabel, result, resultLevel);
    return result;
}
