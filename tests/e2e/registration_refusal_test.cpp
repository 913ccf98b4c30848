// The shipped add-in opened by the host, which refuses rows both ways Excel does: with a
// return code, and with success and #VALUE! as the result.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/host_excel.h"
#include "platform/loaded_module.h"
#include "platform/user_interface.h"

namespace {

using Kind = platform::RecordingUserInterface::Kind;

// Fixture that loads the add-in, installs a recording user interface for each test, and builds a
// host that finds the add-in's entry points through that same loaded module.
class RefusedRegistration : public ::testing::Test {
protected:
    // The recorder must be installed before xlAutoOpen runs so its message boxes and trace window
    // are captured; TearDown puts back whatever was installed before.
    void SetUp() override { previous_ = platform::installUserInterface(&ui); }
    void TearDown() override { platform::installUserInterface(previous_); }

    int open()
    {
        // Returns -1 when the add-in has no xlAutoOpen, which fails the tests' check for 1.
        auto entry = reinterpret_cast<int(CORVALLE_STDCALL*)()>(addin.symbol("xlAutoOpen"));
        return entry == nullptr ? -1 : entry();
    }

    platform::RecordingUserInterface ui;
    platform::LoadedModule addin{CORVALLE_ADDIN};
    std::ostringstream messages;
    // Declared after addin, so the module is loaded before the host that looks up its symbols.
    HostExcel excel{CORVALLE_ADDIN, [this](const std::string& name) { return addin.symbol(name); }, messages};

private:
    platform::UserInterface* previous_ = nullptr;
};

TEST_F(RefusedRegistration, EachWayIsReportedAndTheOtherRowsRegister)
{
    // Refused by return code; the first box expects it reported as err = 32.
    excel.refuseRegistration("CVCMD_TraceOn", xlretFailed);
    // Refused by value: registration succeeds but answers #VALUE!, which the second box expects
    // reported as err = 15.
    excel.refuseRegistrationByValue("XLIRRA");  // the first worksheet function's row, 12
    ASSERT_EQ(open(), 1);

    const auto boxes = ui.eventsOf(Kind::messageBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "xlfRegister for function 1, err = 32");
    EXPECT_EQ(boxes[1].text, "xlfRegister for function 12, err = 15") << "the code of #VALUE!";
    const auto windows = ui.eventsOf(Kind::traceWindow);
    ASSERT_EQ(windows.size(), 1u) << "shown once, after the last row";
    // Both refusals gather into one window, one line each.
    EXPECT_EQ(windows[0].text, "Failed to register function\r\nFailed to register function\r\n");
    EXPECT_EQ(ui.events.back().kind, Kind::traceWindow);

    EXPECT_EQ(excel.command("CVCMD_TraceOn"), nullptr);
    EXPECT_EQ(excel.function("IRRA"), nullptr);
    EXPECT_NE(excel.function("PVA"), nullptr) << "the next row registers";
    EXPECT_EQ(excel.registered().size(), 67u) << "69 rows, 2 refused";
    EXPECT_EQ(excel.outstandingValues(), 0u) << "the path and every answer are given back";
}

TEST_F(RefusedRegistration, NothingIsShownWhenEveryRowRegisters)
{
    ASSERT_EQ(open(), 1);
    EXPECT_TRUE(ui.events.empty());
    EXPECT_EQ(excel.registered().size(), 69u);
    EXPECT_EQ(excel.outstandingValues(), 0u);
}

}  // namespace
