// Takes and gives back what the runtime linked into an add-in takes, through the same calls.
#include <windows.h>

#include <stdexcept>

#include "platform/xlcall.h"

// A slot given back by the code that took it, as the runtime's thread-exit code gives back its own.
CORVALLE_EXPORT unsigned long probeSlotTakenAndGivenBack()
{
    const DWORD slot = TlsAlloc();
    TlsFree(slot);
    return slot;
}

// An exception thrown and caught: the runtime keeps the calling thread's record of exceptions in
// flight in its thread-local variables, which it makes at the first.
CORVALLE_EXPORT int probeExceptionCaught()
{
    try {
        throw std::runtime_error("caught at once");
    }
    catch (const std::runtime_error&) {
        return 1;
    }
}
