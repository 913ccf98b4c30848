/*
 * Tests for MiniString, a record holding a length byte at position 0 followed by up to 32
 * characters. MiniStringAssign copies from a counted source and returns a pointer just past the
 * copied characters. MiniStringCharAt reads one byte by position, MiniStringAnyCharIn reports
 * whether a text shares any character, and TestMSRange and InMiniString sit on top of these. The
 * helpers below build counted sources and read the characters back.
 */
#include "foundation/range/mini_string.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/errors.h"
#include "foundation/range/range_types.h"
#include "foundation/trace.h"
#include "tests/foundation/trace_fixture.h"

namespace {

// A counted source: the length byte, then the characters as given.
std::string counted(int lengthByte, const std::string& characters)
{
    // The count in byte 0 and the characters given can disagree, which lets tests feed counts
    // above 32 or a zero byte inside the text.
    return std::string(1, static_cast<char>(lengthByte)) + characters;
}

MiniString assigned(const std::string& source)
{
    MiniString s;
    MiniStringAssign(s, source.c_str());
    return s;
}

// text() points at the length byte, so the characters begin one byte past it.
std::string charactersOf(const MiniString& s) { return std::string(s.text() + 1, s.length()); }

}  // namespace

TEST(MiniStringAssign, CopiesUpTo32CharactersAndCountsThem)
{
    struct Case {
        const char* label;
        std::string source;
        int length;
        std::string characters;
    };
    // Counts above 32 are cut to 32. A zero byte stops the copy early, and the length records only
    // what was copied: "ab\0de" keeps 2.
    const Case cases[] = {
        {"empty", counted(0, ""), 0, ""},
        {"abc", counted(3, "abc"), 3, "abc"},
        {"exactly 32", counted(32, std::string(32, 'q')), 32, std::string(32, 'q')},
        {"40 characters keep 32", counted(40, std::string(40, 'w')), 32, std::string(32, 'w')},
        {"200 characters keep 32", counted(200, std::string(200, 'z')), 32, std::string(32, 'z')},
        {"a zero byte ends the copy", counted(5, std::string("ab\0de", 5)), 2, "ab"},
    };
    for (const Case& c : cases) {
        MiniString s;
        const char* end = MiniStringAssign(s, c.source.c_str());
        EXPECT_EQ(s.length(), c.length) << c.label;
        EXPECT_EQ(charactersOf(s), c.characters) << c.label;
        // The returned pointer is one past the last copied character.
        EXPECT_EQ(end, s.text() + 1 + c.length) << c.label;
        // The byte right after the copied characters is always zero.
        EXPECT_EQ(MiniStringCharAt(s, c.length + 1), '\0') << c.label;
    }
}

TEST(MiniStringAssign, ZeroesTheTwoBytesAfterTheCharacters)
{
    MiniString s = assigned(counted(6, "abcdef"));
    // Assigning "xyz" over "abcdef" zeroes positions 4 and 5 but not position 6.
    MiniStringAssign(s, counted(3, "xyz").c_str());
    EXPECT_EQ(MiniStringCharAt(s, 4), '\0');
    EXPECT_EQ(MiniStringCharAt(s, 5), '\0');
    EXPECT_EQ(MiniStringCharAt(s, 6), 'f') << "bytes further on keep what they held";
    // After a full 32-character copy, position 33 is zero.
    const MiniString full = assigned(counted(32, std::string(32, 'q')));
    EXPECT_EQ(MiniStringCharAt(full, 33), '\0');
}

TEST(MiniStringCharAt, ReadsOnlyTheRecord)
{
    const MiniString s = assigned(counted(3, "abc"));
    struct Case {
        int position;
        char expected;
    };
    // Position 0 returns the length byte, here 3. Negative positions and positions past the record
    // return '\0' instead of reading outside it.
    const Case cases[] = {{0, '\3'}, {1, 'a'}, {3, 'c'}, {4, '\0'}, {34, '\0'}, {-1, '\0'}, {1000, '\0'}};
    for (const Case& c : cases) EXPECT_EQ(MiniStringCharAt(s, c.position), c.expected) << c.position;
}

TEST(MiniStringAnyCharIn, LooksForTheCharactersOnly)
{
    struct Case {
        const char* label;
        std::string source;
        const char* text;
        bool expected;
    };
    // Only characters 1 to length are searched. A count of 32 is a blank's code and 9 is a tab's,
    // so the last two cases show that the length byte is never matched.
    const Case cases[] = {
        {"a shared character", counted(3, "abc"), "xxcxx", true},
        {"none shared", counted(3, "abc"), "xyz", false},
        {"empty string", counted(0, ""), "anything at all", false},
        {"empty text", counted(3, "abc"), "", false},
        {"32 characters, none a blank", counted(32, std::string(32, 'q')), "a b", false},
        {"the count itself is no character", counted(9, "ABCDEFGHI"), "\t", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MiniStringAnyCharIn(c.text, assigned(c.source)), c.expected) << c.label;
}

TEST(MiniStringCompare, EveryComparisonIsFalse)
{
    const MiniString a = assigned(counted(3, "abc"));
    const MiniString b = assigned(counted(3, "abd"));
    for (const MiniString* other : {&a, &b}) {
        EXPECT_FALSE(a == *other);
        EXPECT_FALSE(a != *other);
        EXPECT_FALSE(a < *other);
        EXPECT_FALSE(a > *other);
        EXPECT_FALSE(a <= *other);
        EXPECT_FALSE(a >= *other);
    }
}

TEST(MiniStringRoutines, TestMSRangeReadsTheFirstElement)
{
    ShortTextRange range("MSRange");
    // An empty range has no element 1 to read, so the call throws.
    EXPECT_THROW(TestMSRange(range), outofrange);
    range.dimension(2);
    range.set(1, assigned(counted(2, "hi")));
    EXPECT_EQ(charactersOf(TestMSRange(range)), "hi");
}

class InMiniStringTrace : public TraceFixture {};

TEST_F(InMiniStringTrace, WritesItsAnswerAtLevelOne)
{
    EXPECT_TRUE(InMiniString("xxcxx", assigned(counted(3, "abc"))));
    EXPECT_FALSE(InMiniString("xyz", assigned(counted(3, "abc"))));
    // Each call traces one line with its answer as 1 or 0, ending in CRLF.
    EXPECT_EQ(traceText(), "InMiniString:  : TrueFalse=1\r\nInMiniString:  : TrueFalse=0\r\n");
}
