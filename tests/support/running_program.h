// Programs the tests run as a person would, and the system's devices and line ends they meet. One
// implementation per system (running_program_posix.cpp, running_program_windows.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The names by which the system shows a running program its own file: /proc/self/exe on Linux;
// none on Windows.
std::vector<std::string> ownProgramNames();

// The file of the C++ runtime library this build's programs load (libstdc++.so.6 on Linux), as
// this program loads it; nothing where each program has the runtime linked in (Windows).
std::optional<std::string> sharedRuntimeLibrary();

// How a line written to a file in text mode ends on this system.
const char* textModeLineEnd();

// Runs a program with its arguments in a folder, standard input empty and standard output and
// error into files (paths relative to the folder; an empty name for standard output leaves it
// closed); returns its exit status, or -1 when it could not be started or did not end by itself.
int runProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
               const std::string& outputFile, const std::string& errorFile, const ProgramLimits& limits = {});

// The ways a program can be asked to end, rather than ended without a say.
enum class EndRequest { terminate, interrupt, hangUp };

// Those this system has: SIGTERM, SIGINT and SIGHUP on POSIX systems; none on Windows, where
// another program's console cannot be asked from here.
std::vector<EndRequest> endRequests();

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
    // Asks it to end; false where the system has no such request (see endRequests).
    bool askToEnd(EndRequest request = EndRequest::terminate);
    // Holds it still (SIGSTOP, every thread suspended on Windows) until `release`, so that what it
    // is doing can be looked at; false once it has ended. A request to end made meanwhile comes
    // when it is released.
    bool hold();
    void release();
    // The sizes of the files in `folder` it holds open for writing (also those without a name),
    // its standard streams apart; nothing where the system does not show another program's open
    // files (Windows).
    std::optional<std::vector<std::uintmax_t>> sizesOfFilesWritten(const std::string& folder);

private:
    long long process_ = -1;  // the process, as the system names it; -1 when it was not started
    int status_ = -1;
    bool waited_ = false;
};
