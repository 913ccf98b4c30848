/*
 * Starts each program for the tests by forking a child that resets the end signals to their
 * defaults, optionally caps the size of file it may write, moves into the folder, reads standard
 * input from /dev/null, sends output and error to files and then calls execv, ending with 127 if
 * any step fails. RunningProgram keeps the child's pid, whether it has been reaped and its status:
 * wait, hasEnded and hold can each reap it, and once one has, kill, askToEnd and release send
 * nothing. runProgram is a RunningProgram waited for at once. sizesOfFilesWritten reads the
 * child's descriptors from /proc.
 */
#include "tests/support/running_program.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// In the child: only async-signal-safe calls until exec.
bool redirect(const char* path, int flags, int stream)
{
    // The mode 0644 matters only when O_CREAT makes the file; once the file is duplicated onto the
    // stream, its own descriptor is closed, leaving just the stream.
    const int file = open(path, flags, 0644);
    if (file < 0) return false;
    const bool done = dup2(file, stream) >= 0;
    close(file);
    return done;
}

// In the child: the signals a test sends it to ask it to end (and SIGQUIT, a terminal's other
// stop) taken as a program started from a terminal takes them, whatever the test's own caller
// ignored or held back (a script's background job ignores SIGINT and SIGQUIT), which a program
// keeps across exec.
bool stopsAtTheirDefaults()
{
    sigset_t stops;
    sigemptyset(&stops);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (const int stop : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        if (sigaction(stop, &byDefault, nullptr) != 0) return false;
        sigaddset(&stops, stop);
    }
    // Unblocked only after all four have their default action, so none that was pending is
    // delivered to a handler the caller installed.
    return sigprocmask(SIG_UNBLOCK, &stops, nullptr) == 0;
}

// A child ended by a signal gives -1, as a program that could not be started does; 127 from a
// failed exec is an ordinary exit status.
int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// Whether a program's open descriptor, as /proc shows it, was opened for writing.
bool openForWriting(const std::filesystem::path& descriptorInformation)
{
    std::ifstream information(descriptorInformation);
    std::string field;
    while (information >> field)
        if (field == "flags:") {
            int flags = 0;
            // fdinfo prints the flags in octal; masking with O_ACCMODE counts both O_WRONLY and
            // O_RDWR as writing.
            information >> std::oct >> flags;
            return (flags & O_ACCMODE) != O_RDONLY;
        }
    return false;
}

}  // namespace

const char* textModeLineEnd() { return "\n"; }

bool canLimitFileSize() { return true; }

const char* fullDevice() { return "/dev/full"; }

const char* nullDevice() { return "/dev/null"; }

std::vector<std::string> nullDeviceNames() { return {"/dev/null"}; }

std::vector<std::string> ownProgramNames() { return {"/proc/self/exe"}; }

std::optional<std::string> sharedRuntimeLibrary()
{
    // RTLD_NOLOAD gives a handle only when the library is already loaded, so this never loads it;
    // the path is copied into the returned string.
    void* runtime = dlopen("libstdc++.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (runtime == nullptr) return std::nullopt;
    link_map* library = nullptr;
    const bool found = dlinfo(runtime, RTLD_DI_LINKMAP, &library) == 0;
    dlclose(runtime);
    return found ? std::optional<std::string>(library->l_name) : std::nullopt;
}

std::vector<EndRequest> endRequests() { return {EndRequest::terminate, EndRequest::interrupt, EndRequest::hangUp}; }

int runProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
               const std::string& outputFile, const std::string& errorFile, const ProgramLimits& limits)
{
    return RunningProgram(program, arguments, folder, outputFile, errorFile, limits).wait();
}

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& folder, const std::string& outputFile, const std::string& errorFile,
                               const ProgramLimits& limits)
{
    // Built before fork so the child allocates nothing; the pointers point into program and
    // arguments, which outlive the exec.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    // A failed fork leaves process_ at -1, so wait returns -1 and hasEnded gives true.
    if (child < 0) return;
    if (child == 0) {
        const int writeFlags = O_WRONLY | O_CREAT | O_TRUNC;
        const rlimit fileSize{static_cast<rlim_t>(limits.fileSizeBytes), static_cast<rlim_t>(limits.fileSizeBytes)};
        // Each step runs only if the one before succeeded; chdir comes before the redirections, so
        // relative output and error paths open in the folder.
        if (stopsAtTheirDefaults() && (limits.fileSizeBytes <= 0 || setrlimit(RLIMIT_FSIZE, &fileSize) == 0) &&
            chdir(folder.c_str()) == 0 &&
            redirect("/dev/null", O_RDONLY, STDIN_FILENO) &&
            (outputFile.empty() ? close(STDOUT_FILENO) == 0 : redirect(outputFile.c_str(), writeFlags, STDOUT_FILENO)) &&
            redirect(errorFile.c_str(), writeFlags, STDERR_FILENO))
            execv(program.c_str(), argv.data());
        // Reached when a step fails or execv returns; _exit skips the atexit handlers and stdio
        // buffers copied from the test.
        _exit(127);
    }
    process_ = child;
}

RunningProgram::~RunningProgram()
{
    // A held child is stopped and would never end, so waitpid would block forever without this
    // SIGCONT.
    release();
    wait();
}

int RunningProgram::wait()
{
    // waited_ is set before waitpid, so a failing waitpid is not retried and the status stays -1.
    if (waited_ || process_ < 0) return status_;
    waited_ = true;
    int status = 0;
    if (waitpid(static_cast<pid_t>(process_), &status, 0) < 0) return status_;
    status_ = exitStatus(status);
    return status_;
}

bool RunningProgram::hasEnded()
{
    if (waited_ || process_ < 0) return true;
    int status = 0;
    const pid_t ended = waitpid(static_cast<pid_t>(process_), &status, WNOHANG);
    // 0 means still running; -1 also marks it reaped, with the status left at -1.
    if (ended == 0) return false;
    waited_ = true;
    if (ended > 0) status_ = exitStatus(status);
    return true;
}

void RunningProgram::kill()
{
    if (!waited_ && process_ >= 0) ::kill(static_cast<pid_t>(process_), SIGKILL);
}

bool RunningProgram::askToEnd(EndRequest request)
{
    // Any request but interrupt or hang-up is SIGTERM; true is returned even after reaping, since
    // every request exists here.
    const int signalNumber = request == EndRequest::interrupt ? SIGINT
                             : request == EndRequest::hangUp  ? SIGHUP
                                                              : SIGTERM;
    if (!waited_ && process_ >= 0) ::kill(static_cast<pid_t>(process_), signalNumber);
    return true;
}

bool RunningProgram::hold()
{
    if (waited_ || process_ < 0 || ::kill(static_cast<pid_t>(process_), SIGSTOP) != 0) return false;
    int status = 0;
    // WUNTRACED reports the stop, so hold returns only once the child is stopped; a child that
    // exited first is reaped here instead.
    if (waitpid(static_cast<pid_t>(process_), &status, WUNTRACED) <= 0) return false;
    if (WIFSTOPPED(status)) return true;
    waited_ = true;
    status_ = exitStatus(status);
    return false;
}

void RunningProgram::release()
{
    if (!waited_ && process_ >= 0) ::kill(static_cast<pid_t>(process_), SIGCONT);
}

std::optional<std::vector<std::uintmax_t>> RunningProgram::sizesOfFilesWritten(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::vector<std::uintmax_t> sizes;
    std::error_code error;
    // The trailing slash keeps a folder /a/b from matching files under /a/bc.
    const std::string within = fs::canonical(folder, error).string() + "/";
    const fs::path process = "/proc/" + std::to_string(process_);
    // For a pid of -1, /proc/-1 does not exist and the result is an empty list.
    for (fs::directory_iterator entry(process / "fd", error), end; !error && entry != end; entry.increment(error)) {
        const std::string descriptor = entry->path().filename().string();
        // Descriptors 0 to 2 are the standard streams, left out.
        if (std::stoi(descriptor) <= STDERR_FILENO) continue;
        std::error_code gone;
        const std::string target = fs::read_symlink(entry->path(), gone).string();
        struct stat status {};
        // stat follows the fd link to the open file itself, so a removed file still gives its
        // size.
        if (gone || target.rfind(within, 0) != 0 || !openForWriting(process / "fdinfo" / descriptor) ||
            ::stat(entry->path().c_str(), &status) != 0)
            continue;
        sizes.push_back(static_cast<std::uintmax_t>(status.st_size));
    }
    return sizes;
}
