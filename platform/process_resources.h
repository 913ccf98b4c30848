// What the running process holds of what the system gives each process only so much of: open
// handles (file descriptors), thread-local slots and memory. A module that leaves some behind
// each time it is loaded and unloaded ends the process after enough cycles. One implementation
// per system.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

struct ProcessResources {
    // The handles the system counts for the process; 0 where it does not count them (Wine).
    std::size_t handleCount;
    // The number of a handle made now, where the system gives the lowest free one (POSIX, Wine),
    // so that it grows with every handle held below it; 0 where the system does not (Windows,
    // which counts the handles instead).
    std::size_t nextHandle;
    // The lowest free thread-local slot (Windows' TlsAlloc, POSIX threads' keys).
    std::size_t nextThreadLocalSlot;
    // The bytes the process's heaps have handed out and not had back (what malloc, new and the
    // system's heap functions took), exactly, whatever pages the heaps keep; 0 under the address
    // sanitizer, whose own bookkeeping grows with every load of a module.
    std::size_t heapBytesInUse;
};

ProcessResources processResources();

// A handle and a thread-local slot held from construction to destruction, each with a mark, to
// show afterwards that nothing else closed or freed them meanwhile: a number the system hands
// out again is found without the mark.
class HeldResources {
public:
    HeldResources();
    ~HeldResources();
    HeldResources(const HeldResources&) = delete;
    HeldResources& operator=(const HeldResources&) = delete;

    // The handle is still open on what it was opened on, and the slot still holds its mark.
    bool handleIntact() const;
    bool slotIntact() const;

private:
    std::uintptr_t handle_;
    std::uintptr_t handleMark_;
    std::uintptr_t slot_;
};

}  // namespace platform
