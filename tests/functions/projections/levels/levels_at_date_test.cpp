// The level in force on one date: of one level over a window, of levels stepping at given dates,
// and of grown or forecast stepped levels.
#include "functions/projections/levels/levels_at_date.h"

#include <string>

#include "foundation/calendar/date.h"
#include "foundation/errors.h"
#include "tests/functions/periods_and_ranges.h"
#include "tests/functions/routine_fixture.h"

namespace {

class LevelsAtDateTest : public RoutineTest {};

TEST_F(LevelsAtDateTest, OneLevelHoldsFromItsStartUpToItsFinish)
{
    const Date start(2002, 3, 1), finish(2002, 6, 1);
    struct Case {
        const char* label;
        Date theDate;
        double expected;
    };
    const Case cases[] = {
        {"on Start", start, 7.5},
        {"inside", Date(2002, 5, 31), 7.5},
        {"on Finish", finish, 0},
        {"the day before Start", Date(2002, 2, 28), 0},
        {"the null date", Date(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level(c.theDate, start, finish, 7.5), c.expected) << c.label;
}

TEST_F(LevelsAtDateTest, OneLevelTracesTheLevelOverThePeriodThenItsOwn)
{
    Level(Date(2002, 3, 1), Date(2002, 3, 1), Date(2002, 6, 1), 7.5);
    EXPECT_EQ(traceText(), "ALevel:  : CalcdLevel=7.5\r\n"
                           "Level:  : CalcdLevel=7.5\r\n");
}

// The routine over the period checks DayCount although the day count it is handed is fixed.
TEST_F(LevelsAtDateTest, OneLevelFailsOnADayCountAnEarlierCallLeftOutOfRange)
{
    args::DayCount() = 150;
    EXPECT_EQ(failureText<errlibmax>([&] { Level(Date(2002, 3, 1), Date(2002, 3, 1), Date(2002, 6, 1), 7.5); }),
              "Error LIB16: Value greater than maximum allowed value ALevel: Variable DayCount. ");
}


// Levels of 100 from 1 January 2002 and 120 from 1 January 2003, until 1 January 2005; or, up to
// given dates, 100 until 1 January 2003 and 120 until 1 January 2005, from 1 January 2002.
class SteppedLevelsAtDateTest : public LevelsAtDateTest {
protected:
    void SetUp() override
    {
        LevelsAtDateTest::SetUp();
        fill(fromDates, {Date(2002, 1, 1), Date(2003, 1, 1)});
        fill(toDates, {Date(2003, 1, 1), Date(2005, 1, 1)});
        fill(levels, {100.0, 120.0});
    }
    const Date start{2002, 1, 1};
    const Date finish{2005, 1, 1};
    DateRange fromDates;
    DateRange toDates;
    NumberRange levels;
};

TEST_F(SteppedLevelsAtDateTest, TheLevelOfTheStepInForce)
{
    struct Case {
        const char* label;
        Date theDate;
        double expected;
    };
    const Case cases[] = {
        {"before the first step", Date(2001, 12, 31), 0},
        {"on the first step", start, 100},
        {"on the second step's date", Date(2003, 1, 1), 120},
        {"the day before the end", Date(2004, 12, 31), 120},
        {"on the end", finish, 0},
        {"after the end", Date(2005, 1, 2), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FLevels(c.theDate, finish, fromDates, levels), c.expected) << "FLevels " << c.label;
        EXPECT_EQ(TLevels(c.theDate, start, toDates, levels), c.expected) << "TLevels " << c.label;
    }
}

// On Finish the period is not beyond it and finds no level; a day later it is, with the note of
// the routine over the period, which then writes no line of its own.
TEST_F(SteppedLevelsAtDateTest, OnFinishNoLevelADayLaterTheNoteToo)
{
    FLevels(finish, finish, fromDates, levels);
    EXPECT_EQ(traceText().find("falls beyond"), std::string::npos) << traceText();
    EXPECT_TRUE(tracedLast("FALevels:  : CalcdLevel=0\r\nFLevels:  : CalcdLevel=0")) << traceText();
    TraceWindow::clear();
    FLevels(finish.plusDays(1), finish, fromDates, levels);
    EXPECT_EQ(traceText(), "FALevels:  : Timeperiod (2-January-2005 to 2-January-2005) falls beyond FinishLevel "
                           "(1-January-2005) date, leading to zero result.\r\n"
                           "FLevels:  : CalcdLevel=0\r\n");
}

// Positions are counted by Levels: dates beyond the last level are ignored, levels beyond the
// last date fail where their date is read.
TEST_F(SteppedLevelsAtDateTest, UnequalRangesCountByTheLevels)
{
    const Date mid2003(2003, 7, 1);
    levels.dimension(1);
    EXPECT_EQ(FLevels(mid2003, finish, fromDates, levels), 100);
    fill(levels, {100.0, 120.0, 90.0});
    EXPECT_THROW(FLevels(mid2003, finish, fromDates, levels), outofrange);
    fromDates.dimension(0);
    EXPECT_THROW(FLevels(mid2003, finish, fromDates, levels), outofrange);
    EXPECT_EQ(FLevels(finish, finish, fromDates, levels), 0);
    levels.dimension(0);
    EXPECT_EQ(FLevels(mid2003, finish, fromDates, levels), 0);
}

}  // namespace
