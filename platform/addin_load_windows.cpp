// What a Windows add-in sets up when Excel loads it, before any entry point is called, and gives
// back when Excel unloads it.
#include <float.h>
#include <windows.h>

namespace {

#if defined(__i386__)
// The 32-bit add-in computes as it always has in Excel: the x87 unit with a 64-bit mantissa for
// every intermediate result. The 64-bit add-in computes in plain double, as SSE2 does.
struct ExtendedPrecision {
    ExtendedPrecision() { _controlfp(_PC_64, _MCW_PC); }
} const extendedPrecision;
#endif

// The thread-local slots the linked-in runtime takes (its thread-local variables, such as the
// exception in flight, live in one) and never gives back: each load and unload of the add-in
// would cost the process one of its 1,088 slots. The link sends the runtime's calls of TlsAlloc
// here (--wrap), and the unload frees what they took. A fixed table: the runtime takes one or
// two, and nothing should be allocated while the system's loader runs.
DWORD runtimeSlots[8];
int runtimeSlotCount = 0;

}  // namespace

// The names --wrap gives the import of TlsAlloc (__imp_TlsAlloc; on 32-bit, where every C name
// starts with an underscore, __imp__TlsAlloc@0, which the link option names without it).
#if defined(__i386__)
#define CORVALLE_REAL_TLSALLOC "___real__imp__TlsAlloc@0"
#define CORVALLE_WRAPPED_TLSALLOC "___wrap__imp__TlsAlloc@0"
#else
#define CORVALLE_REAL_TLSALLOC "__real___imp_TlsAlloc"
#define CORVALLE_WRAPPED_TLSALLOC "__wrap___imp_TlsAlloc"
#endif

// The system's TlsAlloc, as the link names it for the runtime's calls.
extern "C" DWORD(WINAPI* realTlsAlloc)() asm(CORVALLE_REAL_TLSALLOC);

namespace {

DWORD WINAPI trackedTlsAlloc()
{
    const DWORD slot = realTlsAlloc();
    if (slot != TLS_OUT_OF_INDEXES && runtimeSlotCount < static_cast<int>(sizeof runtimeSlots / sizeof *runtimeSlots))
        runtimeSlots[runtimeSlotCount++] = slot;
    return slot;
}

}  // namespace

extern "C" {
DWORD(WINAPI* wrappedTlsAlloc)() asm(CORVALLE_WRAPPED_TLSALLOC) = trackedTlsAlloc;
}

namespace {

// Made before every other static object of the add-in, so given back after all of them, last of
// the add-in's code at unload: a destructor may still take a slot (the runtime's record of the
// exception in flight lives in one).
struct RuntimeSlotsGivenBack {
    ~RuntimeSlotsGivenBack()
    {
        while (runtimeSlotCount > 0) TlsFree(runtimeSlots[--runtimeSlotCount]);
    }
};
__attribute__((init_priority(101))) RuntimeSlotsGivenBack runtimeSlotsGivenBack;

}  // namespace
