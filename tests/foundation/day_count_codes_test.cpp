/*
 * Checks how a day-count code splits into a main and a stub convention, and how each code is
 * described in words.
 */
#include "foundation/day_count_codes.h"

#include <gtest/gtest.h>

namespace {

const std::string defaultText = "Default: Actual Days/Actual Days In Month ('Decimal Year')";

TEST(SplitTensUnits, CodesFromTenSplitIntoMainAndStub)
{
    struct Case {
        int code, main, stub;
    };
    // Codes below 10, including 0 and -1, put the code itself in both main and stub. From 10 the
    // tens go to main and the units to stub, so 64 gives 6 and 4, and 100 gives 10 and 0.
    const Case cases[] = {{9, 9, 9}, {10, 1, 0}, {99, 9, 9}, {0, 0, 0}, {-1, -1, -1}, {64, 6, 4}, {100, 10, 0}};
    for (const auto& c : cases) {
        // 77 is no expected result, so a case that left either output unwritten would fail.
        int main = 77, stub = 77;
        splitTensUnits(c.code, main, stub);
        EXPECT_EQ(main, c.main) << "code " << c.code;
        EXPECT_EQ(stub, c.stub) << "code " << c.code;
    }
}

TEST(DescribeDayCount, NamesTheConventionsOfACode)
{
    struct Case {
        int code;
        std::string expected;
    };
    // Single-digit codes name one convention, and 7 and -1 get the default. Larger codes name both
    // parts, so 100's main part, 10, gets the default text.
    const Case cases[] = {
        {0, "30/360"},
        {1, "Actual/Actual (365 or 366)"},
        {2, "Actual Days/360"},
        {3, "Actual Days/365"},
        {4, "30/360 (European)"},
        {5, "Actual Days/Actual Days In Month ('Decimal Year')"},
        {6, "Actual/Actual (Within Period)"},
        {7, defaultText},
        {-1, defaultText},
        {10, "Main Period:Actual/Actual (365 or 366). Stub Periods:30/360."},
        {15, "Main Period:Actual/Actual (365 or 366). Stub Periods:Actual Days/Actual Days In Month ('Decimal "
             "Year')."},
        {64, "Main Period:Actual/Actual (Within Period). Stub Periods:30/360 (European)."},
        {100, "Main Period:" + defaultText + ". Stub Periods:30/360."},
    };
    for (const auto& c : cases) EXPECT_EQ(describeDayCount(c.code), c.expected) << "code " << c.code;
}

}  // namespace
