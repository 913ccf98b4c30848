// A console that takes less of the text than it is given, as WriteConsoleW may: the rest follows;
// one that refuses, or takes nothing, fails the stream rather than lose the text without a word.
#include "platform/windows_console.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "system_calls.h"

namespace {

// Characters from four planes, one of them two UTF-16 units long, which a console may take apart.
constexpr const char* text = "Ωmega – €uro \xF0\x9F\x98\x80 ✓ done\n";
const std::wstring textShown = L"Ωmega – €uro \U0001F600 ✓ done\n";

class ConsoleWrites : public system_calls::StandIns {
protected:
    void SetUp() override
    {
        system_calls::consoleMode = [](HANDLE, DWORD* mode) {
            *mode = ENABLE_PROCESSED_OUTPUT;
            return TRUE;
        };
        platform::writeToConsoleAsText(console, STD_OUTPUT_HANDLE);
    }

    // A console that takes at most `piece` characters a call, and refuses once it has shown `refusedAfter`.
    void takes(DWORD piece, std::size_t refusedAfter = std::wstring::npos, BOOL refusal = FALSE)
    {
        system_calls::consoleWrite = [this, piece, refusedAfter, refusal](const wchar_t* characters, DWORD count,
                                                                          DWORD* written) {
            *written = 0;
            if (shown.size() >= refusedAfter) return refusal;
            *written = std::min(count, piece);
            shown.append(characters, *written);
            return TRUE;
        };
    }

    std::ostream console{nullptr};
    std::wstring shown;
};

TEST_F(ConsoleWrites, WhatTheConsoleDidNotTakeFollows)
{
    for (const DWORD piece : {1u, 3u, 1000u}) {
        shown.clear();
        takes(piece);
        console << text << std::flush;
        EXPECT_TRUE(console.good()) << piece << " characters a call";
        EXPECT_EQ(shown, textShown) << piece << " characters a call";
    }
}

TEST_F(ConsoleWrites, AConsoleThatRefusesOrTakesNothingFailsTheStream)
{
    struct Case {
        const char* label;
        BOOL answer;  // what the console answers once it takes nothing more
    };
    const Case cases[] = {{"refuses", FALSE}, {"says it wrote, but took nothing", TRUE}};
    for (const Case& c : cases) {
        shown.clear();
        console.clear();
        takes(3, 6, c.answer);
        console << text << std::flush;
        EXPECT_TRUE(console.bad()) << c.label;
        EXPECT_EQ(shown, textShown.substr(0, 6)) << c.label;
    }
}

}  // namespace
