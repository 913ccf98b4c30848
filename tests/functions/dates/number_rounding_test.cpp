/*
 * Tests SFloor, SCeiling and SRound, which move a value onto the grid of points offset + k·|step|.
 * With a positive step, a value already on the grid stays put and halfway values go up. With a
 * negative step, floor and ceiling move strictly past a grid value and halfway values go down. A
 * zero step returns the value unchanged, and each call traces its RoundedValue line. The table
 * cases are backed by a random check against a brute-force search of the grid.
 */
#include "functions/dates/number_rounding.h"

#include <cmath>
#include <limits>
#include <random>

#include "tests/functions/routine_fixture.h"

namespace {

class NumberRoundingTest : public RoutineTest {};

TEST_F(NumberRoundingTest, OntoTheGridOfASignedStep)
{
    struct Case {
        const char* label;
        // All three routines share this signature, so one table can drive them all.
        double (*routine)(const double&, const double&, const double&);
        double value, step, offset, expected;
    };
    // Take the offset grid with step 5 and offset 1, whose points are 1, 6, 11 and so on: 7 floors
    // to 6, and 8 rounds to 6, being 2 from it against 3 from 11.
    const Case cases[] = {
        {"floor, between points", SFloor, 7, 5, 0, 5},
        {"floor, on a point", SFloor, 10, 5, 0, 10},
        {"floor, on a point, negative step: strictly below", SFloor, 10, -5, 0, 5},
        {"floor, between points, negative step", SFloor, 7, -5, 0, 5},
        {"floor, offset grid", SFloor, 7, 5, 1, 6},
        {"floor, below zero", SFloor, -7, 5, 0, -10},
        {"ceiling, between points", SCeiling, 7, 5, 0, 10},
        {"ceiling, on a point", SCeiling, 10, 5, 0, 10},
        {"ceiling, on a point, negative step: strictly above", SCeiling, 10, -5, 0, 15},
        {"round, halfway goes up", SRound, 7.5, 5, 0, 10},
        {"round, halfway goes down, negative step", SRound, 7.5, -5, 0, 5},
        {"round, halfway below zero goes up", SRound, -2.5, 1, 0, -2},
        {"round, halfway below zero goes down, negative step", SRound, -2.5, -1, 0, -3},
        {"round, offset grid", SRound, 8, 5, 1, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.routine(c.value, c.step, c.offset), c.expected) << c.label;
}

TEST_F(NumberRoundingTest, AZeroStepLeavesTheValue)
{
    for (const double value : {7.3, -2.5, 0.0, 1e300})
        for (const auto routine : {SFloor, SCeiling, SRound}) EXPECT_EQ(routine(value, 0, 3), value);
    SRound(7.3, 0, 3);
    EXPECT_TRUE(tracedLast("SRound:  : RoundedValue=7.3"));
}

TEST_F(NumberRoundingTest, EachRoutineTracesItsRoundedValue)
{
    SFloor(7, 5, 0);
    SCeiling(7, 5, 0);
    SRound(1234.5678, 0.01, 0);
    // Each result line ends in a carriage return and line feed, and SRound to a step of 0.01
    // prints 1234.57.
    EXPECT_EQ(traceText(), "SFloor:  : RoundedValue=5\r\nSCeiling:  : RoundedValue=10\r\n"
                           "SRound:  : RoundedValue=1234.57\r\n");
}

// Quarters are exact in binary, so every grid point and every halfway value is held exactly and
// the grid can be searched point by point.
TEST_F(NumberRoundingTest, AgreeWithASearchOfTheGrid)
{
    TraceWindow::switchOff();
    std::mt19937 generator(3108);
    std::uniform_int_distribution<int> quarters(-400, 400);
    std::uniform_int_distribution<int> stepQuarters(-20, 20);
    const double inf = std::numeric_limits<double>::infinity();
    for (int trial = 0; trial < 5000; ++trial) {
        const double value = quarters(generator) / 4.0;
        const double offset = quarters(generator) / 4.0;
        const double step = stepQuarters(generator) / 4.0;
        if (step == 0)
            continue;
        const double s = std::fabs(step);
        double atOrBelow = -inf, below = -inf, atOrAbove = inf, above = inf;
        // Steps are at least a quarter, so k up to ±2000 reaches at least ±500 from an offset
        // within ±100, which always brackets a value within ±100.
        for (int k = -2000; k <= 2000; ++k) {
            const double point = offset + k * s;
            if (point <= value) atOrBelow = std::max(atOrBelow, point);
            if (point < value) below = std::max(below, point);
            if (point >= value) atOrAbove = std::min(atOrAbove, point);
            if (point > value) above = std::min(above, point);
        }
        // Nearest: a value halfway between goes to the larger point for a positive step and
        // to the smaller for a negative one.
        const double down = value - atOrBelow;
        const double up = atOrAbove - value;
        const double nearest = down < up ? atOrBelow : up < down ? atOrAbove : step > 0 ? atOrAbove : atOrBelow;
        // A negative step asks for the point strictly below, so a value on the grid drops by one
        // step.
        ASSERT_EQ(SFloor(value, step, offset), step > 0 ? atOrBelow : below) << value << " " << step << " " << offset;
        // Likewise, a negative step asks for the point strictly above, so a value on the grid
        // rises by one step.
        ASSERT_EQ(SCeiling(value, step, offset), step > 0 ? atOrAbove : above) << value << " " << step << " " << offset;
        ASSERT_EQ(SRound(value, step, offset), nearest) << value << " " << step << " " << offset;
    }
}

}  // namespace
