// The running program and the programs it runs, as each system provides them. One
// implementation per system (program_posix.cpp, program_windows.cpp).
#pragma once

#include <string>
#include <vector>

namespace platform {

// The file of the running program; empty when the system does not tell. On Windows a name UTF-8
// cannot hold is refused with an exception.
std::string programPath();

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
// the console closed, the user logging off, the system shutting down) and the status
// STATUS_CONTROL_C_EXIT; a POSIX system ends a program stopped by a signal with the signal's
// status already.
void endWhenAskedToStop();

// What a program run by runProgram may be held to.
struct ProgramLimits {
    long long fileSizeBytes = 0;  // the largest file it may write; 0 for no limit
};

// Whether runProgram can hold a program to a file-size limit on this system.
bool canLimitFileSize();

// A device on which every write fails as on a full disk, or null where the system has none.
const char* fullDevice();

// The device that takes every write and keeps nothing.
const char* nullDevice();

// Every spelling of that device a person may give as a file's name.
std::vector<std::string> nullDeviceNames();

// Runs a program with its arguments in a folder, standard input empty and standard output and
// error into files (paths relative to the folder; an empty name for standard output leaves it
// closed); returns its exit status, or -1 when it could not be started or did not end by itself.
int runProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
               const std::string& outputFile, const std::string& errorFile, const ProgramLimits& limits = {});

// A program started as runProgram starts one, running while its caller goes on.
class RunningProgram {
public:
    RunningProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
                   const std::string& outputFile, const std::string& errorFile, const ProgramLimits& limits = {});
    // Waits for the program, unless it has been waited for.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Its exit status once it has ended, as runProgram gives it.
    int wait();
    // Whether it has ended, without waiting for it.
    bool hasEnded();
    // Ends it at once, giving it no say (SIGKILL, TerminateProcess).
    void kill();
    // Asks it to end, as SIGTERM does; false where the system has no such request.
    bool askToEnd();

private:
    long long process_ = -1;  // the process, as the system names it; -1 when it was not started
    int status_ = -1;
    bool waited_ = false;
};

// How a line written to a file in text mode ends on this system.
const char* textModeLineEnd();

}  // namespace platform
