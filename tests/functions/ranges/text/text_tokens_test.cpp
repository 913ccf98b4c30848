/*
 * Checks the text routines: GetToken picking one token by number under its option letters,
 * GetTokens joining a run of them, InString and StringAnyCharIn testing for a shared character,
 * and the test routines and placeholders with their trace lines.
 */
#include "functions/ranges/text/text_tokens.h"

#include <climits>

#include "functions/ranges/text/placeholders.h"
#include "tests/functions/ranges/range_test_support.h"

namespace {

class TextTokensTest : public RoutineTest {};

TEST_F(TextTokensTest, TokensByNumberAndOptions)
{
    struct Case {
        const char* text;
        const char* separator;
        int number;
        const char* options;
        const char* expected;
    };
    // Without e the end of the text does not close a token, so c in a,b,c is not found; with e it
    // does and tokens past the end are empty; d skips empty tokens, so token 2 of a,,b becomes b;
    // unknown letters are ignored.
    const Case cases[] = {
        {"a,b,c", ",", 1, "", "a"},
        {"a,b,c", ",", 2, "de", "b"},
        {"a,b,c", ",", 3, "", "not found"},
        {"a,b,c", ",", 3, "e", "c"},
        {"a,b,c", ",", 4, "e", ""},
        {"a,b,c", ",", 4000000, "e", ""},
        {"a,b,c", ",", INT_MAX, "e", ""},
        {"a,,b", ",", 2, "e", ""},
        {"a,,b", ",", 3, "e", "b"},
        {"a,,b", ",", 2, "de", "b"},
        {",a", ",", 1, "e", ""},
        {",a", ",", 2, "e", "a"},
        {",a", ",", 1, "de", "a"},
        {"a,b,", ",", 3, "de", ""},
        {"a,b,", ",", 3, "", "not found"},
        {"a--b", "--", 1, "e", "a"},
        {"a--b", "--", 2, "e", "b"},
        {"a-b--c", "--", 1, "", "a-b"},
        {"a,b", ",", 1, "xyz", "a"},
        {"", ",", 1, "e", ""},
        {"a,b", "", 1, "e", ""},
        {"a,b", ",", 0, "e", ""},
        {"a,b", ",", -3, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetToken(c.text, c.separator, c.number, c.options), c.expected)
            << c.text << " token " << c.number << " options " << c.options;
    EXPECT_TRUE(tracedLast("GetToken:  : Token="));
}

TEST_F(TextTokensTest, RunsOfTokensJoinedBySeparators)
{
    // The fourth argument adds that many tokens after the first: 2 and 1 give b,c, while 3 and 2
    // with e give c, d and an empty fifth token, so c,d,.
    EXPECT_EQ(GetTokens("a,b,c,d", ",", 2, 1, ""), "b,c");
    EXPECT_EQ(GetTokens("a,b,c,d", ",", 3, 5, ""), "c") << "stops at the first token not found";
    EXPECT_EQ(GetTokens("a,b,c,d", ",", 0, 1, ""), ",a") << "token 1 follows a separator";
    EXPECT_EQ(GetTokens("a,b,c,d", ",", 3, 2, "e"), "c,d,");
    EXPECT_EQ(GetTokens("a,b,c,d", ",", 2, -2, "e"), "");
    EXPECT_EQ(traceText().substr(traceText().size() - std::string("GetTokens:  : Token=\r\n").size()),
              "GetTokens:  : Token=\r\n");
    EXPECT_EQ(GetTokens("a,b,c,d", ",", 2, INT_MAX, ""), "b,c") << "the last token number is not wrapped round";
    TraceWindow::clear();
    GetTokens("a,b", ",", 1, 1, "e");
    // Each token is traced by GetToken before the joined result is traced.
    EXPECT_EQ(traceText(), "GetToken:  : Token=a\r\nGetToken:  : Token=b\r\nGetTokens:  : Token=a,b\r\n");
}

TEST_F(TextTokensTest, AnyCharacterOfOneTextInAnother)
{
    // True when any character of the second text occurs in the first; an empty text on either side
    // gives false.
    EXPECT_TRUE(InString("abc", "xa"));
    EXPECT_TRUE(tracedLast("InString:  : TrueFalse=1"));
    EXPECT_FALSE(InString("abc", "xyz"));
    EXPECT_FALSE(InString("", "a"));
    EXPECT_FALSE(InString("abc", ""));
    EXPECT_FALSE(StringAnyCharIn("abc", std::string("x\0a", 3))) << "a zero character ends the set";
    EXPECT_FALSE(StringAnyCharIn("b", std::string(16383, 'a') + "b")) << "characters beyond 16383 are ignored";
    EXPECT_TRUE(StringAnyCharIn("b", std::string(16382, 'a') + "b"));
}

TEST_F(TextTokensTest, TestRoutinesAndPlaceholders)
{
    // TestSRange returns the first element, and an empty range fails out of range.
    EXPECT_EQ(TestSRange(rangeOf<std::string>({"x", "y"})), "x");
    EXPECT_EQ(failureText([] { TestSRange(TextRange()); }).substr(0, 26), "Error INP02: Out Of Range ");
    EXPECT_EQ(TestObsolete(), 0);
    EXPECT_EQ(TestDeprecated(), 0);
    EXPECT_EQ(BankAccount(), 0);
    EXPECT_EQ(GetFormula(), "");
    EXPECT_EQ(MacDuration(), 0);
    EXPECT_EQ(traceText(), "TestSRange:  : OutString=x\r\n"
                           "TestObsolete:  : Result=0\r\n"
                           "TestDeprecated:  : Result=0\r\n"
                           "BankAccount:  : Function Not yet implemented - BankAccount\r\n"
                           "GetFormula:  : Function Not yet implemented - GetFormula\r\n"
                           "MacDuration:  : Function Not yet implemented - MacDuration\r\n");
    // With the trace switched off the placeholders still return their defaults.
    TraceWindow::switchOff();
    EXPECT_EQ(BankAccount(), 0);
    EXPECT_EQ(GetFormula(), "");
}

}  // namespace
