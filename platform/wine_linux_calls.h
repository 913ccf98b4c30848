// Linux's own calls, made straight from a Windows program that Wine runs on Linux: Wine runs it
// as a Linux process, which Linux answers directly. For what Wine does not let a Windows program
// ask or set (a file's POSIX owner, group and mode; what a signal does). For the Windows
// implementations of platform/ only.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Linux's calls used, by their numbers on the processor the program is built for.
struct LinuxCalls {
    int close, fchmod, fchown, umask, fgetxattr, fremovexattr, statx, geteuid, sigaction, getpid, kill;
};

#if defined(__x86_64__)
inline constexpr LinuxCalls linuxCalls{3, 91, 93, 95, 193, 199, 332, 107, 13, 39, 62};
#elif defined(__i386__)
inline constexpr LinuxCalls linuxCalls{6, 94, 207, 60, 231, 237, 383, 201, 174, 20, 37};
#endif

// A call with up to five arguments. A result from -4095 to -1 is the error number, negated.
std::intptr_t linuxCall(std::intptr_t call, std::intptr_t a, std::intptr_t b = 0, std::intptr_t c = 0,
                        std::intptr_t d = 0, std::intptr_t e = 0);

// The error number of a call's result, or 0 when it succeeded.
inline int errorOf(std::intptr_t result) { return result < 0 && result >= -4095 ? static_cast<int>(-result) : 0; }

// A function Wine's ntdll.dll exports for programs that know they run under Wine; null elsewhere.
template <class Function>
Function wineFunction(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

// Wine's own: the Linux descriptor Wine holds for a handle, a copy of its own.
using HandleToDescriptor = LONG(CDECL*)(HANDLE, unsigned access, int* descriptor, unsigned* options);

// Why Linux itself cannot be asked (Wine runs the program on another system, or this build
// knows no Linux calls of its processor), in words; nothing when it can.
std::optional<std::string> whyLinuxCannotBeAsked();

// Has SIGQUIT (Ctrl+\) do what SIGINT does, where Wine runs the program on Linux: its handler
// sends the program SIGINT, which Wine takes for Ctrl+C, ending the program once a step under way
// is done. On its own Wine ends the thread SIGQUIT comes to wherever it is, also holding a lock of
// Wine's that every other thread then waits for, so that the program never ends. A signal the
// caller ignores cannot be told from one it does not: Wine puts its own handlers of SIGINT and
// SIGQUIT in place of what the program was started with, ignored or not, before any of the
// program's code runs, and keeps nothing of it. False where it could not be done, or where Wine
// left either signal without a handler of its own: SIGQUIT is then left as it is.
bool handleQuitAsInterrupt();

}  // namespace platform
