#include "platform/private_folder.h"

#include <filesystem>
#include <random>
#include <stdexcept>

#include "platform/windows_text.h"

namespace platform {

std::string makePrivateFolder(const std::string& prefix)
{
    // CreateDirectory fails on a name that is taken, so the folder is always a new one; it lies
    // in the user's own folder for temporary files, whose name may hold any character.
    wchar_t temporary[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
    if (length == 0 || length > MAX_PATH)
        throw std::runtime_error("the folder for temporary files is not known: " + systemErrorText(GetLastError()));
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring folder = temporary + wideName(prefix + "-" + std::to_string(seed()));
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
