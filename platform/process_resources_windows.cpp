#include "platform/process_resources.h"

#include <windows.h>

namespace platform {
namespace {

// Wine counts no handles (the count is 0) but, unlike Windows, hands out the lowest free number.
std::size_t countedHandles()
{
    DWORD count = 0;
    return GetProcessHandleCount(GetCurrentProcess(), &count) ? count : 0;
}

std::size_t nextHandleNumber()
{
    const HANDLE probe = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (probe == nullptr) return 0;
    CloseHandle(probe);
    // Handles are numbered in fours.
    return reinterpret_cast<std::size_t>(probe) / 4;
}

std::size_t nextSlot()
{
    const DWORD slot = TlsAlloc();
    if (slot == TLS_OUT_OF_INDEXES) return 0;
    TlsFree(slot);
    return slot;
}

std::size_t bytesInUse(HANDLE heap)
{
    std::size_t bytes = 0;
    if (!HeapLock(heap)) return 0;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry))
        if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) bytes += entry.cbData;
    HeapUnlock(heap);
    return bytes;
}

// A list of the heaps on the stack: one on the heap would be counted itself.
std::size_t heapBytes()
{
    constexpr DWORD capacity = 256;
    HANDLE heaps[capacity];
    const DWORD count = GetProcessHeaps(capacity, heaps);
    std::size_t bytes = 0;
    for (DWORD i = 0; i < count && i < capacity; ++i) bytes += bytesInUse(heaps[i]);
    return bytes;
}

// The held handle is a semaphore whose count is the mark: another object given the same number
// is no semaphore, or not one of that count.
constexpr LONG semaphoreMark = 1;
constexpr LONG semaphoreMaximum = 2;

}  // namespace

ProcessResources processResources()
{
    const std::size_t counted = countedHandles();
    return {counted, counted == 0 ? nextHandleNumber() : 0, nextSlot(), heapBytes()};
}

HeldResources::HeldResources()
    : handle_(reinterpret_cast<std::uintptr_t>(CreateSemaphoreW(nullptr, semaphoreMark, semaphoreMaximum, nullptr))),
      handleMark_(semaphoreMark),
      slot_(TlsAlloc())
{
    if (slot_ != TLS_OUT_OF_INDEXES) TlsSetValue(static_cast<DWORD>(slot_), this);
}

HeldResources::~HeldResources()
{
    if (handle_ != 0) CloseHandle(reinterpret_cast<HANDLE>(handle_));
    if (slot_ != TLS_OUT_OF_INDEXES) TlsFree(static_cast<DWORD>(slot_));
}

bool HeldResources::handleIntact() const
{
    const auto semaphore = reinterpret_cast<HANDLE>(handle_);
    LONG previous = -1;
    if (semaphore == nullptr || !ReleaseSemaphore(semaphore, 1, &previous)) return false;
    WaitForSingleObject(semaphore, 0);
    return previous == static_cast<LONG>(handleMark_);
}

bool HeldResources::slotIntact() const
{
    return slot_ != TLS_OUT_OF_INDEXES && TlsGetValue(static_cast<DWORD>(slot_)) == this;
}

}  // namespace platform
