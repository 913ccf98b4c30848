#include "platform/wine_linux_calls.h"

#include <cstring>

namespace platform {
namespace {

using HostVersion = void(CDECL*)(const char** system, const char** release);

constexpr int interruptSignal = 2;  // SIGINT
constexpr int quitSignal = 3;       // SIGQUIT
constexpr std::uintptr_t defaultAction = 0, ignored = 1;
constexpr std::intptr_t signalMaskSize = 8;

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

#if defined(__x86_64__)
std::intptr_t linuxCall(std::intptr_t call, std::intptr_t a, std::intptr_t b, std::intptr_t c, std::intptr_t d,
                        std::intptr_t e)
{
    std::intptr_t result;
    register std::intptr_t fourth asm("r10") = d;
    register std::intptr_t fifth asm("r8") = e;
    asm volatile("syscall"
                 : "=a"(result)
                 : "a"(call), "D"(a), "S"(b), "d"(c), "r"(fourth), "r"(fifth)
                 : "rcx", "r11", "memory");
    return result;
}
#elif defined(__i386__)
std::intptr_t linuxCall(std::intptr_t call, std::intptr_t a, std::intptr_t b, std::intptr_t c, std::intptr_t d,
                        std::intptr_t e)
{
    std::intptr_t result;
    asm volatile("int $0x80" : "=a"(result) : "a"(call), "b"(a), "c"(b), "d"(c), "S"(d), "D"(e) : "memory");
    return result;
}
#endif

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
