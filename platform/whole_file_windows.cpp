#include "platform/whole_file.h"

#include <windows.h>

#include <filesystem>
#include <random>
#include <stdexcept>

namespace platform {
namespace {

std::runtime_error cannotWrite(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot write " + path + ": " + reason);
}

std::string systemMessage(DWORD code)
{
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length > 0 ? std::string(text, length) : "error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

bool writeAll(HANDLE file, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1u << 30));
        DWORD step = 0;
        if (!WriteFile(file, text.data() + written, chunk, &step, nullptr) || step == 0) return false;
        written += step;
    }
    return true;
}

// A new file of a name nobody else holds, beside the target; CREATE_NEW never opens one that is there.
HANDLE createDraft(const std::filesystem::path& target, std::string& draft)
{
    std::random_device seed;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        draft = (folder / ("." + target.filename().string() + "." + std::to_string(seed()))).string();
        const HANDLE file = CreateFileA(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                        nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

void writeInPlace(const std::string& path, const std::string& text)
{
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw cannotWrite(path, systemMessage(GetLastError()));
    const bool written = writeAll(file, text);
    const DWORD reason = GetLastError();
    CloseHandle(file);
    if (!written) throw cannotWrite(path, systemMessage(reason));
}

}  // namespace

void writeWholeFile(const std::string& path, const std::string& text)
{
    std::error_code ignored;
    const auto status = std::filesystem::status(path, ignored);
    if (std::filesystem::is_directory(status)) throw cannotWrite(path, systemMessage(ERROR_DIRECTORY));
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return writeInPlace(path, text);
    // Replacing the file must not get round its being read-only.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        throw cannotWrite(path, systemMessage(ERROR_ACCESS_DENIED));

    std::string draft;
    const HANDLE file = createDraft(std::filesystem::path(path), draft);
    if (file == INVALID_HANDLE_VALUE) throw cannotWrite(path, systemMessage(GetLastError()));
    DWORD reason = 0;
    if (!writeAll(file, text) || !FlushFileBuffers(file)) reason = GetLastError();
    CloseHandle(file);
    if (reason == 0 &&
        !MoveFileExA(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        reason = GetLastError();
    if (reason == 0) return;
    DeleteFileA(draft.c_str());
    throw cannotWrite(path, systemMessage(reason));
}

}  // namespace platform
