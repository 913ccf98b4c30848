// Levels over a period reduced by the level switch: one level over a window, and levels stepping
// from or up to given dates, with their least and greatest levels within a period.
#include "functions/projections/levels/levels_over_period.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "foundation/util.h"
#include "functions/projections/constant_rate/constant_rate.h"
#include "functions/projections/levels/levels_at_date.h"
#include "tests/functions/periods_and_ranges.h"
#include "tests/functions/routine_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

const int actualDays365 = 3;

class LevelsOverPeriodTest : public RoutineTest {
protected:
    AnnSeq periods;
};

// A level of 100 from 1 March to 1 June 2002.
class OneLevelTest : public LevelsOverPeriodTest {
protected:
    double aLevel(const TimePeriod& time, int levelSwitch)
    {
        return ALevel(time, march, june, level, levelSwitch, decimalMonths, periods);
    }
    const Date march{2002, 3, 1};
    const Date june{2002, 6, 1};
    const double level = 100;
};

TEST_F(OneLevelTest, EachSwitchReducesTheLevelOverThePeriod)
{
    const TimePeriod year2002 = between(Date(2002, 1, 1), Date(2003, 1, 1));
    const TimePeriod januaryToApril = between(Date(2002, 1, 1), Date(2002, 4, 1));
    const TimePeriod marchToJune = between(march, june);
    const TimePeriod aprilToJune = between(Date(2002, 4, 1), june);
    struct Case {
        const char* label;
        TimePeriod time;
        int levelSwitch;
        double expected;
    };
    const Case cases[] = {
        // Three of the year's twelve months at 100 a year accrue 25: over one year, 25.
        {"time average over the year", year2002, 0, 100 * 3.0 / 12},
        {"time average over the window itself", marchToJune, 0, 100},
        {"time average over January to April", januaryToApril, 0, 100 * 1.0 / 3},
        {"mean of the ends: 0 on 1 January, 100 on 1 April", januaryToApril, 1, 50},
        {"at the start, on Start", marchToJune, 2, 100},
        {"at the start, before Start", januaryToApril, 2, 0},
        {"at the finish, on Finish: the window is half-open", aprilToJune, 3, 0},
        {"at the finish, inside the window", januaryToApril, 3, 100},
        {"minimum over the year: 0 before Start", year2002, 4, 0},
        {"maximum over the year: the level in force between its ends", year2002, 5, 100},
        {"minimum over the window itself", marchToJune, 4, 100},
        {"maximum of a period ending on Start", between(Date(2002, 1, 1), march), 5, 0},
        {"switch 6 is no switch", marchToJune, 6, 0},
        {"switch -1 is no switch", marchToJune, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(aLevel(c.time, c.levelSwitch), c.expected, 1e-12) << c.label;
    }
}

TEST_F(OneLevelTest, EveryResultIsTracedAsTheCalcdLevel)
{
    for (int levelSwitch : {-1, 2, 6}) {
        TraceWindow::clear();
        aLevel(between(march, june), levelSwitch);
        const std::string result = levelSwitch == 2 ? "100" : "0";
        EXPECT_TRUE(tracedLast("ALevel:  : CalcdLevel=" + result)) << levelSwitch << "\n" << traceText();
    }
}

// A period that measures no time has nothing to divide its amount by: it keeps the level in
// force as it starts instead of averaging to 0.
TEST_F(OneLevelTest, TheTimeAverageOfAPeriodOfNoLengthIsTheLevelAtItsStart)
{
    const Date april(2002, 4, 1);
    EXPECT_EQ(aLevel(between(april, april), 0), level);
    EXPECT_TRUE(traced("ALevel:  : Timeperiod of zero length, returning the level at its start.")) << traceText();
    EXPECT_EQ(aLevel(between(june, june), 0), 0.0);
}

// The least and greatest levels are those found by looking at the level on every day of the
// period, for windows and periods placed anywhere against each other (inside, across either
// end, touching, empty windows).
TEST_F(OneLevelTest, TheLeastAndGreatestLevelsAreThoseOfEveryDayOfThePeriod)
{
    TraceWindow::switchOff();
    std::mt19937 random(2109);
    const auto dateAt = [&] { return Date(2002, 1, 1).plusDays(std::uniform_int_distribution<int>(0, 100)(random)); };
    for (int trial = 0; trial < 500; ++trial) {
        const Date start = dateAt(), finish = dateAt();
        Date s = dateAt(), f = dateAt();
        if (f < s)
            std::swap(s, f);
        const double given = std::uniform_int_distribution<int>(-50, 50)(random);
        const auto levelOn = [&](const Date& d) { return start <= d && d < finish ? given : 0.0; };
        double least = levelOn(s), greatest = levelOn(s);
        for (Date d = s; d < f; d = d.plusDays(1)) {
            least = std::min(least, levelOn(d));
            greatest = std::max(greatest, levelOn(d));
        }
        const TimePeriod time = between(s, f);
        SCOPED_TRACE(start.toText() + " to " + finish.toText() + ", period " + time.toText());
        EXPECT_EQ(ALevel(time, start, finish, given, 4, decimalMonths, periods), least);
        EXPECT_EQ(ALevel(time, start, finish, given, 5, decimalMonths, periods), greatest);
    }
}

TEST_F(OneLevelTest, ChecksBaseAndDayCountAsTheLastWorksheetCallLeftThem)
{
    struct Case {
        const char* label;
        double base;
        int dayCount;
        const char* fullText;
    };
    const Case cases[] = {
        {"DayCount 150", 0, 150, "Error LIB16: Value greater than maximum allowed value ALevel: Variable DayCount. "},
        {"DayCount -1", 0, -1, "Error LIB17: Value less than minimum allowed value ALevel: Variable DayCount. "},
        {"Base -1", -1, 5, "Error LIB17: Value less than minimum allowed value ALevel: Variable Base. "},
    };
    for (const Case& c : cases) {
        args::Base() = c.base;
        args::DayCount() = c.dayCount;
        EXPECT_EQ(failureText([&] { aLevel(between(march, june), 2); }), c.fullText) << c.label;
    }
}


// Levels stepping from given dates until FinishLevel, and up to given dates from StartLevels.
// One schedule serves both shapes: 100 in 2002, 120 in 2003, 90 in 2004, none after.
class SteppedLevelsTest : public LevelsOverPeriodTest {
protected:
    void SetUp() override
    {
        LevelsOverPeriodTest::SetUp();
        fill(fromDates, {Date(2002, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1)});
        fill(toDates, {Date(2003, 1, 1), Date(2004, 1, 1), Date(2005, 1, 1)});
        fill(levels, {100.0, 120.0, 90.0});
    }
    double fromExtreme(const TimePeriod& time, bool maximum)
    {
        return FALevelsMM(time, finishLevel, fromDates, levels, maximum);
    }
    double toExtreme(const TimePeriod& time, bool maximum)
    {
        return TALevelsMM(time, startLevels, toDates, levels, maximum);
    }
    double fromReduced(const TimePeriod& time, int levelSwitch)
    {
        return FALevels(time, finishLevel, fromDates, levels, levelSwitch, decimalMonths, periods);
    }
    double toReduced(const TimePeriod& time, int levelSwitch)
    {
        return TALevels(time, startLevels, toDates, levels, levelSwitch, decimalMonths, periods);
    }

    const Date startLevels{2002, 1, 1};
    const Date finishLevel{2005, 1, 1};
    DateRange fromDates;
    DateRange toDates;
    NumberRange levels;
};

// Decimal months measure 2002 and each half of it as 12 and 6 months.
TEST_F(SteppedLevelsTest, EachSwitchReducesTheSteppedLevels)
{
    struct Case {
        const char* label;
        TimePeriod time;
        int levelSwitch;
        double expected;
    };
    const TimePeriod mid2002ToMid2004 = between(Date(2002, 7, 1), Date(2004, 7, 1));
    const Case cases[] = {
        {"time average of 2003", between(Date(2003, 1, 1), Date(2004, 1, 1)), 0, 120},
        {"time average, half a year of 100 and of 120", between(Date(2002, 7, 1), Date(2003, 7, 1)), 0, 110},
        {"time average, half a year of 90 and of none", between(Date(2004, 7, 1), Date(2005, 7, 1)), 0, 45},
        {"time average from the schedule's end", between(finishLevel, Date(2005, 7, 1)), 0, 0},
        {"time average of no length", between(Date(2003, 7, 1), Date(2003, 7, 1)), 0, 120},
        {"mean of the ends", mid2002ToMid2004, 1, (100 + 90) * 0.5},
        {"at the start", mid2002ToMid2004, 2, 100},
        {"at the start, before the schedule", between(Date(2001, 7, 1), Date(2002, 7, 1)), 2, 0},
        {"at the start, on the schedule's end", between(finishLevel, Date(2005, 7, 1)), 2, 0},
        {"at the finish", mid2002ToMid2004, 3, 90},
        {"at the finish, on the schedule's end", between(Date(2004, 7, 1), finishLevel), 3, 0},
        {"minimum", mid2002ToMid2004, 4, 90},
        {"maximum", mid2002ToMid2004, 5, 120},
        {"switch 6", mid2002ToMid2004, 6, 0},
        {"switch -1", mid2002ToMid2004, -1, 0},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        EXPECT_NEAR(fromReduced(c.time, c.levelSwitch), c.expected, 1e-9) << "FALevels: " << c.label;
        EXPECT_TRUE(tracedLast("FALevels:  : CalcdLevel=" + doubleToText(fromReduced(c.time, c.levelSwitch))))
            << c.label << "\n" << traceText();
        EXPECT_NEAR(toReduced(c.time, c.levelSwitch), c.expected, 1e-9) << "TALevels: " << c.label;
    }
}

// Beyond FinishLevel, or before StartLevels, there is no level: 0 with a note and no result line.
// A period starting on FinishLevel is not beyond it.
TEST_F(SteppedLevelsTest, APeriodOutsideTheScheduleIsNotedAndGivesZero)
{
    EXPECT_EQ(fromReduced(between(finishLevel.plusDays(1), Date(2005, 7, 1)), 2), 0);
    EXPECT_EQ(traceText(), "FALevels:  : Timeperiod (2-January-2005 to 1-July-2005) falls beyond FinishLevel "
                           "(1-January-2005) date, leading to zero result.\r\n");
    TraceWindow::clear();
    EXPECT_EQ(toReduced(between(Date(2001, 7, 1), startLevels.plusDays(-1)), 2), 0);
    EXPECT_EQ(traceText(), "TALevels:  : Timeperiod (1-July-2001 to 31-December-2001) falls outside StartLevels "
                           "(1-January-2002) date, leading to zero result.\r\n");
    TraceWindow::clear();
    EXPECT_EQ(fromReduced(between(finishLevel, Date(2005, 7, 1)), 2), 0);
    EXPECT_EQ(traceText().find("falls beyond"), std::string::npos) << traceText();
    EXPECT_TRUE(tracedLast("FALevels:  : CalcdLevel=0")) << traceText();
}

// The DayCount an earlier worksheet call left fails the routines whatever day count they are
// handed.
TEST_F(SteppedLevelsTest, TheSteppedLevelsCheckTheDayCountLeftByAnEarlierCall)
{
    args::DayCount() = 150;
    const TimePeriod year2003 = between(Date(2003, 1, 1), Date(2004, 1, 1));
    EXPECT_EQ(failureText<errlibmax>([&] { fromReduced(year2003, 2); }),
              "Error LIB16: Value greater than maximum allowed value FALevels: Variable DayCount. ");
    EXPECT_THROW(toReduced(year2003, 2), errlibmax);
}

TEST_F(SteppedLevelsTest, TheLeastAndGreatestLevelsAreThoseInForceWithinThePeriod)
{
    struct Case {
        const char* label;
        TimePeriod time;
        bool maximum;
        double expected;
    };
    const TimePeriod mid2002ToMid2004 = between(Date(2002, 7, 1), Date(2004, 7, 1));
    const TimePeriod acrossTheEnd = between(Date(2004, 7, 1), Date(2005, 7, 1));
    const Case cases[] = {
        {"minimum of three steps", mid2002ToMid2004, false, 90},
        {"maximum of three steps", mid2002ToMid2004, true, 120},
        // The step of 120 ends as the period starts: it is not in force within it.
        {"maximum after a step that ended on the start", between(Date(2004, 1, 1), Date(2004, 7, 1)), true, 90},
        // Starting on the first step, the period never sees the 0 before it.
        {"minimum from the first step on", between(Date(2002, 1, 1), Date(2002, 7, 1)), false, 100},
        {"minimum of a period ending on a step", between(Date(2002, 7, 1), Date(2003, 1, 1)), false, 100},
        {"maximum of a period ending on a step", between(Date(2002, 7, 1), Date(2003, 1, 1)), true, 100},
        {"minimum across the end of the schedule", acrossTheEnd, false, 0},
        {"maximum across the end of the schedule", acrossTheEnd, true, 90},
        {"minimum of a period running into the schedule", between(Date(2001, 7, 1), Date(2002, 7, 1)), false, 0},
        {"maximum of a period before the schedule", between(Date(2001, 1, 1), Date(2001, 7, 1)), true, 0},
        {"maximum of a period of no length", between(Date(2003, 7, 1), Date(2003, 7, 1)), true, 120},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fromExtreme(c.time, c.maximum), c.expected) << "from dates: " << c.label;
        EXPECT_EQ(toExtreme(c.time, c.maximum), c.expected) << "to dates: " << c.label;
    }
}

// Of equal from-dates the later position holds; of equal to-dates the earlier.
TEST_F(SteppedLevelsTest, OfEqualDatesOnlyOneStepHolds)
{
    fill(fromDates, {Date(2002, 1, 1), Date(2003, 1, 1), Date(2003, 1, 1)});
    fill(toDates, {Date(2003, 1, 1), Date(2003, 1, 1), Date(2004, 1, 1)});
    fill(levels, {100.0, 120.0, 130.0});
    const TimePeriod across2003 = between(Date(2002, 7, 1), Date(2003, 7, 1));
    EXPECT_EQ(fromExtreme(across2003, true), 130);
    EXPECT_EQ(fromExtreme(across2003, false), 100);
    EXPECT_EQ(toExtreme(across2003, true), 130);
    EXPECT_EQ(toExtreme(across2003, false), 100);
}

TEST_F(SteppedLevelsTest, WithNoStepDatesTheLeastAndGreatestLevelsAreZero)
{
    fromDates.dimension(0);
    toDates.dimension(0);
    const TimePeriod year2003 = between(Date(2003, 1, 1), Date(2004, 1, 1));
    for (bool maximum : {false, true}) {
        EXPECT_EQ(fromExtreme(year2003, maximum), 0.0) << maximum;
        EXPECT_EQ(toExtreme(year2003, maximum), 0.0) << maximum;
    }
    EXPECT_TRUE(tracedLast("TALevelsMM:  : CalcdLevel=0")) << traceText();
}

// They check Base alone, as the last worksheet call left it: not DayCount.
TEST_F(SteppedLevelsTest, TheLeastAndGreatestLevelsCheckBaseAlone)
{
    const TimePeriod year2003 = between(Date(2003, 1, 1), Date(2004, 1, 1));
    args::DayCount() = 150;
    EXPECT_EQ(fromExtreme(year2003, true), 120);
    args::Base() = -1;
    EXPECT_EQ(failureText<errlibmin>([&] { toExtreme(year2003, true); }),
              "Error LIB17: Value less than minimum allowed value TALevelsMM: Variable Base. ");
}

TEST_F(SteppedLevelsTest, FewerLevelsThanDatesFailWhereAMissingLevelIsRead)
{
    levels.dimension(2);
    EXPECT_THROW(fromExtreme(between(Date(2002, 7, 1), Date(2004, 7, 1)), true), outofrange);
}

// Generated schedules checked against what the test computes by itself: the level at a date by
// a plain search for the step in force, the time average as the sum of Con over the pieces of
// the period between the dates where the level changes, over the period's years, and the least
// and greatest levels as a scan of the level at the period's start and at every date inside it
// where the level changes.
class GeneratedSchedulesTest : public LevelsOverPeriodTest {
protected:
    struct Schedule {
        std::vector<Date> dates;
        std::vector<double> levels;
        Date bound;  // FinishLevel or StartLevels
    };

    static Date dateAt(std::mt19937& random, int days)
    {
        return Date(2000, 1, 1).plusDays(std::uniform_int_distribution<int>(0, days)(random));
    }

    static Schedule generate(std::mt19937& random)
    {
        Schedule schedule;
        const int n = std::uniform_int_distribution<int>(1, 6)(random);
        for (int i = 0; i < n; ++i)
            schedule.dates.push_back(dateAt(random, 3000));
        std::sort(schedule.dates.begin(), schedule.dates.end());
        // Now and then two steps on one date.
        if (n > 1 && random() % 4 == 0)
            schedule.dates[1] = schedule.dates[0];
        for (int i = 0; i < n; ++i)
            schedule.levels.push_back(std::uniform_int_distribution<int>(-20, 150)(random));
        schedule.bound = dateAt(random, 3200);
        return schedule;
    }

    static double fromLevelAt(const Schedule& s, const Date& d)
    {
        if (d >= s.bound)
            return 0.0;
        double level = 0.0;
        for (std::size_t i = 0; i < s.dates.size(); ++i)
            if (s.dates[i] <= d)
                level = s.levels[i];
        return level;
    }
    static double toLevelAt(const Schedule& s, const Date& d)
    {
        if (d < s.bound)
            return 0.0;
        for (std::size_t i = 0; i < s.dates.size(); ++i)
            if (s.dates[i] > d)
                return s.levels[i];
        return 0.0;
    }
    // The dates where the level may change: the step dates and the bound.
    static std::vector<Date> changes(const Schedule& s)
    {
        std::vector<Date> dates = s.dates;
        dates.push_back(s.bound);
        std::sort(dates.begin(), dates.end());
        return dates;
    }
    template <class LevelAt>
    static double scanned(const TimePeriod& time, const Schedule& s, bool maximum, LevelAt levelAt)
    {
        double result = levelAt(s, time.start());
        for (const Date& d : changes(s)) {
            if (d > time.start() && d < time.finish()) {
                const double level = levelAt(s, d);
                result = maximum ? std::max(result, level) : std::min(result, level);
            }
        }
        return result;
    }
    static void load(const Schedule& s, DateRange& dates, NumberRange& levels)
    {
        dates.dimension(static_cast<int>(s.dates.size()));
        levels.dimension(static_cast<int>(s.levels.size()));
        for (std::size_t i = 0; i < s.dates.size(); ++i) {
            dates.set(static_cast<int>(i) + 1, s.dates[i]);
            levels.set(static_cast<int>(i) + 1, s.levels[i]);
        }
    }
    static TimePeriod generatedPeriod(std::mt19937& random)
    {
        Date a = dateAt(random, 3400);
        Date b = dateAt(random, 3400);
        if (b < a)
            std::swap(a, b);
        return between(a, b);
    }
};

// The time average is what the levels accrue, piece by piece between the dates where the level
// changes, over the period's years; over a period of no length it is the level at its start.
TEST_F(GeneratedSchedulesTest, TheTimeAverageIsTheAccruedAmountOverThePeriodsYears)
{
    TraceWindow::switchOff();
    std::mt19937 random(2106);
    DateRange dates;
    NumberRange levels;
    AnnSeq sequence;
    for (int trial = 0; trial < 300; ++trial) {
        const Schedule s = generate(random);
        load(s, dates, levels);
        TimePeriod time = generatedPeriod(random);
        if (trial % 10 == 0)
            time = between(time.start(), time.start());
        const int dayCount = trial % 2 == 0 ? decimalMonths : actualDays365;
        SCOPED_TRACE("trial " + std::to_string(trial) + ", period " + time.toText());
        ErrorContext context("test", "");
        const double years = time.dayCountYears(dayCount, sequence, false, context);
        const std::vector<Date> pieces = changes(s);
        const auto average = [&](auto levelAt) {
            if (years == 0.0)
                return levelAt(s, time.start());
            double accrued = 0.0;
            for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
                accrued += Con(time, pieces[i], pieces[i + 1], levelAt(s, pieces[i]), dayCount, sequence);
            return accrued / years;
        };
        const double fromExpected = time.start() > s.bound ? 0.0 : average(fromLevelAt);
        const double toExpected = time.finish() < s.bound ? 0.0 : average(toLevelAt);
        EXPECT_NEAR(FALevels(time, s.bound, dates, levels, 0, dayCount, periods), fromExpected, 1e-9)
            << "from dates";
        EXPECT_NEAR(TALevels(time, s.bound, dates, levels, 0, dayCount, periods), toExpected, 1e-9) << "to dates";
    }
}

// The level on a date is that of the step a plain search finds in force.
TEST_F(GeneratedSchedulesTest, TheLevelOnADateIsTheStepInForce)
{
    TraceWindow::switchOff();
    std::mt19937 random(2108);
    DateRange dates;
    NumberRange levels;
    for (int trial = 0; trial < 300; ++trial) {
        const Schedule s = generate(random);
        load(s, dates, levels);
        // Now and then exactly on a step date or on the bound.
        Date theDate = dateAt(random, 3400);
        if (trial % 3 == 0)
            theDate = s.dates[static_cast<std::size_t>(trial) % s.dates.size()];
        if (trial % 7 == 0)
            theDate = s.bound;
        SCOPED_TRACE("trial " + std::to_string(trial) + ", date " + theDate.toText());
        EXPECT_EQ(FLevels(theDate, s.bound, dates, levels), fromLevelAt(s, theDate)) << "FLevels";
        EXPECT_EQ(TLevels(theDate, s.bound, dates, levels), toLevelAt(s, theDate)) << "TLevels";
    }
}

TEST_F(GeneratedSchedulesTest, TheLeastAndGreatestLevelsAreAScanOfTheLevelsInForce)
{
    TraceWindow::switchOff();
    std::mt19937 random(2107);
    DateRange dates;
    NumberRange levels;
    for (int trial = 0; trial < 300; ++trial) {
        const Schedule s = generate(random);
        load(s, dates, levels);
        const TimePeriod time = generatedPeriod(random);
        SCOPED_TRACE("trial " + std::to_string(trial) + ", period " + time.toText());
        for (bool maximum : {false, true}) {
            EXPECT_EQ(FALevelsMM(time, s.bound, dates, levels, maximum), scanned(time, s, maximum, fromLevelAt))
                << "from dates, maximum " << maximum;
            EXPECT_EQ(TALevelsMM(time, s.bound, dates, levels, maximum), scanned(time, s, maximum, toLevelAt))
                << "to dates, maximum " << maximum;
        }
    }
}

}  // namespace
