// The running program, as each system provides it. One implementation per system
// (program_posix.cpp, program_windows.cpp).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/whole_file.h"

namespace platform {

// The file of the running program; empty when the system does not tell. On Windows a name UTF-8
// cannot hold is refused with an exception.
std::string programPath();

// The file of the library of Excel's callbacks the program runs with (this project's stand-in:
// libcorvalle_platform.so, XLCALL32.DLL); empty when the system does not tell.
std::string callbackLibraryPath();

// A file the program has loaded: its own, a library, or on Linux any file mapped into its memory.
struct LoadedFile {
    // As the system shows it: on Linux the name it was mapped by, with every link resolved; on
    // Windows the module's name.
    std::string name;
    // What the system knew it by when it was mapped (Linux), whatever becomes of its name; on an
    // overlay file system that of the file beneath, which the name does not show.
    std::optional<FileIdentity> identity;
    // Whether the program runs code of it (a library) rather than reads it alone.
    bool code = true;
    // Whether the name no longer leads to it (Linux): the file was removed or replaced since.
    bool removed = false;
};

// The files the program has loaded as things stand, each once: on Linux those mapped into its
// memory (/proc/self/maps), none where /proc is not mounted; on Windows its modules (under Wine
// Wine's own DLLs among them), but for one whose name UTF-8 cannot hold, which no name given to
// the program could spell.
std::vector<LoadedFile> loadedFiles();

// The program's arguments after its name, as UTF-8: on Windows read from the wide command line,
// since `argv` holds them in the ANSI code page, where a name outside it is lost or replaced by
// a look-alike; an argument UTF-8 cannot hold (a lone half of a UTF-16 pair, which a Windows
// name may have) is refused with an exception rather than read as another name.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Standard output and standard error pass every byte unchanged, as on POSIX systems, where
// Windows would otherwise write each line feed as a carriage return and a line feed, except
// that a Windows console is given the UTF-8 text as text; a write beyond a file-size limit fails,
// with its reason, instead of ending the program. On Windows this code is linked into each
// program, and prepares the program's std::cout and std::cerr and those of the stand-in
// callback library, whose console back end writes what the add-in shows.
void prepareStandardStreams();

// From now on a request to stop the program ends it with a status that is not 0, once a file
// being put in place is in place. On Windows the requests are the console's (Ctrl+C, Ctrl+Break,
// the console closed) and, under Wine, SIGQUIT, and the status STATUS_CONTROL_C_EXIT; a user
// logging off or the system shutting down ends the program from outside, since Windows sends
// those requests to services alone and to no program that loads user32.dll (the add-in does). A
// POSIX system ends a program stopped by a signal with the signal's status already.
void endWhenAskedToStop();

}  // namespace platform
