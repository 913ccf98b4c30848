/*
 * Moves dates by years, months or days and rolls them forward or backward onto business days, or
 * only tests them. Each routine has a plain form judged by the switch and an X form that also
 * consults a holiday sequence and listed holiday dates. Every routine opens by checking the
 * BusDaySwitch variable in a context of its own name and ends with a result line. The moving and
 * sequence routines finish by calling NextBD, PrevBD or their X forms, so one call checks the
 * variable twice and writes two lines, the inner routine's first.
 */
#include "functions/dates/business_days.h"

#include "foundation/calendar/annual_sequence.h"
#include "foundation/error_context.h"
#include "foundation/trace.h"
#include "foundation/util.h"
#include "functions/common/result_trace.h"
#include "functions/common/variable_checks.h"
#include "functions/dates/date_shift.h"

namespace {

const char* const dateLabel = " : DateResult=";
const char* const truthLabel = " : TrueFalse=";
// The same bound as the forward roll of a date: a backward roll gives up after as many days
// rather than search a calendar the user may have filled with holidays.
constexpr int maximumRollSteps = 30;
// The sequence date strictly after the date, and the one strictly before it.
constexpr bool nextOnOrAfter = false;
constexpr bool previousStrictlyBefore = true;

// The routines' opening: a context of their own name, the switch variable checked in it.
ErrorContext checkedContext(const char* routine)
{
    ErrorContext context(routine, "");
    // This checks the BusDaySwitch argument variable, not the routine's busDaySwitch parameter;
    // the two may differ when the routine is called from code.
    checkBusDaySwitchVariable(context);
    return context;
}

Date tracedDate(const ErrorContext& context, const Date& result)
{
    traceDateResult(context, dateLabel, result, resultTraceLevel);
    return result;
}

bool tracedTruth(const ErrorContext& context, bool result)
{
    // Written as 1 or 0; traceLine builds the text only while tracing is on.
    traceLine(resultTraceLevel, [&] { return context.describe() + truthLabel + intToText(result ? 1 : 0); });
    return result;
}

// Back one day at a time until the test holds; after the last step the date is taken untested.
template <class IsBusinessDay>
Date rolledBack(const Date& date, IsBusinessDay&& isBusinessDay)
{
    Date result = date;
    // The test comes before each step. Where weekends fail, a Sunday goes to Saturday and then to
    // Friday, which passes. After 30 failing steps, the date 30 days back is returned without a
    // test.
    for (int step = 0; step < maximumRollSteps && !isBusinessDay(result); ++step) result.addDays(-1);
    return result;
}

Date plusYears(const Date& date, const double& years, const ErrorContext& context)
{
    Date moved = date;
    moved.addYears(years, context);
    return moved;
}

Date plusMonths(const Date& date, const double& months)
{
    Date moved = date;
    moved.addDecimalMonths(months);
    return moved;
}

}  // namespace

Date DpYBD(const Date& date, const double& years, const int& busDaySwitch)
{
    const ErrorContext context = checkedContext("DpYBD");
    // The date moves first; then NextBD rolls it forward and writes its own line before this one.
    return tracedDate(context, NextBD(plusYears(date, years, context), busDaySwitch));
}

Date DPYBDX(const Date& date, const double& years, const int& busDaySwitch, const AnnSeq& holidays,
            const HolidayDates& holidayDates)
{
    const ErrorContext context = checkedContext("DPYBDX");
    return tracedDate(context, NextBDX(plusYears(date, years, context), busDaySwitch, holidays, holidayDates));
}

Date DpMBD(const Date& date, const double& months, const int& busDaySwitch)
{
    const ErrorContext context = checkedContext("DpMBD");
    // Fractional months pass to addDecimalMonths unrounded; only the day count is made whole.
    return tracedDate(context, NextBD(plusMonths(date, months), busDaySwitch));
}

Date DpMBDX(const Date& date, const double& months, const int& busDaySwitch, const AnnSeq& holidays,
            const HolidayDates& holidayDates)
{
    const ErrorContext context = checkedContext("DpMBDX");
    return tracedDate(context, NextBDX(plusMonths(date, months), busDaySwitch, holidays, holidayDates));
}

Date DpDBD(const Date& date, const double& days, const int& busDaySwitch)
{
    ErrorContext context = checkedContext("DpDBD");
    // The day count becomes whole days through wholeDaysOf, which takes this context, before the
    // move.
    return tracedDate(context, NextBD(date.plusDays(wholeDaysOf(days, context)), busDaySwitch));
}

Date DpDBDX(const Date& date, const double& days, const int& busDaySwitch, const AnnSeq& holidays,
            const HolidayDates& holidayDates)
{
    ErrorContext context = checkedContext("DpDBDX");
    const Date moved = date.plusDays(wholeDaysOf(days, context));
    return tracedDate(context, NextBDX(moved, busDaySwitch, holidays, holidayDates));
}

Date NextBD(const Date& date, const int& busDaySwitch)
{
    const ErrorContext context = checkedContext("NextBD");
    Date result;
    // Date's own forward roll writes into result.
    date.rollToBusinessDay(result, busDaySwitch);
    return tracedDate(context, result);
}

Date NextBDX(const Date& date, const int& busDaySwitch, const AnnSeq& holidays, const HolidayDates& holidayDates)
{
    const ErrorContext context = checkedContext("NextBDX");
    Date result;
    // The sequence object performs the roll, using the switch and the listed dates.
    holidays.rollToBusinessDay(date, result, busDaySwitch, holidayDates);
    return tracedDate(context, result);
}

Date PrevBD(const Date& date, const int& busDaySwitch)
{
    const ErrorContext context = checkedContext("PrevBD");
    // The backward roll is done here, one day at a time, with the same test that IsBD uses.
    const Date result = rolledBack(date, [&](const Date& day) { return day.isBusinessDay(busDaySwitch); });
    return tracedDate(context, result);
}

Date PrevBDX(const Date& date, const int& busDaySwitch, const AnnSeq& holidays, const HolidayDates& holidayDates)
{
    const ErrorContext context = checkedContext("PrevBDX");
    const Date result = rolledBack(
        date, [&](const Date& day) { return holidays.isBusinessDay(day, busDaySwitch, holidayDates); });
    return tracedDate(context, result);
}

bool IsBD(const Date& date, const int& busDaySwitch)
{
    const ErrorContext context = checkedContext("IsBD");
    return tracedTruth(context, date.isBusinessDay(busDaySwitch));
}

bool IsBDX(const Date& date, const int& busDaySwitch, const AnnSeq& holidays, const HolidayDates& holidayDates)
{
    const ErrorContext context = checkedContext("IsBDX");
    return tracedTruth(context, holidays.isBusinessDay(date, busDaySwitch, holidayDates));
}

Date NextDateSeqBD(const Date& date, const AnnSeq& sequence, const int& busDaySwitch)
{
    const ErrorContext context = checkedContext("NextDateSeqBD");
    // nextOnOrAfter is false, so a date that is itself on the sequence moves to the following
    // occurrence before the forward roll.
    return tracedDate(context, NextBD(sequence.nextDate(date, nextOnOrAfter), busDaySwitch));
}

Date NextDateSeqBDX(const Date& date, const AnnSeq& sequence, const int& busDaySwitch, const AnnSeq& holidays,
                    const HolidayDates& holidayDates)
{
    const ErrorContext context = checkedContext("NextDateSeqBDX");
    const Date next = sequence.nextDate(date, nextOnOrAfter);
    return tracedDate(context, NextBDX(next, busDaySwitch, holidays, holidayDates));
}

Date PrevDateSeqBD(const Date& date, const AnnSeq& sequence, const int& busDaySwitch)
{
    const ErrorContext context = checkedContext("PrevDateSeqBD");
    // previousStrictlyBefore is true, so a date on the sequence goes to the occurrence before it;
    // PrevBD may then take it further back.
    return tracedDate(context, PrevBD(sequence.previousDate(date, previousStrictlyBefore), busDaySwitch));
}

Date PrevDateSeqBDX(const Date& date, const AnnSeq& sequence, const int& busDaySwitch, const AnnSeq& holidays,
                    const HolidayDates& holidayDates)
{
    const ErrorContext context = checkedContext("PrevDateSeqBDX");
    const Date previous = sequence.previousDate(date, previousStrictlyBefore);
    return tracedDate(context, PrevBDX(previous, busDaySwitch, holidays, holidayDates));
}
