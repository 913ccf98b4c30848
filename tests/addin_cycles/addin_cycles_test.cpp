#include "host/host_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/process_resources.h"

namespace {

// Excel loads and unloads an add-in as often as a person ticks it in the add-in manager: each
// cycle must give back every handle and thread-local slot it took, or a long session runs out.
TEST(HostSession, TheAddinCanBeLoadedAndUnloadedWithoutEnd)
{
    std::ostringstream diagnostics;
    const auto cycle = [&diagnostics] {
        HostSession session(CORVALLE_ADDIN, defaultGlobals(), diagnostics);
        EXPECT_NE(session.excel().function("DpM"), nullptr) << "the add-in opened";
    };
    // The first cycles fill what the system keeps once for good (its caches of the module).
    for (int settling = 0; settling < 5; ++settling) cycle();
    const platform::ProcessResources before = platform::processResources();
    constexpr int cycles = CORVALLE_ADDIN_CYCLES;
    for (int i = 0; i < cycles && !HasFailure(); ++i) cycle();
    const platform::ProcessResources after = platform::processResources();
    EXPECT_LE(after.handleCount, before.handleCount);
    EXPECT_LE(after.nextHandle, before.nextHandle);
    EXPECT_LE(after.nextThreadLocalSlot, before.nextThreadLocalSlot);
    std::printf("%d cycles: handles counted %zu -> %zu, next handle %zu -> %zu, next thread-local slot %zu -> %zu\n",
                cycles, before.handleCount, after.handleCount, before.nextHandle, after.nextHandle,
                before.nextThreadLocalSlot, after.nextThreadLocalSlot);
}

}  // namespace
