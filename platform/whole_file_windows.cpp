#include "platform/whole_file.h"

#include <windows.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "platform/windows_text.h"

namespace platform {
namespace {

std::runtime_error cannotWrite(const std::string& path, DWORD reason)
{
    return std::runtime_error("cannot write " + path + ": " + systemErrorText(reason));
}

std::runtime_error cannotRead(const std::string& path, const std::string& reason)
{
    return std::runtime_error("cannot read " + path + ": " + reason);
}

// The wide name of a file the program names; a name that is not UTF-8 names no file.
std::wstring wideNameOf(const std::string& path, const char* action)
{
    try {
        return wideName(path);
    }
    catch (const UnrepresentableName& error) {
        throw std::runtime_error(std::string(action) + " " + path + ": " + error.what());
    }
}

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    // False, with the system's last error set, when what was written could not be kept.
    bool close()
    {
        if (!isOpen()) return true;
        const bool closed = CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What a replaced file hands on to its successor: the marks SetFileAttributes can give.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_TEMPORARY;

// The file itself, following links, opened for no access: enough to ask what it is. A folder
// opens too (FILE_FLAG_BACKUP_SEMANTICS).
HANDLE openForQuestions(const std::wstring& path)
{
    return CreateFileW(path.c_str(), 0, shareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Writes all of `text`; false, with the system's last error set, when it took less.
bool writeAll(HANDLE file, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1u << 30));
        DWORD step = 0;
        if (!WriteFile(file, text.data() + written, chunk, &step, nullptr)) return false;
        if (step == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        written += step;
    }
    return true;
}

// A console, a pipe or a device such as NUL cannot be replaced, only written to.
bool isDevice(const std::wstring& path)
{
    const FileHandle file(openForQuestions(path));
    return file.isOpen() && GetFileType(file.get()) != FILE_TYPE_DISK;
}

void writeInPlace(const std::string& path, const std::wstring& wide, const std::string& text)
{
    FileHandle file(CreateFileW(wide.c_str(), GENERIC_WRITE, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.isOpen() || !writeAll(file.get(), text)) throw cannotWrite(path, GetLastError());
}

// The full name of the file a path leads to, through any links (Wine shows a POSIX link as a
// plain file, so every existing file is asked); the path itself when there is no file yet.
std::wstring finalTarget(const std::wstring& path)
{
    const FileHandle file(openForQuestions(path));
    if (!file.isOpen()) return path;
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.get(), target.data(), static_cast<DWORD>(target.size()), 0);
        if (length == 0) return path;
        if (length < target.size()) return target.substr(0, length);
        target.resize(length + 1);
    }
}

// The folder a file lies in, with its separator; empty for a name without a folder.
std::wstring folderOf(const std::wstring& path)
{
    const std::size_t end = path.find_last_of(L"\\/:");
    return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

// A new file of a name nobody else holds, beside the target: CREATE_NEW never opens one that is there.
HANDLE createDraft(const std::wstring& target, std::wstring& draft)
{
    std::random_device seed;
    const std::wstring folder = folderOf(target);
    const std::wstring name = target.substr(folder.size());
    for (int attempt = 0; attempt < 100; ++attempt) {
        draft = folder + L"." + name + L"." + std::to_wstring(seed());
        const HANDLE file = CreateFileW(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

std::string readWholeFile(const std::string& path)
{
    const std::wstring wide = wideNameOf(path, "cannot read");
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw cannotRead(path, "it is a folder");
    const FileHandle file(CreateFileW(wide.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.isOpen()) throw cannotRead(path, systemErrorText(GetLastError()));
    std::string content;
    char block[65536];
    for (;;) {
        DWORD step = 0;
        if (!ReadFile(file.get(), block, sizeof block, &step, nullptr)) {
            // A pipe whose writer has gone has simply ended.
            if (GetLastError() == ERROR_BROKEN_PIPE) return content;
            throw cannotRead(path, systemErrorText(GetLastError()));
        }
        if (step == 0) return content;
        content.append(block, step);
    }
}

void requireFolderOf(const std::string& path)
{
    const std::wstring folder = folderOf(wideNameOf(path, "cannot write"));
    if (folder.empty()) return;
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) throw cannotWrite(path, GetLastError());
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) throw cannotWrite(path, ERROR_PATH_NOT_FOUND);
}

bool sameFile(const std::string& first, const std::string& second)
{
    BY_HANDLE_FILE_INFORMATION one{};
    BY_HANDLE_FILE_INFORMATION other{};
    const FileHandle firstFile(openForQuestions(wideName(first)));
    const FileHandle secondFile(openForQuestions(wideName(second)));
    return firstFile.isOpen() && secondFile.isOpen() && GetFileInformationByHandle(firstFile.get(), &one) &&
           GetFileInformationByHandle(secondFile.get(), &other) &&
           one.dwVolumeSerialNumber == other.dwVolumeSerialNumber && one.nFileIndexHigh == other.nFileIndexHigh &&
           one.nFileIndexLow == other.nFileIndexLow;
}

void writeWholeFile(const std::string& path, const std::string& text)
{
    const std::wstring wide = wideNameOf(path, "cannot write");
    if (isDevice(wide)) return writeInPlace(path, wide, text);
    // A link is followed, as on other systems: the file it leads to is replaced and the link stays.
    const std::wstring target = finalTarget(wide);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) throw cannotWrite(path, ERROR_DIRECTORY);
    // Replacing the file must not get round its being read-only.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) throw cannotWrite(path, ERROR_ACCESS_DENIED);

    std::wstring draft;
    FileHandle file(createDraft(target, draft));
    if (!file.isOpen()) throw cannotWrite(path, GetLastError());
    DWORD reason = ERROR_SUCCESS;
    if (!writeAll(file.get(), text) || !FlushFileBuffers(file.get())) reason = GetLastError();
    if (!file.close() && reason == ERROR_SUCCESS) reason = GetLastError();
    // The file replaced keeps what marks it, such as being hidden.
    if (reason == ERROR_SUCCESS && exists && (attributes & keptAttributes) &&
        !SetFileAttributesW(draft.c_str(), attributes & keptAttributes))
        reason = GetLastError();
    if (reason == ERROR_SUCCESS &&
        !MoveFileExW(draft.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        reason = GetLastError();
    if (reason == ERROR_SUCCESS) return;
    DeleteFileW(draft.c_str());
    throw cannotWrite(path, reason);
}

}  // namespace platform
