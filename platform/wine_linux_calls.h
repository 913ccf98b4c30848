// Linux's own calls, made straight from a Windows program that Wine runs on Linux: Wine runs it
// as a Linux process, which Linux answers directly. For what Wine does not let a Windows program
// ask or set (a file's POSIX owner, group and mode; where a path leads, link by link; what a
// signal does). For the Windows implementations of platform/ only.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Linux's calls used, by their numbers on the processor the program is built for.
struct LinuxCalls {
    int close, fchmod, fchown, umask, fgetxattr, fremovexattr, statx, geteuid, sigaction, getpid, kill, openat,
        readlinkat, fstatfs, pipe2, write, unlinkat;
};

#if defined(__x86_64__)
inline constexpr LinuxCalls linuxCalls{3, 91, 93, 95, 193, 199, 332, 107, 13, 39, 62, 257, 267, 138, 293, 1, 263};
#elif defined(__i386__)
inline constexpr LinuxCalls linuxCalls{6, 94, 207, 60, 231, 237, 383, 201, 174, 20, 37, 295, 305, 100, 331, 4, 301};
#endif

// What Linux's calls take to name a file from a folder, the same on both processors.
namespace linux_names {
constexpr int workingFolder = -100;            // AT_FDCWD
constexpr int linkItself = 0x100;              // AT_SYMLINK_NOFOLLOW
constexpr int emptyPathMeansTheFile = 0x1000;  // AT_EMPTY_PATH
}  // namespace linux_names

// A call with up to five arguments. A result from -4095 to -1 is the error number, negated.
std::intptr_t linuxCall(std::intptr_t call, std::intptr_t a, std::intptr_t b = 0, std::intptr_t c = 0,
                        std::intptr_t d = 0, std::intptr_t e = 0);

// The error number of a call's result, or 0 when it succeeded.
inline int errorOf(std::intptr_t result) { return result < 0 && result >= -4095 ? static_cast<int>(-result) : 0; }

// The user the program runs as: its effective user id.
std::uint32_t linuxUser();

// Linux's error number in Linux's words.
std::string linuxErrorText(int error);

// What Linux says of a file (statx), the same on both processors.
struct LinuxStatus {
    std::uint64_t device = 0;  // its file system's major and minor numbers
    std::uint64_t index = 0;   // its inode's number there
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint32_t links = 0;
    unsigned mode = 0;  // the permissions and the set-user-ID, set-group-ID and sticky bits
    unsigned type = 0;  // what it is: a file, a folder, a link (S_IFMT's bits, linux_types)
};

// Whether two statuses are of one file: the same inode of the same file system.
inline bool isSameFile(const LinuxStatus& one, const LinuxStatus& other)
{
    return one.device == other.device && one.index == other.index;
}

namespace linux_types {
constexpr unsigned folder = 0040000, file = 0100000, link = 0120000, socket = 0140000;
}  // namespace linux_types

// The status of what `path` names from the folder `at` (a descriptor, or linux_names::workingFolder),
// with `flags` as statx takes them: 0, or Linux's error number.
int linuxStatusAt(int at, const char* path, int flags, LinuxStatus& status);

// A function Wine's ntdll.dll exports for programs that know they run under Wine; null elsewhere.
template <class Function>
Function wineFunction(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

// Wine's own: the Linux descriptor Wine holds for a handle, a copy of its own.
using HandleToDescriptor = LONG(CDECL*)(HANDLE, unsigned access, int* descriptor, unsigned* options);

// A Linux descriptor the program holds, closed when it goes: one Linux's own calls opened, or Wine's
// copy of the descriptor it holds for a handle.
class LinuxDescriptor {
public:
    explicit LinuxDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
    // Wine's copy of the descriptor of `file`; not open where Wine gives none.
    static LinuxDescriptor of(HANDLE file);
    ~LinuxDescriptor() { reset(-1); }
    LinuxDescriptor(const LinuxDescriptor&) = delete;
    LinuxDescriptor& operator=(const LinuxDescriptor&) = delete;
    LinuxDescriptor(LinuxDescriptor&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }
    LinuxDescriptor& operator=(LinuxDescriptor&& other) noexcept
    {
        if (this != &other) {
            reset(other.descriptor_);
            other.descriptor_ = -1;
        }
        return *this;
    }
    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    void reset(int descriptor);

private:
    int descriptor_;
};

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
