#include "platform/program.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>

namespace platform {

const char* textModeLineEnd() { return "\n"; }

std::string programPath()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.string();
}

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void prepareStandardStreams() { std::signal(SIGXFSZ, SIG_IGN); }

void endWhenAskedToStop() {}

namespace {

// In the child: only async-signal-safe calls until exec.
bool redirect(const char* path, int flags, int stream)
{
    const int file = open(path, flags, 0644);
    if (file < 0) return false;
    const bool done = dup2(file, stream) >= 0;
    close(file);
    return done;
}

}  // namespace

bool canLimitFileSize() { return true; }

const char* fullDevice() { return "/dev/full"; }

const char* nullDevice() { return "/dev/null"; }

std::vector<std::string> nullDeviceNames() { return {"/dev/null"}; }

int runProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
               const std::string& outputFile, const std::string& errorFile, const ProgramLimits& limits)
{
    return RunningProgram(program, arguments, folder, outputFile, errorFile, limits).wait();
}

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& folder, const std::string& outputFile, const std::string& errorFile,
                               const ProgramLimits& limits)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        const int writeFlags = O_WRONLY | O_CREAT | O_TRUNC;
        const rlimit fileSize{static_cast<rlim_t>(limits.fileSizeBytes), static_cast<rlim_t>(limits.fileSizeBytes)};
        if ((limits.fileSizeBytes <= 0 || setrlimit(RLIMIT_FSIZE, &fileSize) == 0) && chdir(folder.c_str()) == 0 && redirect("/dev/null", O_RDONLY, STDIN_FILENO) &&
            (outputFile.empty() ? close(STDOUT_FILENO) == 0 : redirect(outputFile.c_str(), writeFlags, STDOUT_FILENO)) &&
            redirect(errorFile.c_str(), writeFlags, STDERR_FILENO))
            execv(program.c_str(), argv.data());
        _exit(127);
    }
    process_ = child;
}

RunningProgram::~RunningProgram() { wait(); }

int RunningProgram::wait()
{
    if (waited_ || process_ < 0) return status_;
    waited_ = true;
    int status = 0;
    if (waitpid(static_cast<pid_t>(process_), &status, 0) < 0) return status_;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
}

bool RunningProgram::hasEnded()
{
    if (waited_ || process_ < 0) return true;
    int status = 0;
    const pid_t ended = waitpid(static_cast<pid_t>(process_), &status, WNOHANG);
    if (ended == 0) return false;
    waited_ = true;
    if (ended > 0) status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

void RunningProgram::kill()
{
    if (!waited_ && process_ >= 0) ::kill(static_cast<pid_t>(process_), SIGKILL);
}

bool RunningProgram::askToEnd()
{
    if (!waited_ && process_ >= 0) ::kill(static_cast<pid_t>(process_), SIGTERM);
    return true;
}

}  // namespace platform
