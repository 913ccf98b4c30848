#include "platform/private_folder.h"

#include <cwchar>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "platform/windows_text.h"

namespace platform {
namespace {

// Whether the process of this number has ended, or never was: a process ended from outside
// (TerminateProcess, or under Wine a POSIX signal such as SIGTERM) runs no handler of its own.
bool processHasEnded(DWORD id)
{
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// The folders of this prefix that processes ended from outside left behind ("PREFIX-ID-NUMBER",
// ID the process's), removed by the next process that makes one.
void removeFoldersLeftBehind(const std::filesystem::path& temporary, const std::string& prefix)
{
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(temporary, unreadable)) {
        const std::wstring name = entry.path().filename().wstring();
        const std::wstring start = wideName(prefix + "-");
        if (name.rfind(start, 0) != 0 || !entry.is_directory(unreadable)) continue;
        wchar_t* end = nullptr;
        const unsigned long id = std::wcstoul(name.c_str() + start.size(), &end, 10);
        if (end == name.c_str() + start.size() || *end != L'-' || !processHasEnded(static_cast<DWORD>(id))) continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

}  // namespace

std::string makePrivateFolder(const std::string& prefix)
{
    // CreateDirectory fails on a name that is taken, so the folder is always a new one; it lies
    // in the user's own folder for temporary files, whose name may hold any character.
    wchar_t temporary[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
    if (length == 0 || length > MAX_PATH)
        throw std::runtime_error("the folder for temporary files is not known: " + systemErrorText(GetLastError()));
    removeFoldersLeftBehind(temporary, prefix);
    std::random_device seed;
    const std::string owner = prefix + "-" + std::to_string(GetCurrentProcessId()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring folder = temporary + wideName(owner + std::to_string(seed()));
        // Named in UTF-8 before it is made: a name UTF-8 cannot hold leaves nothing behind.
        const std::string name = utf8Name(folder);
        if (CreateDirectoryW(folder.c_str(), nullptr)) return name;
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS)
            throw std::runtime_error(utf8Text(folder) + " cannot be made: " + systemErrorText(error));
    }
    throw std::runtime_error("no new folder could be made in " + utf8Text(temporary));
}

namespace {

// The folder the handler removes. Windows calls the handler on a thread of its own, where
// anything may be done.
std::wstring interruptedFolder;

BOOL WINAPI removeFolder(DWORD)
{
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(interruptedFolder), ignored);
    return FALSE;  // the next handler, in the end the system's, ends the program
}

}  // namespace

void removeWhenInterrupted(const std::string& folder)
{
    if (folder.empty()) return;
    interruptedFolder = wideName(folder);
    SetConsoleCtrlHandler(removeFolder, TRUE);
}

}  // namespace platform
