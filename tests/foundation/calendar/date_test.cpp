/*
 * Checks the Date class against a spreadsheet-style day serial in which serial 1 is 1 January 1900
 * and both 29 February 1900 and 29 February 2100 exist, and cross-checks it with std::chrono over
 * the range where that numbering matches the real calendar. Small helpers build dates from a
 * number or a serial and print the fields and serial on failure. Table-driven tests then cover
 * construction, the null date, setFromNumber's year-or-serial rule, day, month, year and
 * thirty-day steps, review grids, moves, and the free helpers. Many cases check that a refused
 * call throws a given error type with an exact message from failureText and leaves the date as it
 * was.
 */
#include "foundation/calendar/date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/calendar/date_helpers.h"
#include "foundation/errors.h"
#include "tests/support/expected_failure.h"

namespace {

// Expected fields of a date; a day past the month's end, such as 31 February, is a legal value
// here because Date keeps such days as given.
struct Ymd {
    int year;
    int month;
    int day;
};

// Printed after each failed check so the report shows both the fields and the serial they
// produced.
std::string describe(const Date& d)
{
    return std::to_string(d.year()) + "-" + std::to_string(d.month()) + "-" + std::to_string(d.day()) +
           " serial " + std::to_string(d.serial());
}

// Each field is checked on its own so a failure names which of year, month or day differs.
void expectFields(const Date& d, const Ymd& expected, const std::string& label)
{
    EXPECT_EQ(d.year(), expected.year) << label << ": got " << describe(d);
    EXPECT_EQ(d.month(), expected.month) << label << ": got " << describe(d);
    EXPECT_EQ(d.day(), expected.day) << label << ": got " << describe(d);
}

// setFromNumber changes a date in place, so a default date, which is serial 1, is made first and
// then overwritten.
Date fromNumber(double x)
{
    Date d;
    d.setFromNumber(x);
    return d;
}

// The default date is serial 1, so adding serial - 1 days lands on the requested serial; for
// example serial 37340 adds 37339 days from 1 January 1900 and reaches 25 March 2002.
Date fromSerial(int serial)
{
    Date d;
    d.addDays(serial - 1);
    return d;
}

// The spreadsheet numbering agrees with the real calendar from 1 March 1900 to 28 February
// 2100, where day 0 is 30 December 1899.
int serialByChrono(int year, int month, int day)
{
    using namespace std::chrono;
    // With 30 December 1899 as day 0, 1 March 1900 counts as day 61, the same serial the
    // spreadsheet rule gives it.
    const sys_days epoch = std::chrono::year{1899} / December / 30;
    const sys_days date = std::chrono::year{year} / std::chrono::month(month) / std::chrono::day(day);
    // The difference of two sys_days values is a count of whole days, which fits an int across
    // this range.
    return static_cast<int>((date - epoch).count());
}

}  // namespace

// Each case gives the serial expected from the constructor and the fields the date then reports;
// these differ from the input only where year 3000 is held as 2999. The 31 February 2001 row
// counts on into March: 1 January 2001 is 36892, plus 31 and 28 days gives 36951 for 1 March, so
// day 31 of February is 36953, the serial of 3 March, while the fields stay 2001-2-31.
TEST(DateSerial, KnownDaysHaveTheirSerials)
{
    struct Case {
        const char* label;
        Ymd date;
        int serial;
        Ymd heldAs;
    };
    const Case cases[] = {
        {"first day", {1900, 1, 1}, 1, {1900, 1, 1}},
        {"29 February 1900 exists", {1900, 2, 29}, 60, {1900, 2, 29}},
        {"1 March 1900", {1900, 3, 1}, 61, {1900, 3, 1}},
        {"second year", {1901, 1, 1}, 367, {1901, 1, 1}},
        {"end of the century", {1999, 12, 31}, 36525, {1999, 12, 31}},
        {"25 March 2002", {2002, 3, 25}, 37340, {2002, 3, 25}},
        {"29 February 2004", {2004, 2, 29}, 38046, {2004, 2, 29}},
        {"29 February 2100 exists", {2100, 2, 29}, 73110, {2100, 2, 29}},
        {"last day held", {2999, 12, 31}, 401775, {2999, 12, 31}},
        {"3000 held as 2999", {3000, 1, 1}, 401411, {2999, 1, 1}},
        {"a day past the month counts on", {2001, 2, 31}, 36953, {2001, 2, 31}},
        {"31 December 1899", {1899, 12, 31}, 1, {1899, 12, 31}},
    };
    for (const Case& c : cases) {
        const Date d(c.date.year, c.date.month, c.date.day);
        EXPECT_EQ(d.serial(), c.serial) << c.label;
        expectFields(d, c.heldAs, c.label);
    }
}

// Walks every day of the shared range; ASSERT stops at the first mismatch instead of reporting
// tens of thousands of them.
TEST(DateSerial, AgreesWithTheRealCalendarWhereBothCount)
{
    using namespace std::chrono;
    for (sys_days day = sys_days(std::chrono::year{1900} / March / 1);
         day <= sys_days(std::chrono::year{2100} / February / 28); day += days{1}) {
        const year_month_day ymd(day);
        const int y = int(ymd.year()), m = int(unsigned(ymd.month())), dd = int(unsigned(ymd.day()));
        const Date d(y, m, dd);
        ASSERT_EQ(d.serial(), serialByChrono(y, m, dd)) << y << "-" << m << "-" << dd;
        // std::chrono encodes Sunday as 0, so adding 1 maps it onto Date's numbering of 1 for
        // Sunday through 7 for Saturday.
        ASSERT_EQ(d.weekday(), int(weekday(day).c_encoding()) + 1) << y << "-" << m << "-" << dd;
    }
}

// Covers every serial from 1 to 401775, the serial of 31 December 2999: the fields must rebuild
// the same serial, the day must not pass the month's length, and each serial must follow the one
// before by a day or by a move to the 1st after a month end.
TEST(DateSerial, EveryDayFrom1900To2999RoundTrips)
{
    Date previous(1900, 1, 1);
    for (int serial = 1; serial <= 401775; ++serial) {
        const Date d = fromSerial(serial);
        const Date rebuilt(d.year(), d.month(), d.day());
        ASSERT_EQ(rebuilt.serial(), serial) << describe(d);
        ASSERT_LE(d.day(), d.daysInMonth()) << describe(d);
        if (serial > 1) {
            // A step to the next day must stay in the same month; the change of month, and so of
            // year, is only accepted from a month end.
            const bool nextDay = d.day() == previous.day() + 1 && d.month() == previous.month();
            const bool nextMonth = d.day() == 1 && previous.isMonthEnd();
            ASSERT_TRUE(nextDay || nextMonth) << describe(previous) << " then " << describe(d);
        }
        previous = d;
    }
}

// The leap flag follows a plain every-fourth-year rule, so 1900 and 2100 are leap. Days before
// March are 31 + 28 = 59 in a common year and 60 in a leap year.
TEST(DateSerial, LeapFlagFollowsEveryFourthYear)
{
    EXPECT_TRUE(Date(1900, 6, 1).isLeap());
    EXPECT_TRUE(Date(2100, 6, 1).isLeap());
    EXPECT_FALSE(Date(2001, 6, 1).isLeap());
    EXPECT_EQ(Date(2100, 6, 1).daysInYear(), 366);
    EXPECT_EQ(Date(2003, 3, 10).daysBeforeMonth(), 59);
    EXPECT_EQ(Date(2004, 3, 10).daysBeforeMonth(), 60);
}

// Both dates are serial 1 and hold 1900 × 12 = 22800 months, yet only the built one reports a leap
// year, so the default date does not set the leap flag.
TEST(DateNull, DefaultAndFirstDayAreTheNullDate)
{
    Date byDefault;
    Date built(1900, 1, 1);
    for (Date* d : {&byDefault, &built}) {
        EXPECT_EQ(d->serial(), 1);
        EXPECT_EQ(d->decimalMonths(), 22800.0);
        EXPECT_TRUE(d->isNull());
        EXPECT_EQ(d->context().className(), "Date");
    }
    EXPECT_FALSE(byDefault.isLeap());
    EXPECT_TRUE(built.isLeap());
    EXPECT_FALSE(Date(1900, 1, 2).isNull());
}

// The order of calls matters: isNull through a const reference only reports, and the year is still
// 1850 afterwards, while isNull on the non-const date resets it to 1 January 1900, serial 1.
TEST(DateNull, AYearBefore1900BecomesTheNullDateWhenAsked)
{
    Date early(1850, 6, 1);
    EXPECT_LT(early.serial(), 1);
    const Date& asConstant = early;
    EXPECT_TRUE(asConstant.isNull());
    EXPECT_EQ(early.year(), 1850);
    EXPECT_TRUE(early.isNull());
    EXPECT_EQ(early.serial(), 1);
    EXPECT_EQ(early.year(), 1900);
}

TEST(DateFromNumber, FollowsTheOneRule)
{
    struct Case {
        const char* label;
        double x;
        Ymd expected;
        int serial;
    };
    const Case cases[] = {
        {"zero", 0.0, {1900, 1, 1}, 1},
        {"negative", -5.0, {1900, 1, 1}, 1},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), {1900, 1, 1}, 1},
        {"minus infinity", -std::numeric_limits<double>::infinity(), {1900, 1, 1}, 1},
        {"1900 is the null date", 1900.0, {1900, 1, 1}, 1},
        {"mid year", 2002.5, {2002, 7, 1}, 37438},
        {"a tenth of a year", 2002.1, {2002, 2, 7}, 37294},
        {"a hair before a year", 2002.9999, {2003, 1, 1}, 37622},
        {"3000 held at 2999", 3000.0, {2999, 1, 1}, 401411},
        {"3000.5 is still a year", 3000.5, {2999, 7, 1}, 401592},
        {"3001 is a serial", 3001.0, {1908, 3, 19}, 3001},
        {"a serial with a fraction", 37340.75, {2002, 3, 25}, 37340},
        {"the last serial", 402141.0, {2999, 12, 31}, 402141},
    };
    for (const Case& c : cases) {
        const Date d = fromNumber(c.x);
        expectFields(d, c.expected, c.label);
        EXPECT_EQ(d.serial(), c.serial) << c.label;
    }
}

// decimalYears returns the exact number given to setFromNumber, while decimalMonths shows the day
// actually reached: 2002.1 is 24025.2 months, which is February, and six whole days into its 28
// give 7 February.
TEST(DateFromNumber, DecimalYearKeepsTheNumberItWasGiven)
{
    const Date tenth = fromNumber(2002.1);
    EXPECT_DOUBLE_EQ(tenth.decimalYears(), 2002.1);
    EXPECT_DOUBLE_EQ(tenth.decimalMonths(), 24025.0 + 6.0 / 28.0);
    EXPECT_DOUBLE_EQ(fromNumber(2002.5).decimalYears(), 2002.5);
    // A copy stores the count of the day it stands on.
    const Date copy(tenth);
    // The copy's decimalYears is derived from that month count, not from 2002.1, so it differs
    // from the original's.
    EXPECT_DOUBLE_EQ(copy.decimalYears(), (24025.0 + 6.0 / 28.0) / 12.0);
}

// Positive numbers below 1900 throw errlibmindate, and the message shows the whole part of the
// value (1899.99 shows 1899, 0.5 shows 0). Zero and negatives are not refused and give the null
// date instead.
TEST(DateFromNumber, RefusesNumbersBelow1900AndLeavesTheDate)
{
    struct Case {
        const char* label;
        double x;
        const char* fullText;
    };
    const Case cases[] = {
        {"500", 500.0, "Error LIB40: Date less than minimum allowed value Message:  (Value was 500). Class 'Date'. "},
        {"1899.99", 1899.99,
         "Error LIB40: Date less than minimum allowed value Message:  (Value was 1899). Class 'Date'. "},
        {"half", 0.5, "Error LIB40: Date less than minimum allowed value Message:  (Value was 0). Class 'Date'. "},
    };
    for (const Case& c : cases) {
        Date d(2002, 3, 25);
        EXPECT_EQ(failureText<errlibmindate>([&] { d.setFromNumber(c.x); }), c.fullText) << c.label;
        // The refused call leaves the earlier serial of 25 March 2002 in place.
        EXPECT_EQ(d.serial(), 37340) << c.label;
    }
}

// 402141 is the last serial setFromNumber accepts; anything above it, including infinity and
// values too large for an int, throws errlibdateoutofrange and leaves the date unchanged.
TEST(DateFromNumber, RefusesSerialsBeyondTheLastDay)
{
    const double tooLarge[] = {402142.0, 1e12, 1e300, std::numeric_limits<double>::infinity()};
    for (double x : tooLarge) {
        Date d(2002, 3, 25);
        EXPECT_EQ(failureText<errlibdateoutofrange>([&] { d.setFromNumber(x); }),
                  "Error LIB01: Date out of acceptable range (years 1900 - 3000) Message: routine 'setFromNumber' "
                  "reported a day serial beyond 402141. Class 'Date'. ")
            << x;
        EXPECT_EQ(d.serial(), 37340) << x;
    }
}

// A month outside 1 to 12 or a day outside 1 to 31 is refused by the constructor, with the message
// from dtn, and by setYMD, which leaves the existing fields in place.
TEST(DateConstruction, RefusesMonthsAndDaysOutsideTheirRanges)
{
    const Ymd refused[] = {{2002, 13, 1}, {2002, 0, 1}, {2002, 1, 0}, {2002, 1, 32}};
    for (const Ymd& r : refused) {
        // The temporary date is built only to trigger the throw.
        EXPECT_EQ(failureText<errlibnonsensicaldate>([&] { Date(r.year, r.month, r.day); }),
                  "Error LIB02: Nonsensical date generated internally (eg day/month of value zero) Message: From the "
                  "dateutils dtn routine. ")
            << r.year << "-" << r.month << "-" << r.day;
        Date d(2002, 3, 25);
        EXPECT_THROW(d.setYMD(r.year, r.month, r.day), errlibnonsensicaldate);
        expectFields(d, {2002, 3, 25}, "refused setYMD leaves the date");
    }
}

// The 31 February 2001 case counts as 3 March 2001, a Saturday, yet its text keeps the day and
// month it was given.
TEST(DateText, WeekdaysNamesAndText)
{
    struct Case {
        const char* label;
        Date date;
        int weekday;
        const char* dayName;
        const char* text;
    };
    const Case cases[] = {
        {"serial 1", Date(1900, 1, 1), 1, "Sunday", "1-January-1900"},
        {"25 March 2002", Date(2002, 3, 25), 2, "Monday", "25-March-2002"},
        {"Saturday 25 December 2004", Date(2004, 12, 25), 7, "Saturday", "25-December-2004"},
        {"past the month's end", Date(2001, 2, 31), 7, "Saturday", "31-February-2001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.weekday(), c.weekday) << c.label;
        EXPECT_EQ(c.date.dayName(), c.dayName) << c.label;
        EXPECT_EQ(c.date.toText(), c.text) << c.label;
    }
    EXPECT_EQ(Date(2002, 3, 25).monthName(), "March");
}

// plusDays returns a new date and leaves the original alone. Serial 401776 reports its year held
// at 2999, so its text reads 1-January-2999, yet comparisons go by serial, so it is still later
// than 31 December 2999 and unequal to Date(2999, 1, 1).
TEST(DateDays, StepsPastTheLastDayHeldAt2999)
{
    const Date last(2999, 12, 31);
    const Date after = last.plusDays(1);
    EXPECT_EQ(after.serial(), 401776);
    EXPECT_EQ(after.toText(), "1-January-2999");
    EXPECT_GT(after, last);
    EXPECT_NE(after, Date(2999, 1, 1));
    EXPECT_EQ(last.serial(), 401775) << "plusDays leaves its date";
}

// A step to below serial 1 throws errlibnonsensicaldate and reports day 0 of January 1900; steps
// past 402141 throw errlibdateoutofrange, and INT_MAX is refused the same way.
TEST(DateDays, RefusesDaysBeforeTheFirstAndBeyondTheLast)
{
    Date null;
    EXPECT_EQ(failureText<errlibnonsensicaldate>([&] { null.addDays(-1); }),
              "Error LIB02: Nonsensical date generated internally (eg day/month of value zero) Message: routine "
              "'assert' reported a date of 0/1/1900. Class 'Date'. ");
    Date farBefore;
    EXPECT_THROW(farBefore.addDays(-1000000), errlibnonsensicaldate);

    struct Case {
        const char* label;
        int days;
        const char* message;
    };
    // 402141 - 37340 + 1 = 364802 days from 25 March 2002 lands on 402142, one serial past the
    // last one allowed.
    const Case cases[] = {
        {"one past the last", 402141 - 37340 + 1, "routine 'addDays' reported a day serial beyond 402141"},
        {"int overflow", INT_MAX, "routine 'addDays' reported a day serial beyond 402141"},
    };
    for (const Case& c : cases) {
        Date d(2002, 3, 25);
        EXPECT_EQ(failureText<errlibdateoutofrange>([&] { d.addDays(c.days); }),
                  std::string("Error LIB01: Date out of acceptable range (years 1900 - 3000) "
                              "Message: ") +
                      c.message + ". Class 'Date'. ")
            << c.label;
        EXPECT_EQ(d.serial(), 37340) << c.label;
    }
    Date d(2002, 3, 25);
    // 364801 days reaches 402141 exactly, which is still accepted.
    d.addDays(402141 - 37340);
    EXPECT_EQ(d.serial(), 402141);
}

// addMonths changes the date and returns the result. A month end stays a month end (28 February
// 2003 + 12 gives 29 February 2004, 30 April + 1 gives 31 May); any other day is cut to the target
// month's last day when it would pass it (30 January + 1 gives 28 February); a year past 2999 is
// reported as 2999.
TEST(DateMonths, MonthRuleKeepsFirstAndLastDays)
{
    struct Case {
        const char* label;
        Ymd from;
        int months;
        Ymd expected;
    };
    const Case cases[] = {
        {"31 Jan + 1", {2003, 1, 31}, 1, {2003, 2, 28}},
        {"31 Jan + 1, leap year", {2004, 1, 31}, 1, {2004, 2, 29}},
        {"30 Jan + 1 is past February's end", {2003, 1, 30}, 1, {2003, 2, 28}},
        {"30 Jan + 2", {2003, 1, 30}, 2, {2003, 3, 30}},
        {"28 Feb 2003 + 12 is a month end", {2003, 2, 28}, 12, {2004, 2, 29}},
        {"30 Apr + 1 is a month end", {2002, 4, 30}, 1, {2002, 5, 31}},
        {"first stays first", {2003, 2, 1}, 1, {2003, 3, 1}},
        {"back one month over a year", {2002, 1, 15}, -1, {2001, 12, 15}},
        {"back twelve", {2002, 1, 15}, -12, {2001, 1, 15}},
        {"back thirteen", {2002, 1, 15}, -13, {2000, 12, 15}},
        {"back fourteen from March", {2002, 3, 15}, -14, {2001, 1, 15}},
        {"forward over several years", {2002, 11, 15}, 26, {2005, 1, 15}},
        {"year 3000 held at 2999", {2999, 6, 1}, 12, {2999, 6, 1}},
    };
    for (const Case& c : cases) {
        Date d(c.from.year, c.from.month, c.from.day);
        const Date returned = d.addMonths(c.months);
        expectFields(d, c.expected, c.label);
        EXPECT_EQ(returned.serial(), d.serial()) << c.label;
        // Also checks the serial against a date built from the expected fields, so the held-year
        // case must match Date(2999, 6, 1).
        EXPECT_EQ(d.serial(), Date(c.expected.year, c.expected.month, c.expected.day).serial()) << c.label;
    }
}

// The first step cuts 30 January to 28 February, which is a month end, so the second step goes to
// 31 March rather than 30 or 28 March.
TEST(DateMonths, MonthEndCarriesOnFromADayThatBecameOne)
{
    Date d(2003, 1, 30);
    d.addMonths(1);
    d.addMonths(1);
    expectFields(d, {2003, 3, 31}, "30 Jan + 1 + 1");
}

// Each step is refused with errlibdateoutofrange naming the year it would reach: June 2999 + 24
// months gives 3001; 1900 × 12 months back from January 1900 reaches year 0, and one more reaches
// December of year -1; 2002 - 2010 gives -8. In every case the fields and serial stay as they
// were.
TEST(DateMonths, RefusedStepsLeaveTheDateAsItWas)
{
    struct Case {
        const char* label;
        Ymd from;
        // The captureless lambdas in the table convert to this plain function pointer.
        void (*step)(Date&);
        int reportedYear;
        // A step refused by its lookup of the target month fails from the lookup date, so the
        // stepped date's own context stays without a message.
        bool ownContextReports;
    };
    const Case cases[] = {
        {"months beyond 3000", {2999, 6, 1}, [](Date& d) { d.addMonths(24); }, 3001, true},
        {"months before year 0", {1900, 1, 15}, [](Date& d) { d.addMonths(-1900 * 12 - 1); }, -1, false},
        {"whole years before year 0", {2002, 3, 25}, [](Date& d) { d.addYears(-2010, ErrorContext()); }, -8, false},
        {"fields before year 0", {2002, 3, 25}, [](Date& d) { d.setYMD(-3, 1, 1); }, -3, true},
    };
    for (const Case& c : cases) {
        Date d(c.from.year, c.from.month, c.from.day);
        const int serial = d.serial();
        EXPECT_EQ(failureText<errlibdateoutofrange>([&] { c.step(d); }),
                  "Error LIB01: Date out of acceptable range (years 1900 - 3000) Message: routine 'assert' reported "
                  "a year of " +
                      std::to_string(c.reportedYear) + ". Class 'Date'. ")
            << c.label;
        expectFields(d, c.from, c.label);
        EXPECT_EQ(d.serial(), serial) << c.label;
        // The date's own context holds the message only when the failure came from the date itself
        // rather than from the lookup of the target month.
        EXPECT_EQ(d.context().message().empty(), !c.ownContextReports) << c.label;
    }
    Date d(2999, 6, 1);
    // Extreme month counts throw rather than wrapping around, and the date keeps its fields.
    EXPECT_THROW(d.addMonths(INT_MAX), errlibdateoutofrange);
    EXPECT_THROW(d.addMonths(INT_MIN), errlibdateoutofrange);
    expectFields(d, {2999, 6, 1}, "far steps");
}

// A month step to before 1900 is not refused: the date keeps 1899-12-15 with a serial below 1,
// which isNull then reports.
TEST(DateMonths, BeforeTheFirstDayIsNoDate)
{
    Date d(1900, 1, 15);
    d.addMonths(-1);
    expectFields(d, {1899, 12, 15}, "15 Jan 1900 - 1");
    EXPECT_LT(d.serial(), 1);
    EXPECT_TRUE(d.isNull());
}

// Whole years keep the day except 29 February, which becomes 28 February in a common year;
// fractional years go through months, so 0.5 adds 6 and 0.25 adds 3; years past 2999 are reported
// as 2999.
TEST(DateYears, WholeAndFractionalYears)
{
    struct Case {
        const char* label;
        Ymd from;
        double years;
        Ymd expected;
    };
    const Case cases[] = {
        {"28 Feb stays 28 Feb", {2003, 2, 28}, 1.0, {2004, 2, 28}},
        {"29 Feb to 28 Feb", {2004, 2, 29}, 1.0, {2005, 2, 28}},
        {"back four years", {2004, 2, 29}, -4.0, {2000, 2, 29}},
        {"beyond 2999 held", {2998, 5, 10}, 5.0, {2999, 5, 10}},
        {"half a year", {2002, 1, 1}, 0.5, {2002, 7, 1}},
        {"a quarter", {2002, 1, 1}, 0.25, {2002, 4, 1}},
    };
    for (const Case& c : cases) {
        Date d(c.from.year, c.from.month, c.from.day);
        d.addYears(c.years, ErrorContext());
        expectFields(d, c.expected, c.label);
    }
}

// The month rule keeps 28 February 2003 as a month end and moves it to 29 February 2004, while the
// year step keeps day 28.
TEST(DateYears, MonthAndYearStepsDifferOnFebruary28)
{
    Date byMonths(2003, 2, 28);
    byMonths.addMonths(12);
    Date byYears(2003, 2, 28);
    byYears.addYears(1, ErrorContext());
    EXPECT_EQ(byMonths.day(), 29);
    EXPECT_EQ(byYears.day(), 28);
}

// The whole part follows the month rule; the fraction times the length of the month reached gives
// a day count added to the 1st, and the day the result falls on is kept. For example, 0.3 × 31 =
// 9.3 gives the 10th, 0.5 × 31 = 15.5 gives the 16th, and 0.5 × 28 = 14 gives 15 February.
TEST(DateDecimalMonths, FractionsGoToTheNearestDayOrTheDayOfTheInstant)
{
    struct Case {
        const char* label;
        Ymd from;
        double months;
        Ymd expected;
    };
    const Case cases[] = {
        {"half of January: noon of the 16th stays", {2002, 1, 1}, 0.5, {2002, 1, 16}},
        {"half of February", {2002, 2, 1}, 0.5, {2002, 2, 15}},
        {"a quarter of April", {2002, 4, 1}, 0.25, {2002, 4, 8}},
        {"0.3 of January: the day of the instant", {2002, 1, 1}, 0.3, {2002, 1, 10}},
        {"a whole number is the month rule", {2003, 1, 31}, 1.0, {2003, 2, 28}},
        {"one and a half", {2002, 1, 1}, 1.5, {2002, 2, 15}},
        // 2424027.274 months: year 202002, 3.274 months in, 8.23 days into April: the 9th, held at 2999.
        {"a far count is held at 2999", {2002, 3, 25}, 2400000.5, {2999, 4, 9}},
    };
    for (const Case& c : cases) {
        Date d(c.from.year, c.from.month, c.from.day);
        d.addDecimalMonths(c.months);
        expectFields(d, c.expected, c.label);
    }
    Date stored(2002, 1, 1);
    stored.addDecimalMonths(0.3);
    // storedMonths keeps 2002 × 12 + 0.3 = 24024.3 even though the fields were moved to a whole
    // day.
    EXPECT_DOUBLE_EQ(stored.storedMonths(), 2002 * 12 + 0.3) << "the stored count is not rounded to the day";
}

// NaN, the infinities and counts whose year the date cannot hold are refused by addDecimalMonths,
// which leaves the date unchanged; addYears with the same count in years is refused as well.
TEST(DateDecimalMonths, RefusesCountsNoYearCanHold)
{
    const double refused[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 1e9 + 0.5, 12.0 * 768615 + 0.5, -30000.5};
    for (double months : refused) {
        Date d(2002, 3, 25);
        EXPECT_THROW(d.addDecimalMonths(months), errlibdateoutofrange) << months;
        expectFields(d, {2002, 3, 25}, "left as it was");
        // Runs on the date the refused month step left unchanged, so both calls start from 25
        // March 2002.
        EXPECT_THROW(d.addYears(months / 12, ErrorContext()), errlibdateoutofrange) << months;
    }
}

// Reviews lie at start + k × months. On a yearly review date, a clear flag makes that date the
// review before and the next one the review after, while a set flag makes the date the review
// after. Before the start, the review before is the null date 1 January 1900 and the review after
// is the start; with a step of 0, both are the date itself.
TEST(DateReviewGrid, FindsTheReviewsAroundADate)
{
    struct Case {
        const char* label;
        Ymd start;
        int months;
        Ymd date;
        bool reviewOnDateIsNext;
        Ymd before;
        Ymd after;
    };
    const Case cases[] = {
        {"on a review, flag clear", {2000, 1, 1}, 12, {2002, 1, 1}, false, {2002, 1, 1}, {2003, 1, 1}},
        {"on a review, flag set", {2000, 1, 1}, 12, {2002, 1, 1}, true, {2001, 1, 1}, {2002, 1, 1}},
        {"between reviews", {2000, 1, 1}, 12, {2001, 6, 15}, false, {2001, 1, 1}, {2002, 1, 1}},
        {"between reviews, flag set", {2000, 1, 1}, 12, {2001, 6, 15}, true, {2001, 1, 1}, {2002, 1, 1}},
        {"before the start", {2000, 1, 1}, 12, {1999, 6, 1}, false, {1900, 1, 1}, {2000, 1, 1}},
        {"on the start, flag clear", {2000, 1, 1}, 12, {2000, 1, 1}, false, {2000, 1, 1}, {2001, 1, 1}},
        {"on the start, flag set", {2000, 1, 1}, 12, {2000, 1, 1}, true, {1900, 1, 1}, {2000, 1, 1}},
        {"no step", {2000, 1, 1}, 0, {2001, 6, 15}, false, {2001, 6, 15}, {2001, 6, 15}},
        {"month-end start can find the date", {2003, 1, 31}, 1, {2003, 2, 28}, false, {2003, 1, 31}, {2003, 2, 28}},
        {"month-end start, flag set", {2003, 1, 31}, 1, {2003, 2, 28}, true, {2003, 1, 31}, {2003, 2, 28}},
    };
    for (const Case& c : cases) {
        const Date start(c.start.year, c.start.month, c.start.day);
        const Date d(c.date.year, c.date.month, c.date.day);
        expectFields(d.reviewBefore(start, c.months, c.reviewOnDateIsNext), c.before, std::string(c.label) + " before");
        expectFields(d.reviewAfter(start, c.months, c.reviewOnDateIsNext), c.after, std::string(c.label) + " after");
    }
}

// The mode is 0 for the nearest, 1 for back and 2 for forward. From Monday (2), Friday (6) is four
// days ahead and is taken, while Saturday (7) is five days ahead against two back, so 23 March is
// taken. Day 31 in April counts on to 1 May, and a move back to the 30th from 1 March 2003 is cut
// to 28 February.
TEST(DateMoves, ToAWeekdayOrADayOfTheMonth)
{
    struct Case {
        const char* label;
        bool weekday;
        Ymd from;
        int target;
        int mode;
        Ymd expected;
    };
    // 25 March 2002 is a Monday (2).
    const Case cases[] = {
        {"nearest, four days ahead: forward", true, {2002, 3, 25}, 6, 0, {2002, 3, 29}},
        {"nearest, five days ahead: back two", true, {2002, 3, 25}, 7, 0, {2002, 3, 23}},
        {"back", true, {2002, 3, 25}, 3, 1, {2002, 3, 19}},
        {"forward", true, {2002, 3, 25}, 1, 2, {2002, 3, 31}},
        {"already there", true, {2002, 3, 25}, 2, 1, {2002, 3, 25}},
        {"day 31 of March", false, {2002, 3, 10}, 31, 2, {2002, 3, 31}},
        {"day 31 of April is 1 May", false, {2002, 4, 10}, 31, 2, {2002, 5, 1}},
        {"back to the 5th", false, {2002, 4, 10}, 5, 1, {2002, 4, 5}},
        {"nearest 12th", false, {2002, 4, 10}, 12, 0, {2002, 4, 12}},
        {"nearest 20th is back in the month before, by its own length", false, {2002, 4, 10}, 20, 0, {2002, 3, 20}},
        {"back to the 20th across a short February", false, {2003, 3, 10}, 20, 1, {2003, 2, 20}},
        {"back to the 20th from January: December", false, {2003, 1, 10}, 20, 1, {2002, 12, 20}},
        {"back to the 30th from 1 March: February's last day", false, {2003, 3, 1}, 30, 1, {2003, 2, 28}},
    };
    for (const Case& c : cases) {
        const Date d(c.from.year, c.from.month, c.from.day);
        const Date moved = c.weekday ? d.moveToWeekday(c.target, c.mode) : d.moveToDayOfMonth(c.target, c.mode);
        expectFields(moved, c.expected, c.label);
    }
}

// Both bounds are new dates; the date's own day, the 10th, is neither.
TEST(DateMonthBounds, FirstAndLastOfMonth)
{
    const Date d(2004, 2, 10);
    expectFields(d.firstOfMonth(), {2004, 2, 1}, "first");
    expectFields(d.lastOfMonth(), {2004, 2, 29}, "last");
    EXPECT_TRUE(d.lastOfMonth().isMonthEnd());
    EXPECT_TRUE(d.firstOfMonth().isFirstOfMonth());
    EXPECT_FALSE(d.isMonthEnd());
}

// 31 January 2002 to 31 January 2003 is 365 days, and 29 more reach 1 March 2003, giving 394.
// Months go by month numbers: 2003 × 12 + 3 minus 2002 × 12 + 1 is 14, with the sign reversed for
// the opposite order.
TEST(DateDifferences, CountDaysAndMonths)
{
    const Date a(2002, 1, 31);
    const Date b(2003, 3, 1);
    EXPECT_EQ(a.daysUntil(b), 394);
    EXPECT_EQ(b.daysSince(a), 394);
    EXPECT_EQ(a.monthsUntil(b), 14);
    EXPECT_EQ(b.monthsUntil(a), -14);
}

// A failed setFromNumber leaves " (Value was 500)" in the date's context, and both copy
// construction and assignment carry it over. Equality and ordering still go by serial, so the
// assigned date equals a plain Date(2002, 3, 25).
TEST(DateCopies, CarryTheContextAndCompareBySerial)
{
    Date failed(2002, 3, 25);
    EXPECT_THROW(failed.setFromNumber(500), errlibmindate);
    const Date copy(failed);
    EXPECT_EQ(copy.context().message(), " (Value was 500)");
    Date assigned;
    assigned = failed;
    EXPECT_EQ(assigned.context().message(), " (Value was 500)");
    EXPECT_EQ(assigned, Date(2002, 3, 25));
    EXPECT_TRUE(Date(2002, 3, 25) <= Date(2002, 3, 25));
    EXPECT_TRUE(Date(2002, 3, 25) >= Date(2002, 3, 25));
    EXPECT_TRUE(Date(2002, 3, 24) < Date(2002, 3, 25));
}

// yearStartPlusYears counts from 1 January of the date's year, so 2 years gives 1 January 2004 and
// 0.5 gives 1 July 2002.
TEST(DateYearSteps, YearStartAndYearGap)
{
    const Date d(2002, 8, 20);
    expectFields(d.yearStartPlusYears(2, ErrorContext()), {2004, 1, 1}, "year start plus 2");
    expectFields(d.yearStartPlusYears(0.5, ErrorContext()), {2002, 7, 1}, "year start plus a half");
    // 2002 minus 2000.5 is a year and a half.
    expectFields(d.plusYearGap(fromNumber(2000.5), ErrorContext()), {2004, 2, 20}, "year gap");
}

// The expected days match adding 30 × months days to the day and carrying each 30 into a month: 20
// January + 1.5 months is day 20 + 45 = 65, which is two months on and day 5, so 5 March; 31
// January + 1 is day 61, so 1 March. In the rounded form, 29 April + 31 days lands on 30 May,
// which becomes 31 May.
TEST(DateThirtyDayMonths, StepOnAThirtyDayBasis)
{
    struct Case {
        const char* label;
        Ymd from;
        double months;
        bool rounded;
        Ymd expected;
    };
    const Case cases[] = {
        {"one month", {2002, 1, 15}, 1.0, false, {2002, 2, 15}},
        {"half a month", {2002, 1, 10}, 0.5, false, {2002, 1, 25}},
        {"31st over thirty days", {2002, 1, 31}, 1.0, false, {2002, 3, 1}},
        {"a month and a half", {2002, 1, 20}, 1.5, false, {2002, 3, 5}},
        // 30 x 0.7 is 21 as a double, though 0.7 is a hair below seven tenths.
        {"seven tenths of a month, 21 days", {2002, 1, 1}, 0.7, false, {2002, 1, 22}},
        {"rounded, a month and a half", {2002, 1, 20}, 1.5, true, {2002, 3, 5}},
        {"rounded, one month", {2002, 1, 15}, 1.0, true, {2002, 2, 15}},
        {"rounded, thirtieth to a 31-day month", {2002, 3, 30}, 1.0, true, {2002, 4, 30}},
        {"rounded, 29 April lands on 30 May, taken to 31", {2002, 4, 29}, 1.0 + 1.0 / 30, true, {2002, 5, 31}},
    };
    for (const Case& c : cases) {
        Date d(c.from.year, c.from.month, c.from.day);
        if (c.rounded)
            d.addMonthsThirtyDayRounded(c.months, ErrorContext());
        else
            d.addMonthsThirtyDay(c.months, ErrorContext());
        expectFields(d, c.expected, c.label);
    }
}

// 0.25 years is 3 whole months, and 1/12 + 1e-9 passes within the tolerance, while 0.3 years is
// 3.6 months and fails. On 1 January 2002 the month count is 2002 × 12, so four times it is 2002 ×
// 48.
TEST(DateSmallMembers, WholeMonthsOfYearsAndMonthsTimesFour)
{
    const Date d(2002, 1, 1);
    EXPECT_TRUE(d.isWholeMonthsOfYears(0.25));
    EXPECT_TRUE(d.isWholeMonthsOfYears(1.0 / 12 + 1e-9));
    EXPECT_FALSE(d.isWholeMonthsOfYears(0.3));
    EXPECT_DOUBLE_EQ(d.monthsTimesFour(), 2002 * 48.0);
}

// dtn is the serial rule on its own: it counts on past a month's end, refuses month 13, and gives
// a non-positive serial for an extreme year.
TEST(DateHelpers, SerialRuleAndMonthLookup)
{
    EXPECT_EQ(dtn(2002, 3, 25), 37340);
    EXPECT_EQ(dtn(2001, 2, 31), 36953);
    EXPECT_THROW(dtn(2002, 13, 1), errlibnonsensicaldate);
    EXPECT_LT(dtn(INT_MIN, 1, 1), 1) << "a far year gives no date, not an overflow";
    struct Case {
        int dayOfYear;
        bool leap;
        int month;
    };
    // monthOfDayOfYear clamps days of the year below 1 to January and above the year's length to
    // December; day 60 is 1 March in a common year and 29 February in a leap year.
    const Case cases[] = {{1, false, 1},   {31, false, 1},  {32, false, 2},  {59, false, 2},  {60, false, 3},
                          {60, true, 2},   {61, true, 3},   {336, true, 12}, {334, false, 11}, {365, false, 12},
                          {366, true, 12}, {0, false, 1},   {-40, true, 1},  {400, false, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(monthOfDayOfYear(c.dayOfYear, c.leap), c.month) << c.dayOfYear << (c.leap ? " leap" : " common");
}

// safeDivide gives 0 for a zero divisor. wrapToRange wraps into the closed range by its span, so
// -1 goes to 6 and 8 goes to 1 within 1 to 7. truncateToInt rounds toward zero, saturates at
// INT_MAX and INT_MIN, and gives 0 for NaN.
TEST(DateHelpers, SmallNumericFunctions)
{
    EXPECT_EQ(safeDivide(3, 4), 0.75);
    EXPECT_EQ(safeDivide(3, 0), 0.0);
    EXPECT_TRUE(isWholeNumber(-3.0));
    EXPECT_FALSE(isWholeNumber(2.5));
    EXPECT_FALSE(isWholeNumber(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(isNearWholeAbove(3.0000001, 1e-6));
    EXPECT_FALSE(isNearWholeAbove(2.9999999, 1e-6));
    EXPECT_EQ(wrapToRange(4, 1, 7), 4);
    EXPECT_EQ(wrapToRange(-1, 1, 7), 6);
    EXPECT_EQ(wrapToRange(7, 1, 7), 7);
    EXPECT_EQ(wrapToRange(8, 1, 7), 1);
    EXPECT_TRUE(isQuarterFraction(3.75));
    EXPECT_TRUE(isQuarterFraction(2.0));
    EXPECT_FALSE(isQuarterFraction(0.3));
    EXPECT_FALSE(isQuarterFraction(-0.5)) << "a negative fraction never is";
    EXPECT_EQ(truncateToInt(-2.9), -2);
    EXPECT_EQ(truncateToInt(1e20), INT_MAX);
    EXPECT_EQ(truncateToInt(-1e20), INT_MIN);
    EXPECT_EQ(truncateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    const Date d(2002, 3, 25);
    EXPECT_EQ(dateRef(d), &d);
}
