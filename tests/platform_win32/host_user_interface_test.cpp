// The table a Windows add-in loaded by a host program calls for its windows: the host's back
// end answers through it with codes, and a back end that throws, even one of the program's own
// module, is answered as a failure there, never by an exception into the stand-in library
// (on 32-bit Windows one module cannot unwind through another's frames).
#include "platform/host_user_interface.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A back end of this program's module whose every window throws.
class ThrowingWindows final : public platform::UserInterface {
public:
    int showTraceWindow(std::string&, int&) override { throw std::runtime_error("trace window"); }
    int showMessageBox(const std::string&, const std::string&, unsigned) override { throw std::runtime_error("box"); }
    void showSplash(const std::string&, const std::string&) override { throw std::runtime_error("splash"); }
    void hideSplash() override { throw std::runtime_error("splash"); }
    bool openHelp(const std::string&, platform::HelpCommand, long) override { throw std::runtime_error("help"); }
};

// The table as an add-in finds it in the stand-in library.
const CorvalleUserInterfaceCalls& hostTable()
{
    const HMODULE callbacks = GetModuleHandleA("XLCALL32.DLL");
    EXPECT_NE(callbacks, nullptr);
    auto find = reinterpret_cast<CorvalleHostUserInterfaceFunction>(
        reinterpret_cast<void*>(GetProcAddress(callbacks, corvalleHostUserInterfaceName)));
    EXPECT_NE(find, nullptr);
    return *find();
}

class HostTableTest : public ::testing::Test {
protected:
    void TearDown() override { platform::installUserInterface(previous_); }
    void install(platform::UserInterface& ui) { previous_ = platform::installUserInterface(&ui); }

private:
    platform::UserInterface* previous_ = nullptr;
};

TEST_F(HostTableTest, AProgramsBackEndIsAnsweredWithItsOwnAnswers)
{
    platform::RecordingUserInterface recorded;
    recorded.helpAvailable = false;
    install(recorded);
    const CorvalleUserInterfaceCalls& table = hostTable();
    EXPECT_EQ(table.showMessageBox("the text", "the caption", 0x40), platform::dialogOk);
    EXPECT_EQ(table.showTraceWindow("a trace\r\n", 3), platform::dialogOk);
    EXPECT_EQ(table.showSplash("edition", "message"), 0);
    EXPECT_EQ(table.hideSplash(), 0);
    EXPECT_EQ(table.openHelp("Help\\Corval.chm", 0x0F, 7), 0) << "help not there";
    ASSERT_EQ(recorded.events.size(), 5u);
    EXPECT_EQ(recorded.events[0].text, "the text");
    EXPECT_EQ(recorded.events[0].caption, "the caption");
    EXPECT_EQ(recorded.events[1].text, "a trace\r\n");
    EXPECT_EQ(recorded.events[4].topic, 7);
}

TEST_F(HostTableTest, AProgramsBackEndThatThrowsIsAnsweredAsAFailedWindow)
{
    ThrowingWindows throwing;
    install(throwing);
    const CorvalleUserInterfaceCalls& table = hostTable();
    EXPECT_EQ(table.showMessageBox("text", "caption", 0), hostWindowFailed);
    EXPECT_EQ(table.showTraceWindow("a trace\r\n", 3), hostWindowFailed);
    EXPECT_EQ(table.showSplash("edition", "message"), hostWindowFailed);
    EXPECT_EQ(table.hideSplash(), hostWindowFailed);
    EXPECT_EQ(table.openHelp("Help\\Corval.chm", 0, 0), hostWindowFailed);
}

}  // namespace
