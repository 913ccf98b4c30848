// A Windows program's requests to stop (platform/program.h), taken from the first instant any of
// the program's code runs. A file of its own: a program that asks for them (endWhenAskedToStop)
// brings this file, and with it the initialiser below, and no other program does.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "platform/file_names.h"
#include "platform/program.h"
#include "platform/windows_console.h"

namespace platform {
namespace {

// The program's earliest initialiser: the loader calls a program's TLS callbacks once the
// libraries it imports are ready, before its runtime starts and long before main. Wine's own
// handlers of SIGQUIT and SIGINT, set before any of the program's code runs, end it with status 0
// until the program's replace them; here only the system's calls are made, which need nothing of
// the runtime.
void NTAPI takeStopsFromTheStart(void*, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH) takeConsoleStops();
}

}  // namespace

// After the runtime's own TLS callbacks (.CRT$XLC, .CRT$XLD), which the loader calls in the order
// of their sections' names.
extern "C" __attribute__((section(".CRT$XLF"), used)) const PIMAGE_TLS_CALLBACK corvalleTakesStopsFromTheStart =
    takeStopsFromTheStart;

void endWhenAskedToStop()
{
    std::string program = "the program";
    try {
        program = fileName(filePath(programPath()).stem());
    }
    catch (const std::runtime_error&) {
        // A name UTF-8 cannot hold: the message does without it.
    }
    endOnConsoleStop(program + ": stopped before it was done: its main thread was ended (as Wine ends it on SIGQUIT)\n");
}

}  // namespace platform
