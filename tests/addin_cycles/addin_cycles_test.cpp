#include "host/host_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/process_resources.h"
#include "platform/user_interface.h"

namespace {

// Counts what the add-in shows and keeps nothing, so that the cycles neither fill the output nor
// take memory of the test's own.
class CountingUserInterface final : public platform::UserInterface {
public:
    int showTraceWindow(std::string&, int&) override
    {
        ++traceWindows;
        return platform::dialogOk;
    }
    int showMessageBox(const std::string&, const std::string&, unsigned) override
    {
        ++messageBoxes;
        return platform::dialogOk;
    }
    void showSplash(const std::string&, const std::string&) override { ++splashes; }
    void hideSplash() override { --splashes; }
    bool openHelp(const std::string&, platform::HelpCommand, long) override { return true; }

    int traceWindows = 0;
    int messageBoxes = 0;
    int splashes = 0;  // shown and not yet hidden
};

// Bytes the heaps may seem to move over the cycles without a cycle keeping any, as the test's own
// containers may grow now and then.
constexpr long long memoryNoise = 4096;

// Excel loads and unloads an add-in as often as a person ticks it in the add-in manager: each
// cycle must give back every handle, thread-local slot and byte it took, or a long session runs
// out. Each cycle also runs the commands that show the trace and the splash.
class AddinCycles : public ::testing::Test {
protected:
    void SetUp() override { previous_ = platform::installUserInterface(&ui_); }
    void TearDown() override { platform::installUserInterface(previous_); }

    void cycle()
    {
        HostSession session(CORVALLE_ADDIN, defaultGlobals(), diagnostics_);
        EXPECT_NE(session.excel().function("DpM"), nullptr) << "the add-in opened";
        for (const char* command : {"CVCMD_TraceOn", "CVCMD_TraceShow", "CVCMD_ShowSplash", "CVCMD_HideSplash"})
            EXPECT_TRUE(session.runCommand(command)) << command;
    }

    CountingUserInterface ui_;

private:
    std::ostringstream diagnostics_;
    platform::UserInterface* previous_ = nullptr;
};

TEST_F(AddinCycles, TheAddinCanBeLoadedAndUnloadedWithoutEnd)
{
    // The first cycles fill what the system and the host keep once for good.
    for (int settling = 0; settling < 5; ++settling) cycle();
    const platform::HeldResources held;
    const platform::ProcessResources before = platform::processResources();
    // Memory is compared over the second half: the system's loader may keep a little more at each
    // load for a while (Linux's does, for some 60 loads) before it stops.
    constexpr int cycles = CORVALLE_ADDIN_CYCLES;
    for (int i = 0; i < cycles / 2 && !HasFailure(); ++i) cycle();
    const std::size_t halfway = platform::processResources().heapBytesInUse;
    for (int i = cycles / 2; i < cycles && !HasFailure(); ++i) cycle();
    const platform::ProcessResources after = platform::processResources();

    EXPECT_EQ(after.handleCount, before.handleCount);
    EXPECT_EQ(after.nextHandle, before.nextHandle);
    EXPECT_EQ(after.nextThreadLocalSlot, before.nextThreadLocalSlot);
    EXPECT_TRUE(held.handleIntact()) << "a handle the add-in never had was closed";
    EXPECT_TRUE(held.slotIntact()) << "a thread-local slot the add-in never had was freed";
    const long long memoryMoved = static_cast<long long>(after.heapBytesInUse) - static_cast<long long>(halfway);
    EXPECT_LE(memoryMoved, memoryNoise) << memoryMoved / (cycles - cycles / 2) << " bytes kept a cycle";
    EXPECT_GE(memoryMoved, -memoryNoise) << "memory the add-in never had was given back";
    EXPECT_EQ(ui_.traceWindows, cycles + 5);
    EXPECT_EQ(ui_.splashes, 0);
    EXPECT_EQ(ui_.messageBoxes, 0);
    std::printf("%d cycles: handles counted %zu -> %zu, next handle %zu -> %zu, next thread-local slot %zu -> %zu, "
                "heap bytes in use %zu -> %zu after half the cycles -> %zu\n",
                cycles, before.handleCount, after.handleCount, before.nextHandle, after.nextHandle,
                before.nextThreadLocalSlot, after.nextThreadLocalSlot, before.heapBytesInUse, halfway,
                after.heapBytesInUse);
}

}  // namespace
