/*
 * Checks the selector routines: IfElse and Switch over their twelve fixed pairs and their text
 * forms, the range forms that read a result only at the winning position, Collar and CollarDate
 * holding a value between bounds, and InBetween with its inclusion rule over numbers and dates.
 * Most checks also read the trace line the routine leaves, and failures are read through
 * failureText.
 */
#include "functions/ranges/selectors/selectors.h"

#include <cstring>

#include "functions/ranges/selectors/collars.h"
#include "tests/functions/ranges/range_test_support.h"

namespace {

class SelectorsTest : public RoutineTest {};

// The twelve pairs with the conditions given as a bit pattern (bit 0 is Cond1) and the values
// 1 to 12.
double ifElseOf(unsigned conditions)
{
    // on(k) tests bit k - 1, so 1u << 11 sets only Cond12, and 1u << 1 | 1u << 8 sets Cond2 and
    // Cond9.
    const auto on = [&](int pair) { return (conditions >> (pair - 1) & 1u) != 0; };
    return IfElse(-1, on(1), 1, on(2), 2, on(3), 3, on(4), 4, on(5), 5, on(6), 6, on(7), 7, on(8), 8, on(9), 9,
                  on(10), 10, on(11), 11, on(12), 12);
}

TEST_F(SelectorsTest, IfElseTakesTheFirstTrueCondition)
{
    // Only Cond12 true gives 12; with Cond2 and Cond9 true the earlier one, 2, wins; none true
    // gives the default -1.
    EXPECT_EQ(ifElseOf(1u << 11), 12);
    EXPECT_EQ(ifElseOf(1u << 1 | 1u << 8), 2);
    EXPECT_EQ(ifElseOf(0), -1);
    EXPECT_TRUE(tracedLast("IfElse:  : Result=-1"));
    const std::string a = "a", b = "b", none = "none", other = "other";
    // The ninth and tenth conditions are true, and the ninth value, b, wins over other.
    EXPECT_EQ(IfElseT(none, false, a, false, a, false, a, false, a, false, a, false, a, false, a, false, a, true, b,
                      true, other),
              "b");
    EXPECT_TRUE(tracedLast("IfElseT:  : ResultText=b"));
    EXPECT_EQ(IfElseT(none, false, a, false, a, false, a, false, a, false, a, false, a, false, a, false, a, false, b,
                      false, other),
              "none");
}

TEST_F(SelectorsTest, SwitchTakesTheFirstEqualCase)
{
    // The first argument is the key and the second the default, then the case and value pairs; key
    // 3 matches the second and third pairs and the first of them, 20, is returned.
    EXPECT_EQ(Switch(3, -1, 1, 10, 3, 20, 3, 30, 0, 40, 0, 50, 0, 60, 0, 70, 0, 80, 0, 90, 0, 100, 0, 110, 0, 120), 20);
    EXPECT_EQ(Switch(0, -1, 0, 10, 0, 20, 0, 30, 0, 40, 0, 50, 0, 60, 0, 70, 0, 80, 0, 90, 0, 100, 0, 110, 0, 120), 10);
    EXPECT_EQ(Switch(9, -1, 0, 10, 0, 20, 0, 30, 0, 40, 0, 50, 0, 60, 0, 70, 0, 80, 0, 90, 0, 100, 0, 110, 9, 120), 120);
    EXPECT_EQ(Switch(5, -1, 0, 10, 0, 20, 0, 30, 0, 40, 0, 50, 0, 60, 0, 70, 0, 80, 0, 90, 0, 100, 0, 110, 9, 120), -1);
    EXPECT_TRUE(tracedLast("Switch:  : Result=-1"));
    const std::string x = "x", y = "y", d = "default";
    EXPECT_EQ(SwitchT(7, d, 1, x, 2, x, 3, x, 4, x, 5, x, 6, x, 8, x, 9, x, 10, x, 7, y), "y");
    EXPECT_EQ(SwitchT(0, d, 1, x, 2, x, 3, x, 4, x, 5, x, 6, x, 8, x, 9, x, 10, x, 7, y), "default");
    EXPECT_TRUE(tracedLast("SwitchT:  : ResultText=default"));
}

// Builds a MiniString from a counted buffer, byte 0 holding the length and the characters
// following it, so up to 38 characters fit the 40-byte buffer with its terminator.
MiniString shortText(const char* characters)
{
    char counted[40] = {};
    counted[0] = static_cast<char>(std::strlen(characters));
    std::strcpy(counted + 1, characters);
    MiniString text;
    MiniStringAssign(text, counted);
    return text;
}

std::string textOf(const MiniString& text) { return std::string(text.text() + 1, text.length()); }

TEST_F(SelectorsTest, RangeFormsReadTheResultsOnlyWhereTheyWin)
{
    // With empty ranges no condition is true and the default 7 is returned.
    EXPECT_EQ(IfElseR(7, FlagRange(), NumberRange()), 7);
    EXPECT_EQ(IfElseR(7, rangeOf<bool>({false, true, true}), numbers({1, 2, 3})), 2);
    EXPECT_EQ(IfElseR(7, rangeOf<bool>({true, false}), numbers({1})), 1) << "a shorter result range suffices";
    EXPECT_EQ(IfElseR(7, rangeOf<bool>({false, false}), numbers({1})), 7);
    // A winning condition at position 2 with only one result fails with an out-of-range read.
    EXPECT_NE(failureText([] { IfElseR(7, rangeOf<bool>({false, true}), numbers({1})); })
                  .find("Error INP02: Out Of Range "),
              std::string::npos);
    // Key 4 first matches at position 2, so the second result, 2, is returned; key 5 matches
    // nothing and gives 7.
    EXPECT_EQ(SwitchR(4, 7, rangeOf<int>({1, 4, 4}), numbers({1, 2, 3})), 2);
    EXPECT_EQ(SwitchR(5, 7, rangeOf<int>({1, 4, 4}), numbers({1, 2, 3})), 7);
    EXPECT_TRUE(tracedLast("SwitchR:  : Result=7"));

    // Clears the trace so the last check sees only what the short-text forms write.
    TraceWindow::clear();
    const ShortTextRange texts = rangeOf<MiniString>({shortText("one"), shortText("two")});
    EXPECT_EQ(textOf(IfElseRT(shortText("none"), rangeOf<bool>({false, true}), texts)), "two");
    EXPECT_EQ(textOf(IfElseRT(shortText("none"), rangeOf<bool>({false, false}), texts)), "none");
    EXPECT_EQ(textOf(SwitchRT(3, shortText("none"), rangeOf<int>({3, 3}), texts)), "one");
    // An empty code range matches nothing and gives the default.
    EXPECT_EQ(textOf(SwitchRT(2, shortText("none"), CodeRange(), texts)), "none");
    EXPECT_EQ(traceText(), "") << "the short-text forms are untraced";
}

TEST_F(SelectorsTest, CollarHoldsAValueBetweenTheBoundsThatAreSet)
{
    struct Case {
        double value, floor, cap, expected;
    };
    // A bound of 0 counts as unset: a floor of 0 lets -5 through and a cap of 0 lets 1e9 through;
    // with the floor above the cap, 5 in 30 to 20 gives 30, so the floor wins.
    const Case cases[] = {
        {5, 10, 20, 10}, {25, 10, 20, 20}, {25, 0, 20, 20}, {-5, 0, 20, -5}, {20, 10, 20, 20},
        {15, 10, 20, 15}, {-5, -3, 0, -3}, {1e9, -3, 0, 1e9}, {5, 30, 20, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Collar(c.value, c.floor, c.cap), c.expected) << c.value << " in " << c.floor << " to " << c.cap;
    EXPECT_TRUE(tracedLast("Collar:  : Result=30"));
}

TEST_F(SelectorsTest, CollarDateTakesTheNullDateAsNoBound)
{
    // A default-constructed Date stands for no bound.
    const Date none;
    EXPECT_EQ(CollarDate(Date(2006, 6, 1), none, none), Date(2006, 6, 1));
    EXPECT_EQ(CollarDate(Date(2006, 6, 1), none, Date(2005, 1, 1)), Date(2005, 1, 1));
    EXPECT_TRUE(tracedLast("CollarDate:  : DateResult=1-January-2005"));
    EXPECT_EQ(CollarDate(Date(2004, 6, 1), Date(2005, 1, 1), Date(2006, 1, 1)), Date(2005, 1, 1));
    EXPECT_EQ(CollarDate(Date(2006, 1, 1), Date(2005, 1, 1), Date(2006, 1, 1)), Date(2006, 1, 1));
}

TEST_F(SelectorsTest, InBetweenByItsInclusionRule)
{
    struct Case {
        double value, first, second;
        int rule;
        bool expected;
    };
    // Rule 0 keeps the first bound and not the second, rule 3 the reverse, rule 1 both and rule 2
    // neither, with the bounds given high first for rules 1 and 2; rules 4, 99 and -1 give false.
    const Case cases[] = {
        {10, 10, 20, 0, true},  {20, 10, 20, 0, false}, {20, 10, 20, 3, true},  {10, 10, 20, 3, false},
        {15, 20, 10, 1, true},  {10, 20, 10, 1, true},  {20, 20, 10, 1, true},  {15, 20, 10, 2, true},
        {10, 20, 10, 2, false}, {20, 20, 10, 2, false}, {19, 20, 10, 2, true},  {11, 20, 10, 2, true},
        {15, 10, 20, 4, false}, {15, 10, 20, 99, false}, {15, 10, 20, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InBetween(c.value, c.first, c.second, c.rule), c.expected)
            << c.value << " " << c.first << " " << c.second << " rule " << c.rule;
        // Each number case is repeated as days after 1 January 2000, so dates follow the same
        // rules.
        const Date base(2000, 1, 1);
        EXPECT_EQ(InBetweenDate(base.plusDays(static_cast<int>(c.value)), base.plusDays(static_cast<int>(c.first)),
                                base.plusDays(static_cast<int>(c.second)), c.rule),
                  c.expected)
            << "dates, rule " << c.rule;
    }
    EXPECT_TRUE(tracedLast("InBetweenDate:  : TrueFalse=0"));
    // The failure comes from the CompareOpt variable set directly, not from the rule passed in.
    args::CompareOpt() = -1;
    EXPECT_EQ(failureText([] { InBetween(1, 0, 2, 0); }),
              "Error LIB17: Value less than minimum allowed value InBetween: Variable CompareOpt. ");
}

}  // namespace
