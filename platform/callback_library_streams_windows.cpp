// In the stand-in XLCALL32.DLL, which links a C++ runtime of its own and so has standard streams
// of its own: the console back end writes what the add-in shows to them.
#include <iostream>

#include "platform/windows_console.h"

namespace platform {

void prepareCallbackLibraryStreams()
{
    writeToConsoleAsText(std::cout, STD_OUTPUT_HANDLE);
    writeToConsoleAsText(std::cerr, STD_ERROR_HANDLE);
}

}  // namespace platform
