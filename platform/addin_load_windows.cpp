// What a Windows add-in sets up when Excel loads it, before any entry point is called, and gives
// back when Excel unloads it.
#include <float.h>
#include <windows.h>

namespace {

#if defined(__i386__)
// The x87 unit's precision is set to a 64-bit mantissa at load, as the add-in always has in
// 32-bit Excel. The add-in's own arithmetic is SSE2 doubles (the toolchain's flags); what still
// runs on the x87 unit is the runtime's maths routines (pow, exp, log ...), whose results are
// rounded to a double on return. The 64-bit add-in has no such setting.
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

// The names --wrap gives an import (__imp_TlsAlloc; on 32-bit, where every C name starts with an
// underscore and a standard call's name ends with the size of its arguments, __imp__TlsAlloc@0,
// which the link option names without the first underscore).
#if defined(__i386__)
#define CORVALLE_REAL_IMPORT(name, argumentBytes) "___real__imp__" #name "@" #argumentBytes
#define CORVALLE_WRAPPED_IMPORT(name, argumentBytes) "___wrap__imp__" #name "@" #argumentBytes
#else
#define CORVALLE_REAL_IMPORT(name, argumentBytes) "__real___imp_" #name
#define CORVALLE_WRAPPED_IMPORT(name, argumentBytes) "__wrap___imp_" #name
#endif

// The system's TlsAlloc, as the link names it for the runtime's calls.
extern "C" DWORD(WINAPI* realTlsAlloc)() asm(CORVALLE_REAL_IMPORT(TlsAlloc, 0));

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
DWORD(WINAPI* wrappedTlsAlloc)() asm(CORVALLE_WRAPPED_IMPORT(TlsAlloc, 0)) = trackedTlsAlloc;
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

// The semaphores the linked-in runtime makes for its locks and never closes: the unwinder's lock
// on its list of the module's exception tables (32-bit only), the lock of the thread-local
// variables, the lock of the initialisation of function-local statics. Each load and unload of the
// add-in would leave them open. The link sends the add-in's calls of CreateSemaphoreW and
// CloseHandle here (--wrap), and what is still open once the runtime has finished unloading is
// closed then. The unwinder takes its lock to forget the module's exception tables after the last
// static object is destroyed, so not before the C runtime's own unload has returned (the add-in's
// entry point below). The add-in starts no threads and Excel calls it on one: the table needs no
// lock.
extern "C" HANDLE(WINAPI* realCreateSemaphoreW)(LPSECURITY_ATTRIBUTES, LONG, LONG, LPCWSTR) asm(
    CORVALLE_REAL_IMPORT(CreateSemaphoreW, 16));
extern "C" BOOL(WINAPI* realCloseHandle)(HANDLE) asm(CORVALLE_REAL_IMPORT(CloseHandle, 4));

namespace {

HANDLE runtimeSemaphores[16];
int runtimeSemaphoreCount = 0;

HANDLE WINAPI trackedCreateSemaphoreW(LPSECURITY_ATTRIBUTES security, LONG initialCount, LONG maximumCount, LPCWSTR name)
{
    const HANDLE semaphore = realCreateSemaphoreW(security, initialCount, maximumCount, name);
    if (semaphore != nullptr &&
        runtimeSemaphoreCount < static_cast<int>(sizeof runtimeSemaphores / sizeof *runtimeSemaphores))
        runtimeSemaphores[runtimeSemaphoreCount++] = semaphore;
    return semaphore;
}

// A handle closed by its owner leaves the table: the number may be the system's again for
// something else by the time the add-in unloads.
BOOL WINAPI trackedCloseHandle(HANDLE handle)
{
    for (int i = 0; i < runtimeSemaphoreCount; ++i)
        if (runtimeSemaphores[i] == handle) runtimeSemaphores[i] = runtimeSemaphores[--runtimeSemaphoreCount];
    return realCloseHandle(handle);
}

}  // namespace

extern "C" {
HANDLE(WINAPI* wrappedCreateSemaphoreW)(LPSECURITY_ATTRIBUTES, LONG, LONG, LPCWSTR) asm(
    CORVALLE_WRAPPED_IMPORT(CreateSemaphoreW, 16)) = trackedCreateSemaphoreW;
BOOL(WINAPI* wrappedCloseHandle)(HANDLE) asm(CORVALLE_WRAPPED_IMPORT(CloseHandle, 4)) = trackedCloseHandle;

// The C runtime's entry point, which constructs the static objects at load and, at unload, runs
// everything registered to run at exit (the destructors, the unwinder's farewell).
BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, LPVOID reserved);

// The add-in's entry point (the link names it): the C runtime's, then, at unload, the closing of
// the runtime's semaphores, when none of the add-in's code runs any more.
BOOL WINAPI corvalleAddinEntry(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    const BOOL result = DllMainCRTStartup(module, reason, reserved);
    if (reason == DLL_PROCESS_DETACH)
        while (runtimeSemaphoreCount > 0) realCloseHandle(runtimeSemaphores[--runtimeSemaphoreCount]);
    return result;
}
}
