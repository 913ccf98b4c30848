#include "addin/caller_record.h"

#include <deque>
#include <vector>

#include "addin/commands.h"
#include "tests/addin/shell_fixture.h"

namespace {

class CallerRecordTest : public ShellTest {
protected:
    // One row of numbers, as Excel describes a menu command's place.
    XLOPER row(const std::vector<double>& numbers)
    {
        std::vector<XLOPER>& cells = rows_.emplace_back(numbers.size(), XLOPER{});
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            cells[i].xltype = xltypeNum;
            cells[i].val.num = numbers[i];
        }
        XLOPER value{};
        value.xltype = xltypeMulti;
        value.val.array.lparray = cells.data();
        value.val.array.rows = 1;
        value.val.array.columns = static_cast<XlWord>(numbers.size());
        return value;
    }
    // The cell of the Globals sheet at row and column (from 1), as Excel names a calling cell.
    XLOPER cell(int row, int column)
    {
        XLMREF& area = areas_.emplace_back(XLMREF{
            1, {{static_cast<XlWord>(row - 1), static_cast<XlWord>(row - 1), static_cast<std::uint8_t>(column - 1),
                 static_cast<std::uint8_t>(column - 1)}}});
        XLOPER value{};
        value.xltype = xltypeRef;
        value.val.mref.lpmref = &area;
        value.val.mref.idSheet = testing_excel::RecordingExcelHost::globalsSheetId;
        return value;
    }

private:
    std::deque<std::vector<XLOPER>> rows_;  // a deque: the values made earlier stay where they are
    std::deque<XLMREF> areas_;
};

TEST_F(CallerRecordTest, AMenuCommandIsToldFromEveryOtherCaller)
{
    excel.setGlobalText(3, 2, "the caller's text");
    excel.setGlobalNumber(4, 2, 42);
    struct Case {
        const char* label;
        XLOPER caller;
        bool fromMenu;
        std::string text;
    };
    const Case cases[] = {
        {"menu command", row({1, 2, 0, 1}), true, ""},
        {"command on a submenu", row({10, 255, 255, 3}), true, ""},
        {"menu position 0", row({1, 0, 0, 1}), false, ""},
        {"menu position beyond 255", row({1, 256, 0, 1}), false, ""},
        {"negative submenu position", row({1, 2, -1, 1}), false, ""},
        {"three numbers", row({1, 2, 0}), false, ""},
        {"a cell with a text", cell(3, 2), false, "the caller's text"},
        {"a cell with a number", cell(4, 2), false, "42"},
    };
    for (const auto& c : cases) {
        CallerRecord record{"left from before", false, true};
        excel.caller = c.caller;
        excel.calls.clear();
        fillCallerRecord(record);
        EXPECT_EQ(record.fromMenu, c.fromMenu) << c.label;
        EXPECT_EQ(record.fromSheet, !c.fromMenu) << c.label;
        EXPECT_EQ(record.text, c.text) << c.label;
        const auto frees = excel.callsOf(xlFree);
        ASSERT_FALSE(frees.empty()) << c.label;
        EXPECT_EQ(frees.back().arguments[0], testing_excel::describe(c.caller)) << c.label << ": the caller given back";
        EXPECT_EQ(excel.outstandingTexts(), 0u) << c.label;
    }
    EXPECT_TRUE(ui.events.empty()) << "every value was given back without a complaint";
}

TEST_F(CallerRecordTest, ACallerExcelCannotNameLeavesTheRecordAsItsStartSetsIt)
{
    excel.callerCode = xlretFailed;
    CallerRecord record{"kept", false, true};
    fillCallerRecord(record);
    EXPECT_TRUE(record.fromSheet);
    EXPECT_FALSE(record.fromMenu);
    EXPECT_EQ(record.text, "kept");
    EXPECT_TRUE(excel.callsOf(xlFree).empty()) << "nothing to give back";
}

// Fills a stretch of the stack below the caller's frame, where a text made by an earlier call
// would have lived.
[[gnu::noinline]] void overwriteTheStackBelow()
{
    volatile char stretch[16384];
    for (std::size_t i = 0; i < sizeof stretch; ++i) stretch[i] = static_cast<char>(0x5A);
}

// The text outlives the call that gave it, as a reference must: still empty once other calls
// have used the stack the call used, and the one text of every later call.
TEST(EmptyText, OutlivesTheCallThatGaveIt)
{
    const std::string& held = emptyText();
    overwriteTheStackBelow();
    EXPECT_EQ(held.size(), 0u);
    EXPECT_EQ(held.c_str()[0], '\0');
    EXPECT_EQ(&held, &emptyText()) << "one text for the life of the add-in";
}

}  // namespace
