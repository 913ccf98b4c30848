// What a Windows add-in gives back of what its runtime takes, shown with a module linked as an
// add-in is, whose own code takes and gives back through the same calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "platform/loaded_module.h"
#include "platform/process_resources.h"
#include "platform/xlcall.h"

namespace {

template <class Result>
Result callProbe(const platform::LoadedModule& probe, const char* name)
{
    const auto function = reinterpret_cast<Result(CORVALLE_STDCALL*)()>(probe.symbol(name));
    if (function == nullptr) ADD_FAILURE() << "the probe has no " << name;
    return function == nullptr ? Result{} : function();
}

DWORD WINAPI catchAnException(LPVOID probe)
{
    callProbe<int>(*static_cast<const platform::LoadedModule*>(probe), "probeExceptionCaught");
    return 0;
}

// A thread of its own that calls the probe, ended before this returns.
void catchOnAThreadOfItsOwn(const platform::LoadedModule& probe)
{
    const HANDLE thread = CreateThread(nullptr, 0, catchAnException, const_cast<platform::LoadedModule*>(&probe), 0,
                                       nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

// The slot a module gave back is the system's again, and soon someone else's: the unload must
// not free it once more.
TEST(AddinUnload, ASlotTheModuleGaveBackIsNotFreedAgainAtUnload)
{
    auto probe = std::make_unique<platform::LoadedModule>(CORVALLE_UNLOAD_PROBE);
    const auto givenBack = callProbe<unsigned long>(*probe, "probeSlotTakenAndGivenBack");
    const DWORD mine = TlsAlloc();
    ASSERT_EQ(mine, givenBack) << "the system hands out the lowest free slot";
    int mark = 0;
    TlsSetValue(mine, &mark);
    probe.reset();
    EXPECT_EQ(TlsGetValue(mine), &mark) << "the unload freed a slot that was no longer the module's";
    TlsFree(mine);
}

// Each thread that used the runtime's thread-local variables has them given back when it ends,
// and the unloading thread its own after the module's last destructor.
TEST(AddinUnload, EachThreadsValuesAreGivenBackWhenItEndsAndAtUnload)
{
    const auto cycle = [] {
        platform::LoadedModule probe(CORVALLE_UNLOAD_PROBE);
        for (int thread = 0; thread < 4; ++thread) catchOnAThreadOfItsOwn(probe);
        EXPECT_EQ(callProbe<int>(probe, "probeExceptionCaught"), 1);
    };
    cycle();  // what the system keeps once for good
    const std::size_t before = platform::processResources().heapBytesInUse;
    for (int i = 0; i < 10; ++i) cycle();
    EXPECT_EQ(platform::processResources().heapBytesInUse, before);
}

}  // namespace
