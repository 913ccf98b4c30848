/*
 * Checks the summing routines over number ranges: sums by sign, by bounds, by sub-range and by
 * category, the quotient sum SumDiv and the guarded division SDiv. Cases are lambdas so every
 * result is compared in one loop; the category sums are also checked against a plain loop, and
 * failures are read through failureText.
 */
#include "functions/ranges/sums/range_sums.h"

#include "tests/functions/ranges/range_test_support.h"

namespace {

class RangeSumsTest : public RoutineTest {};

TEST_F(RangeSumsTest, ConditionalSumsCountTheirElements)
{
    const NumberRange values = numbers({-3, -1, 0, 1, 5, 7});
    struct Case {
        const char* label;
        std::function<double()> sum;
        double expected;
    };
    // Over -3, -1, 0, 1, 5, 7: SumBounds from 1 to 7 takes 1 + 5 = 6, positions 2 to 4 sum -1 + 0
    // + 1 = 0, and positions 5 to 9 stop at 6 for 5 + 7 = 12.
    const Case cases[] = {
        {"SumNeg leaves 0 out", [&] { return SumNeg(values); }, -4},
        {"SumPos leaves 0 out", [&] { return SumPos(values); }, 13},
        {"SumBounds 1 to 7 takes the lower bound, not the upper", [&] { return SumBounds(1, 7, values); }, 6},
        {"SumBounds -1 to 1", [&] { return SumBounds(-1, 1, values); }, -1},
        {"SumBounds reversed", [&] { return SumBounds(7, 1, values); }, 0},
        {"SumSubRange 2 to 4", [&] { return SumSubRange(values, 2, 4); }, 0},
        {"SumSubRange from 0 starts at 1", [&] { return SumSubRange(values, 0, 2); }, -4},
        {"SumSubRange beyond the end stops there", [&] { return SumSubRange(values, 5, 9); }, 12},
        {"SumSubRange first after last", [&] { return SumSubRange(values, 3, 2); }, 0},
        {"SDiv", [] { return SDiv(6, 4); }, 1.5},
        {"SDiv by 0", [] { return SDiv(6, 0); }, 0},
        {"SDiv of 0", [] { return SDiv(0, 4); }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.sum(), c.expected) << c.label;
    EXPECT_TRUE(traced("SumSubRange:  : Result=0"));
}

TEST_F(RangeSumsTest, EmptyRangesSumToZero)
{
    const NumberRange none;
    const CodeRange noCodes;
    EXPECT_EQ(SumNeg(none), 0);
    EXPECT_EQ(SumPos(none), 0);
    EXPECT_EQ(SumBounds(-1, 1, none), 0);
    // SumCats gives 0 on empty ranges even with a chosen category listed.
    EXPECT_EQ(SumCat(none, noCodes, 0), 0);
    EXPECT_EQ(SumCats(none, noCodes, rangeOf<int>({0})), 0);
    EXPECT_EQ(SumDiv(none, none), 0);
    EXPECT_EQ(SumSubRange(none, 1, 5), 0);
}

// The sum by category against a plain loop over the same pairs, for each category and for lists
// of chosen categories with repeats and codes no position carries.
TEST_F(RangeSumsTest, SumsByCategoryAgreeWithAPlainConditionalSum)
{
    const NumberRange values = numbers({1.5, 2, -4, 8, 16, 32.25, 0, 64});
    // Codes -1 and 0 also occur and 5 occurs nowhere; category 3 sums 1.5 - 4 + 0 = -2.5.
    const CodeRange categories = rangeOf<int>({3, 0, 3, 4, 0, 4, 3, -1});
    const auto plainSum = [&](int code) {
        double sum = 0;
        for (int i = 1; i <= values.length(); ++i)
            if (categories.get(i) == code) sum += values.get(i);
        return sum;
    };
    for (int code : {-1, 0, 3, 4, 5}) EXPECT_EQ(SumCat(values, categories, code), plainSum(code)) << code;
    EXPECT_EQ(SumCat(values, categories, 3), -2.5);
    // A repeated chosen code adds its sum again, and a code no position carries, such as 9, adds
    // nothing.
    EXPECT_EQ(SumCats(values, categories, rangeOf<int>({3, 3})), 2 * plainSum(3));
    EXPECT_EQ(SumCats(values, categories, rangeOf<int>({3, 4})), plainSum(3) + plainSum(4));
    EXPECT_EQ(SumCats(values, categories, rangeOf<int>({0, 9, -1})), plainSum(0) + plainSum(-1));
    EXPECT_TRUE(tracedLast("SumCats:  : Result=" + doubleToText(plainSum(0) + plainSum(-1))));
    EXPECT_EQ(SumCats(values, categories, CodeRange()), 0);
}

TEST_F(RangeSumsTest, SumDivSkipsTheZeroQuotients)
{
    // 6 / 3 adds 2 and the pair with divisor 0 adds nothing; then 0 / 3 + 5 / 2 + 9 / 3 = 5.5.
    EXPECT_EQ(SumDiv(numbers({6, 5}), numbers({3, 0})), 2);
    EXPECT_EQ(SumDiv(numbers({0, 5, 9}), numbers({3, 2, 3})), 5.5);
}

// A companion range shorter than the range scanned fails at the first position beyond it.
TEST_F(RangeSumsTest, AShortCompanionRangeIsOutOfRange)
{
    const NumberRange values = numbers({1, 2, 3});
    // The message names the read at position 3 of a two-element range.
    EXPECT_EQ(failureText([&] { SumCat(values, rangeOf<int>({1, 1}), 1); }),
              "Error INP02: Out Of Range Variable Unspecified. Message: tried to access variable outside limits in "
              "routine 'get' (3>2).. Class 'Range'. ");
    EXPECT_NE(failureText([&] { SumDiv(values, numbers({1})); }).find("Error INP02: Out Of Range "), std::string::npos);
    EXPECT_EQ(traceText(), "");
}

TEST_F(RangeSumsTest, SumSubRangeChecksTheVariableIStart)
{
    // iStart set directly to -1 fails even though the start passed is 1.
    args::iStart() = -1;
    EXPECT_EQ(failureText([] { SumSubRange(numbers({1, 2}), 1, 2); }),
              "Error LIB17: Value less than minimum allowed value SumSubRange: Variable iStart. ");
}

}  // namespace
