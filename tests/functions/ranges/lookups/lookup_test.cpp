/*
 * Checks LookupNum and LookUpNum2D against small ranges built by numbers(), which takes an
 * optional row width. LookupNum takes a list, a parallel output range, an input and a code from 0
 * to 7 that picks the matching rule. The tests pin each code's result and the exact error text for
 * bad codes, empty or non-monotone lists and outputs that cannot be read. LookUpNum2D runs two
 * axis lookups to pick a column and a row of a row-major matrix, with its own errors when a
 * position falls outside the matrix.
 */
#include "functions/ranges/lookups/lookup.h"

#include "tests/functions/ranges/range_test_support.h"

namespace {

class LookupTest : public RoutineTest {};

// Each code on a list with a repeated value, ascending and descending: the scan order decides which
// of the equal elements is met first.
TEST_F(LookupTest, EachCodeScansInItsOrderAndTakesTheFirstMatch)
{
    const NumberRange ascending = numbers({1, 2, 2, 3});
    const NumberRange ascendingOutputs = numbers({10, 20, 30, 40});
    const NumberRange descending = numbers({3, 2, 2, 1});
    const NumberRange descendingOutputs = numbers({40, 30, 20, 10});
    // The descending outputs mirror the ascending ones, so each code must give the same value from
    // either order. For example, code 0 returns 30 from position 3 of the ascending list and from
    // position 2 of the descending one.
    const double expected[8] = {30, 10, 20, 40, 20, 10, 30, 40};
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(LookupNum(ascending, ascendingOutputs, 2, code), expected[code]) << "ascending, code " << code;
        EXPECT_EQ(LookupNum(descending, descendingOutputs, 2, code), expected[code]) << "descending, code " << code;
    }
    // The last call was code 7 on the descending list, which returned 40.
    EXPECT_TRUE(tracedLast("LookupNum:  : OutputValue=40"));
}

TEST_F(LookupTest, InputsBetweenAndBeyondTheList)
{
    const NumberRange list = numbers({1, 2, 4});
    const NumberRange outputs = numbers({10, 20, 40});
    // Input 3 falls between 2 and 4, so code 0 stops at position 2 (output 20) and code 2 stops at
    // position 3 (output 40).
    EXPECT_EQ(LookupNum(list, outputs, 3, 0), 20) << "last at or below";
    EXPECT_EQ(LookupNum(list, outputs, 3, 2), 40) << "first at or above";
    // Beyond either end only the rule facing the list finds a point: 9 with code 0 takes the last
    // element, and 0 with code 2 takes the first.
    EXPECT_EQ(LookupNum(list, outputs, 9, 0), 40);
    EXPECT_EQ(LookupNum(list, outputs, 0, 2), 10);
    TraceWindow::clear();
    const char* const failed = "Error LIB21: Lookup failed LookupNum: ";
    // 0.5 has nothing at or below it and 5 has nothing at or above it. Codes 8 and -1 lie outside
    // 0 to 7, and the last list is empty. All give the same bare text.
    EXPECT_EQ(failureText([&] { LookupNum(list, outputs, 0.5, 0); }), failed);
    EXPECT_EQ(failureText([&] { LookupNum(list, outputs, 5, 2); }), failed);
    EXPECT_EQ(failureText([&] { LookupNum(list, outputs, 2, 8); }), failed);
    EXPECT_EQ(failureText([&] { LookupNum(list, outputs, 2, -1); }), failed);
    EXPECT_EQ(failureText([&] { LookupNum(NumberRange(), outputs, 2, 4); }), failed);
    // The failed lookups add nothing to the trace, which was cleared just before them.
    EXPECT_EQ(traceText(), "");
}

TEST_F(LookupTest, ALevelListTestsItsFirstElementAndNeedsALevelOutput)
{
    // A list of one repeated value is accepted when every output is the same too.
    const NumberRange level = numbers({5, 5, 5});
    EXPECT_EQ(LookupNum(level, numbers({7, 7, 7}), 5, 4), 7);
    EXPECT_EQ(LookupNum(numbers({5}), numbers({7}), 6, 1), 7) << "5 < 6";
    // Code 5 needs an element strictly below 5, and the level list offers none.
    EXPECT_EQ(failureText([&] { LookupNum(level, numbers({7, 7, 7}), 5, 5); }),
              "Error LIB21: Lookup failed LookupNum: ");
    // The non-unique check wins over the search: code 5, which fails on the level list above,
    // reports LIB20 here instead.
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(failureText([&] { LookupNum(level, numbers({7, 8, 9}), 5, code); }),
                  "Error LIB20: Bad List Progression LookupNum: Message: Non-unique lookup in OutputRange. ")
            << code;
}

TEST_F(LookupTest, AListThatRisesAndFallsIsRefused)
{
    // A list that rises and then falls is refused for every code with the bare progression text
    // and no message.
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(failureText([&] { LookupNum(numbers({1, 3, 2}), numbers({1, 2, 3}), 2, code); }),
                  "Error LIB20: Bad List Progression LookupNum: ")
            << code;
}

// A shorter output is read only where the scan stops.
TEST_F(LookupTest, AnOutputShorterThanTheListFailsOnlyWhereItIsRead)
{
    // Input 1 stops at position 1, which the one-element output holds. Input 3 stops at position
    // 3, and reading the output there fails out of range.
    EXPECT_EQ(LookupNum(numbers({1, 2, 3}), numbers({10}), 1, 4), 10);
    EXPECT_NE(failureText([] { LookupNum(numbers({1, 2, 3}), numbers({10}), 3, 4); })
                  .find("Error INP02: Out Of Range "),
              std::string::npos);
    // An empty output is refused with its own message even though the list holds a match.
    EXPECT_EQ(failureText([] { LookupNum(numbers({5}), NumberRange(), 5, 4); }),
              "Error LIB21: Lookup failed LookupNum: Message: OutputRange is empty. ");
}

TEST_F(LookupTest, TwoAxesSelectAColumnAndARow)
{
    // Two rows of three: row 1 is 11 12 13, row 2 is 21 22 23.
    const NumberRange matrix = numbers({11, 12, 13, 21, 22, 23}, 3);
    const NumberRange xAxis = numbers({1, 2, 3});
    const NumberRange yAxis = numbers({100, 200});
    // With code 0, x 2.5 settles on axis value 2 (column 2) and y 200 gives row 2, so the cell is
    // 22. With code 2, 1.5 goes up to column 2 and 150 up to row 2, giving 22 again.
    EXPECT_EQ(LookUpNum2D(matrix, xAxis, yAxis, 2.5, 200, 0), 22);
    EXPECT_EQ(LookUpNum2D(matrix, xAxis, yAxis, 1.5, 150, 2), 22);
    EXPECT_TRUE(tracedLast("LookUpNum2D:  : Result=22"));
    // The rule selects the axis value 2 at position 3; its column is the first position holding 2.
    EXPECT_EQ(LookUpNum2D(numbers({11, 12, 13, 14, 21, 22, 23, 24}, 4), numbers({1, 2, 2, 3}), yAxis, 2.5, 100, 0),
              12);
}

TEST_F(LookupTest, TwoAxesRefusePositionsOutsideTheMatrix)
{
    const NumberRange matrix = numbers({11, 12, 13, 21, 22, 23}, 3);
    // Exact lookups (code 4) place x 4 at column 4 of a 3-wide matrix and y 3 at row 3 of a 2-row
    // matrix. Each message cites the position against its limit.
    EXPECT_EQ(failureText([&] { LookUpNum2D(matrix, numbers({1, 2, 3, 4}), numbers({1, 2}), 4, 1, 4); }),
              "Error LIB21: Lookup failed LookUpNum2D: Message: The X position resulting from a lookup on the X Axis "
              "Range resulted in an illegal position within OutputMatrix - check the dimensions of each are "
              "consistent (4>3). ");
    EXPECT_EQ(failureText([&] { LookUpNum2D(matrix, numbers({1, 2, 3}), numbers({1, 2, 3}), 1, 3, 4); }),
              "Error LIB21: Lookup failed LookUpNum2D: Message: The Y position resulting from a lookup on the Y Axis "
              "Range resulted in an illegal position within OutputMatrix - check the dimensions of each are "
              "consistent (3>2). ");
    // x 9 has no exact match, so the error carries the inner routine's name, LookupNum, rather
    // than LookUpNum2D.
    EXPECT_EQ(failureText([&] { LookUpNum2D(matrix, numbers({1, 2, 3}), numbers({1, 2}), 9, 1, 4); }),
              "Error LIB21: Lookup failed LookupNum: ")
        << "the axis lookup's own failure passes through";
    // A row width of 0 is refused with its own message.
    EXPECT_EQ(failureText([&] { LookUpNum2D(numbers({1, 2}, 0), numbers({1, 2}), numbers({1}), 1, 1, 4); }),
              "Error LIB21: Lookup failed LookUpNum2D: Message: OutputMatrix has a row width of 0, so it has no "
              "columns. ");
}

}  // namespace
