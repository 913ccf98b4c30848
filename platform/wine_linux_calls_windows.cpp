#include "platform/wine_linux_calls.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace platform {
namespace {

using HostVersion = void(CDECL*)(const char** system, const char** release);

constexpr int interruptSignal = 2;  // SIGINT
constexpr int quitSignal = 3;       // SIGQUIT
constexpr std::uintptr_t defaultAction = 0, ignored = 1;
constexpr std::intptr_t signalMaskSize = 8;

// statx's record, one layout on every processor: the links at 16, the owner at 20, the group at
// 24, the mode at 28, the inode at 32, the device's major and minor numbers at 136 and 140.
constexpr std::size_t statxSize = 256;
// STATX_TYPE, STATX_MODE, STATX_UID and STATX_GID, which every file system gives; STATX_NLINK and
// STATX_INO besides, for a path's walk, which a file system may leave out without failing.
constexpr unsigned statxNeeded = 0x1 | 0x2 | 0x8 | 0x10;
constexpr unsigned statxAsked = statxNeeded | 0x4 | 0x100;
constexpr unsigned typeBits = 0170000;
constexpr int notSupported = 95;  // EOPNOTSUPP

// What Linux does with a signal, in the kernel's form on the processor the program is built for.
struct SignalAction {
    std::uintptr_t handler = defaultAction;
    std::uintptr_t flags = 0;
    std::uintptr_t restorer = 0;
    std::uint32_t mask[2] = {};
};

bool readAction(int signalNumber, SignalAction& action)
{
    return errorOf(linuxCall(linuxCalls.sigaction, signalNumber, 0, reinterpret_cast<std::intptr_t>(&action),
                             signalMaskSize)) == 0;
}

bool isHandled(const SignalAction& action) { return action.handler != defaultAction && action.handler != ignored; }

// SIGQUIT's handler: sends the program SIGINT, which Wine holds back while a thread holds a lock
// of Wine's own and then takes for Ctrl+C. It runs wherever the signal comes, as Linux calls a
// handler (the System V convention on x86-64), and makes only Linux's calls, which are safe there.
#if defined(__x86_64__)
__attribute__((sysv_abi))
#endif
void interruptInstead(int)
{
    linuxCall(linuxCalls.kill, linuxCall(linuxCalls.getpid, 0), interruptSignal);
}

}  // namespace

std::uint32_t linuxUser() { return static_cast<std::uint32_t>(linuxCall(linuxCalls.geteuid, 0)); }

std::string linuxErrorText(int error)
{
    const std::pair<int, const char*> texts[] = {
        {1, "Operation not permitted"}, {2, "No such file or directory"}, {5, "Input/output error"},
        {6, "No such device or address"}, {9, "Bad file descriptor"}, {13, "Permission denied"},
        {16, "Device or resource busy"}, {20, "Not a directory"}, {21, "Is a directory"}, {22, "Invalid argument"},
        {24, "Too many open files"}, {27, "File too large"}, {28, "No space left on device"},
        {30, "Read-only file system"}, {32, "Broken pipe"}, {36, "File name too long"},
        {38, "Function not implemented"}, {40, "Too many levels of symbolic links"}, {61, "No data available"},
        {95, "Operation not supported"}, {122, "Disk quota exceeded"}};
    for (const auto& [number, text] : texts)
        if (number == error) return text;
    return "Linux's error " + std::to_string(error);
}

int linuxStatusAt(int at, const char* path, int flags, LinuxStatus& status)
{
    alignas(8) unsigned char record[statxSize] = {};
    const int error = errorOf(linuxCall(linuxCalls.statx, at, reinterpret_cast<std::intptr_t>(path), flags, statxAsked,
                                        reinterpret_cast<std::intptr_t>(record)));
    if (error != 0) return error;
    std::uint32_t given = 0;
    std::uint16_t mode = 0;
    std::uint32_t deviceMajor = 0;
    std::uint32_t deviceMinor = 0;
    std::memcpy(&given, record, sizeof given);
    if ((given & statxNeeded) != statxNeeded) return notSupported;
    std::memcpy(&status.links, record + 16, sizeof status.links);
    std::memcpy(&status.owner, record + 20, sizeof status.owner);
    std::memcpy(&status.group, record + 24, sizeof status.group);
    std::memcpy(&mode, record + 28, sizeof mode);
    std::memcpy(&status.index, record + 32, sizeof status.index);
    std::memcpy(&deviceMajor, record + 136, sizeof deviceMajor);
    std::memcpy(&deviceMinor, record + 140, sizeof deviceMinor);
    status.mode = mode & 07777;
    status.type = mode & typeBits;
    status.device = (std::uint64_t{deviceMajor} << 32) | deviceMinor;
    return 0;
}

LinuxDescriptor LinuxDescriptor::of(HANDLE file)
{
    const auto toDescriptor = wineFunction<HandleToDescriptor>("wine_server_handle_to_fd");
    int descriptor = -1;
    unsigned options = 0;
    if (toDescriptor == nullptr || toDescriptor(file, 0, &descriptor, &options) != 0) descriptor = -1;
    return LinuxDescriptor(descriptor);
}

void LinuxDescriptor::reset(int descriptor)
{
    if (descriptor_ >= 0) linuxCall(linuxCalls.close, descriptor_);
    descriptor_ = descriptor;
}

std::optional<std::string> whyLinuxCannotBeAsked()
{
#if defined(__x86_64__) || defined(__i386__)
    const auto hostVersion = wineFunction<HostVersion>("wine_get_host_version");
    if (hostVersion == nullptr || wineFunction<HandleToDescriptor>("wine_server_handle_to_fd") == nullptr)
        return "this Wine does not let a program ask the system it runs on";
    const char* system = nullptr;
    const char* release = nullptr;
    hostVersion(&system, &release);
    if (system == nullptr) return "Wine does not say which system runs this program";
    if (std::strcmp(system, "Linux") != 0) return "Wine runs this program on " + std::string(system) + ", not Linux";
    return std::nullopt;
#else
    return "this build knows no Linux calls of its processor";
#endif
}

bool handleQuitAsInterrupt()
{
    if (whyLinuxCannotBeAsked()) return false;
    SignalAction interrupt;
    SignalAction quit;
    if (!readAction(interruptSignal, interrupt) || !readAction(quitSignal, quit)) return false;
    if (!isHandled(interrupt) || !isHandled(quit)) return false;
    // Wine's way back from a handler (its flags and restorer), and the signals it holds back
    // during one.
    SignalAction instead = interrupt;
    instead.handler = reinterpret_cast<std::uintptr_t>(&interruptInstead);
    return errorOf(linuxCall(linuxCalls.sigaction, quitSignal, reinterpret_cast<std::intptr_t>(&instead), 0,
                             signalMaskSize)) == 0;
}

}  // namespace platform
