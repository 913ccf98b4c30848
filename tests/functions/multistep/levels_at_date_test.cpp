// The level in force on one date: of one level over a window, of levels stepping at given dates,
// and of grown or forecast stepped levels.
#include "functions/projections/levels/levels_at_date.h"

#include "foundation/calendar/date.h"
#include "foundation/errors.h"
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
    try {
        Level(Date(2002, 3, 1), Date(2002, 3, 1), Date(2002, 6, 1), 7.5);
        ADD_FAILURE() << "no error";
    } catch (const errlibmax& error) {
        EXPECT_EQ(error.fullText(), "Error LIB16: Value greater than maximum allowed value ALevel: Variable DayCount. ");
    }
}

}  // namespace
