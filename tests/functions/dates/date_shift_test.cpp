/*
 * Tests the routines that shift a date by years, months or days (DpY, DpM, DpD and the day-count
 * forms DpMX and DpYX), and the routines that step to the next or previous date of an annual
 * sequence, each against a table of dates written out by hand. Results are compared as unpadded
 * year-month-day text from ymd, and most tests also check the result line each routine writes to
 * the trace. One test checks whole-month shifts against an independent civil calendar that follows
 * the EDATE and EOMONTH rules, over random dates within the span where the library's serials match
 * the spreadsheet count.
 */
#include "functions/dates/date_shift.h"

#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"

namespace {

class DateShiftTest : public RoutineTest {};

// Builds unpadded text such as "2001-2-28", so a failed comparison prints both dates in a readable
// form.
std::string ymd(const Date& date)
{
    std::ostringstream text;
    text << date.year() << "-" << date.month() << "-" << date.day();
    return text.str();
}

TEST_F(DateShiftTest, YearsKeepMonthAndDayOrMoveByMonths)
{
    struct Case {
        const char* label;
        Date date;
        double years;
        Date expected;
    };
    const Case cases[] = {
        {"29 Feb 2000 + 1", Date(2000, 2, 29), 1, Date(2001, 2, 28)},
        {"29 Feb 2000 + 4", Date(2000, 2, 29), 4, Date(2004, 2, 29)},
        {"29 Feb 2000 + 0.5: a month end six months on", Date(2000, 2, 29), 0.5, Date(2000, 8, 31)},
        {"28 Feb 2003 + 1: no month-end rule", Date(2003, 2, 28), 1, Date(2004, 2, 28)},
        {"15 Jun 2002 - 2", Date(2002, 6, 15), -2, Date(2000, 6, 15)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ymd(DpY(c.date, c.years)), ymd(c.expected)) << c.label;
    // Of the cases above, only 29 Feb 2000 plus one year gives 28 February 2001, so this line is
    // that call's result.
    EXPECT_TRUE(traced("DpY:  : DateResult=28-February-2001"));
}

TEST_F(DateShiftTest, MonthsKeepFirstAndLastDays)
{
    struct Case {
        const char* label;
        Date date;
        double months;
        Date expected;
    };
    const Case cases[] = {
        {"31 Jan 2001 + 1", Date(2001, 1, 31), 1, Date(2001, 2, 28)},
        {"28 Feb 2001 + 1: month end stays", Date(2001, 2, 28), 1, Date(2001, 3, 31)},
        {"1 Mar 2001 - 1", Date(2001, 3, 1), -1, Date(2001, 2, 1)},
        {"15 Jan 2001 - 13", Date(2001, 1, 15), -13, Date(1999, 12, 15)},
        {"30 Apr 2002 + 1", Date(2002, 4, 30), 1, Date(2002, 5, 31)},
        {"1 Jan 2002 + 0.5: half a month", Date(2002, 1, 1), 0.5, Date(2002, 1, 16)},
        {"1 Feb 2002 + 0.5", Date(2002, 2, 1), 0.5, Date(2002, 2, 15)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ymd(DpM(c.date, c.months)), ymd(c.expected)) << c.label;
    // This result line belongs to the case 15 Jan 2001 minus 13 months.
    EXPECT_TRUE(traced("DpM:  : DateResult=15-December-1999"));
}

TEST_F(DateShiftTest, DaysAreTruncatedTowardZero)
{
    // Truncation cuts 2.9 days to 2 and -2.9 to -2, so 1 Jan 2001 moves to 3 Jan 2001 and to 30
    // Dec 2000; -0.5 is cut to 0 and leaves the date unchanged.
    EXPECT_EQ(ymd(DpD(Date(2001, 1, 1), 2.9)), "2001-1-3");
    EXPECT_EQ(ymd(DpD(Date(2001, 1, 1), -0.5)), "2001-1-1");
    EXPECT_EQ(ymd(DpD(Date(2001, 1, 1), -2.9)), "2000-12-30");
    // Counts no whole number holds are refused rather than converted.
    for (const double days : {1e12, -1e12, std::numeric_limits<double>::quiet_NaN()}) {
        // Only part of the failure text is matched, so the check depends on the routine and
        // variable named rather than on the error prefix; NaN is refused just as a count of a
        // trillion days is.
        const std::string failure = failureText<errlibdateoutofrange>([&] { DpD(Date(2001, 1, 1), days); });
        EXPECT_NE(failure.find("DpD: Variable Days. "), std::string::npos) << days << ": " << failure;
    }
}

TEST_F(DateShiftTest, MonthsUnderADayCountMeasureExactly)
{
    struct Case {
        const char* label;
        Date date;
        double months;
        int dayCount;
        Date expected;
    };
    const Case cases[] = {
        {"decimal months, whole", Date(2002, 1, 15), 2, 5, Date(2002, 3, 15)},
        {"30/360 from 30 Jan by 2", Date(2002, 1, 30), 2, 0, Date(2002, 3, 30)},
        {"actual/365 by 12", Date(2002, 1, 1), 12, 3, Date(2003, 1, 1)},
        {"actual/360 by 12", Date(2002, 1, 1), 12, 2, Date(2002, 12, 27)},
    };
    for (const Case& c : cases) {
        AnnSeq periods;
        // Each call gets a fresh sequence. Codes 5, 0, 3 and 2 are the decimal year, 30/360,
        // Actual/365 and Actual/360, so 12 months under Actual/360 are 360 days, which take 1 Jan
        // 2002 to 27 Dec 2002.
        EXPECT_EQ(ymd(DpMX(c.date, c.months, c.dayCount, periods)), ymd(c.expected)) << c.label;
        AnnSeq yearPeriods;
        // DpYX given the same span in years, months / 12, must land on the same date as DpMX.
        EXPECT_EQ(ymd(DpYX(c.date, c.months / 12.0, c.dayCount, yearPeriods)), ymd(c.expected)) << c.label;
    }
}

TEST_F(DateShiftTest, DayCountShiftsCheckTheVariableWhateverTheirArgument)
{
    AnnSeq periods;
    // The global DayCount variable is set out of bounds while the argument 5 stays valid, so the
    // error comes from the variable alone.
    args::DayCount() = 100;
    EXPECT_EQ(failureText<errlibmax>([&] { DpMX(Date(2002, 1, 1), 1, 5, periods); }),
              "Error LIB16: Value greater than maximum allowed value DpMX: Variable DayCount. ");
    EXPECT_THROW(DpYX(Date(2002, 1, 1), 1, 5, periods), errlibmax);
    // A value below the bound raises the minimum error instead of the maximum one.
    args::DayCount() = -1;
    EXPECT_THROW(DpYX(Date(2002, 1, 1), 1, 5, periods), errlibmin);
    // None of the failing calls writes a result line.
    EXPECT_EQ(traceText(), "");
}

TEST_F(DateShiftTest, SequenceDatesAfterAndOnOrBefore)
{
    AnnSeq quarterDays;
    // Preset 13 is the English quarter days: 25 Mar, 24 Jun, 29 Sep and 25 Dec.
    usePreset(quarterDays, 13);
    struct Case {
        const char* label;
        Date date;
        Date next;
        Date previous;
    };
    const Case cases[] = {
        {"a quarter day", Date(2002, 3, 25), Date(2002, 6, 24), Date(2002, 3, 25)},
        {"the day before", Date(2002, 3, 24), Date(2002, 3, 25), Date(2001, 12, 25)},
        {"after the last of the year", Date(2002, 12, 26), Date(2003, 3, 25), Date(2002, 12, 25)},
    };
    // NextDateSeq gives the first sequence date strictly after the date, and PrevDateSeq the last
    // one on or before it, so a quarter day is its own previous date; both cross year ends, as 26
    // Dec 2002 shows.
    for (const Case& c : cases) {
        EXPECT_EQ(ymd(NextDateSeq(c.date, quarterDays)), ymd(c.next)) << c.label;
        EXPECT_EQ(ymd(PrevDateSeq(c.date, quarterDays)), ymd(c.previous)) << c.label;
    }
    EXPECT_TRUE(traced("NextDateSeq:  : DateResult=24-June-2002"));
}

// Independent civil calendar (proleptic Gregorian) and the spreadsheet's serials, which from
// 1 March 1900 on are the days since 30 December 1899.
struct CivilDate {
    int year;
    int month;
    int day;
};

// Counts days with March as the first month of the year, so a leap day falls at the end of its
// year and every 400-year era holds exactly 146097 days.
long daysFromCivil(int year, int month, int day)
{
    // January and February are counted in the previous year.
    year -= month <= 2;
    // The era comes from plain integer division, which is meant for years of zero or more, as
    // every call here passes.
    const long era = year / 400;
    const long yearOfEra = year - era * 400;
    // Gives the day of the year counted from 1 March: March maps to 0 and gives day - 1, while
    // January maps to 10 and gives (1530 + 2) / 5 = 306, plus day - 1.
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int lastDayOfMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Uses the Gregorian leap rule, so February has 28 days in 1900 and 2100 and 29 days in 2000.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

long spreadsheetSerial(const CivilDate& date)
{
    // Only the difference of two day counts is used, so the counting epoch cancels out; 1 Mar 1900
    // gives 61.
    return daysFromCivil(date.year, date.month, date.day) - daysFromCivil(1899, 12, 30);
}

// EDATE moves the month and cuts the day to the new month; EOMONTH lands on the month's end.
CivilDate edate(const CivilDate& date, int months)
{
    // Months are counted in one running index, so a step can cross years. For 31 Jan 2001 plus 1,
    // the index is 2001 * 12 + 1, which is February 2001, and the day is cut from 31 to 28.
    const int monthIndex = date.year * 12 + (date.month - 1) + months;
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    return {year, month, std::min(date.day, lastDayOfMonth(year, month))};
}

CivilDate eomonth(const CivilDate& date, int months)
{
    // Moving from the first of the month avoids the day cut, then the target month's last day is
    // set.
    CivilDate moved = edate({date.year, date.month, 1}, months);
    moved.day = lastDayOfMonth(moved.year, moved.month);
    return moved;
}

// Outside month ends, the library's month shift must act like EDATE; from a month's last day, it
// must go to the target month's last day, as EOMONTH does.
TEST_F(DateShiftTest, WholeMonthsAgreeWithEdateOrEomonthAtMonthEnds)
{
    TraceWindow::switchOff();
    const long firstSerial = spreadsheetSerial({1900, 3, 1});
    // The calendars part at the end of February 2100, which this one counts as a leap month.
    const long lastSerial = spreadsheetSerial({2100, 2, 27});
    std::mt19937 generator(20261214);
    std::uniform_int_distribution<int> years(1900, 2100);
    std::uniform_int_distribution<int> months(1, 12);
    std::uniform_int_distribution<int> monthSteps(-240, 240);
    int compared = 0;
    while (compared < 5000) {
        CivilDate date{years(generator), months(generator), 1};
        // Every third draw is forced to a month end so the EOMONTH rule is well exercised; the
        // other draws pick a day uniformly.
        const bool atMonthEnd = compared % 3 == 0;
        date.day = atMonthEnd ? lastDayOfMonth(date.year, date.month)
                              : std::uniform_int_distribution<int>(1, lastDayOfMonth(date.year, date.month))(generator);
        const int step = monthSteps(generator);
        const bool monthEnd = date.day == lastDayOfMonth(date.year, date.month);
        const CivilDate expected = monthEnd ? eomonth(date, step) : edate(date, step);
        const long from = spreadsheetSerial(date);
        const long to = spreadsheetSerial(expected);
        // Pairs whose start or result falls outside the span of agreeing serials are redrawn, and
        // only pairs that are compared count toward the 5000.
        if (from < firstSerial || from > lastSerial || to < firstSerial || to > lastSerial)
            continue;
        // The check compares serials, so it also ties the library's Date serials to the
        // spreadsheet count.
        const Date moved = DpM(Date(date.year, date.month, date.day), static_cast<double>(step));
        ASSERT_EQ(moved.serial(), to) << date.year << "-" << date.month << "-" << date.day << " by " << step
                                      << " months: expected " << expected.year << "-" << expected.month << "-"
                                      << expected.day;
        ++compared;
    }
}

TEST_F(DateShiftTest, EachRoutineEndsWithItsResultLine)
{
    AnnSeq sequence;
    struct Case {
        const char* line;
        int preset;
        std::function<void()> call;
    };
    // Calls that take no sequence still reset it with preset 4; the two sequence routines get
    // preset 13, the quarter days.
    const Case cases[] = {
        {"DpY:  : DateResult=28-February-2001", 4, [] { DpY(Date(2000, 2, 29), 1); }},
        {"DpYX:  : DateResult=1-January-2003", 4, [&] { DpYX(Date(2002, 1, 1), 1, 3, sequence); }},
        {"DpM:  : DateResult=15-December-1999", 4, [] { DpM(Date(2001, 1, 15), -13); }},
        {"DpMX:  : DateResult=27-December-2002", 4, [&] { DpMX(Date(2002, 1, 1), 12, 2, sequence); }},
        {"DpD:  : DateResult=3-January-2001", 4, [] { DpD(Date(2001, 1, 1), 2.9); }},
        {"NextDateSeq:  : DateResult=24-June-2002", 13, [&] { NextDateSeq(Date(2002, 3, 25), sequence); }},
        {"PrevDateSeq:  : DateResult=25-December-2001", 13, [&] { PrevDateSeq(Date(2002, 3, 24), sequence); }},
    };
    for (const Case& c : cases) {
        sequence = AnnSeq();  // a preset is set once in a sequence's life
        usePreset(sequence, c.preset);
        c.call();
        // The routine's own result line must be the last line in the trace after its call.
        EXPECT_TRUE(tracedLast(c.line)) << c.line << "\ntrace:\n" << traceText();
    }
}

}  // namespace
