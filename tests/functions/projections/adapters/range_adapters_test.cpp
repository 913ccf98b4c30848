/*
 * Checks two range adapters. LookUpB must translate each older lookup switch into the current
 * LookupNum switch, reject any other value with LIB22 before any lookup is traced, and search the
 * same way on inputs sorted either way. SIndex must agree with SumSubRange, trace its result, and
 * fail on the iStart argument variable.
 */
#include "functions/projections/adapters/range_adapters.h"

#include "addin/argument_variables.h"
#include "functions/ranges/lookups/lookup.h"
#include "functions/ranges/sums/range_sums.h"
#include "tests/functions/projections/rent_fixture.h"

namespace {

class RangeAdaptersTest : public RoutineTest {
protected:
    // The same four inputs run in both orders, so each case shows the search does not depend on
    // sort order. outputs gives the value found at each position.
    const RentAmounts rising = amountsOf({1, 2, 3, 4});
    const RentAmounts falling = amountsOf({4, 3, 2, 1});
    const RentAmounts outputs = amountsOf({10, 20, 30, 40});
};

// Each older switch makes the search of its current switch, on a list in either order.
TEST_F(RangeAdaptersTest, OlderLookupSwitchesSearchAsTheirCurrentOnes)
{
    struct Case {
        int older;
        int current;
        double input;
        double fromRising;
        double fromFalling;
    };
    const Case cases[] = {
        // at most 2.5, the largest: 2
        {0, 0, 2.5, 20, 30},
        {10, 0, 2.5, 20, 30},
        // at least 2.5, the smallest: 3
        {21, 2, 2.5, 30, 20},
        {30, 6, 3, 30, 20},
        {31, 4, 3, 30, 20},
        // not 4, from the largest down: 3; not 1, from the smallest up: 2
        {40, 7, 4, 30, 20},
        {41, 5, 1, 20, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LookUpB(rising, outputs, c.input, c.older), c.fromRising) << "switch " << c.older;
        EXPECT_EQ(LookUpB(falling, outputs, c.input, c.older), c.fromFalling) << "switch " << c.older;
        // This third check ties the older switch to the current switch named in the case, whatever
        // the input's order.
        EXPECT_EQ(LookUpB(rising, outputs, c.input, c.older), LookupNum(rising, outputs, c.input, c.current))
            << "switch " << c.older;
    }
}

TEST_F(RangeAdaptersTest, AnUnknownSwitchIsIllegal)
{
    for (const int older : {1, 2, 20, 42, -10}) {
        // The trace is cleared on each pass, so the empty-trace check sees only this call.
        TraceWindow::clear();
        EXPECT_EQ(failureText([&] { LookUpB(rising, outputs, 2, older); }),
                  "Error LIB22: Illegal Switch LookUpB: Message: Look_UpSwitch = " + std::to_string(older) + ". ");
        EXPECT_EQ(traceText(), "") << "no lookup was made";
    }
}

TEST_F(RangeAdaptersTest, SIndexSumsARunOfPositions)
{
    // 50 is 20 + 30, the second and third of the outputs.
    EXPECT_EQ(SIndex(outputs, 2, 3), 50);
    // 0 to 9 runs past the four outputs, so whatever SumSubRange does with such bounds, SIndex
    // must do the same.
    EXPECT_EQ(SIndex(outputs, 0, 9), SumSubRange(outputs, 0, 9));
    // 100 is all four outputs, from the call on the line above.
    EXPECT_TRUE(tracedLast("SIndex:  : Result=100")) << traceText();
    // The arguments match the call that passed at the top of this test, so this failure comes from
    // the iStart argument variable, not from a parameter.
    args::iStart() = -1;
    EXPECT_EQ(failureText([&] { SIndex(outputs, 2, 3); }),
              "Error LIB17: Value less than minimum allowed value SIndex: Variable iStart. ");
}

}  // namespace
