/*
 * Tests the text helpers by tables and single checks: repeated substitution, character-set search,
 * A1 column letters, case and printable filters, and xloperToString, which copies an Excel counted
 * string into a std::string. CountedText builds such a value over a vector it owns, so the pointer
 * inside the XLOPER stays valid for the test. Failures carry the ErrorContext passed in, whose
 * name and description end the error's text.
 */
#include "foundation/text_utils.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "tests/support/expected_failure.h"

namespace {

TEST(ReplaceAll, ReplacesFromTheStartUpToAHundredTimes)
{
    struct Case {
        const char* label;
        std::string s, search, replacement, expected;
    };
    // From "a", each pass replaces the first "a" from the start with "aa", and the search restarts
    // at the front. The text therefore grows by one each time and stops at 101 characters after
    // 100 replacements. An empty search string leaves the text unchanged.
    const Case cases[] = {
        {"both occurrences", "C:\\a.xll\\CorvalLb.xll", ".xll", ".XLL", "C:\\a.XLL\\CorvalLb.XLL"},
        {"none", "abc", "x", "y", "abc"},
        {"replacement found again", "a", "a", "aa", std::string(101, 'a')},
        {"empty search changes nothing", "abc", "", "x", "abc"},
        {"removal", "a-b-c", "-", "", "abc"},
    };
    for (const auto& c : cases) {
        std::string s = c.s;
        replaceAll(s, c.search, c.replacement);
        EXPECT_EQ(s, c.expected) << c.label << ": \"" << c.s << "\", \"" << c.search << "\" by \"" << c.replacement
                                 << "\"";
    }
}

TEST(ContainsAnyOf, LooksForAnyCharacterOfTheSet)
{
    EXPECT_TRUE(containsAnyOf("a,b", ",;"));
    EXPECT_FALSE(containsAnyOf("ab", ",;"));
    EXPECT_FALSE(containsAnyOf("ab", ""));
    EXPECT_FALSE(containsAnyOf("", "ab"));
}

TEST(ColumnLetters, WritesTheA1Letters)
{
    struct Case {
        int column;
        const char* letters;
    };
    // Letters work as a base 26 with no zero digit. After Z the next column is AA, 702 = 26*26 +
    // 26 is ZZ, and 703 starts AAA. Zero or a negative column gives empty text.
    const Case cases[] = {{1, "A"},   {26, "Z"},    {27, "AA"}, {52, "AZ"}, {53, "BA"},
                          {702, "ZZ"}, {703, "AAA"}, {0, ""},    {-3, ""}};
    for (const auto& c : cases) EXPECT_EQ(columnLetters(c.column), c.letters) << "column " << c.column;
}

TEST(TextFilters, UpperCaseAndPrintableCharacters)
{
    // Tab, line feed and the 0x7f byte are not printable: toUpperText keeps them and changes only
    // letters, while the printable filters drop them.
    const std::string mixed = "ab\tC1\x7f-z\n";
    EXPECT_EQ(toUpperText(mixed), "AB\tC1\x7f-Z\n");
    EXPECT_EQ(upperPrintable(mixed), "ABC1-Z");
    EXPECT_EQ(printableOnly(mixed), "abC1-z");
    EXPECT_EQ(printableOnly(std::string("\xe9x", 2)), "x") << "bytes above 127 are not printable here";
}

// An Excel text value over a buffer it owns: the length byte, then the characters.
struct CountedText {
    // The first byte holds the length as a single char, so the 200-character case still fits in
    // that one byte.
    explicit CountedText(const std::string& text) : bytes(1, static_cast<char>(text.size()))
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        value.xltype = xltypeStr;
        // value points into bytes, so a copy of the struct would point at the original's buffer,
        // and resizing bytes would leave the pointer dangling.
        value.val.str = bytes.data();
    }
    std::vector<char> bytes;
    XLOPER value{};
};

TEST(XloperToString, CopiesExactlyTheCountedCharacters)
{
    const std::string long200(200, 'q');
    CountedText text(long200);
    std::string target = "old";
    xloperToString(text.value, target, ErrorContext());
    EXPECT_EQ(target, long200);

    // The embedded zero is copied, so the length byte, not a terminator, decides where the text
    // ends.
    CountedText withZero(std::string("a\0b", 3));
    xloperToString(withZero.value, target, ErrorContext());
    EXPECT_EQ(target, std::string("a\0b", 3));
}

TEST(XloperToString, EmptyTextKeepsTheTargetAndOtherTypesEmptyIt)
{
    // An empty counted string leaves the target unchanged, whereas a value of any other type
    // clears it.
    CountedText empty("");
    std::string target = "previous";
    xloperToString(empty.value, target, ErrorContext());
    EXPECT_EQ(target, "previous");

    XLOPER number{};
    number.xltype = xltypeNum;
    number.val.num = 5;
    xloperToString(number, target, ErrorContext());
    EXPECT_EQ(target, "");

    CountedText flagged("abc");
    flagged.value.xltype = xltypeStr | 0x1000;  // a flag bit makes it another type word
    target = "kept?";
    xloperToString(flagged.value, target, ErrorContext());
    EXPECT_EQ(target, "");
}

TEST(XloperToString, TextWithoutCharactersRaisesTheStringErrorFromTheCallersContext)
{
    XLOPER broken{};
    broken.xltype = xltypeStr;
    broken.val.str = nullptr;
    std::string target;
    // A text value with a null character pointer raises errlibstring. The message is the fixed
    // text followed by the context's name and its empty description.
    EXPECT_EQ(failureText<errlibstring>([&] { xloperToString(broken, target, ErrorContext("GetGlobalText", "")); }),
              "Error LIB03: Internal string error GetGlobalText: ");
}

}  // namespace
