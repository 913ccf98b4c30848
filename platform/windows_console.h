// A Windows console shows UTF-16 text: a stream that writes to one is given the program's UTF-8
// (names among it) as such, where its bytes would otherwise be read in the console's code page.
// For the Windows implementations of platform/ only.
#pragma once

#include <windows.h>

#include <iosfwd>

namespace platform {

// When the standard handle (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE) is a console, the stream writes
// to it as text from now on; otherwise it stays as it is. Each module that links a C++ runtime of
// its own has streams of its own, and each prepares its own.
void writeToConsoleAsText(std::ostream& stream, DWORD handleName);

// Prepares the stand-in callback library's own std::cout and std::cerr, to which its console
// back end writes, as a program prepares its own. Defined in XLCALL32.DLL.
void prepareCallbackLibraryStreams();

}  // namespace platform
