/*
 * Checks AGrow, which reduces a value grown from 100 at 10 % a year over a time period to one
 * level chosen by a switch: 2 the value at the start, 3 at the finish, 1 the mean of the two, 0
 * the time average, and 0 for any other switch. The fixture sets the schedule before each test and
 * routes every call through aGrow. Tests also check the traced result and that bad variables fail
 * before anything is traced.
 */
#include "functions/projections/growth/grown_level.h"

#include "tests/functions/projections/schedule_fixture.h"
#include "tests/functions/day_count_codes.h"

namespace {

// 100 growing 10 % a year from 1 January 2000, reviewed yearly: 121 through 2002, 133.1 in 2003.
class GrownLevelTest : public ScheduleTest {
protected:
    void SetUp() override
    {
        ScheduleTest::SetUp();
        schedule({Date(2000, 1, 1)}, {0.1});
    }
    // reviewMonths defaults to 12, so the level changes only on 1 January; the day count is
    // decimal months.
    double aGrow(const TimePeriod& time, int levelSwitch, int reviewMonths = 12)
    {
        return AGrow(time, 100, growthDates, growthRates, levelSwitch, reviewMonths, decimalMonths, periods);
    }

    const TimePeriod year2002 = monthsFrom(Date(2002, 1, 1), 12);
};

TEST_F(GrownLevelTest, LevelOfTheSwitch)
{
    struct Case {
        const char* label;
        TimePeriod time;
        int levelSwitch;
        double level;
    };
    // The finish of year2002 is 1 January 2003, a review date, so switch 3 reads 133.1; the mean
    // of the ends is (121 + 133.1) / 2 = 127.05.
    const Case cases[] = {
        {"the value at the start", year2002, 2, 121},
        {"the value at the finish", year2002, 3, 133.1},
        {"the mean of the ends", year2002, 1, 127.05},
        // Reviewed on 1 January, the value is 121 all year.
        {"the time average", year2002, 0, 121},
        // 121 for the first half, 133.1 for the second.
        {"the time average across a review", between(Date(2002, 7, 1), Date(2003, 7, 1)), 0, 127.05},
        {"a period of no length: the value at its start", monthsFrom(Date(2002, 6, 1), 0), 0, 121},
        {"an unknown switch", year2002, 4, 0},
        {"a negative switch", year2002, -1, 0},
    };
    for (const Case& c : cases) {
        TraceWindow::clear();
        EXPECT_NEAR(aGrow(c.time, c.levelSwitch), c.level, 1e-9) << c.label;
        // A second call makes its own result the last line traced, compared through the same text
        // conversion.
        EXPECT_TRUE(tracedLast("AGrow:  : Result=" + doubleToText(aGrow(c.time, c.levelSwitch)))) << c.label;
    }
}

TEST_F(GrownLevelTest, NoGrowthRatesLeaveTheStartingValue)
{
    schedule({}, {});
    for (const int levelSwitch : {1, 2, 3})
        EXPECT_EQ(aGrow(year2002, levelSwitch), 100) << levelSwitch;
}

TEST_F(GrownLevelTest, TheAverageWidensItsWindowByTheReviewYears)
{
    aGrow(year2002, 0, 6);
    EXPECT_TRUE(traced("DpY:  : DateResult=1-January-2009")) << traceText();
    EXPECT_TRUE(traced("DpY:  : DateResult=1-January-1996")) << traceText();
}

TEST_F(GrownLevelTest, ChecksDayCountAndReviewMonthsVariables)
{
    // Setting DayCount back to 5 restores an accepted value before ReviewMonthsOpt is tested.
    args::DayCount() = -1;
    EXPECT_EQ(failureText([&] { aGrow(year2002, 2); }),
              "Error LIB17: Value less than minimum allowed value AGrow: Variable DayCount. ");
    args::DayCount() = 5;
    args::ReviewMonthsOpt() = 1001;
    EXPECT_EQ(failureText([&] { aGrow(year2002, 2); }),
              "Error LIB16: Value greater than maximum allowed value AGrow: Variable ReviewMonthsOpt. ");
    EXPECT_EQ(traceText(), "");
}

}  // namespace
