#include "platform/process_resources.h"

#include <windows.h>

namespace platform {

ProcessResources processResources()
{
    DWORD count = 0;
    if (!GetProcessHandleCount(GetCurrentProcess(), &count)) count = 0;
    // Handles are numbered in fours.
    const HANDLE probe = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const std::size_t nextHandle = probe == nullptr ? 0 : reinterpret_cast<std::size_t>(probe) / 4;
    if (probe != nullptr) CloseHandle(probe);
    const DWORD slot = TlsAlloc();
    if (slot != TLS_OUT_OF_INDEXES) TlsFree(slot);
    return {count, nextHandle, slot == TLS_OUT_OF_INDEXES ? 0 : static_cast<std::size_t>(slot)};
}

}  // namespace platform
