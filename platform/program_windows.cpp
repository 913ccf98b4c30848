#include "platform/program.h"

#include <windows.h>

#include <shellapi.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <streambuf>

#include "platform/windows_names.h"

namespace platform {

const char* textModeLineEnd() { return "\r\n"; }

std::string programPath()
{
    // The buffer grows until the whole name fits: a folder may be deeper than MAX_PATH.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::string();
        if (length < path.size()) return utf8Text(path.substr(0, length));
        path.resize(2 * path.size());
    }
}

std::vector<std::string> commandLineArguments(int, char**)
{
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(utf8Text(words[i]));
    LocalFree(words);
    return arguments;
}

namespace {

// A console shows UTF-16 text: the program's UTF-8 (names among it) is written as such, where
// its bytes would otherwise be read in the console's code page. Bytes wait until their character
// is whole.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending_.append(text, static_cast<std::size_t>(count));
        return count;
    }
    int sync() override
    {
        std::size_t whole = pending_.size();
        // Back over a character whose last bytes are still to come.
        for (std::size_t back = 1; back <= 3 && back <= whole; ++back) {
            const unsigned char byte = static_cast<unsigned char>(pending_[whole - back]);
            if ((byte & 0xC0) != 0x80) {
                const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
                if (length > back) whole -= back;
                break;
            }
        }
        const std::wstring text = wideText(pending_.substr(0, whole));
        pending_.erase(0, whole);
        DWORD written = 0;
        return text.empty() || WriteConsoleW(console_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ? 0 : -1;
    }

private:
    // Bytes that are not UTF-8 show as the replacement character rather than stop the output.
    static std::wstring wideText(const std::string& text)
    {
        const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
        return wide;
    }

    HANDLE console_;
    std::string pending_;
};

// The stream writes to the console through a ConsoleBuffer when the handle is a console. The
// buffer lives as long as the process: the runtime flushes the streams after every static
// object is gone.
void writeToConsoleAsText(std::ostream& stream, DWORD handleName)
{
    const HANDLE handle = GetStdHandle(handleName);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) stream.rdbuf(new ConsoleBuffer(handle));
}

}  // namespace

void prepareStandardStreams(std::ostream& output, std::ostream& error)
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // This library's own streams too: the console back end writes what the add-in shows there.
    for (std::ostream* stream : {&output, &std::cout}) writeToConsoleAsText(*stream, STD_OUTPUT_HANDLE);
    for (std::ostream* stream : {&error, &std::cerr}) writeToConsoleAsText(*stream, STD_ERROR_HANDLE);
}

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

int runProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
               const std::string& outputFile, const std::string& errorFile, const ProgramLimits&)
{
    std::string commandLine = quoted(program);
    for (const auto& argument : arguments) commandLine += " " + quoted(argument);

    const InheritedFile input("NUL", GENERIC_READ, OPEN_EXISTING);
    const InheritedFile output(inFolder(folder, outputFile), GENERIC_WRITE, CREATE_ALWAYS);
    const InheritedFile error(inFolder(folder, errorFile), GENERIC_WRITE, CREATE_ALWAYS);
    if (!input.isOpen() || !output.isOpen() || !error.isOpen()) return -1;

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.handle();
    startup.hStdOutput = output.handle();
    startup.hStdError = error.handle();
    PROCESS_INFORMATION process{};
    std::wstring wideCommandLine = wideName(commandLine);
    if (!CreateProcessW(wideName(program).c_str(), wideCommandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        wideName(folder).c_str(), &startup, &process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    const bool ended = GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended ? static_cast<int>(status) : -1;
}

}  // namespace platform
