// What the running process holds of what the system gives each process only so much of: open
// handles (file descriptors) and thread-local slots. A module that leaves some behind each time
// it is loaded and unloaded ends the process after enough cycles. One implementation per system.
#pragma once

#include <cstddef>

namespace platform {

struct ProcessResources {
    // The handles the system counts for the process; 0 where it does not count them (Wine).
    std::size_t handleCount;
    // The number of a handle made now: the system gives the lowest free one, so this grows
    // with every handle held below it.
    std::size_t nextHandle;
    // The lowest free thread-local slot (Windows' TlsAlloc, POSIX threads' keys).
    std::size_t nextThreadLocalSlot;
};

ProcessResources processResources();

}  // namespace platform
