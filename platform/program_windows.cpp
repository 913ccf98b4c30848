#include "platform/program.h"

#include <windows.h>

#include <shellapi.h>
#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>

#include "platform/windows_console.h"
#include "platform/windows_text.h"

namespace platform {

const char* textModeLineEnd() { return "\r\n"; }

std::string programPath()
{
    // The buffer grows until the whole name fits: a folder may be deeper than MAX_PATH.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::string();
        if (length < path.size()) return utf8Name(path.substr(0, length));
        path.resize(2 * path.size());
    }
}

std::vector<std::string> commandLineArguments(int, char**)
{
    int count = 0;
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> words(CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(utf8Name(words.get()[i]));
    return arguments;
}

void prepareStandardStreams()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    writeToConsoleAsText(std::cout, STD_OUTPUT_HANDLE);
    writeToConsoleAsText(std::cerr, STD_ERROR_HANDLE);
    // The console back end writes what the add-in shows to the callback library's own streams.
    prepareCallbackLibraryStreams();
}

void endWhenAskedToStop() { endOnConsoleStop(); }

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
        handle_ = CreateFileW(wideName(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                              disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~InheritedFile()
    {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    InheritedFile(const InheritedFile&) = delete;
    InheritedFile& operator=(const InheritedFile&) = delete;
    HANDLE handle() const { return handle_; }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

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
    if (!input.isOpen() || (!output.isOpen() && !outputFile.empty()) || !error.isOpen()) return;

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.handle();
    startup.hStdOutput = output.isOpen() ? output.handle() : nullptr;
    startup.hStdError = error.handle();
    PROCESS_INFORMATION process{};
    std::wstring wideCommandLine = wideName(commandLine);
    if (!CreateProcessW(wideName(program).c_str(), wideCommandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        wideName(folder).c_str(), &startup, &process))
        return;
    CloseHandle(process.hThread);
    process_ = reinterpret_cast<std::intptr_t>(process.hProcess);
}

namespace {

HANDLE processHandle(long long process) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(process)); }

}  // namespace

RunningProgram::~RunningProgram() { wait(); }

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

// Another program's console cannot be asked from here, and a program without one has no request to end.
bool RunningProgram::askToEnd() { return false; }

}  // namespace platform
