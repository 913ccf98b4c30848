// Levels over a period reduced by the level switch: one level over a window, and levels stepping
// from or up to given dates, with their least and greatest levels within a period.
#include "functions/projections/levels/levels_over_period.h"

#include <string>

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/time_period.h"
#include "foundation/errors.h"
#include "tests/functions/routine_fixture.h"

namespace {

// Builds a period from two dates by setDates alone; the cases below treat it as running from start
// up to, but not including, finish.
TimePeriod period(const Date& start, const Date& finish)
{
    TimePeriod p;
    p.setDates(start, finish);
    return p;
}

// Every ALevel call in this file passes this same value in the same argument place.
const int decimalMonths = 5;

class LevelsOverPeriodTest : public RoutineTest {
protected:
    // A default sequence that every ALevel call receives unchanged.
    AnnSeq periods;
};

// A level of 100 from 1 March to 1 June 2002.
class OneLevelTest : public LevelsOverPeriodTest {
protected:
    // Fixes the window, the level, decimalMonths and the sequence, so that each case varies only
    // the period and the switch.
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
    const TimePeriod year2002 = period(Date(2002, 1, 1), Date(2003, 1, 1));
    const TimePeriod januaryToApril = period(Date(2002, 1, 1), Date(2002, 4, 1));
    const TimePeriod marchToJune = period(march, june);
    const TimePeriod aprilToJune = period(Date(2002, 4, 1), june);
    struct Case {
        const char* label;
        TimePeriod time;
        int levelSwitch;
        double expected;
    };
    // Worked cases: January to April under switch 0 has one of its three months inside the window,
    // so 100/3. Under switch 1 the ends are 0 on 1 January and 100 on 1 April, so 50. Switches 4
    // and 5 take the least and greatest level in force, and any switch outside 0 to 5 gives 0.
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
        {"maximum of a period ending on Start", period(Date(2002, 1, 1), march), 5, 0},
        {"switch 6 is no switch", marchToJune, 6, 0},
        {"switch -1 is no switch", marchToJune, -1, 0},
    };
    // The comparison allows a tolerance because fractions such as 100/3 are not exact in a double.
    for (const Case& c : cases) {
        EXPECT_NEAR(aLevel(c.time, c.levelSwitch), c.expected, 1e-12) << c.label;
    }
}

TEST_F(OneLevelTest, EveryResultIsTracedAsTheCalcdLevel)
{
    // Clearing before each call lets tracedLast see only that call's line. On March to June only
    // switch 2 gives 100, while -1 and 6 give 0.
    for (int levelSwitch : {-1, 2, 6}) {
        TraceWindow::clear();
        aLevel(period(march, june), levelSwitch);
        const std::string result = levelSwitch == 2 ? "100" : "0";
        EXPECT_TRUE(tracedLast("ALevel:  : CalcdLevel=" + result)) << levelSwitch << "\n" << traceText();
    }
}

// A period that measures no time has nothing to divide its amount by: it keeps the level in
// force as it starts instead of averaging to 0.
TEST_F(OneLevelTest, TheTimeAverageOfAPeriodOfNoLengthIsTheLevelAtItsStart)
{
    const Date april(2002, 4, 1);
    // 1 April lies inside the window, so the level is kept. 1 June is Finish and lies outside the
    // half-open window, so the result is 0.
    EXPECT_EQ(aLevel(period(april, april), 0), level);
    EXPECT_TRUE(traced("ALevel:  : Timeperiod of zero length, returning the level at its start.")) << traceText();
    EXPECT_EQ(aLevel(period(june, june), 0), 0.0);
}

// Base and DayCount come from the argument variables as they were last left, not from ALevel's own
// arguments. The Base case keeps DayCount at 5, within bounds, so that only the Base check can
// fail.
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
    // Both variables are set on every case, so a value from an earlier case cannot decide a later
    // one.
    for (const Case& c : cases) {
        args::Base() = c.base;
        args::DayCount() = c.dayCount;
        try {
            aLevel(period(march, june), 2);
            ADD_FAILURE() << c.label << ": no error";
        } catch (const cls_exception& error) {
            EXPECT_EQ(error.fullText(), c.fullText) << c.label;
        }
    }
}

}  // namespace
