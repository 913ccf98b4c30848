/*
 * Tests business-day rolls, shifts and checks against the independent English calendar kept with
 * the tests. The plain routines exclude days by a switch: 0 excludes nothing, 10 excludes
 * weekends, and 20 excludes weekends and bank holidays. The X routines also take the user's
 * holidays, both single dates and recurring month.day values, held by the UserHolidaysTest
 * fixture. Tables pin particular dates and trace lines, and a final randomised test compares each
 * roll with a day-by-day walk of at most 30 days. dateOfSerial and serialOf convert between Date
 * and the calendar's serials so that walk can run on integers.
 */
#include "functions/dates/business_days.h"

#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "tests/functions/dates/english_calendar.h"
#include "tests/functions/dates/user_holidays_fixture.h"
#include "tests/functions/dates/date_text.h"

namespace {


// Converts a reference-calendar serial to a Date through its civil year, month and day. The chrono
// month and day pass through unsigned before reaching int.
Date dateOfSerial(int serial)
{
    const auto civil = english_calendar::civilOf(serial);
    return Date(static_cast<int>(civil.year()), static_cast<int>(static_cast<unsigned>(civil.month())),
                static_cast<int>(static_cast<unsigned>(civil.day())));
}

// The inverse of dateOfSerial: builds a chrono year/month/day from the Date's fields and asks the
// reference calendar for its serial.
int serialOf(const Date& date)
{
    using namespace std::chrono;
    return english_calendar::serialOf(year{date.year()} / month(static_cast<unsigned>(date.month())) /
                                      day(static_cast<unsigned>(date.day())));
}

class BusinessDaysTest : public UserHolidaysTest {};

// 2004: Good Friday 9 April, Easter Monday 12 April, early May 3 May, spring 31 May, August
// 30 August; Christmas on a Saturday kept on Monday 27, Boxing Day on Tuesday 28 December.
// New Year 2005 on a Saturday kept on Monday 3 January. 2005: Christmas on a Sunday kept on
// Monday 26, Boxing Day on Tuesday 27 December. 2009: Christmas on a Friday, Boxing Day on a
// Saturday kept on Monday 28 December.
TEST_F(BusinessDaysTest, RollsPassWeekendsAndEveryKindOfBankHoliday)
{
    struct Case {
        const char* label;
        Date date;
        int busDaySwitch;
        std::string next;
        std::string previous;
        bool isBusinessDay;
    };
    // From Saturday 25 December 2004, switch 20 walks past Monday 27 and Tuesday 28, both bank
    // holidays kept in lieu, to Wednesday 29, and back to Friday 24. Switch 10 stops at Monday 27
    // instead. A date that passes the test rolls to itself both ways. Switches 15 and 30 exclude
    // nothing, like 0. Monday 3 June 2002 is an ordinary day because the spring holiday moved to
    // the 4th.
    const Case cases[] = {
        {"Saturday, nothing excluded", Date(2004, 12, 25), 0, text(2004, 12, 25), text(2004, 12, 25), true},
        {"Saturday, weekends", Date(2004, 12, 25), 10, text(2004, 12, 27), text(2004, 12, 24), false},
        {"Saturday, bank holidays", Date(2004, 12, 25), 20, text(2004, 12, 29), text(2004, 12, 24), false},
        {"Sunday, weekends", Date(2004, 12, 26), 10, text(2004, 12, 27), text(2004, 12, 24), false},
        {"Monday, weekends", Date(2004, 12, 27), 10, text(2004, 12, 27), text(2004, 12, 27), true},
        {"Boxing Day moved to Tuesday", Date(2004, 12, 28), 20, text(2004, 12, 29), text(2004, 12, 24), false},
        {"Good Friday", Date(2004, 4, 9), 20, text(2004, 4, 13), text(2004, 4, 8), false},
        {"Easter Monday", Date(2004, 4, 12), 20, text(2004, 4, 13), text(2004, 4, 8), false},
        {"Easter Monday, weekends only", Date(2004, 4, 12), 10, text(2004, 4, 12), text(2004, 4, 12), true},
        {"early May", Date(2004, 5, 3), 20, text(2004, 5, 4), text(2004, 4, 30), false},
        {"spring", Date(2004, 5, 31), 20, text(2004, 6, 1), text(2004, 5, 28), false},
        {"spring in the jubilee year", Date(2002, 6, 4), 20, text(2002, 6, 5), text(2002, 6, 3), false},
        {"the jubilee day itself is not excluded", Date(2002, 6, 3), 20, text(2002, 6, 3), text(2002, 6, 3), true},
        {"August", Date(2004, 8, 30), 20, text(2004, 8, 31), text(2004, 8, 27), false},
        {"New Year on a Saturday", Date(2005, 1, 1), 20, text(2005, 1, 4), text(2004, 12, 31), false},
        {"Christmas on a Friday", Date(2009, 12, 25), 20, text(2009, 12, 29), text(2009, 12, 24), false},
        {"Christmas on a Sunday", Date(2005, 12, 24), 20, text(2005, 12, 28), text(2005, 12, 23), false},
        {"Christmas Monday after a Sunday", Date(2005, 12, 26), 20, text(2005, 12, 28), text(2005, 12, 23), false},
        {"a switch between the meaningful ones", Date(2004, 12, 25), 15, text(2004, 12, 25), text(2004, 12, 25),
         true},
        {"the highest switch allowed", Date(2004, 12, 25), 30, text(2004, 12, 25), text(2004, 12, 25), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextBD(c.date, c.busDaySwitch).toText(), c.next) << c.label;
        EXPECT_EQ(PrevBD(c.date, c.busDaySwitch).toText(), c.previous) << c.label;
        EXPECT_EQ(IsBD(c.date, c.busDaySwitch), c.isBusinessDay) << c.label;
    }
}

// Thursday 23 December 2004 is listed, Christmas Eve recurs; 25 to 28 December are weekend and
// bank holidays.
TEST_F(BusinessDaysTest, TheUsersHolidaysAreExcludedBesideTheSwitchs)
{
    struct Case {
        const char* label;
        bool withRecurring;
        Date date;
        int busDaySwitch;
        std::string next;
        std::string previous;
        bool isBusinessDay;
    };
    // With switch 0 the forward roll leaves a listed or recurring date where it is, yet the
    // backward roll still moves off it and IsBDX answers false, so the user's holidays count even
    // when the switch excludes nothing. Recurring 12.24 means 24 December in any year, 2003 as
    // well as 2004.
    const Case cases[] = {
        {"a listed date, bank holidays", true, Date(2004, 12, 23), 20, text(2004, 12, 29), text(2004, 12, 22), false},
        {"a recurring date, bank holidays", true, Date(2004, 12, 24), 20, text(2004, 12, 29), text(2004, 12, 22),
         false},
        {"a recurring date, weekends", true, Date(2004, 12, 24), 10, text(2004, 12, 27), text(2004, 12, 22), false},
        {"recurring in every year", true, Date(2003, 12, 24), 10, text(2003, 12, 25), text(2003, 12, 23), false},
        {"a listed date, nothing excluded: the forward roll stays", true, Date(2004, 12, 23), 0, text(2004, 12, 23),
         text(2004, 12, 22), false},
        {"a recurring date, nothing excluded", true, Date(2004, 12, 24), 0, text(2004, 12, 24), text(2004, 12, 22),
         false},
        {"the recurring days left out", false, Date(2004, 12, 24), 0, text(2004, 12, 24), text(2004, 12, 24), true},
        {"left out, a listed date", false, Date(2004, 12, 23), 10, text(2004, 12, 24), text(2004, 12, 22), false},
        {"a business day", true, Date(2004, 12, 22), 20, text(2004, 12, 22), text(2004, 12, 22), true},
    };
    // The single list is the same for every case. Only the recurring list changes, and it is set
    // before each case's calls.
    single({Date(2004, 12, 23)});
    for (const Case& c : cases) {
        if (c.withRecurring)
            recurring({1.01, 12.24});
        else
            noRecurring();
        EXPECT_EQ(NextBDX(c.date, c.busDaySwitch, holidays, *dates).toText(), c.next) << c.label;
        EXPECT_EQ(PrevBDX(c.date, c.busDaySwitch, holidays, *dates).toText(), c.previous) << c.label;
        EXPECT_EQ(IsBDX(c.date, c.busDaySwitch, holidays, *dates), c.isBusinessDay) << c.label;
    }
}

TEST_F(BusinessDaysTest, ARollGivesUpAfterThirtyDays)
{
    noRecurring();
    const Date start(2004, 3, 1);
    singleRun(start, 40);
    // From Monday 1 March 2004 the roll checks 30 days, 1 to 30 March, all of them listed. It then
    // returns the day after the last one checked, 31 March, even though that day is listed too.
    EXPECT_EQ(NextBDX(start, 10, holidays, *dates).toText(), text(2004, 3, 31));
    EXPECT_FALSE(IsBDX(Date(2004, 3, 31), 10, holidays, *dates)) << "the date reached is itself a holiday";
    const Date last(2004, 4, 9);
    // Backwards from 9 April, the last day of the 40-day run, the same 30-day reach ends on 10
    // March, which is also listed.
    EXPECT_EQ(PrevBDX(last, 10, holidays, *dates).toText(), text(2004, 3, 10));
    singleRun(start, 30);
    // With the shorter run, 31 March is a free Wednesday, so it is reached as a true business day
    // and the test agrees.
    EXPECT_EQ(NextBDX(start, 10, holidays, *dates).toText(), text(2004, 3, 31));
    EXPECT_TRUE(IsBDX(Date(2004, 3, 31), 10, holidays, *dates));
}

TEST_F(BusinessDaysTest, ShiftsMoveThenRollForward)
{
    recurring({12.24});
    single({Date(2004, 12, 23)});
    struct Case {
        const char* label;
        std::function<Date()> shift;
        std::string expected;
    };
    // A month shift clamps to the month's end and then rolls forward: 31 January 2004 plus one
    // month is Sunday 29 February, which switch 10 rolls to Monday 1 March. Fractional days are
    // cut toward zero, so 2.9 becomes 2 and -2.9 becomes -2. Even a backward shift then rolls
    // forward: 28 December 2004 minus 2 is Sunday 26, rolled to Wednesday 29 with switch 20. A
    // year back from 1 January 2006 lands on Saturday 1 January 2005, which passes the Monday New
    // Year holiday to reach Tuesday 4.
    const Case cases[] = {
        {"31 Jan 2004 + 1 month is Sunday 29 Feb", [] { return DpMBD(Date(2004, 1, 31), 1, 10); }, text(2004, 3, 1)},
        {"31 Jan 2003 + 1 month is Friday 28 Feb", [] { return DpMBD(Date(2003, 1, 31), 1, 10); }, text(2003, 2, 28)},
        {"nothing excluded", [] { return DpMBD(Date(2004, 1, 31), 1, 0); }, text(2004, 2, 29)},
        {"half a month", [] { return DpMBD(Date(2004, 12, 10), 0.5, 20); }, text(2004, 12, 29)},
        {"a year to Christmas 2004", [] { return DpYBD(Date(2003, 12, 25), 1, 20); }, text(2004, 12, 29)},
        {"a year back, still rolled forward", [] { return DpYBD(Date(2006, 1, 1), -1, 20); }, text(2005, 1, 4)},
        {"2.9 days are 2", [] { return DpDBD(Date(2004, 12, 23), 2.9, 20); }, text(2004, 12, 29)},
        {"-2.9 days are -2", [] { return DpDBD(Date(2004, 12, 28), -2.9, 20); }, text(2004, 12, 29)},
        {"-2.9 days, nothing excluded", [] { return DpDBD(Date(2004, 12, 28), -2.9, 0); }, text(2004, 12, 26)},
        {"months onto the user's holidays", [&] { return DpMBDX(Date(2004, 11, 23), 1, 20, holidays, *dates); },
         text(2004, 12, 29)},
        {"months, user's holidays, nothing excluded",
         [&] { return DpMBDX(Date(2004, 11, 23), 1, 0, holidays, *dates); }, text(2004, 12, 23)},
        {"a year onto the user's holidays", [&] { return DPYBDX(Date(2003, 12, 24), 1, 10, holidays, *dates); },
         text(2004, 12, 27)},
        {"days onto the user's holidays", [&] { return DpDBDX(Date(2004, 12, 21), 2.5, 10, holidays, *dates); },
         text(2004, 12, 27)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shift().toText(), c.expected) << c.label;
}

TEST_F(BusinessDaysTest, DaysBeyondAWholeNumberAreRefused)
{
    noRecurring();
    for (const double days : {1e12, -1e12}) {
        // Plus or minus 1e12 days is too many for a whole day count, so both forms raise
        // errlibdateoutofrange and nothing is traced. The X form's message names the Days
        // variable.
        EXPECT_EQ(failureText([&] { DpDBDX(Date(2004, 1, 1), days, 10, holidays, *dates); }),
                  "Error LIB01: Date out of acceptable range (years 1900 - 3000) DpDBDX: Variable Days. ");
        EXPECT_THROW(DpDBD(Date(2004, 1, 1), days, 10), errlibdateoutofrange);
    }
    EXPECT_EQ(traceText(), "");
}

// Quarter days: 25 March, 24 June, 29 September, 25 December (a Saturday in 2004).
TEST_F(BusinessDaysTest, SequenceDatesStrictlyAfterOrBeforeAreRolled)
{
    AnnSeq quarterDays;
    // Preset 13 gives the quarter days. The second copy carries its own switch 10, which rolls the
    // sequence's dates even when the call's switch is 0.
    usePreset(quarterDays, 13);
    AnnSeq rolledQuarterDays;
    usePreset(rolledQuarterDays, 13);
    rolledQuarterDays.setBusDaySwitch(10);
    recurring({12.24});
    single({Date(2004, 12, 23), Date(2004, 12, 29)});
    struct Case {
        const char* label;
        std::function<Date()> routine;
        std::string expected;
    };
    // Next from 29 September finds 25 December, a Saturday, which switch 20 rolls to the 29th; the
    // X form also passes the listed 29th to reach the 30th. Previous from 29 December finds 25
    // December and rolls it back to Friday 24, and the X form also passes the recurring 24th and
    // the listed 23rd to reach the 22nd. From 28 December the rolled sequence first moves
    // Christmas to Monday 27, which is then the quarter day strictly before.
    const Case cases[] = {
        {"next after a quarter day is the following one",
         [&] { return NextDateSeqBD(Date(2004, 9, 29), quarterDays, 20); }, text(2004, 12, 29)},
        {"next, nothing excluded", [&] { return NextDateSeqBD(Date(2004, 9, 29), quarterDays, 0); },
         text(2004, 12, 25)},
        {"next, rolled by the sequence's own switch",
         [&] { return NextDateSeqBD(Date(2004, 9, 29), rolledQuarterDays, 0); }, text(2004, 12, 27)},
        {"next, then past the user's holidays",
         [&] { return NextDateSeqBDX(Date(2004, 9, 29), quarterDays, 20, holidays, *dates); }, text(2004, 12, 30)},
        {"previous before a quarter day is the one before",
         [&] { return PrevDateSeqBD(Date(2004, 12, 25), quarterDays, 20); }, text(2004, 9, 29)},
        {"previous, rolled back", [&] { return PrevDateSeqBD(Date(2004, 12, 29), quarterDays, 20); },
         text(2004, 12, 24)},
        {"previous, rolled forward by its own switch first",
         [&] { return PrevDateSeqBD(Date(2004, 12, 28), rolledQuarterDays, 0); }, text(2004, 12, 27)},
        {"previous, then back past the user's holidays",
         [&] { return PrevDateSeqBDX(Date(2004, 12, 29), quarterDays, 20, holidays, *dates); },
         text(2004, 12, 22)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.routine().toText(), c.expected) << c.label;
}

TEST_F(BusinessDaysTest, EveryRoutineChecksTheSwitchVariableNotItsArgument)
{
    noRecurring();
    AnnSeq sequence;
    usePreset(sequence, 4);
    const Date date(2004, 12, 25);
    const std::pair<const char*, std::function<void()>> routines[] = {
        {"DpYBD", [&] { DpYBD(date, 1, 0); }},
        {"DPYBDX", [&] { DPYBDX(date, 1, 0, holidays, *dates); }},
        {"DpMBD", [&] { DpMBD(date, 1, 0); }},
        {"DpMBDX", [&] { DpMBDX(date, 1, 0, holidays, *dates); }},
        {"DpDBD", [&] { DpDBD(date, 1, 0); }},
        {"DpDBDX", [&] { DpDBDX(date, 1, 0, holidays, *dates); }},
        {"NextBD", [&] { NextBD(date, 0); }},
        {"NextBDX", [&] { NextBDX(date, 0, holidays, *dates); }},
        {"PrevBD", [&] { PrevBD(date, 0); }},
        {"PrevBDX", [&] { PrevBDX(date, 0, holidays, *dates); }},
        {"IsBD", [&] { IsBD(date, 0); }},
        {"IsBDX", [&] { IsBDX(date, 0, holidays, *dates); }},
        {"NextDateSeqBD", [&] { NextDateSeqBD(date, sequence, 0); }},
        {"NextDateSeqBDX", [&] { NextDateSeqBDX(date, sequence, 0, holidays, *dates); }},
        {"PrevDateSeqBD", [&] { PrevDateSeqBD(date, sequence, 0); }},
        {"PrevDateSeqBDX", [&] { PrevDateSeqBDX(date, sequence, 0, holidays, *dates); }},
    };
    // Every call passes an in-range argument yet fails on the args::BusDaySwitch variable: -1 is
    // below the minimum and 31 above the maximum, so the variable must lie from 0 to 30. A refused
    // call leaves no trace line.
    for (const auto& [name, call] : routines) {
        const std::string description = std::string(name) + ": Variable BusDaySwitch. ";
        args::BusDaySwitch() = -1;
        EXPECT_EQ(failureText(call), "Error LIB17: Value less than minimum allowed value " + description);
        args::BusDaySwitch() = 31;
        EXPECT_EQ(failureText(call), "Error LIB16: Value greater than maximum allowed value " + description);
        EXPECT_EQ(traceText(), "") << name;
    }
    // The variable in bounds, an argument beyond them rolls by the argument: it excludes nothing.
    args::BusDaySwitch() = 20;
    // With the variable back at 20, the arguments 31 and -5 exclude nothing: Saturday 25 December
    // stays put and counts as a business day.
    EXPECT_EQ(NextBD(date, 31).toText(), text(2004, 12, 25));
    EXPECT_TRUE(IsBD(date, -5));
}

TEST_F(BusinessDaysTest, ACallersLineFollowsTheLinesOfTheRoutinesItCalls)
{
    // DpMBD from 25 November lands on Christmas Day and calls NextBD to roll it. NextBD's line is
    // therefore written first and the caller's result line after it.
    DpMBD(Date(2004, 11, 25), 1, 20);
    EXPECT_EQ(traceText(), "NextBD:  : DateResult=29-December-2004\r\n"
                           "DpMBD:  : DateResult=29-December-2004\r\n");
    TraceWindow::clear();
    AnnSeq quarterDays;
    usePreset(quarterDays, 13);
    PrevDateSeqBD(Date(2004, 12, 29), quarterDays, 20);
    EXPECT_EQ(traceText(), "PrevBD:  : DateResult=24-December-2004\r\n"
                           "PrevDateSeqBD:  : DateResult=24-December-2004\r\n");
    TraceWindow::clear();
    noRecurring();
    IsBD(Date(2004, 12, 25), 10);
    IsBDX(Date(2004, 12, 24), 10, holidays, *dates);
    // The check routines trace their result as 0 or 1: Saturday 25 December under switch 10 gives
    // 0, and Friday 24 with no recurring days gives 1.
    EXPECT_EQ(traceText(), "IsBD:  : TrueFalse=0\r\nIsBDX:  : TrueFalse=1\r\n");
}

// Thousands of dates, switches and holiday lists: each roll is the first day that passes the
// test, walking a day at a time from the date for up to 30 days, else the 30th day. The test of
// a day is the independent calendar's, with the user's holidays beside it.
TEST_F(BusinessDaysTest, RollsAgreeWithAWalkDayByDay)
{
    // Tracing is switched off so 3000 trials do not fill the collector.
    TraceWindow::switchOff();
    constexpr int limit = 30;
    // Checks up to 30 days from the start. If none passes, it returns the day after the last one
    // checked, 30 days away, as the rolls do when they give up.
    const auto walk = [](int serial, int direction, const std::function<bool(int)>& isBusinessDay) {
        for (int step = 0; step < limit; ++step, serial += direction)
            if (isBusinessDay(serial)) return serial;
        return serial;
    };
    // A fixed seed draws the same cases on every run, so a failure repeats and its label can be
    // followed.
    std::mt19937 generator(13105);
    const int first = english_calendar::serialOf(std::chrono::year{1901} / 3 / 1);
    // Starting dates from March 1901 to November 2099 keep their ±12-day neighbours and the
    // ±35-day runs inside 1901 to 2099.
    const int last = english_calendar::serialOf(std::chrono::year{2099} / 11 / 1);
    std::uniform_int_distribution<int> serials(first, last);
    std::uniform_int_distribution<int> nearby(-12, 12);
    std::uniform_int_distribution<int> counts(0, 4);
    // Indexing by trial % 7 cycles through these, so 10 and 20 come up more often than 0 and 7.
    const int switches[] = {0, 10, 20, 20, 10, 20, 7};
    for (int trial = 0; trial < 3000; ++trial) {
        const int serial = serials(generator);
        const int busDaySwitch = switches[trial % 7];
        // The shared variable is set to the same switch, since every routine checks it as well as
        // its argument.
        args::BusDaySwitch() = busDaySwitch;

        // Recurring days near the date (month.day values, ascending), or none supplied.
        std::set<std::pair<int, int>> recurringDays;
        for (int i = counts(generator); i > 0; --i) {
            const Date near = dateOfSerial(serial + nearby(generator));
            if (!(near.month() == 2 && near.day() == 29)) recurringDays.insert({near.month(), near.day()});
        }
        std::vector<double> monthDays;
        // month + day / 100 writes 24 December as 12.24. The set has already removed duplicate
        // days and put them in ascending order.
        for (const auto& [month, day] : recurringDays) monthDays.push_back(month + day / 100.0);
        if (monthDays.empty())
            noRecurring();
        else
            recurring(monthDays);

        // Single dates near the date, and now and then a run longer than a roll may walk.
        std::set<int> listed;
        for (int i = counts(generator); i > 0; --i) listed.insert(serial + nearby(generator));
        // Every 50th trial lists the 71 days around the date, more than a 30-day roll can pass, so
        // the give-up rule is checked too.
        if (trial % 50 == 0)
            for (int i = -35; i <= 35; ++i) listed.insert(serial + i);
        std::vector<Date> listedDates;
        for (const int s : listed) listedDates.push_back(dateOfSerial(s));
        single(listedDates);

        const auto plainTest = [&](int s) { return english_calendar::isBusinessDay(s, busDaySwitch); };
        const auto userTest = [&](int s) {
            const Date day = dateOfSerial(s);
            // A day passes the X test only if it passes the calendar's test for the switch and is
            // neither a listed serial nor a recurring month and day.
            return plainTest(s) && listed.count(s) == 0 && recurringDays.count({day.month(), day.day()}) == 0;
        };
        const Date date = dateOfSerial(serial);
        const auto label = [&] { return date.toText() + " switch " + std::to_string(busDaySwitch); };
        // With switch 0, NextBD and NextBDX return the date itself even when the user test would
        // fail, whereas the backward rolls always walk, so a listed date is left backwards.
        ASSERT_EQ(serialOf(NextBD(date, busDaySwitch)), busDaySwitch == 0 ? serial : walk(serial, 1, plainTest))
            << label();
        ASSERT_EQ(serialOf(PrevBD(date, busDaySwitch)), walk(serial, -1, plainTest)) << label();
        ASSERT_EQ(IsBD(date, busDaySwitch), plainTest(serial)) << label();
        ASSERT_EQ(serialOf(NextBDX(date, busDaySwitch, holidays, *dates)),
                  busDaySwitch == 0 ? serial : walk(serial, 1, userTest))
            << label();
        ASSERT_EQ(serialOf(PrevBDX(date, busDaySwitch, holidays, *dates)), walk(serial, -1, userTest)) << label();
        ASSERT_EQ(IsBDX(date, busDaySwitch, holidays, *dates), userTest(serial)) << label();
    }
}

}  // namespace
