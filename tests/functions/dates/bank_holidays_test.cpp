/*
 * Tests the bank-holiday routines against an independent English calendar kept with the tests.
 * Easter Sunday is checked for every year from 1900 to 2999, and every holiday across the
 * calendar's year range, compared by serial. Other cases read the one trace line each routine
 * writes, showing weekend substitutions, the 2002 spring date and years past 2999 being held at
 * 2999. Years before 1900 either give a date in that year or let the date's own error through with
 * nothing traced.
 */
#include "functions/dates/bank_holidays.h"

#include <climits>

#include "foundation/errors.h"
#include "tests/functions/dates/english_calendar.h"
#include "tests/functions/routine_fixture.h"

namespace {

class BankHolidaysTest : public RoutineTest {};

TEST_F(BankHolidaysTest, EasterSundayAgreesWithTheEpactMethodEveryYear)
{
    // Tracing is switched off so the thousand-year loop writes no lines. ASSERT stops at the first
    // wrong year, whose number the message names.
    TraceWindow::switchOff();
    for (int year = 1900; year <= 2999; ++year) {
        const english_calendar::MonthDay expected = english_calendar::easterSunday(year);
        const Date easter = EasterSunday(year);
        ASSERT_EQ(easter.year(), year);
        ASSERT_EQ(easter.month(), expected.month) << year;
        ASSERT_EQ(easter.day(), expected.day) << year;
    }
}

TEST_F(BankHolidaysTest, EachHolidayFollowsItsRuleOverTwoCenturies)
{
    TraceWindow::switchOff();
    for (int year = english_calendar::firstYear; year <= english_calendar::lastYear; ++year) {
        const english_calendar::Holidays expected = english_calendar::holidaysOf(year);
        // Easter Sunday is checked as the day before the Easter Monday serial that the reference
        // calendar gives.
        ASSERT_EQ(EasterSunday(year).serial(), expected.easterMonday - 1) << year;
        ASSERT_EQ(MayBankHoliday(year).serial(), expected.earlyMay) << year;
        ASSERT_EQ(SpringBankHoliday(year).serial(), expected.spring) << year;
        ASSERT_EQ(AugustBankHoliday(year).serial(), expected.august) << year;
        ASSERT_EQ(XmasBankHoliday(year).serial(), expected.christmas) << year;
        ASSERT_EQ(BoxingBankHoliday(year).serial(), expected.boxingDay) << year;
        ASSERT_EQ(NewYearBankHoliday(year).serial(), expected.newYear) << year;
    }
}

TEST_F(BankHolidaysTest, HolidaysOffTheWeekendAndTheJubileeYear)
{
    struct Case {
        const char* label;
        Date (*routine)(const int&);
        int year;
        const char* line;
    };
    // The weekend rules appear here. A Saturday Christmas moves to Monday 27 and a Sunday Boxing
    // Day to Tuesday 28. A Sunday Christmas moves to Monday 26, with Boxing Day on Tuesday 27. New
    // Year on a Saturday or a Sunday moves to the following Monday. In 2002 the spring holiday
    // falls on Tuesday 4 June.
    const Case cases[] = {
        {"Easter 2002", EasterSunday, 2002, "EasterSunday:  : DateResult=31-March-2002"},
        {"Easter 2004", EasterSunday, 2004, "EasterSunday:  : DateResult=11-April-2004"},
        {"spring 2002, moved for the jubilee", SpringBankHoliday, 2002, "SpringBankHoliday:  : DateResult=4-June-2002"},
        {"spring 2004, 31 May a Monday", SpringBankHoliday, 2004, "SpringBankHoliday:  : DateResult=31-May-2004"},
        {"spring 2003", SpringBankHoliday, 2003, "SpringBankHoliday:  : DateResult=26-May-2003"},
        {"August 2002", AugustBankHoliday, 2002, "AugustBankHoliday:  : DateResult=26-August-2002"},
        {"early May 2004, 1 May a Saturday", MayBankHoliday, 2004, "MayBankHoliday:  : DateResult=3-May-2004"},
        {"Christmas 2004 on a Saturday", XmasBankHoliday, 2004, "XmasBankHoliday:  : DateResult=27-December-2004"},
        {"Boxing Day 2004 on a Sunday", BoxingBankHoliday, 2004, "BoxingBankHoliday:  : DateResult=28-December-2004"},
        {"Christmas 2005 on a Sunday", XmasBankHoliday, 2005, "XmasBankHoliday:  : DateResult=26-December-2005"},
        {"Boxing Day 2005 on a Monday", BoxingBankHoliday, 2005, "BoxingBankHoliday:  : DateResult=27-December-2005"},
        {"New Year 2005 on a Saturday", NewYearBankHoliday, 2005, "NewYearBankHoliday:  : DateResult=3-January-2005"},
        {"New Year 2006 on a Sunday", NewYearBankHoliday, 2006, "NewYearBankHoliday:  : DateResult=2-January-2006"},
        {"a year beyond 2999 is held as 2999", AugustBankHoliday, 3005,
         "AugustBankHoliday:  : DateResult=26-August-2999"},
    };
    for (const Case& c : cases) {
        // Clearing before each call leaves only that call's line in the trace.
        TraceWindow::clear();
        c.routine(c.year);
        EXPECT_EQ(traceText(), std::string(c.line) + "\r\n") << c.label;
    }
}

// Before 1900 the date holds some days of a year and refuses others; a holiday either falls in
// its year or the date's own error passes through, with no result line.
TEST_F(BankHolidaysTest, YearsOutsideTheCalendarAnswerOrAreRefusedByTheDate)
{
    Date (*const routines[])(const int&) = {EasterSunday,      MayBankHoliday,     SpringBankHoliday, AugustBankHoliday,
                                            BoxingBankHoliday, NewYearBankHoliday, XmasBankHoliday};
    for (const int year : {1899, 0, -1, INT_MIN}) {
        for (const auto routine : routines) {
            TraceWindow::clear();
            try {
                // When the date accepts the year, the first CR LF sits at the very end, so exactly
                // one result line was traced.
                EXPECT_EQ(routine(year).year(), year);
                EXPECT_EQ(traceText().find("\r\n"), traceText().size() - 2) << year;
            } catch (const cls_exception& error) {
                // A refused year must leave the trace empty: the error passes before any result
                // line is written.
                EXPECT_EQ(traceText(), "") << year << ": " << error.fullText();
            }
        }
    }
    // INT_MAX, like 3005 above, gives a date in 2999 from every routine.
    for (const auto routine : routines) EXPECT_EQ(routine(INT_MAX).year(), 2999);
}

}  // namespace
