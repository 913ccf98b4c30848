// Names between UTF-8 and Windows' encodings are converted exactly or refused; only a text that
// is shown may carry a replacement character.
#include "platform/windows_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One case of converting a wide name to a code page; an empty optional means the conversion must
// be refused.
struct InCodePage {
    const char* label;
    UINT codePage;
    const wchar_t* name;
    std::optional<std::string> expected;
};
// In 1252 a character without its own byte fails rather than taking a look-alike; in UTF-8 only
// unpaired surrogates fail, high or low.
const InCodePage inCodePages[] = {
    {"plain", 1252, L"plain.csv", "plain.csv"},
    {"the euro sign has a byte in 1252", 1252, L"\u20ACro.csv", "\x80ro.csv"},
    {"no look-alike l for \u0142", 1252, L"\u0142ist.csv", std::nullopt},
    {"no look-alike O for omega", 1252, L"\u03A9mega.csv", std::nullopt},
    {"UTF-8 holds \u0142 and omega", CP_UTF8, L"\u0142ist \u03A9mega.csv", "\xC5\x82ist \xCE\xA9mega.csv"},
    {"UTF-8 holds a pair", CP_UTF8, L"\U0001F600.csv", "\xF0\x9F\x98\x80.csv"},
    {"UTF-8 holds no lone surrogate", CP_UTF8, L"a\xD800.csv", std::nullopt},
    {"nor a lone low one", CP_UTF8, L"a\xDC00.csv", std::nullopt},
    {"1252 holds no lone surrogate", 1252, L"a\xD800.csv", std::nullopt},
    {"empty", CP_UTF8, L"", ""},
};

TEST(WindowsText, ANameInACodePageIsExactOrNothing)
{
    for (const InCodePage& c : inCodePages) EXPECT_EQ(platform::nameInCodePage(c.codePage, c.name), c.expected) << c.label;
}

TEST(WindowsText, ANameWithALoneSurrogateIsRefusedAndATextShowsTheReplacement)
{
    // A lone high surrogate, a lone low one, and a low before a high, which is no pair: each
    // throws.
    for (const wchar_t* name : {L"a\xD800.csv", L"\xDFFF", L"a\xDC00\xD800.csv"}) {
        EXPECT_THROW(platform::utf8Name(name), platform::UnrepresentableName);
    }
    // A shown text keeps the rest and puts U+FFFD, three bytes in UTF-8, where the lone surrogate
    // was.
    EXPECT_EQ(platform::utf8Text(L"a\xD800.csv"), "a\xEF\xBF\xBD.csv");
    EXPECT_EQ(platform::utf8Name(L"\u0142ist \U0001F600.csv"), "\xC5\x82ist \xF0\x9F\x98\x80.csv");
    EXPECT_EQ(platform::utf8Name(L""), "");
}

TEST(WindowsText, BytesThatAreNotUtf8AreNoName)
{
    // A stray 0xFF, a lead byte with no continuation byte, and an encoded surrogate are all
    // refused.
    for (const char* name : {"a\xFF.csv", "a\xC5.csv", "\xED\xA0\x80.csv"}) {
        EXPECT_THROW(platform::wideName(name), platform::UnrepresentableName) << name;
    }
    EXPECT_EQ(platform::wideName("\xC5\x82ist.csv"), L"\u0142ist.csv");
    // As text, the invalid byte becomes U+FFFD instead of throwing.
    EXPECT_EQ(platform::wideText("a\xFF"), L"a\uFFFD");
}

}  // namespace
