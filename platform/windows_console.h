// A Windows console shows UTF-16 text: a stream that writes to one is given the program's UTF-8
// (names among it) as such, where its bytes would otherwise be read in the console's code page.
// And a console asks the program to stop. For the Windows implementations of platform/ only.
#pragma once

#include <windows.h>

#include <functional>
#include <iosfwd>
#include <string>

namespace platform {

// When the standard handle (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE) is a console, the stream writes
// to it as text from now on; otherwise it stays as it is. Each module that links a C++ runtime of
// its own has streams of its own, and each prepares its own.
void writeToConsoleAsText(std::ostream& stream, DWORD handleName);

// Has a console's request to stop the program (Ctrl+C, Ctrl+Break, the console closed) end it at
// once with STATUS_CONTROL_C_EXIT, once a step under way (runUncut) is done. The system then
// closes the program's handles, and the files marked to go when closed go. Windows sends the
// requests of a user logging off and of the system shutting down to services alone, and sends
// none to a program that loads user32.dll (the add-in does): such a program is ended from
// outside then, as by Task Manager. Under Wine on Linux, SIGQUIT is such a request too, as SIGINT
// is (handleQuitAsInterrupt). Where Wine runs the program on another system, SIGQUIT ends the
// thread it comes to, with status 0, and the program with it when that thread is its last: a
// thread of its own then watches the one that called this, and when that one ends so while the
// program goes on, ends the program with `stoppedMessage` on standard error and
// STATUS_CONTROL_C_EXIT, and when it ends so on its way out, once the program's work is done,
// ends the program with STATUS_CONTROL_C_EXIT alone; when SIGQUIT ends the watching thread
// instead, the next step a stop waits for ends the program so before it begins.
void endOnConsoleStop(const std::string& stoppedMessage);

// The same but for the watch, which needs the program's runtime: safe in a program's earliest
// initialiser (a TLS callback, which the loader calls before the runtime starts), where it takes the
// stops from the first instant any of the program's code runs. Once only: endOnConsoleStop asks
// no more of it then.
void takeConsoleStops();

// What a console's request to stop does, on a thread Windows makes for it: ends the program once
// no step is under way.
BOOL WINAPI endWhenStepIsDone(DWORD request);

// Runs `step`; a console's request to stop that comes meanwhile waits until it is done.
void runUncut(const std::function<void()>& step);

// Prepares the stand-in callback library's own std::cout and std::cerr, to which its console
// back end writes, as a program prepares its own. Defined in XLCALL32.DLL.
void prepareCallbackLibraryStreams();

}  // namespace platform
