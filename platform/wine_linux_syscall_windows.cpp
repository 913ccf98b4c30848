// The instruction that makes one of Linux's own calls (platform/wine_linux_calls.h), alone in its
// file: every call of it from the other files is one the tests' stand-in can take in Linux's place
// (the linker's --wrap takes only calls between files).
#include "platform/wine_linux_calls.h"

namespace platform {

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


}  // namespace platform
