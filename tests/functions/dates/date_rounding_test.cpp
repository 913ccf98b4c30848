/*
 * Tests the routines that move a date onto a target weekday, a target day of the month, or a date
 * of an annual sequence, each by a method number: 0 for nearest, 1 for back and 2 for forward.
 * Table cases fix the rules: nearest goes forward only within four days, a day past a month's end
 * is clamped when going back and overflows when going forward, and a tie on a sequence goes back.
 * A randomised test compares the weekday and month-day routines with a plain walk one day at a
 * time. Other cases check the variable range errors, the null result for an unknown sequence
 * method, the trace text, and business-day rolling.
 */
#include "functions/dates/date_rounding.h"

#include <functional>
#include <random>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/dates/date_text.h"

namespace {

class DateRoundingTest : public RoutineTest {};


// The fixture starts DayInWeek and DayInMonth below their minimum, so the first call fails; each
// variable is then set just above its maximum (8 and 32).
TEST_F(DateRoundingTest, TheWeekdayAndDayVariablesAreCheckedAndFailAtLoad)
{
    struct Case {
        const char* routine;
        const char* variable;
        int* setting;
        int above;
        std::function<Date()> call;
    };
    const Case cases[] = {
        {"RoundWeekDay", "DayInWeek", &args::DayInWeek(), 8, [] { return RoundWeekDay(Date(2004, 3, 1), 6, 0); }},
        {"RoundMonthDay", "DayInMonth", &args::DayInMonth(), 32, [] { return RoundMonthDay(Date(2004, 3, 1), 6, 0); }},
    };
    for (const Case& c : cases) {
        const std::string description = std::string(c.routine) + ": Variable " + c.variable + ". ";
        // The message names both the routine and the variable it checked.
        EXPECT_EQ(failureText(c.call), "Error LIB17: Value less than minimum allowed value " + description);
        *c.setting = c.above;
        EXPECT_EQ(failureText(c.call), "Error LIB16: Value greater than maximum allowed value " + description);
        // Failed calls leave the trace empty.
        EXPECT_EQ(traceText(), "");
    }
}

// 1 March 2004 is a Monday; Friday is weekday 6.
TEST_F(DateRoundingTest, ToAWeekday)
{
    // DayInWeek is set in range; the target weekday is the argument 6.
    args::DayInWeek() = 1;
    struct Case {
        const char* label;
        Date date;
        int method;
        std::string expected;
    };
    // Nearest goes forward when the target is at most 4 days ahead and back otherwise: Monday to
    // Friday is 4 days forward, while Saturday is 6 days before the next Friday, so it goes back
    // 1.
    const Case cases[] = {
        {"Monday, nearest: forward 4 days, not back 3", Date(2004, 3, 1), 0, text(2004, 3, 5)},
        {"Saturday, nearest: back 1", Date(2004, 3, 6), 0, text(2004, 3, 5)},
        {"Sunday, nearest: back 2", Date(2004, 3, 7), 0, text(2004, 3, 5)},
        {"Friday stays", Date(2004, 3, 5), 1, text(2004, 3, 5)},
        {"Monday, back", Date(2004, 3, 1), 1, text(2004, 2, 27)},
        {"Saturday, forward", Date(2004, 3, 6), 2, text(2004, 3, 12)},
        {"a method without a meaning leaves the date", Date(2004, 3, 1), 3, text(2004, 3, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundWeekDay(c.date, 6, c.method).toText(), c.expected) << c.label;
    // The last case, with method 3, leaves 1 March, and its line ends the trace.
    EXPECT_TRUE(tracedLast("RoundWeekDay:  : DateResult=1-March-2004"));
}

TEST_F(DateRoundingTest, ToADayOfTheMonth)
{
    args::DayInMonth() = 31;
    struct Case {
        const char* label;
        Date date;
        int target;
        int method;
        std::string expected;
    };
    // The same nearest rule applies by day of month. 28 Mar 2004 is 4 days from 1 Apr, so it goes
    // forward; the 27th is 5 days away, so it goes back 26 days to 1 Mar; 10 April is 10 days
    // short of the 20th, so it goes back to 20 March. Going back, a target past the month's end
    // clamps to its last day, and going forward it runs into the next month.
    const Case cases[] = {
        {"the 28th to the 1st: forward 4 days", Date(2004, 3, 28), 1, 0, text(2004, 4, 1)},
        {"the 27th to the 1st: back in its month", Date(2004, 3, 27), 1, 0, text(2004, 3, 1)},
        {"10 April to the 20th, nearest: 20 March", Date(2003, 4, 10), 20, 0, text(2003, 3, 20)},
        {"10 April to the 20th, forward", Date(2003, 4, 10), 20, 2, text(2003, 4, 20)},
        {"10 March to the 20th, back: across February", Date(2003, 3, 10), 20, 1, text(2003, 2, 20)},
        {"20 January to the 10th, forward", Date(2003, 1, 20), 10, 2, text(2003, 2, 10)},
        {"already there", Date(2003, 1, 20), 20, 1, text(2003, 1, 20)},
        {"back to a 30th February: its last day", Date(2003, 3, 1), 30, 1, text(2003, 2, 28)},
        {"forward to a 31st April: runs into May", Date(2002, 4, 10), 31, 2, text(2002, 5, 1)},
        {"a method without a meaning leaves the date", Date(2003, 4, 10), 20, 5, text(2003, 4, 10)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundMonthDay(c.date, c.target, c.method).toText(), c.expected) << c.label;
}

// The previous and next occurrences found a day at a time: for weekdays, and for the days of
// the month that every month holds.
TEST_F(DateRoundingTest, AgreeWithAWalkDayByDay)
{
    // The trace is switched off across the 3000 trials, and both variables are set in range so the
    // checks pass.
    TraceWindow::switchOff();
    args::DayInWeek() = 1;
    args::DayInMonth() = 1;
    // The walk starts one day away and steps until the predicate holds, so it never returns the
    // start date itself.
    const auto walk = [](const Date& date, int direction, const std::function<bool(const Date&)>& found) {
        Date day = date.plusDays(direction);
        while (!found(day)) day = day.plusDays(direction);
        return day;
    };
    // The fixed seed makes every run repeat the same trials; the method cycles through 0, 1 and 2.
    std::mt19937 generator(3108);
    std::uniform_int_distribution<int> serials(Date(1950, 1, 1).serial(), Date(2050, 12, 31).serial());
    std::uniform_int_distribution<int> weekdays(1, 7);
    // Days 1 to 28 exist in every month, so the walk agrees with the routine; the clamping of the
    // 29th to the 31st is left to the table cases.
    std::uniform_int_distribution<int> days(1, 28);
    for (int trial = 0; trial < 3000; ++trial) {
        Date date;
        date.setFromNumber(serials(generator));
        const int method = trial % 3;
        const auto expected = [&](const std::function<bool(const Date&)>& onTarget) {
            // This mirrors the routine: a date already on target stays, and otherwise next is
            // chosen if it lies at most 4 days ahead.
            if (onTarget(date)) return date;
            const Date next = walk(date, 1, onTarget);
            const Date previous = walk(date, -1, onTarget);
            if (method == 1) return previous;
            if (method == 2) return next;
            return next.daysSince(date) <= 4 ? next : previous;
        };
        const int weekday = weekdays(generator);
        const Date byWeekday = expected([&](const Date& day) { return day.weekday() == weekday; });
        // ASSERT stops at the first mismatch and reports the date, the target and the method.
        ASSERT_EQ(RoundWeekDay(date, weekday, method).toText(), byWeekday.toText())
            << date.toText() << " to weekday " << weekday << " by method " << method;
        const int day = days(generator);
        const Date byDay = expected([&](const Date& d) { return d.day() == day; });
        ASSERT_EQ(RoundMonthDay(date, day, method).toText(), byDay.toText())
            << date.toText() << " to day " << day << " by method " << method;
    }
}

TEST_F(DateRoundingTest, ToTheDatesOfASequence)
{
    AnnSeq quarters;
    usePreset(quarters, 4);
    struct Case {
        const char* label;
        Date date;
        std::string nearest, floor, ceiling;
    };
    // 15 Feb 2002 is 45 days from both 1 Jan and 1 Apr, and the tie goes to the earlier date; a
    // date that is a sequence date is its own floor and nearest, and its ceiling is the next one.
    const Case cases[] = {
        {"45 days either side: a tie goes back", Date(2002, 2, 15), text(2002, 1, 1), text(2002, 1, 1),
         text(2002, 4, 1)},
        {"nearer the next", Date(2002, 2, 16), text(2002, 4, 1), text(2002, 1, 1), text(2002, 4, 1)},
        {"a sequence date is its own floor, not its ceiling", Date(2002, 4, 1), text(2002, 4, 1), text(2002, 4, 1),
         text(2002, 7, 1)},
        {"across the year end", Date(2002, 12, 20), text(2003, 1, 1), text(2002, 10, 1), text(2003, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateRound(c.date, quarters).toText(), c.nearest) << c.label;
        EXPECT_EQ(DateFloor(c.date, quarters).toText(), c.floor) << c.label;
        EXPECT_EQ(DateCeiling(c.date, quarters).toText(), c.ceiling) << c.label;
        EXPECT_EQ(RoundDateSeq(c.date, quarters, 0).toText(), c.nearest) << c.label;
        EXPECT_EQ(RoundDateSeq(c.date, quarters, 1).toText(), c.floor) << c.label;
        EXPECT_EQ(RoundDateSeq(c.date, quarters, 2).toText(), c.ceiling) << c.label;
        // A method outside 0 to 2 returns a null date.
        EXPECT_TRUE(RoundDateSeq(c.date, quarters, 3).isNull()) << c.label;
    }
    TraceWindow::clear();
    DateRound(Date(2002, 2, 15), quarters);
    // DateRound writes two DiffD lines, one for the distance back and one for the distance
    // forward, before its result.
    EXPECT_EQ(traceText(), "DiffD:  : Days=45\r\nDiffD:  : Days=45\r\nDateRound:  : DateResult=1-January-2002\r\n");
    TraceWindow::clear();
    RoundDateSeq(Date(2002, 2, 15), quarters, 7);
    // The null result of method 7 shows in the trace as 1-January-1900.
    EXPECT_EQ(traceText(), "RoundDateSeq:  : DateResult=1-January-1900\r\n");
}

// With weekends excluded, 1 January 2005, a Saturday, is held on Monday 3 January: the floor of
// 2 January lies after it.
TEST_F(DateRoundingTest, SequenceDatesRolledToBusinessDaysMayFallAfterTheDate)
{
    AnnSeq quarters;
    usePreset(quarters, 4);
    quarters.setBusDaySwitch(10);
    // The floor of 2 Jan 2005 is the held date 3 Jan, later than the date itself; the ceiling of
    // 31 Dec 2004 is the same held date.
    EXPECT_EQ(DateFloor(Date(2005, 1, 2), quarters).toText(), text(2005, 1, 3));
    EXPECT_EQ(DateRound(Date(2005, 1, 2), quarters).toText(), text(2005, 1, 3));
    EXPECT_EQ(DateCeiling(Date(2004, 12, 31), quarters).toText(), text(2005, 1, 3));
}

}  // namespace
