/*
 * Checks the position-based routines PickNum, PickMatrix and SeekNum and the order-statistic
 * routine SortPick, all of which count positions from 1. Successful calls are checked for their
 * result and trace line, and failures for their exact error text. SortPick reorders the range it
 * is given, so the tests also check how it leaves that range, both after a pick and after a
 * refused position. The last case shows that both PickNum and SortPick check the shared variable
 * WhichOne whatever position is passed.
 */
#include "functions/ranges/lookups/picks.h"

#include <algorithm>
#include <vector>

#include "tests/functions/ranges/range_test_support.h"

namespace {

class PicksTest : public RoutineTest {};

TEST_F(PicksTest, PickNumTakesAPositionFromOne)
{
    const NumberRange values = numbers({4, 5, 6});
    // Position 1 is the first value, so position 3 of 3 is the last.
    EXPECT_EQ(PickNum(1, values), 4);
    EXPECT_EQ(PickNum(3, values), 6);
    EXPECT_TRUE(tracedLast("PickNum:  : OutputValue=6"));
    // A position past the end gives the bare out-of-range text, while 0 gets a message citing it
    // against the count.
    EXPECT_EQ(failureText([&] { PickNum(4, values); }), "Error INP02: Out Of Range PickNum: ");
    EXPECT_EQ(failureText([&] { PickNum(0, values); }),
              "Error INP02: Out Of Range PickNum: Message: WhichOne must lie from 1 to the number of values (0 of 3). ");
}

TEST_F(PicksTest, PickMatrixReadsRowByRow)
{
    const NumberRange matrix = numbers({11, 12, 13, 21, 22, 23}, 3);
    // The arguments are matrix, column, row over a row-major layout: column 2 of row 2 is flat
    // position (2-1)*3+2 = 5, which holds 22.
    EXPECT_EQ(PickMatrix(matrix, 2, 2), 22);
    // Column 4 of row 1 is flat position 4, the first value of row 2.
    EXPECT_EQ(PickMatrix(matrix, 4, 1), 21) << "a column beyond the width runs into the next row";
    EXPECT_TRUE(tracedLast("PickMatrix:  : Result=21"));
    // Row 3 reaches flat position 7 of 6, and column 0 is refused; both report out of range.
    EXPECT_NE(failureText([&] { PickMatrix(matrix, 1, 3); }).find("Error INP02: Out Of Range "), std::string::npos);
    EXPECT_NE(failureText([&] { PickMatrix(matrix, 0, 1); }).find("Error INP02: Out Of Range "), std::string::npos);
}

TEST_F(PicksTest, SeekNumTakesTheFirstExactMatch)
{
    // 3 is first met at position 1, so the result is 30, not the 31 at position 3.
    EXPECT_EQ(SeekNum(numbers({3, 1, 3}), numbers({30, 10, 31}), 3), 30);
    EXPECT_EQ(SeekNum(numbers({3, 1, 3}), numbers({30, 10, 31}), 1), 10);
    EXPECT_EQ(failureText([] { SeekNum(numbers({3, 1}), numbers({30, 10}), 2); }),
              "Error LIB21: Lookup failed SeekNum: ");
    // The 1 sits at list position 2, beyond the single output, so the call reports a failed lookup
    // rather than an out-of-range read.
    EXPECT_EQ(failureText([] { SeekNum(numbers({3, 1}), numbers({30}), 1); }), "Error LIB21: Lookup failed SeekNum: ")
        << "the scan covers the outputs' positions only";
    // With two outputs and a one-value list, the scan reaches list position 2 and fails out of
    // range.
    EXPECT_NE(failureText([] { SeekNum(numbers({3}), numbers({30, 10}), 1); }).find("Error INP02: Out Of Range "),
              std::string::npos);
}

// The k-th element of a sorted copy, for every k of lists with repeats, runs and reversals; the
// range is left with nothing larger before k and nothing smaller after it.
TEST_F(PicksTest, SortPickIsTheKthElementOfASortedCopy)
{
    // The lists cover sizes from 1 to 15, duplicates, an all-equal list, a strictly descending
    // list, and negative and fractional values.
    const std::vector<std::vector<double>> lists = {
        {5, 1, 4, 2, 3}, {1}, {2, 1}, {1, 2}, {7, 7, 7, 7}, {9, 8, 7, 6, 5, 4, 3, 2, 1},
        {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9}, {-1, 0.5, -1, 2, 0.5, 2, -3},
    };
    for (const auto& list : lists) {
        std::vector<double> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        for (int k = 1; k <= static_cast<int>(list.size()); ++k) {
            // A fresh range is rebuilt for every k because SortPick reorders the one it is given.
            NumberRange range;
            range.dimension(static_cast<int>(list.size()));
            for (int i = 1; i <= range.length(); ++i) range.set(i, list[i - 1]);
            const double picked = SortPick(k, range);
            EXPECT_EQ(picked, sorted[k - 1]) << "k=" << k << " of " << list.size();
            // Only the partition around position k is checked, not the order within each side.
            for (int i = 1; i <= range.length(); ++i) {
                if (i < k) {
                    EXPECT_LE(range.get(i), picked);
                } else if (i > k) {
                    EXPECT_GE(range.get(i), picked);
                }
            }
        }
    }
    // Successful SortPick calls leave no trace lines.
    EXPECT_EQ(traceText(), "");
}

TEST_F(PicksTest, SortPickRefusesAPositionOutsideTheRangeBeforeMovingAnything)
{
    NumberRange range = numbers({5, 1, 4});
    EXPECT_EQ(failureText([&] { SortPick(4, range); }),
              "Error INP02: Out Of Range SortPick: Message: WhichOne must lie from 1 to the number of values (4 of 3). ");
    EXPECT_EQ(failureText([&] { SortPick(0, range); }),
              "Error INP02: Out Of Range SortPick: Message: WhichOne must lie from 1 to the number of values (0 of 3). ");
    // The values stay in their original order after both refusals.
    EXPECT_EQ(range.get(1), 5);
    EXPECT_EQ(range.get(2), 1);
    EXPECT_EQ(range.get(3), 4);
}

TEST_F(PicksTest, PicksCheckTheVariableWhichOne)
{
    // The shared variable is set below its minimum while the position argument 1 is valid, and
    // each routine still fails, naming the variable.
    args::WhichOne() = -1;
    NumberRange range = numbers({1});
    const char* const expected = "Error LIB17: Value less than minimum allowed value ";
    EXPECT_EQ(failureText([&] { PickNum(1, range); }), std::string(expected) + "PickNum: Variable WhichOne. ");
    EXPECT_EQ(failureText([&] { SortPick(1, range); }), std::string(expected) + "SortPick: Variable WhichOne. ");
}

}  // namespace
