// What a Windows add-in sets up when Excel loads it, before any entry point is called, and gives
// back when Excel unloads it.
#include <float.h>
#include <windows.h>

#include "platform/wrapped_imports.h"

namespace {

#if defined(__i386__)
// In 32-bit Excel the x87 unit's precision is set to a 64-bit mantissa at load and left so: what
// still runs on the x87 unit, the runtime's maths routines (pow, exp, log ...), computes at that
// precision and rounds its results to a double on return. The add-in's own arithmetic is SSE2
// doubles (the toolchain's flags). The 64-bit add-in has no such setting.
struct ExtendedPrecision {
    ExtendedPrecision() { _controlfp(_PC_64, _MCW_PC); }
} const extendedPrecision;
#endif

}  // namespace

// The C++ runtime linked into the add-in takes things from the process that it never gives back,
// because it expects to live as long as the process: each load and unload of the add-in would
// leave them behind, until a long Excel session runs out of them.
// - Thread-local slots (its thread-local variables, such as the exception in flight, live in one)
//   and, for each thread that used them, the memory of those variables.
// - Semaphores for its locks: the unwinder's lock on its list of the module's exception tables
//   (32-bit only), the lock of the thread-local variables, the lock of the initialisation of
//   function-local statics.
// - The emergency pool for exceptions thrown when memory runs out, taken when the add-in loads.
// The link sends the runtime's calls that take and give back slots and semaphores here (--wrap),
// and whatever is still held once the C runtime has finished unloading is given back then (the
// add-in's entry point below). Not at process exit: the system takes everything back then, and
// other threads may have been stopped holding the runtime's locks.

// The system's functions, as the link names them for the runtime's calls.
extern "C" DWORD(WINAPI* realTlsAlloc)() asm(CORVALLE_REAL_IMPORT(TlsAlloc, 0));
extern "C" BOOL(WINAPI* realTlsFree)(DWORD) asm(CORVALLE_REAL_IMPORT(TlsFree, 4));
extern "C" HANDLE(WINAPI* realCreateSemaphoreW)(LPSECURITY_ATTRIBUTES, LONG, LONG, LPCWSTR) asm(
    CORVALLE_REAL_IMPORT(CreateSemaphoreW, 16));
extern "C" BOOL(WINAPI* realCloseHandle)(HANDLE) asm(CORVALLE_REAL_IMPORT(CloseHandle, 4));

using ThreadValueDestructor = void (*)(void*);
// The C runtime's list of what to destroy in each thread's slots when the thread ends.
extern "C" int realAddSlotDestructor(DWORD slot, ThreadValueDestructor destructor) asm(
    CORVALLE_REAL_FUNCTION(__mingwthr_key_dtor));

// Frees the emergency pool; made for leak checkers, which expect the process to end next.
namespace __gnu_cxx {
void __freeres();
}

namespace {

// Fixed tables: the runtime takes one or two of each, and nothing should be allocated while the
// system's loader runs. No lock: the add-in starts no threads and Excel calls it on one (no
// worksheet function is registered thread-safe), and another thread's end only reads them.
struct RuntimeSlot {
    DWORD slot;
    ThreadValueDestructor destructor;  // null when the slot's values need none
};
RuntimeSlot runtimeSlots[8];
int runtimeSlotCount = 0;

HANDLE runtimeSemaphores[16];
int runtimeSemaphoreCount = 0;

template <class Entry, int capacity>
bool hasRoom(const Entry (&)[capacity], int count)
{
    return count < capacity;
}

DWORD WINAPI trackedTlsAlloc()
{
    const DWORD slot = realTlsAlloc();
    if (slot != TLS_OUT_OF_INDEXES && hasRoom(runtimeSlots, runtimeSlotCount))
        runtimeSlots[runtimeSlotCount++] = {slot, nullptr};
    return slot;
}

// A slot or handle its owner gives back leaves its table: the number may be the system's again
// for someone else by the time the add-in unloads.
BOOL WINAPI trackedTlsFree(DWORD slot)
{
    for (int i = 0; i < runtimeSlotCount; ++i)
        if (runtimeSlots[i].slot == slot) runtimeSlots[i] = runtimeSlots[--runtimeSlotCount];
    return realTlsFree(slot);
}

// The C runtime destroys a thread's values from its thread-exit callback, which the system calls
// before the add-in's entry point: at unload, before the static objects are destroyed, whose
// destructors may use the thread-local variables again (an output stream's flush asks whether
// an exception is in flight) and would find them freed, or make them anew and leave them. So
// the destructor stays with its slot here and runs after the last of the add-in's code.
int trackedAddSlotDestructor(DWORD slot, ThreadValueDestructor destructor)
{
    for (int i = 0; i < runtimeSlotCount; ++i)
        if (runtimeSlots[i].slot == slot) {
            runtimeSlots[i].destructor = destructor;
            return 0;
        }
    return realAddSlotDestructor(slot, destructor);
}

HANDLE WINAPI trackedCreateSemaphoreW(LPSECURITY_ATTRIBUTES security, LONG initialCount, LONG maximumCount, LPCWSTR name)
{
    const HANDLE semaphore = realCreateSemaphoreW(security, initialCount, maximumCount, name);
    if (semaphore != nullptr && hasRoom(runtimeSemaphores, runtimeSemaphoreCount))
        runtimeSemaphores[runtimeSemaphoreCount++] = semaphore;
    return semaphore;
}

BOOL WINAPI trackedCloseHandle(HANDLE handle)
{
    for (int i = 0; i < runtimeSemaphoreCount; ++i)
        if (runtimeSemaphores[i] == handle) runtimeSemaphores[i] = runtimeSemaphores[--runtimeSemaphoreCount];
    return realCloseHandle(handle);
}

// The values the calling thread holds in the runtime's slots.
void destroyThreadValues()
{
    for (int i = 0; i < runtimeSlotCount; ++i) {
        const RuntimeSlot& entry = runtimeSlots[i];
        void* value = TlsGetValue(entry.slot);
        if (value == nullptr || entry.destructor == nullptr) continue;
        TlsSetValue(entry.slot, nullptr);
        entry.destructor(value);
    }
}

// Once none of the add-in's code runs any more; the unloading thread is the only one whose
// values remain, since no other thread calls the add-in.
void giveBackRuntimeResources()
{
    destroyThreadValues();
    while (runtimeSlotCount > 0) realTlsFree(runtimeSlots[--runtimeSlotCount].slot);
    while (runtimeSemaphoreCount > 0) realCloseHandle(runtimeSemaphores[--runtimeSemaphoreCount]);
    __gnu_cxx::__freeres();
}

}  // namespace

extern "C" {
DWORD(WINAPI* wrappedTlsAlloc)() asm(CORVALLE_WRAPPED_IMPORT(TlsAlloc, 0)) = trackedTlsAlloc;
BOOL(WINAPI* wrappedTlsFree)(DWORD) asm(CORVALLE_WRAPPED_IMPORT(TlsFree, 4)) = trackedTlsFree;
HANDLE(WINAPI* wrappedCreateSemaphoreW)(LPSECURITY_ATTRIBUTES, LONG, LONG, LPCWSTR) asm(
    CORVALLE_WRAPPED_IMPORT(CreateSemaphoreW, 16)) = trackedCreateSemaphoreW;
BOOL(WINAPI* wrappedCloseHandle)(HANDLE) asm(CORVALLE_WRAPPED_IMPORT(CloseHandle, 4)) = trackedCloseHandle;

int wrappedAddSlotDestructor(DWORD slot, ThreadValueDestructor destructor) asm(
    CORVALLE_WRAPPED_FUNCTION(__mingwthr_key_dtor));
int wrappedAddSlotDestructor(DWORD slot, ThreadValueDestructor destructor)
{
    return trackedAddSlotDestructor(slot, destructor);
}

// The C runtime's entry point, which constructs the static objects at load and, at unload, runs
// everything registered to run at exit (the destructors, the unwinder's farewell).
BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, LPVOID reserved);

// The add-in's entry point (the link names it): the C runtime's, then what the runtime leaves
// behind: a thread's values when it ends, everything at unload (a null `reserved`; at process
// exit it is not).
BOOL WINAPI corvalleAddinEntry(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    const BOOL result = DllMainCRTStartup(module, reason, reserved);
    if (reason == DLL_THREAD_DETACH) destroyThreadValues();
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) giveBackRuntimeResources();
    return result;
}
}
