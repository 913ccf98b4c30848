/*
 * Measures the time between two dates in several ways. Plain months use a fixed decimal-month
 * code. The X forms use the caller's day count and annual sequence. The sequence forms leave the
 * counting to the sequence itself. DiffDX counts 30-day months for two codes and actual days
 * otherwise. For those two codes it builds a ThirtyDayCount from the date parts, applies the rule
 * for the end of the month, and traces the formula beside the result. Every routine reports its
 * answer through the result trace.
 */
#include "functions/dates/date_difference.h"

#include <algorithm>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/day_count.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"

namespace {

// The plain measures count decimal months whatever day count the worksheet last set.
const int decimalMonthCode = 5;
// Passed to both month measures so that the order of the two dates sets the sign of the result.
const bool negativeAllowed = true;

const char* const monthsLabel = " : Months=";
const char* const yearsLabel = " : Yrs=";

// Codes that DiffDX counts in 30-day months; every other code counts actual days.
const int thirty360Code = 0;
const int thirty360EuropeanCode = 4;
const int daysInThirtyDayMonth = 30;
const int daysInThirtyDayYear = 360;
const int thirtyFirst = 31;

// Keeps the pieces of a 30-day count apart so that the trace can show the formula. For example, 1
// year, 2 months, end day 15 and start day 10 give 360 + 60 + 15 - 10 = 425.
struct ThirtyDayCount {
    int years;
    int months;
    int endDay;
    int startDay;

    int days() const { return years * daysInThirtyDayYear + months * daysInThirtyDayMonth + endDay - startDay; }
};

// 30/360 reads an end day of 31 as 30 only when the start day is 31 too; the European form
// reads every 31st as the 30th.
ThirtyDayCount thirtyDayCount(const Date& first, const Date& second, int dayCount)
{
    // Years and months are plain differences and may be negative. For example, 30 Nov 2023 to 15
    // Feb 2024 gives 1 year and -9 months, so 360 - 270 + 15 - 30 = 75 days.
    ThirtyDayCount count{second.year() - first.year(), second.month() - first.month(), second.day(), first.day()};
    if (dayCount == thirty360Code) {
        // This test sees the start day before the next line caps it, so the order matters: if the
        // start were capped first, a start of 31 would read as 30 and an end of 31 would stay. For
        // example, 30 Jan to 31 Mar gives 60 + 31 - 30 = 61 days, while 31 Jan to 31 Mar gives 60
        // + 30 - 30 = 60.
        if (count.endDay == thirtyFirst && count.startDay > daysInThirtyDayMonth)
            count.endDay = daysInThirtyDayMonth;
        if (count.startDay >= daysInThirtyDayMonth)
            count.startDay = daysInThirtyDayMonth;
    } else {
        // Under the European form, 30 Jan to 31 Mar gives 60 + 30 - 30 = 60 days, since the end
        // day of 31 is read as 30.
        count.startDay = std::min(count.startDay, daysInThirtyDayMonth);
        count.endDay = std::min(count.endDay, daysInThirtyDayMonth);
    }
    return count;
}

void traceThirtyDayCount(const ErrorContext& context, int dayCount, const ThirtyDayCount& count)
{
    // The note is handed over as a function that builds the text: the total, then its formula in
    // the shape years*360+months*30+end-start.
    traceNote(context, stepTraceLevel, [&] {
        const char* const rule = dayCount == thirty360Code ? "30/360: Days=" : "30/360E: Days=";
        return rule + doubleToText(count.days()) + "=" + intToText(count.years) +
               "*360+" + intToText(count.months) + "*30+" + intToText(count.endDay) + "-" + intToText(count.startDay);
    });
}

}  // namespace

double DiffM(const Date& first, const Date& second)
{
    ErrorContext context("DiffM", "");
    const double months = signedSimpleMonthsBetween(first, second, decimalMonthCode, negativeAllowed, context);
    traceResult(context, monthsLabel, months, resultTraceLevel);
    return months;
}

double DiffY(const Date& first, const Date& second)
{
    ErrorContext context("DiffY", "");
    // A year is twelve of the same decimal months, so 18 months gives 1.5 years.
    const double years =
        signedSimpleMonthsBetween(first, second, decimalMonthCode, negativeAllowed, context) * oneTwelfth;
    traceResult(context, yearsLabel, years, resultTraceLevel);
    return years;
}

double DiffMX(const Date& first, const Date& second, const int& dayCount, AnnSeq& sequence)
{
    ErrorContext context("DiffMX", "");
    // checkDayCountVariable takes no day count. The check therefore goes by the shared variable,
    // while the measure below uses the dayCount argument.
    checkDayCountVariable(context);
    const double months = signedMonthsBetween(first, second, dayCount, sequence, negativeAllowed, context);
    traceResult(context, monthsLabel, months, resultTraceLevel);
    return months;
}

double DiffYX(const Date& first, const Date& second, const int& dayCount, AnnSeq& sequence)
{
    ErrorContext context("DiffYX", "");
    checkDayCountVariable(context);
    const double years =
        signedMonthsBetween(first, second, dayCount, sequence, negativeAllowed, context) * oneTwelfth;
    traceResult(context, yearsLabel, years, resultTraceLevel);
    return years;
}

double DiffPSeq(const Date& first, const Date& second, AnnSeq& sequence)
{
    ErrorContext context("DiffPSeq", "");
    // Counting the periods is left to the sequence; this routine only traces the count.
    const double periods = sequence.countPeriods(first, second, context);
    traceResult(context, " : Result=", periods, resultTraceLevel);
    return periods;
}

double DiffMSeq(const Date& first, const Date& second, AnnSeq& sequence)
{
    ErrorContext context("DiffMSeq", "");
    const double months = sequence.monthsBetween(first, second, context);
    traceResult(context, monthsLabel, months, resultTraceLevel);
    return months;
}

double DiffDX(const Date& first, const Date& second, const int& dayCount)
{
    ErrorContext context("DiffDX", "");
    checkDayCountVariable(context);
    double days;
    if (dayCount == thirty360Code || dayCount == thirty360EuropeanCode) {
        const ThirtyDayCount count = thirtyDayCount(first, second, dayCount);
        days = count.days();
        traceThirtyDayCount(context, dayCount, count);
    } else {
        // For example, 30 Jan 2023 to 31 Mar 2023 gives 60 actual days, one fewer than the 61 that
        // 30/360 gives for the same dates.
        days = second.serial() - first.serial();
        traceNote(context, stepTraceLevel,
                  "For any DayCount other than 30/360 or 30E/360, DiffDX is just the difference in days between the "
                  "dates.");
    }
    traceResult(context, " : Days=", days, resultTraceLevel);
    return days;
}
