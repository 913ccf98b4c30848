#include "tests/support/running_program.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstdint>
#include <cstdio>
#include <functional>

#include "platform/windows_text.h"

namespace {

// One argument as the runtime's command-line parser reads it back: in quotes, with the
// backslashes before a quote doubled.
std::string quoted(const std::string& argument)
{
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, '\\');
    return text + "\"";
}

class InheritedFile {
public:
    InheritedFile(const std::string& path, DWORD access, DWORD disposition)
    {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        // Shared for deletion too: a program that has just ended may hold its copies a moment
        // longer, and its caller must still be free to remove the files.
        handle_ = CreateFileW(platform::wideName(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                              disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE) failure_ = GetLastError();
    }
    ~InheritedFile()
    {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    InheritedFile(const InheritedFile&) = delete;
    InheritedFile& operator=(const InheritedFile&) = delete;
    HANDLE handle() const { return handle_; }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    DWORD failure() const { return failure_; }

private:
    HANDLE handle_;
    DWORD failure_ = ERROR_SUCCESS;
};

// A program that could not be started has no status: the test's own log says why, where its
// error stream cannot.
void sayNotStarted(const std::string& program, const std::string& why, DWORD error)
{
    std::fprintf(stderr, "%s could not be started: %s: %s\n", program.c_str(), why.c_str(),
                 platform::systemErrorText(error).c_str());
}

std::string inFolder(const std::string& folder, const std::string& path)
{
    const bool absolute = path.size() > 1 && (path[1] == ':' || path[0] == '\\' || path[0] == '/');
    return absolute ? path : folder + "\\" + path;
}

}  // namespace

// Windows holds a process to no file size, and has no device that is always full.
bool canLimitFileSize() { return false; }

const char* fullDevice() { return nullptr; }

const char* nullDevice() { return "NUL"; }

std::vector<std::string> nullDeviceNames() { return {"NUL", "nul", "\\\\.\\NUL"}; }

std::vector<std::string> ownProgramNames() { return {}; }

std::optional<std::string> sharedRuntimeLibrary() { return std::nullopt; }

const char* textModeLineEnd() { return "\r\n"; }

// Another program's console cannot be asked from here, and a program without one has no request to end.
std::vector<EndRequest> endRequests() { return {}; }

int runProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
               const std::string& outputFile, const std::string& errorFile, const ProgramLimits& limits)
{
    return RunningProgram(program, arguments, folder, outputFile, errorFile, limits).wait();
}

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& folder, const std::string& outputFile, const std::string& errorFile,
                               const ProgramLimits&)
{
    std::string commandLine = quoted(program);
    for (const auto& argument : arguments) commandLine += " " + quoted(argument);

    const InheritedFile input("NUL", GENERIC_READ, OPEN_EXISTING);
    const InheritedFile output(outputFile.empty() ? std::string() : inFolder(folder, outputFile), GENERIC_WRITE,
                               CREATE_ALWAYS);
    const InheritedFile error(inFolder(folder, errorFile), GENERIC_WRITE, CREATE_ALWAYS);
    for (const InheritedFile* stream : {&input, &output, &error}) {
        if (stream->isOpen() || (stream == &output && outputFile.empty())) continue;
        sayNotStarted(program, "a standard stream's file could not be opened", stream->failure());
        return;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.handle();
    startup.hStdOutput = output.isOpen() ? output.handle() : nullptr;
    startup.hStdError = error.handle();
    PROCESS_INFORMATION process{};
    std::wstring wideCommandLine = platform::wideName(commandLine);
    if (!CreateProcessW(platform::wideName(program).c_str(), wideCommandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        platform::wideName(folder).c_str(), &startup, &process)) {
        sayNotStarted(program, "CreateProcessW failed", GetLastError());
        return;
    }
    CloseHandle(process.hThread);
    process_ = reinterpret_cast<std::intptr_t>(process.hProcess);
}

namespace {

HANDLE processHandle(long long process) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(process)); }

}  // namespace

RunningProgram::~RunningProgram()
{
    release();
    wait();
}

int RunningProgram::wait()
{
    if (waited_ || process_ < 0) return status_;
    waited_ = true;
    const HANDLE process = processHandle(process_);
    WaitForSingleObject(process, INFINITE);
    DWORD status = 0;
    if (GetExitCodeProcess(process, &status)) status_ = static_cast<int>(status);
    CloseHandle(process);
    return status_;
}

bool RunningProgram::hasEnded()
{
    return waited_ || process_ < 0 || WaitForSingleObject(processHandle(process_), 0) == WAIT_OBJECT_0;
}

// The status a program ended from outside leaves, as a signal leaves none on other systems.
constexpr UINT endedFromOutside = 0xC000013A;  // STATUS_CONTROL_C_EXIT

void RunningProgram::kill()
{
    if (!waited_ && process_ >= 0) TerminateProcess(processHandle(process_), endedFromOutside);
}

bool RunningProgram::askToEnd(EndRequest) { return false; }

namespace {

// Gives `act` each thread of a process that has not ended in turn, opened to be held or let go.
// The numbers of an ended process and of its threads may be another's already: a thread is taken
// only while its process runs, and only as its own.
void forEachThread(HANDLE process, const std::function<void(HANDLE thread)>& act)
{
    const DWORD processId = GetProcessId(process);
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    for (BOOL more = running && Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != processId) continue;
        const HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_LIMITED_INFORMATION,
                                         FALSE, entry.th32ThreadID);
        if (thread == nullptr) continue;
        if (GetProcessIdOfThread(thread) == processId) act(thread);
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
}

}  // namespace

bool RunningProgram::hold()
{
    if (hasEnded()) return false;
    bool held = false;
    forEachThread(processHandle(process_), [&](HANDLE thread) {
        if (SuspendThread(thread) == static_cast<DWORD>(-1)) return;
        // A thread told to stop may run on a moment: it has stopped once its context can be read.
        CONTEXT context{};
        context.ContextFlags = CONTEXT_CONTROL;
        GetThreadContext(thread, &context);
        held = true;
    });
    return held && !hasEnded();
}

// A thread that was not held is left as it is.
void RunningProgram::release()
{
    if (!waited_ && process_ >= 0) forEachThread(processHandle(process_), [](HANDLE thread) { ResumeThread(thread); });
}

std::optional<std::vector<std::uintmax_t>> RunningProgram::sizesOfFilesWritten(const std::string&) { return {}; }

