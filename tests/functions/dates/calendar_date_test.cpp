/*
 * Tests the single-date calendar routines: month length and bounds, leap years, decimal years and
 * months, day and month names, anniversaries, building dates from serials or parts, and cash-basis
 * spans over a quarterly sequence. Each test calls a routine, checks its value, and then checks
 * the trace line the routine writes. Routines that read the Day, Mnth or DayCount variables are
 * tested with those variables set out of range, to show that the check reads the variable rather
 * than the argument and that a failed call writes no trace. The last test covers every routine and
 * checks that its final trace line is its result.
 */
#include "functions/dates/calendar_date.h"

#include <functional>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"

namespace {

// Adds nothing to RoutineTest; each TEST_F below runs on its own fixture instance.
class CalendarDateTest : public RoutineTest {};

TEST_F(CalendarDateTest, DaysInMonthCountsEveryFourthYearAsLeap)
{
    struct Case {
        const char* label;
        Date date;
        int days;
    };
    // February 1900 and 2100 are expected to have 29 days, so the routine treats every year
    // divisible by four as leap.
    const Case cases[] = {
        {"February 1900", Date(1900, 2, 10), 29}, {"February 2100", Date(2100, 2, 1), 29},
        {"February 2001", Date(2001, 2, 28), 28}, {"February 2000", Date(2000, 2, 29), 29},
        {"April 2002", Date(2002, 4, 15), 30},    {"December 2002", Date(2002, 12, 31), 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysInMonth(c.date), c.days) << c.label;
    // Several cases give 29, and any one of them writes this line; the label between the two
    // colons is empty.
    EXPECT_TRUE(traced("DaysInMonth:  : IntResult=29"));
}

TEST_F(CalendarDateTest, MonthStartAndEnd)
{
    struct Case {
        const char* label;
        Date date;
        Date start;
        Date end;
    };
    // 15 Feb 1900 ends on 29 Feb under the same four-year rule.
    const Case cases[] = {
        {"10 Feb 2000", Date(2000, 2, 10), Date(2000, 2, 1), Date(2000, 2, 29)},
        {"31 Dec 2001", Date(2001, 12, 31), Date(2001, 12, 1), Date(2001, 12, 31)},
        {"15 Feb 1900", Date(1900, 2, 15), Date(1900, 2, 1), Date(1900, 2, 29)},
    };
    for (const Case& c : cases) {
        // Serials are compared, so only the day number matters, not any other state a Date holds.
        EXPECT_EQ(MonthStart(c.date).serial(), c.start.serial()) << c.label;
        EXPECT_EQ(MonthEnd(c.date).serial(), c.end.serial()) << c.label;
    }
    EXPECT_TRUE(traced("MonthEnd:  : DateResult=29-February-2000"));
}

TEST_F(CalendarDateTest, LeapYearAndDecimalCounts)
{
    // 1900 counts as leap; the trace shows the boolean as 1 or 0.
    EXPECT_TRUE(IsLeap(Date(1900, 6, 1)));
    EXPECT_TRUE(traced("IsLeap:  : TrueFalse=1"));
    EXPECT_FALSE(IsLeap(Date(2001, 6, 1)));
    EXPECT_TRUE(traced("IsLeap:  : TrueFalse=0"));

    // DMonth is year*12 + (month-1) + (day-1)/days in month: 1900*12 = 22800, and 16 Jan 2000
    // gives 24000 + 15/31.
    EXPECT_EQ(DMonth(Date(1900, 1, 1)), 22800.0);
    EXPECT_DOUBLE_EQ(DMonth(Date(2000, 1, 16)), 24000.0 + 15.0 / 31.0);
    EXPECT_DOUBLE_EQ(DYear(Date(2000, 1, 1)), 2000.0);
    EXPECT_TRUE(traced("DYear:  : DecYear=2000"));

    // The decimal year is the one the date was made from, not the day it lies on (7 February).
    Date fromDecimalYear;
    fromDecimalYear.setFromNumber(2002.1);
    EXPECT_DOUBLE_EQ(DYear(fromDecimalYear), 2002.1);
    // 2002.1 lands on 7 February: 2002*12 + 1 = 24025, plus (7-1)/28.
    EXPECT_DOUBLE_EQ(DMonth(fromDecimalYear), 24025.0 + 6.0 / 28.0);
}

TEST_F(CalendarDateTest, NamesOfDayAndMonth)
{
    struct Case {
        const char* label;
        Date date;
        const char* day;
        const char* month;
    };
    // A default-constructed Date is expected to name Sunday and January; 31 Dec 2999 checks the
    // far end of the range.
    const Case cases[] = {
        {"1 Jan 2000", Date(2000, 1, 1), "Saturday", "January"},
        {"null date, serial 1", Date(), "Sunday", "January"},
        {"25 Mar 2002", Date(2002, 3, 25), "Monday", "March"},
        {"31 Dec 2999", Date(2999, 12, 31), "Tuesday", "December"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayName(c.date), c.day) << c.label;
        EXPECT_EQ(MonthName(c.date), c.month) << c.label;
    }
    EXPECT_TRUE(traced("DayName:  : Dayname=Saturday"));
    EXPECT_TRUE(traced("MonthName:  : Monthname=March"));
}

TEST_F(CalendarDateTest, AnniversariesCompareMonthAndDayOnly)
{
    // 29 Feb and 28 Feb differ in day, so this is no anniversary, even though 2001 has no 29
    // February.
    EXPECT_FALSE(IsAnniversary(Date(2000, 2, 29), Date(2001, 2, 28)));
    EXPECT_TRUE(IsAnniversary(Date(1990, 3, 25), Date(2020, 3, 25)));
}

TEST_F(CalendarDateTest, DateNumAndDateYMD)
{
    // 37340 is the serial of 25 March 2002; DateNum returns a date with that same serial.
    EXPECT_EQ(DateNum(Date(2002, 3, 25)).serial(), 37340);
    EXPECT_TRUE(traced("DateNum:  : DateResult=25-March-2002"));

    // DateYMD checks the Day and Mnth variables, so they are first set in range; a month of 13
    // passed as an argument still throws errlibnonsensicaldate.
    args::Day() = 25;
    args::Mnth() = 3;
    EXPECT_EQ(DateYMD(2002, 3, 25).serial(), 37340);
    EXPECT_THROW(DateYMD(2002, 13, 1), errlibnonsensicaldate);
}

TEST_F(CalendarDateTest, DateYMDChecksTheDayAndMonthVariablesNotItsArguments)
{
    struct Case {
        const char* label;
        int day;
        int month;
        const char* fullText;
    };
    // With Day and Mnth both 0, only the Day error is reported, so Day is checked before Mnth; the
    // arguments 2002, 3, 25 are valid in every case.
    const Case cases[] = {
        {"day 0 (as loaded)", 0, 0, "Error LIB17: Value less than minimum allowed value DateYMD: Variable Day. "},
        {"day 32", 32, 1, "Error LIB16: Value greater than maximum allowed value DateYMD: Variable Day. "},
        {"month 0", 1, 0, "Error LIB17: Value less than minimum allowed value DateYMD: Variable Mnth. "},
        {"month 13", 1, 13, "Error LIB16: Value greater than maximum allowed value DateYMD: Variable Mnth. "},
    };
    for (const Case& c : cases) {
        args::Day() = c.day;
        args::Mnth() = c.month;
        EXPECT_EQ(failureText([&] { DateYMD(2002, 3, 25); }), c.fullText) << c.label;
    }
    // None of the failed calls wrote a trace line.
    EXPECT_EQ(traceText(), "");
}

TEST_F(CalendarDateTest, CashBasisSpanOfAPeriod)
{
    AnnSeq quarterly;
    // With the preset of 4, the span from 15 Feb to 15 Aug widens to the sequence dates 1 Jan and
    // 1 Oct.
    usePreset(quarterly, 4);
    TimePeriod period;
    period.setDates(Date(2002, 2, 15), Date(2002, 8, 15));

    EXPECT_EQ(CashStart(period, 99, quarterly).serial(), Date(2002, 1, 1).serial());
    // After CashStart the sequence's code reads 1000, so the call alters the sequence it is given.
    EXPECT_EQ(quarterly.code(), 1000);
    EXPECT_EQ(CashFinish(period, 99, quarterly).serial(), Date(2002, 10, 1).serial());
    // 1 Jan to 1 Oct is three quarters, which is 0.75 years.
    EXPECT_DOUBLE_EQ(CashLenYrs(period, 5, quarterly), 0.75);
    EXPECT_TRUE(traced("CashLenYrs:  : Yrs=0.75"));
}

TEST_F(CalendarDateTest, CashBasisRoutinesCheckTheDayCountVariable)
{
    AnnSeq quarterly;
    usePreset(quarterly, 4);
    TimePeriod period;
    period.setDates(Date(2002, 2, 15), Date(2002, 8, 15));
    // The argument 5 is in range; the failures come from the DayCount variable, first 100 (above
    // the maximum) and then -1 (below the minimum).
    args::DayCount() = 100;
    EXPECT_THROW(CashStart(period, 5, quarterly), errlibmax);
    EXPECT_THROW(CashFinish(period, 5, quarterly), errlibmax);
    args::DayCount() = -1;
    EXPECT_THROW(CashLenYrs(period, 5, quarterly), errlibmin);
    EXPECT_EQ(traceText(), "");
}

// Each routine ends with one line: its name, its own label and the result as text.
TEST_F(CalendarDateTest, EachRoutineEndsWithItsResultLine)
{
    TimePeriod period;
    period.setDates(Date(2002, 2, 15), Date(2002, 8, 15));
    AnnSeq quarterly;
    usePreset(quarterly, 4);
    args::Day() = 25;
    args::Mnth() = 3;
    struct Case {
        const char* line;
        std::function<void()> call;
    };
    // Day and Mnth are set in range above so that DateYMD succeeds.
    const Case cases[] = {
        {"CashStart:  : DateResult=1-January-2002", [&] { CashStart(period, 5, quarterly); }},
        {"CashFinish:  : DateResult=1-October-2002", [&] { CashFinish(period, 5, quarterly); }},
        {"CashLenYrs:  : Yrs=0.75", [&] { CashLenYrs(period, 5, quarterly); }},
        {"DaysInMonth:  : IntResult=29", [] { DaysInMonth(Date(2000, 2, 10)); }},
        {"MonthStart:  : DateResult=1-December-2001", [] { MonthStart(Date(2001, 12, 31)); }},
        {"MonthEnd:  : DateResult=29-February-2000", [] { MonthEnd(Date(2000, 2, 10)); }},
        {"IsLeap:  : TrueFalse=1", [] { IsLeap(Date(1900, 6, 1)); }},
        {"DYear:  : DecYear=2000", [] { DYear(Date(2000, 1, 1)); }},
        {"DMonth:  : DecMonth=22800", [] { DMonth(Date(1900, 1, 1)); }},
        {"DateNum:  : DateResult=25-March-2002", [] { DateNum(Date(2002, 3, 25)); }},
        {"DateYMD:  : DateResult=25-March-2002", [] { DateYMD(2002, 3, 25); }},
        {"DayName:  : Dayname=Saturday", [] { DayName(Date(2000, 1, 1)); }},
        {"MonthName:  : Monthname=March", [] { MonthName(Date(2002, 3, 25)); }},
        {"IsAnniversary:  : TrueFalse=1", [] { IsAnniversary(Date(1990, 3, 25), Date(2020, 3, 25)); }},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        c.call();
        // The trace is cleared before each call, and tracedLast checks only the final line; on a
        // failure the whole trace is printed.
        EXPECT_TRUE(tracedLast(c.line)) << c.line << "\ntrace:\n" << traceText();
    }
}

}  // namespace
