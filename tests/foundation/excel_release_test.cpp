/*
 * Checks XLFree, the names of Excel return codes and the stack check against a fake Excel host and
 * a recording user interface. The fixture installs the recorder for each test and restores the
 * earlier interface afterwards. It also places the fake add-in path in a temporary folder, so any
 * log file written lands where the tests can count and read it. Tests that need a message box to
 * fail install a throwing interface instead.
 */
#include "foundation/excel_release.h"

#include <gtest/gtest.h>

#include "fake_excel_host.h"
#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "platform/user_interface.h"
#include "temp_folder.h"
#include "tests/support/expected_failure.h"
#include "tests/support/throwing_user_interface.h"

namespace {

using Kind = platform::RecordingUserInterface::Kind;

constexpr long foregroundOkStyle = 0x00010000;

struct CodeCase {
    int code;
    const char* text;
};

class ExcelReleaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = platform::installUserInterface(&ui);
        excel.setAddinPath(folder.file("CorvalLb.xll"));
    }
    void TearDown() override { platform::installUserInterface(previous_); }

    TempFolder folder;
    FakeExcelHost excel;
    platform::RecordingUserInterface ui;
    ThrowingUserInterface windows;
    // A zero-initialised XLOPER handed to XLFree; the fake host's answer to xlFree depends only on
    // freeCode.
    XLOPER value{};

private:
    platform::UserInterface* previous_ = nullptr;
};

TEST_F(ExcelReleaseTest, SuccessShowsNothingAndLogsNothing)
{
    ErrorContext context("GetGlobalText", "");
    XLFree(value, context);
    // A success leaves one xlFree call to the host, no message and no log file.
    EXPECT_EQ(excel.calls[xlFree], 1);
    EXPECT_TRUE(ui.events.empty());
    EXPECT_EQ(folder.fileCount(), 0u);
}

TEST_F(ExcelReleaseTest, RefusalIsShownInAMessageBoxAndOtherwiseIgnored)
{
    const CodeCase cases[] = {
        {xlretUncalced, "XLFree: Cannot free XLOPER (uncalced cell)"},
        {3, "XLFree: Cannot free XLOPER (unspecified xl code error.)"},
    };
    for (const auto& c : cases) {
        ui.events.clear();
        excel.freeCode = c.code;
        ErrorContext context("GetGlobalText", "");
        EXPECT_NO_THROW(XLFree(value, context)) << "code " << c.code;
        ASSERT_EQ(ui.events.size(), 1u) << "code " << c.code;
        EXPECT_EQ(ui.events[0].kind, Kind::messageBox);
        EXPECT_EQ(ui.events[0].text, c.text);
        EXPECT_EQ(ui.events[0].caption, "Morvex");
        EXPECT_EQ(ui.events[0].number, foregroundOkStyle);
        EXPECT_EQ(context.message(), "") << "a refusal leaves the caller's context alone";
    }
    EXPECT_EQ(folder.fileCount(), 0u);
}

// Excel answers with codes; what can fail while freeing is the add-in's own report of a refusal.
TEST_F(ExcelReleaseTest, FaultIsLoggedAndRaisedAsAnExcelInterfaceError)
{
    // Any message box now throws, so the test also shows that a failure asks for none. The log
    // holds the context as it was before the message was added, while the raised error's text
    // includes that message.
    excel.freeCode = xlretFailed;
    windows.throwing = {Kind::messageBox};
    platform::installUserInterface(&windows);
    ErrorContext context("GetGlobalText", "Topic");
    EXPECT_EQ(failureText<toolkiterror>([&] { XLFree(value, context); }),
              "Error INP04: Error arising from Excel Development Kit GetGlobalText: Variable Topic. Message: "
              "Trying to free XLOPER temporary memory. ");
    EXPECT_EQ(context.message(), "Trying to free XLOPER temporary memory");
    EXPECT_EQ(folder.read("cv_xlfree.txt"),
              logText({"Corvalle Log File " + folder.file("cv_xlfree.txt"),
                       "Error freeing up memory in this context:GetGlobalText: Variable Topic. "}));
    EXPECT_TRUE(windows.recorder.events.empty());
}

TEST_F(ExcelReleaseTest, FaultIsRaisedEvenWhenItCannotBeLogged)
{
    excel.freeCode = xlretFailed;
    windows.throwing = {Kind::messageBox};
    platform::installUserInterface(&windows);
    // With xlGetName failing, no log file is written to the folder, yet toolkiterror is still
    // thrown.
    excel.getNameCode = xlretFailed;
    ErrorContext context;
    EXPECT_THROW(XLFree(value, context), toolkiterror);
    EXPECT_EQ(folder.fileCount(), 0u);
}

TEST(XlReturnCodeText, NamesEachSingleBitCode)
{
    // Only 0 and the single-bit codes up to 64 have names. A sum of bits, a higher bit or a
    // negative code gets the generic text.
    const CodeCase cases[] = {
        {0, "success"},
        {1, "macro halted"},
        {2, "invalid function number"},
        {4, "invalid number of arguments"},
        {8, "invalid OPER structure"},
        {16, "stack overflow"},
        {32, "command failed"},
        {64, "uncalced cell"},
        {3, "unspecified xl code error."},
        {128, "unspecified xl code error."},
        {-1, "unspecified xl code error."},
    };
    for (const auto& c : cases) EXPECT_EQ(xlReturnCodeText(c.code), c.text) << "code " << c.code;
}

TEST_F(ExcelReleaseTest, StackCheckWarnsBelowTenThousandBytes)
{
    struct Case {
        const char* label;
        std::int16_t bytes;
        int units;
        const char* warning;
    };
    // Results are whole thousands of bytes, so 9999 gives 9 and a warning while 10000 gives 10 and
    // none. 40000 wraps negative in the fake's signed 16 bits, and checkStack must read it as
    // unsigned to return 40.
    const Case cases[] = {
        {"low", 9999, 9, "Stack getting low. 9 kb left out of initial estimate of 44000 kb"},
        {"just enough", 10000, 10, nullptr},
        {"above 32767 read unsigned", static_cast<std::int16_t>(40000), 40, nullptr},
    };
    for (const auto& c : cases) {
        ui.events.clear();
        excel.stackBytes = c.bytes;
        EXPECT_EQ(checkStack(), c.units) << c.label;
        if (c.warning == nullptr) {
            EXPECT_TRUE(ui.events.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(ui.events.size(), 1u) << c.label;
        EXPECT_EQ(ui.events[0].text, c.warning);
        EXPECT_EQ(ui.events[0].caption, "Corvalle warning");
    }
}

}  // namespace
